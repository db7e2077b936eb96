#pragma once

#include "contracts/game/IGameStateFlowManager.hpp"
#include "contracts/level/ICharacterManager.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/ui/UILinkKey.hpp"
#include "engine/base/GoalInfo.hpp"
#include "engine/base/LevelGoalInfo.hpp"
#include "engine/powerups/AbilityService.hpp"
#include "framework/tasks/Task.hpp"
#include "level/hud/LevelAbilityHud.hpp"
#include "level/hud/LevelHudViews.hpp"
#include "ui/widgets/ViewUpdateController.hpp"

namespace hv {
class ITimer;
}
namespace hv::economy {
class IAdsFreeManager;
class IAdsManager;
class IBankBuyLivesRouter;
class IBankBuyMovesRouter;
class IBuyBoosterRouter;
class IInventoryManager;
}  // namespace hv::economy
namespace hv::game {
class IGameManager;
class IIconService;
class IGameStateManager;
class IInitialFlowManager;
class IHVLocalizationManager;
}  // namespace hv::game
namespace hv::tutorials {
class IGameTutorialManager;
class IHintManager;
}  // namespace hv::tutorials
namespace hv::shell {
class PrefabResult;
}
namespace hv::system {
class IFadeManager;
}
namespace hv::ui {
class ExitManager;
class UILinkStorageManager;
}  // namespace hv::ui

namespace hv::events {
class IHillClimbManager;
}

namespace hv::level {

/// Counts the moves: up, with a pulse on every number, when moves are added; at once when one is spent.
class MovesMediator final : public ui::HudMediator<MovesView> {
public:
    static constexpr float AnimationDuration = 0.2f;

    void Mediate() override;
    void UnMediate() override;

private:
    void Restart();
    void OnMovesChanged(int moves);
    void OnStateChanged(game::GameFlowStates state);
    void OnLanguageChanged();

    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<IZirur2Manager> _zirur2Manager{this};
    Inject<game::IGameStateFlowManager> _gameStateFlowManager{this};
    std::optional<int> _shown;
};

/// One star of the score bar: the score it needs, and whether this attempt has reached it.
struct StarVO {
    StarVO(int score, bool isComplete) : score(score), isComplete(isComplete) {}
    int score = 0;
    bool isComplete = false;
};

/// The score bar: it fills towards the top star's score, and each star lights with a sound once its score is reached.
class StarProgressMediator final : public ui::HudMediator<StarsProgressView> {
public:
    static constexpr float LayoutDelay = 0.2f;

    void Mediate() override;
    void UnMediate() override;
    /// Lays the bar out for the level being played.
    void UpdateView();
    void UpdateScore(int score);

private:
    void OnStateChanged(game::GameFlowStates state);

    Inject<IZirur2Manager> _zirur2Manager{this};
    Inject<game::IGameStateFlowManager> _gameStateFlowManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<events::IHillClimbManager> _hillClimbManager{this};
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    std::vector<int> _baseScores;
    float _oneScoreSize = 0;
    std::vector<StarVO> _starsVos;
};

/// What a goal slot shows.
struct TargetElementDataVO {
    std::shared_ptr<engine::LevelGoalInfo> Goal;
    bool IsDone = false;
    int DisplayCount = 0;
    /// In place of the goal's own picture: a drop element shows the souvenir of the level's city.
    shell::AsyncSpritePtr Icon;
};

/// The souvenir that a drop-element goal of the chosen level shows; none for another goal, or without the service.
shell::AsyncSpritePtr DropElementIcon(const engine::LevelGoalInfo& goal, const IZirur2Bridge& bridge,
                                      game::IIconService* icons);

class TargetElementMediator final : public ui::HudMediator<TargetElementView> {
public:
    void SetGoal(const TargetElementDataVO& data);
    engine::GoalInfo GoalInfo() const;

private:
    Inject<IZirur2Bridge> _bridge{this};
    Inject<IInjector> _injector{this};
    TargetElementDataVO _goal;
};

/// A booster of the footer. A tap arms it on the board and dims all else, a second tap disarms it; without one left it
/// starts the purchase, and while the player has not reached it a tap tells how to.
class HudBoosterItemMediator final : public ui::HudMediator<HudBoosterItemView> {
public:
    /// How a change of the count shows: at once when the button opens; at once for a drop; counting up, with a pulse on
    /// each number, when the bank or the buy window comes back.
    enum class ItemViewUpdateMode { Initial, InventoryUpdate, BankUpdate };
    static constexpr float CountDuration = 1.0f;
    /// How long the booster's picture stays on the board once the booster has done its work: longer than its last
    /// clip (the hammer's blow, the others' shrinking away), so that the clip plays out.
    static constexpr float IconLinger = 1.0f;

