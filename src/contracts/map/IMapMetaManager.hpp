#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/map/MapMetaRecords.hpp"
#include "contracts/shell/Initialization.hpp"

namespace hv::map {

/// The fixed description of the map's episodes, from "EpisodesManifest" and one file per episode. A downloaded copy
/// of a file overrides the built-in one, unless it is damaged. Everything that it hands out is a copy.
class IMapMetaManager : public virtual game::IEarlyInitializeManager {
public:
    /// In the order of loading.
    virtual std::vector<MapEpisodeMeta> EpisodesMeta() const = 0;
    /// The highest level index that the loaded episodes hold.
    virtual int MaxLevelIndexInGame() const = 0;
    virtual std::optional<MapEpisodeMeta> GetEpisodeById(const std::string& id) const = 0;
    virtual std::optional<MapEpisodeMeta> GetEpisodeByAssetId(const std::string& assetName) const = 0;
    virtual std::string GetEpisodeIdByInfoPointId(const std::string& infoPointId) const = 0;
    virtual std::optional<MapInfoPointMeta> GetInfoPoint(const std::string& id) const = 0;
    /// The files that the map cannot do without and of which no copy could be read at the last loading: the episodes'
    /// manifest, and the descriptions of opened episodes. Empty when the map has what it needs.
    virtual std::vector<std::string> MissingFiles() const = 0;
};

}  // namespace hv::map
