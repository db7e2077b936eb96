/*
 * Gives the rest of the game one entry to the world map: life cycle, loading and queries meet in a
 * single object. The click methods hand what they receive straight to an event, without a check of
 * their own, and so reach whoever has subscribed. The five injected managers are only forward
 * declared here, which keeps their headers out of every includer.
 */
#pragma once

#include "contracts/map/IMapManager.hpp"
#include "framework/context/Manager.hpp"

namespace hv::map {

class IMapEpisodeViewsManager;
class IMapNodeManager;
class IMapNodeRenderManager;
class IMapPoolManager;
class IMapProgressManager;

/// The facade of the world map: it loads and drops the map as a whole, answers for the progress, and raises the
/// clicks that the camera's taps produce.
class MapManager final : public Manager, public IMapManager, public IMapLoadableManager {
public:
    void Initialize() override;
    void Dispose() override;

    void Load() override;
    void UnLoad() override;

    bool IsMapLoaded() const override { return _isMapLoaded; }
    int TotalStars() const override;
    std::optional<MapEpisodeProgress> MaxOpenedEpisode() const override;
    std::optional<MapPointProgress> MaxLevel() const override;
    std::optional<MapPointProgress> MaxOpenedLevel() const override;
    std::optional<MapPointProgress> MaxPassedLevel() const override;
    std::vector<std::string> NextEpisodesIds() override;
    void OpenEpisode(const std::string& id) override;
    std::optional<MapPointProgress> GetLevelProgress(int levelIndex) const override;
    std::optional<MapEpisodeProgress> GetEpisodeProgress(int levelIndex) const override;
    void ReportLevelProgress(const MapPointProgress& progress) override;
    void ReportInfoPointProgress(const MapInfoPointProgress& progress) override;
    // The pointer goes on as it came, even a null one, so a listener has to be ready for it; the
    // two methods below do the same.
    void RaiseOnPointClicked(const std::shared_ptr<MapPoint>& mapPoint) override {
        OnPointClickedEvent.Invoke(mapPoint);
    }
    void RaiseOnInfoPointClicked(const std::shared_ptr<MapNode>& node) override {
        OnInfoPointClickedEvent.Invoke(node);
    }
    void RaiseOnChestClicked(const std::shared_ptr<MapChest>& mapChest) override {
        OnChestClickedEvent.Invoke(mapChest);
    }
    // Asks TotalStars instead of counting, so the two numbers can't drift apart.
    int StarsCount() const { return TotalStars(); }

private:
    void OnAllEpisodesLoaded();
    void OnEpisodeOpened(const std::string& id, int openIndex);
    void OnLevelPassed(int levelIndex);

    Inject<IMapEpisodeViewsManager> _mapEpisodeViewsManager{this};
    Inject<IMapNodeRenderManager> _mapNodeRenderManager{this};
    Inject<IMapPoolManager> _mapPoolManager{this};
    Inject<IMapProgressManager> _mapProgressManager{this};
    Inject<IMapNodeManager> _mapNodeManager{this};

    // Starts false, so IsMapLoaded answers no before the first load.
    bool _isMapLoaded = false;
};

}  // namespace hv::map
