#pragma once

#include <string>

#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "map/animations/AchievePreferences.hpp"
#include "map/animations/AchieveRewardTaskBase.hpp"
#include "platform/core/Random.hpp"

namespace hv::economy {
class IInventoryManager;
}
namespace hv::events {
class ITopScoresManager;
}
namespace hv::game {
class ICamerasManager;
class ISoundManager;
}  // namespace hv::game
namespace hv::level {
class ILastLevelResultManager;
}
namespace hv::ui {
class UILinkStorageManager;
}

namespace hv::map {

class CoinsPanelView;
class IMapNodeManager;

/// The sprite that a booster kind flies with; empty for a kind that has none.
std::string BoosterFlightSprite(economy::GeneralItemId item);

/// Coins rise from the foot of the screen to the coins panel, whose number counts up as they land.
class AnimateAchieveGoldTask final : public AnimateAchieveRewardTaskBase {
public:
    explicit AnimateAchieveGoldTask(IInjector& injector);

private:
    void Execute() override;
    void Build();
    void TaskCompletedCallback() override;
    void OnCoinArrived();
    Vec2 ToWorld(Vec2 screenPoint) const;
    Vec2 Scatter(Vec3 spread);

    Inject<game::ISoundManager> _soundManager{this};
    Inject<game::ICamerasManager> _camerasManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<ui::UILinkStorageManager> _uiLinkStorageManager{this};
    Handle<CoinsPanelView> _coinsPanelView;
    CoinsAchievePreferences _preferences;
    int _coinsToAdd = 0;
    std::vector<Handle<SceneObject>> _coins;
    Handle<SceneObject> _indicator;
    int _arrived = 0;
    int _shownCoins = 0;
    RandomStream _random{0xC017};
};

/// One item per booster kind rises to a row in the middle with its amount, and flies on to the play button.
class AnimateAchieveBoostersTask final : public AnimateAchieveRewardTaskBase {
public:
    explicit AnimateAchieveBoostersTask(IInjector& injector);

private:
    void Execute() override;
    void Build();
    void TaskCompletedCallback() override;
    Vec2 ToWorld(Vec2 screenPoint) const;

    Inject<game::ICamerasManager> _camerasManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<ui::UILinkStorageManager> _uiLinkStorageManager{this};
    BoostersAchievePreferences _preferences;
    OrderedMap<economy::GeneralItemId, int> _boostersToAdd;
    Handle<Component> _playPanelView;
    std::vector<Handle<SpriteView>> _boostersViews;
    std::vector<Handle<IndicatorView>> _indicators;
    RandomStream _random{0xB005};
};

/// The golden tickets of a level fly from its point to the event's icon, which then shows the player's place.
class AnimateAchieveTopScoresTicketsTask final : public AnimateAchieveRewardTaskBase {
public:
    explicit AnimateAchieveTopScoresTicketsTask(IInjector& injector);

private:
    void Execute() override;
    void TaskCompletedCallback() override;
    void OnTicketArrived();

    Inject<game::ICamerasManager> _camerasManager{this};
    Inject<events::ITopScoresManager> _topScoresManager{this};
    Inject<IMapNodeManager> _mapNodeManager{this};
    Inject<level::ILastLevelResultManager> _lastLevelResultManager{this};
    Inject<ui::UILinkStorageManager> _uiLinkStorageManager{this};
    FallbackTopScoresTicketsAchievePreferences _preferences;
    Handle<Component> _topScoresPanel;
    int _ticketsToAchieve = 0;
    int _positionToActive = 0;
    std::vector<Handle<SpriteView>> _boostersViews;
};

/// Flies in what the HUD shows less of than the player has: first the coins, then the boosters.
class AnimateAchieveDeSyncRewardTask final : public AsyncTaskBase {
public:
    static constexpr float Pause = 0.15f;

    explicit AnimateAchieveDeSyncRewardTask(IInjector& injector) : _injector(injector) { _injector.Inject(*this); }

private:
    void Execute() override;

    IInjector& _injector;
    Inject<economy::IInventoryManager> _inventoryManager{this};
};

}  // namespace hv::map
