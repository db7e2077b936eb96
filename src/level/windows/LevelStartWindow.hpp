/*
 * Declares the views and mediators of the window a player sees before a level. The window view
 * only hands out handles to its parts: a body, a head and a plain footer object. The window
 * mediator keeps a separate mediator for the body and one for the head, so each part works on its
 * own view and record while the window handles play, purchase and closing. Managers reach all of
 * them by injection, which has to happen before mediation.
 */
#pragma once

#include "contracts/level/ICharacterManager.hpp"
#include "contracts/level/LevelWindowData.hpp"
#include "level/windows/BoosterItem.hpp"
#include "level/windows/LevelTargets.hpp"
#include "platform/core/PerRun.hpp"
#include "ui/hud/WindowIconColumn.hpp"
#include "ui/windows/FriendsTopScoresFooter.hpp"

namespace hv::economy {
// Forward declarations are enough here because the managers appear only as arguments of Inject. A
// source file that calls one of them has to include its contract header.
class IBuyBoosterRouter;
class IInventoryManager;
}  // namespace hv::economy
namespace hv::events {
class IRoyalRushManager;
}
namespace hv::game {
class IInitialFlowManager;
}
namespace hv::map {
class ILivesManager;
}
namespace hv::services {
class IPlayerManager;
class ITutorialAnalyticsManager;
}  // namespace hv::services
namespace hv::tutorials {
class IMapTutorialManager;
}

namespace hv::level {

class Zirur2Manager;

// The record handed to the body before it is mediated. The animation is LevelStart unless the
// creator of the record sets another; the callback has no such default.
struct LevelStartBodyVO : BaseDataVO {
    BoosterBuyCallback BoosterBuyClick;
    CharacterAnimationType CharcterAnimationType = CharacterAnimationType::LevelStart;
};

class LevelStartBodyView final : public Component {
public:
    const std::vector<Handle<SceneObject>>& Stars() const { return _stars; }
    const Handle<Button>& PlayButton() const { return _playButton; }
    const Handle<SceneObject>& CharacterContainer() const { return _characterContainer; }
    const std::vector<Handle<BoosterItemView>>& BoosterItemViews() const { return _boosterItemViews; }
    void SetPlayText(std::string text);

    static void Describe(Fields<LevelStartBodyView>& f);

private:
    std::vector<Handle<SceneObject>> _stars;
    Handle<Button> _playButton;
    Handle<Text> _playLabel;
    Handle<Text> _boostersCaption;
    Handle<SceneObject> _characterContainer;
    std::vector<Handle<BoosterItemView>> _boosterItemViews;
};

/// The stars earned, the mascot and the three booster slots of the level-start window.
class LevelStartBodyMediator final : public ui::BaseMediatorWithData<LevelStartBodyView, LevelStartBodyVO> {
public:
    void Mediate() override;
    void UnMediate() override;
    // These are declared without override, unlike the pair above, so whoever holds the body calls
    // them through its concrete type.
    void Show();
    void Hide();
    void OnShowEnd();
    void EnableStars();

private:
    // Injected members are filled by the injector after construction: MediatePart runs Inject,
    // SetData and SetTarget before Mediate. A constructor must therefore not use them.
    Inject<IInjector> _injector{this};
    Inject<IZirur2Bridge> _zirur2Bridge{this};
    Inject<events::IRoyalRushManager> _royalRushManager{this};
    Inject<ICharacterManager> _characterManager{this};
    Inject<tutorials::IMapTutorialManager> _mapTutorialManager{this};
    Inject<ui::UILinkStorageManager> _uiLinkStorageManager{this};
    // One mediator for each booster element, shared as MediatePart returns them. UnMediatePart is
    // its counterpart and also detaches the target, steps that merely clearing this list would not
    // take explicitly.
    std::vector<std::shared_ptr<BoosterItemMediator>> _boosterItemMediators;
};

class LevelStartWindowView final : public ui::BaseLevelWindowView {
public:
    const Handle<LevelStartBodyView>& Body() const { return _body; }
    const Handle<LevelTargetsView>& Head() const { return _head; }
    const Handle<SceneObject>& Footer() const { return _footer; }

    static void Describe(Fields<LevelStartWindowView>& f);

private:
    Handle<LevelStartBodyView> _body;
    Handle<LevelTargetsView> _head;
    Handle<SceneObject> _footer;
};

/// The last stop before a level: its number, goals and stars, the lives, and the boosters to take along.
class LevelStartWindowMediator final : public ui::GameWindowMediator<LevelStartWindowView, LevelStartWindowData> {
public:
    static ui::WindowDataPtr SampleData(IInjector& injector);

    void Mediate() override;
    void UnMediate() override;
    void ShowEnd() override;
    void HideStart() override;
    // C++ picks a default argument by the static type of the call, so a call through a base
    // pointer uses the base's default and not this one.
    void Close(bool byIconClick = false) override;

    void OnPlayClick();
    void BoosterBuyClick(economy::GeneralItemId item);
    void UpdateHead();

private:
    // Private, yet still reachable by the base class through its own virtual declaration.
    void UpdateLocales() override;

    Inject<tutorials::IMapTutorialManager> _mapTutorialManager{this};
    Inject<game::IInitialFlowManager> _initialFlowManager{this};
    Inject<map::ILivesManager> _livesManager{this};
    Inject<IZirur2Bridge> _zirur2Bridge{this};
    Inject<events::IRoyalRushManager> _royalRushManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<Zirur2Manager> _zirur2Manager{this};
    Inject<services::ITutorialAnalyticsManager> _tutorialAnalytics{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<economy::IBuyBoosterRouter> _router{this};
    // Held by concrete type so that the window can call methods that the mediator base lacks, such
    // as FillTargets on the head.
    std::shared_ptr<LevelStartBodyMediator> _levelStartBodyMediator;
    std::shared_ptr<LevelTargetsMediator> _levelTargetsMediator;
    Inject<IInjector> _injector{this};
    ui::WindowIconColumn _iconColumn;
    ui::FriendsTopScoresFooter _friendsTopScores;
    /// Set once Play has started the level, while the window closes.
    bool _isStarting = false;
};

/// The level number that the level windows show: the royal-rush level in a royal-rush game.
int ShownLevelNumber(const IZirur2Bridge& bridge, const events::IRoyalRushManager& royalRush);

/// Whether the next opening of the level-start window keeps the boosters chosen before a trip to buy one.
bool& IsBankRouted();

}  // namespace hv::level
