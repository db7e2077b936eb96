#pragma once

#include "contracts/map/MapNode.hpp"
#include "map/animations/AchievePreferences.hpp"
#include "map/animations/AchieveRewardTaskBase.hpp"

namespace hv::economy {
class IInventoryManager;
}
namespace hv::game {
class ICamerasManager;
class ISoundManager;
}  // namespace hv::game
namespace hv::rewards {
class IStarChestManager;
}
namespace hv::shell {
class IUILayers;
}
namespace hv::ui {
class UILinkStorageManager;
}

namespace hv::map {

class IMapNodeManager;
class IMapNodeRenderManager;
class IMapPoolManager;
class IMapProgressManager;

/// The stars of a won level fly from its point on the map, through a row in the middle of the screen, to the star
/// chest; each adds one star when it lands.
class AnimateAchieveStarsTask : public AnimateAchieveRewardTaskBase {
public:
    /// How long the chest is waited for before the stars are counted without it.
    static constexpr float TargetsWait = 3;

    AnimateAchieveStarsTask(IInjector& injector, int levelIndex, int starsToAdd, bool ignoreCheck);

protected:
    void Execute() override;
    void TaskCompletedCallback() override;
    virtual bool IsRoyal() const { return false; }

private:
    void WaitForTargets();
    void Configure();
    /// The boxes of the point's star slots as they look with the new stars.
    std::vector<MapBounds> MeasureStarSlots(const std::shared_ptr<MapNode>& node) const;
    AnimatedStatesMap InitialStates(const std::shared_ptr<MapNode>& node, int currentStars);
    void AppendHighlights(bool enabled, float totalDelay);
    void OnArrivedInMiddle(SceneObject& star);
    void OnArrivedAtChest();

    int _levelIndex;
    int _starsToAdd;
    bool _ignoreCheck;
    std::vector<Handle<SceneObject>> _stars;
    Handle<Component> _starChestPanelView;
    Handle<SceneObject> _canvasScale;
    MapStarsAchievePreferences _preferences;
    int _arrivedInMiddle = 0;
    double _waitStart = 0;

    Inject<shell::IUILayers> _uiLayers{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<IMapNodeManager> _nodeManager{this};
    Inject<IMapNodeRenderManager> _nodeRenderManager{this};
    Inject<game::ICamerasManager> _camerasManager{this};
    Inject<IMapPoolManager> _mapPoolManager{this};
    Inject<rewards::IStarChestManager> _starChestManager{this};
    Inject<IMapProgressManager> _mapProgressManager{this};
    Inject<ui::UILinkStorageManager> _uiLinkStorageManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
};

/// The stars of a royal-rush level: they leave from the furthest passed point, whose own stars do not change.
class AnimateRoyalAchieveStarsTask final : public AnimateAchieveStarsTask {
public:
    using AnimateAchieveStarsTask::AnimateAchieveStarsTask;

private:
    bool IsRoyal() const override { return true; }
};

/// The stars without a flight: the point and the inventory change at once.
class AchieveStarsImmediateTask final : public AsyncTaskBase {
public:
    /// A royal-rush level's stars reach the inventory but leave the point it borrowed alone.
    AchieveStarsImmediateTask(IInjector& injector, int levelIndex, int starsToAdd, bool ignoreCheck,
                              bool isRoyal = false);

private:
    void Execute() override;

    int _levelIndex;
    int _starsToAdd;
    bool _ignoreCheck;
    bool _isRoyal;
    Inject<IMapNodeRenderManager> _mapNodeRenderManager{this};
    Inject<IMapNodeManager> _mapNodeManager{this};
    Inject<IMapProgressManager> _mapProgressManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
};

}  // namespace hv::map
