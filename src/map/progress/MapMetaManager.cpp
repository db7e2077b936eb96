/*
 * Builds the list of the game's episodes from a manifest and a file for each name in it, and
 * answers lookups from that list. EarlyInit reads the manifest, adds the episodes that the player
 * has opened, checks what it reads against the built-in copy, and drops downloads that claim a
 * taken id. Names tried, names that failed and missing files are kept apart, so a short map can be
 * told from a broken one. The lookups have nothing to search before EarlyInit has run.
 */
#include "map/progress/MapMetaManager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/map/MapConsts.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/util/Ordering.hpp"
#include "map/progress/MapProgressManager.hpp"

namespace hv::map {
namespace {

void Warn(const std::string& message) { DebugLogger::LogError(message, LogTags::Map); }

}  // namespace

// A name is joined onto EpisodesMetaRelativePath, so one with a separator or ".." could point
// outside that folder. "city.json" is accepted, while "../city.json", "a/b" and an empty name are
// refused.
bool MapMetaManager::IsSafeName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}

// Searches the built-in manifest for the file whose episode has EmbeddedEpisodeId, opening the
// files in turn. An empty result means that none was found, and ReadManifest then skips its check
// for the first city.
std::string MapMetaManager::FirstEpisodeFile() {
    const std::string path = std::string(MapConsts::EpisodesMetaRelativePath) + MapConsts::EpisodesManifest;
    const auto names = _localDataManager->GetBuiltInData<std::vector<Value>>(path, CheckEpisodesManifest);
    for (const Value& name : names.value_or(std::vector<Value>())) {
        if (!IsSafeName(name.AsString())) continue;
        const auto meta = _localDataManager->GetBuiltInData<MapEpisodeMeta>(
            MapConsts::EpisodesMetaRelativePath + name.AsString(), [](const MapEpisodeMeta&) {});
        if (meta && meta->Id == MapProgressManager::EmbeddedEpisodeId) return name.AsString();
    }
    return {};
}

std::vector<std::string> MapMetaManager::ReadManifest() {
    const std::string path = std::string(MapConsts::EpisodesMetaRelativePath) + MapConsts::EpisodesManifest;
    // Every progress begins in the first city, so a manifest that leaves out its file leaves a new player no map.
    const std::string first = FirstEpisodeFile();
    const std::optional<std::vector<Value>> entries =
        _localDataManager->GetDataOverridenByCDN<std::vector<Value>>(path, [&](const std::vector<Value>& names) {
            CheckEpisodesManifest(names);
            if (!first.empty() && std::ranges::find(names, Value(first)) == names.end())
                throw DataError(fmt::format("the episodes' manifest leaves out the first city's \"{}\"", first));
        });
    if (!entries) {
        Warn(fmt::format("The episodes' manifest \"{}\" is missing or broken", path));
        _missingFiles.push_back(MapConsts::EpisodesManifest);
        // EarlyInit goes on with an empty list and can still load the player's own episodes, but
        // HasReadEpisodesThrough now answers false for every name.
        _hasReadManifest = false;
        return {};
    }
    _hasReadManifest = true;
    std::vector<std::string> names;
    for (const Value& entry : *entries) names.push_back(entry.AsString());
    return names;
}

void MapMetaManager::EarlyInit() {
    // Everything is rebuilt, so a second run leaves no doubled cities. _missingFiles must be
    // emptied before ReadManifest, which may add to it.
    _episodes.clear();
    _missingFiles.clear();
    _namedEpisodes.clear();
    _unreadEpisodes.clear();
    std::vector<std::string> names = ReadManifest();
    std::vector<std::string> opened;
    std::vector<std::string> downloadOnly;
    if (_mapProgressManager) {
        for (const std::string& asset : _mapProgressManager->BusyEpisodesAssets()) {
            if (asset.empty()) continue;
            opened.push_back(asset);
            // An opened episode that the manifest does not name is still loaded, after those that
            // it does name.
            if (!Contains(names, asset)) names.push_back(asset);
        }
    }
    for (const std::string& name : names) {
        if (!IsSafeName(name)) {
            Warn(fmt::format("The episode name \"{}\" is refused", name));
            continue;
        }
        // A city named twice is one city: read twice, it would count its levels twice, and the map's end with them.
        if (Contains(_namedEpisodes, name)) continue;
        // Entered before the file is read, so that HasReadEpisodesThrough can place an episode
        // that failed.
        _namedEpisodes.push_back(name);
        const std::string path = MapConsts::EpisodesMetaRelativePath + name;
        const auto isOwnFile = [&](const MapEpisodeMeta& read) { CheckEpisodeFile(read, name); };
        // A download of a city that the game carries describes that city: the progress knows it by its id, and the
        // server files its levels by its number.
        const std::optional<MapEpisodeMeta> builtIn =
            _localDataManager->GetBuiltInData<MapEpisodeMeta>(path, isOwnFile);
        std::optional<MapEpisodeMeta> meta =
            _localDataManager->GetDataOverridenByCDN<MapEpisodeMeta>(path, [&](const MapEpisodeMeta& read) {
                isOwnFile(read);
                if (!builtIn) return;
                CheckEpisodeId(read, builtIn->Id);
                CheckEpisodeNumber(read, builtIn->OpenOrder);
            });
        if (!meta) {
            Warn(fmt::format("The episode \"{}\" is missing or broken and is left out", name));
            // The map cannot be drawn, nor the progress kept whole, without an episode that the player has opened.
            if (Contains(opened, name)) _missingFiles.push_back(name);
            _unreadEpisodes.push_back(name);
            continue;
        }
        if (!builtIn) downloadOnly.push_back(name);
        _episodes.push_back(std::move(*meta));
    }
    // Runs after the loop, as a carried city may be listed after the download that takes its id.
    // The progress and the listeners follow once the list is final.
    DropCitiesThatTakeAnothersId(downloadOnly);
    if (_mapProgressManager) _mapProgressManager->ValidateAssetNames();
    OnEarlyInitEvent.Invoke(*this);
}

