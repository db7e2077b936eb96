#pragma once

#include <vector>

#include "contracts/map/IMapMetaManager.hpp"

namespace hv::persistence {
class ILocalDataManager;
}

namespace hv::map {

class IMapProgressManager;

/// Reads the manifest and each episode's file, each from its downloaded copy or, when that is damaged, from the
/// built-in one. A name that could leave the folder, or a file of which no copy can be read, is logged and left out; an
/// opened episode is loaded even when the manifest no longer lists it.
class MapMetaManager final : public IMapMetaManager {
public:
    void EarlyInit() override;

    std::vector<MapEpisodeMeta> EpisodesMeta() const override { return _episodes; }
    int MaxLevelIndexInGame() const override;
    std::optional<MapEpisodeMeta> GetEpisodeById(const std::string& id) const override;
    std::optional<MapEpisodeMeta> GetEpisodeByAssetId(const std::string& assetName) const override;
    std::string GetEpisodeIdByInfoPointId(const std::string& infoPointId) const override;
    std::optional<MapInfoPointMeta> GetInfoPoint(const std::string& id) const override;
    std::vector<std::string> MissingFiles() const override { return _missingFiles; }
    bool HasReadEpisodesThrough(const std::string& assetName) const override;
    bool HasUnreadEpisodes() const override { return !_unreadEpisodes.empty(); }

    /// A bare file name: no separator, no "..", not empty.
    static bool IsSafeName(const std::string& name);

private:
    std::vector<std::string> ReadManifest();
    /// The file that the game's own manifest gives the first city, which every progress begins in; empty when the
    /// game carries none.
    std::string FirstEpisodeFile();
    /// Leaves out each city of `downloadOnly`, those that only a download brings, whose id another city has.
    void DropCitiesThatTakeAnothersId(const std::vector<std::string>& downloadOnly);

    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<IMapProgressManager> _mapProgressManager{this};

    std::vector<MapEpisodeMeta> _episodes;
    std::vector<std::string> _missingFiles;
    bool _hasReadManifest = false;
    /// Every episode named, in the manifest's order and the opened ones that it does not list after them.
    std::vector<std::string> _namedEpisodes;
    std::vector<std::string> _unreadEpisodes;
};

}  // namespace hv::map