    HudBoosterItemMediator(economy::GeneralItemId item, engine::AbilityId ability, ui::UILinkKey link)
        : _item(item), _ability(ability), _link(link) {}

    void Mediate() override;
    void UnMediate() override;
    void UpdateView();
    /// Shows the number of boosters the player owns as the mode says.
    void UpdateCount(ItemViewUpdateMode mode);

    economy::GeneralItemId Item() const { return _item; }
    BoosterItemState State() const { return _boosterItemState; }
    /// The player has reached the booster, or its lesson lends it on this level.
    bool IsOpen() const;
    /// A window opened: taps wait until every window has closed.
    void OnWindowOpenBlock();

    /// Asked before a tap arms the booster; true when the tap is the one that the level's lesson asks for.
    std::function<bool(bool isLessonTap)> IsBlocked;
    /// Starts the purchase of a booster that the player has none of.
    std::function<void(economy::GeneralItemId)> BuyClick;
    /// The purchase has been started.
    OneListener<> OnBuyBoosterOpen;
    /// Where the board-side picture of the booster waits; without one it stays on the button.
    Handle<SceneObject> AbilityContainer;
    /// The picture that a tap flies onto the board, once loaded.
    engine::AbilityItemView* FlyingIcon() const { return _flyingIcon.Get(); }

private:
    BoosterItemState ComputeState() const;
    void OnClick();
    void SelectAbilityClick();
    void CancelAbilitySelection(bool disableInZirur2);
    void LockedClick();
    void OnAbilityStart(engine::AbilityId ability);
    void OnAbilityCompleted(engine::AbilityId ability);
    void OnUnselected();
    void OnFinishGame();
    void OnBuyMoves();
    void UnblockClick(ui::WindowId id);
    void OnInventoryChange();
    void OnBankUpdateCallback(bool result);
    void OnTick();
    /// Loads the booster's board-side picture, which a tap flies onto the board.
    void UpdateItemPrefab();
    /// A lesson that runs keeps the screen's dimming to itself: it has lit the cells that it asks for.
    bool IsLessonRunning() const;
    bool EnsureFlyingIcon();
    /// The booster's template has loaded: its art goes onto the button's open face, its board-side picture into the
    /// HUD's container of them.
    void OnBoosterLoad(shell::PrefabResult& prefab);

    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<ui::UILinkStorageManager> _links{this};
    Inject<tutorials::IGameTutorialManager> _gameTutorialManager{this};
    Inject<tutorials::IHintManager> _hintManager{this};
    Inject<system::IFadeManager> _fadeManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<IZirur2Bridge> _bridge{this};
    Inject<economy::IBuyBoosterRouter> _buyBoosterRouter{this};
    Inject<economy::IBankBuyMovesRouter> _buyMovesRouter{this};
    Inject<ITimer> _timer{this};
    economy::GeneralItemId _item;
    engine::AbilityId _ability;
    std::optional<ui::ViewUpdateController> _viewUpdateController;
    ui::UILinkKey _link;
    Handle<engine::AbilityItemView> _flyingIcon;
    /// The instances of the booster's template, destroyed with the button.
    std::vector<Handle<SceneObject>> _abilities;
    BoosterItemState _boosterItemState = BoosterItemState::Undefined;
    bool _selected = false;
    bool _isClickDisabled = false;
    bool _faded = false;
    /// The flights of the picture so far.
    int _uses = 0;
};

class GameHUDMediator final : public ui::HudMediator<GameHUDView> {
public:
    static constexpr int TOTAL_GOALS_COUNT = 4;