void MapMetaManager::DropCitiesThatTakeAnothersId(const std::vector<std::string>& downloadOnly) {
    // The progress knows a city by its id, so a second city of one id could never be opened, yet its levels would
    // lengthen the map past its end. A city that the game carries keeps its id, else the first that names it.
    std::vector<std::string> dropped;
    // Take two downloads A and B of one id: with no built-in owner, A comes first and stays while
    // B goes; with a built-in owner both go, wherever it stands in the list. The comparison relies
    // on AssetName being equal to the file's name.
    for (const MapEpisodeMeta& episode : _episodes) {
        if (!Contains(downloadOnly, episode.AssetName)) continue;
        const auto owner = std::ranges::find_if(_episodes, [&](const MapEpisodeMeta& other) {
            return other.Id == episode.Id && !Contains(downloadOnly, other.AssetName);
        });
        const auto first = std::ranges::find(_episodes, episode.Id, &MapEpisodeMeta::Id);
        if (owner == _episodes.end() && first->AssetName == episode.AssetName) continue;
        Warn(fmt::format("The downloaded episode \"{}\" names the city \"{}\" of another and is left out",
                         episode.AssetName, episode.Id));
        dropped.push_back(episode.AssetName);
    }
    // Erased only now, since the loop above both walks and searches the same vector.
    std::erase_if(_episodes, [&](const MapEpisodeMeta& episode) { return Contains(dropped, episode.AssetName); });
}

// True when the manifest was read and no episode up to and including this one failed. With A, B
// and C named and B unread, A gives true, but B and C give false. For a name that is not listed
// the search covers the whole list, so a single failure gives false.
bool MapMetaManager::HasReadEpisodesThrough(const std::string& assetName) const {
    if (!_hasReadManifest) return false;
    const auto through = std::ranges::find(_namedEpisodes, assetName);
    return std::ranges::none_of(_unreadEpisodes, [&](const std::string& unread) {
        return std::ranges::find(_namedEpisodes.begin(), through, unread) != through || unread == assetName;
    });
}

// Counts level indices from 0 across all the episodes, so three episodes of 10 levels give 29, and
// an empty list gives -1.
int MapMetaManager::MaxLevelIndexInGame() const {
    int points = 0;
    for (const MapEpisodeMeta& episode : _episodes) points += static_cast<int>(episode.Points.size());
    return points - 1;
}

std::optional<MapEpisodeMeta> MapMetaManager::GetEpisodeById(const std::string& id) const {
    const auto found = std::ranges::find(_episodes, id, &MapEpisodeMeta::Id);
    return found == _episodes.end() ? std::nullopt : std::optional(*found);
}

std::optional<MapEpisodeMeta> MapMetaManager::GetEpisodeByAssetId(const std::string& assetName) const {
    const auto found = std::ranges::find(_episodes, assetName, &MapEpisodeMeta::AssetName);
    return found == _episodes.end() ? std::nullopt : std::optional(*found);
}

std::string MapMetaManager::GetEpisodeIdByInfoPointId(const std::string& infoPointId) const {
    for (const MapEpisodeMeta& episode : _episodes) {
        if (std::ranges::find(episode.InfoPoints, infoPointId, &MapInfoPointMeta::Id) != episode.InfoPoints.end())
            return episode.Id;
    }
    return {};
}

std::optional<MapInfoPointMeta> MapMetaManager::GetInfoPoint(const std::string& id) const {
    for (const MapEpisodeMeta& episode : _episodes) {
        const auto found = std::ranges::find(episode.InfoPoints, id, &MapInfoPointMeta::Id);
        if (found != episode.InfoPoints.end()) return *found;
    }
    return std::nullopt;
}

}  // namespace hv::map
