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
    /// Whether the descriptions of every episode up to the one of `assetName`, in the manifest's order, and of that one
    /// were read at the last loading, so that the levels up to its end are numbered truly: an episode's level indexes
    /// count the levels of every episode before it. An episode that the manifest does not list stands after all that it
    /// lists. False while the manifest could not be read.
    virtual bool HasReadEpisodesThrough(const std::string& assetName) const = 0;
    /// Whether the description of an episode that the manifest lists, or that the player opened, could not be read.
    virtual bool HasUnreadEpisodes() const = 0;
};

}  // namespace hv::map