    void Mediate() override;
    void UnMediate() override;
    void Show() override;
    void Hide() override;

    const std::vector<std::shared_ptr<TargetElementMediator>>& Goals() const { return _goalsMediators; }
    const std::vector<std::shared_ptr<HudBoosterItemMediator>>& Boosters() const { return _boosterItemMediators; }
    bool IsMascotWorried() const;
    /// The level's lesson, if it has one, has been told; until then the player cannot leave or pause.
    bool IsTutorialTold() const;

private:
    void SubscribeOnEvents();
    void UnsubscribeFromEvents();
    void BuildBoosterItems();
    void BuildGoals();
    void UpdateViewHud();
    void UpdateGoals(const engine::LevelGoalInfos& goals);
    void UpdateMovesCount(int moves);
    void OnFinishGame();
    void OnSkipClick();
    void OnSettingsClick();
    void OnRestart();
    void OnGameFlowStateChangedCallback(game::GameFlowStates state);
    void OnWindowClose(ui::WindowId id);
    void OpenQuitWindow();
    /// The guard of the window's close: opens the quit window and answers true while a level is under way.
    bool AskBeforeClosing();
    /// With `isLessonTap` the board's input block does not count: it holds the board until the start power-ups
    /// stand, after the lesson, and the lesson's own taps go through it as they do on its cells.
    bool IsBoardBusy(bool isLessonTap = false) const;
    void OnBoosterBuyClick(economy::GeneralItemId item);
    void OnBuyMoves() { _clickAvailable = true; }
    /// The banner, and the strip of the HUD that keeps its place free.
    void ShowBanner(bool isShow);
    /// The banner has loaded: the strip and the board make room for it.
    void ShowBanner();
    /// The banner failed to load.
    void HideBanner();
    /// A booster button has started a purchase: the four take no tap until its windows have closed.
    void BlockButtons();
    /// One of the flows that buy boosters, moves or lives through the bank is under way.
    bool IsBankFlowRunning() const;

    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<game::IGameStateFlowManager> _gameStateFlowManager{this};
    Inject<ui::UILinkStorageManager> _links{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<IZirur2Manager> _zirur2Manager{this};
    Inject<IZirur2Bridge> _bridge{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<game::IGameManager> _gameManager{this};
    Inject<tutorials::IGameTutorialManager> _gameTutorialManager{this};
    Inject<ui::ExitManager> _exitManager{this};
    Inject<IInjector> _injector{this};
    Inject<economy::IAdsManager> _adsManager{this};
    Inject<economy::IAdsFreeManager> _adsFreeManager{this};
    Inject<economy::IBuyBoosterRouter> _buyBoosterRouter{this};
    Inject<economy::IBankBuyMovesRouter> _buyMovesRouter{this};
    Inject<economy::IBankBuyLivesRouter> _buyLivesRouter{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<game::IInitialFlowManager> _initialFlowManager{this};
    Inject<ICharacterFieldManager> _characterFieldManager{this};

    bool _clickAvailable = true;
    bool _isMascotWorried = false;
    bool _isSubscribed = false;
    TaskPtr _delayedSubscribeTask;
    std::vector<std::shared_ptr<HudBoosterItemMediator>> _boosterItemMediators;
    std::vector<std::shared_ptr<TargetElementMediator>> _goalsMediators;
    std::shared_ptr<StarProgressMediator> _starsMediator;
    std::shared_ptr<MovesMediator> _movesMediator;
    std::shared_ptr<LevelAbilityMediator> _laMediator;
};

}  // namespace hv::level
