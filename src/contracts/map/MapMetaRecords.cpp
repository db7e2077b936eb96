/*
 * Checks that throw DataError at the first mismatch they meet and otherwise return silently,
 * leaving their input as it was.
 */
#include "contracts/map/MapMetaRecords.hpp"

#include <fmt/format.h>

namespace hv::map {

void CheckEpisodeFile(const MapEpisodeMeta& meta, std::string_view assetName) {
    // The name is compared first, so a file of another episode that also lacks points is reported
    // as the wrong episode. Info points are not needed to pass.
    if (meta.AssetName != assetName)
        throw DataError(fmt::format("the file of \"{}\" describes the episode \"{}\"", assetName, meta.AssetName));
    if (meta.Points.empty()) throw DataError(fmt::format("the episode \"{}\" has no level points", assetName));
}

void CheckEpisodeId(const MapEpisodeMeta& meta, std::string_view id) {
    if (meta.Id != id)
        throw DataError(fmt::format("the file of \"{}\" names the city \"{}\", where the game's own copy names \"{}\"",
                                    meta.AssetName, meta.Id, id));
}

void CheckEpisodeNumber(const MapEpisodeMeta& meta, int openOrder) {
    if (meta.OpenOrder != openOrder)
        throw DataError(fmt::format("the file of \"{}\" numbers its city {}, where the game's own copy numbers it {}",
                                    meta.AssetName, meta.OpenOrder, openOrder));
}

void CheckEpisodesManifest(const std::vector<Value>& names) {
    // The index in the message counts from 0: a number in third place is reported as entry 2. An
    // empty list passes.
    for (size_t index = 0; index < names.size(); ++index) {
        if (!names[index].IsString())
            throw DataError(fmt::format("entry {} of the episodes' manifest is not a file's name", index));
    }
}

}  // namespace hv::map
