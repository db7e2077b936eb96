/*
 * Drives the in-level display: moves counter, star bar, goal slots, booster buttons, ad banner and
 * the way out of a level. GameHUDMediator creates the other mediators by hand, in the order
 * inject, set target, mediate, and undoes them in UnMediate. State flows one way: the board's
 * events, the bridge and the managers call in, the mediators read the current values and write
 * them into their views. The booster buttons share the bridge's SelectedAbility, which names the
 * armed one and holds the others back, and ask the display through callbacks whether a tap may
 * pass. Goal slots follow the level's flow: built at Initialized, released at Dispose.
 */
#include "level/hud/LevelHud.hpp"

#include "contracts/economy/IAdsFreeManager.hpp"
#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IBuyBoosterRouter.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/ItemSprites.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/game/IInitialFlowManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/level/IZirur2Manager.hpp"
#include "contracts/system/IFadeManager.hpp"
#include "contracts/tutorials/IGameTutorialManager.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "engine/base/LetterBox.hpp"
#include "engine/config/LevelConfigService.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "engine/powerups/boosters/AbilityItemView.hpp"
#include "engine/views/ViewHud.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/ITimer.hpp"
#include "level/host/Zirur2Manager.hpp"
#include "platform/animation/Figure.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Console.hpp"
#include "platform/tween/Tweens.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/mediation/MediatorClass.hpp"
#include "ui/windows/ExitManager.hpp"
#include "ui/windows/UILinkStorageManager.hpp"

namespace hv::level {

using economy::GeneralItemId;
using engine::AbilityId;
using engine::Zirur2Events;
using game::GameFlowStates;
using game::LocalesCategory;

HV_MEDIATOR(GameHUDMediator);

namespace {

// Ties together the separate names of one booster: the inventory item that is counted and bought,
// the ability whose start and end the board reports, the prefab of the picture that flies, and the
// key by which the fade finds the button.
struct BoosterSlot {
    GeneralItemId item;
    AbilityId ability;
    const char* icon;
    ui::UILinkKey link;
    /// What a tap on the locked button tells.
    const char* lockedHint;
    /// How large the board-side picture starts on the button, against its size on the board.
    float startScale;
};

/// The footer's boosters, left to right, and the items that the board flies for them. The button shows the item's icon
/// from the items' table of pictures.
constexpr BoosterSlot BoosterSlots[] = {
    {GeneralItemId::Eraser, AbilityId::Hammer, "HAMMERABILITY", ui::UILinkKey::GameHud_Hammer, "TXT_BEAT_LEVEL_HAMMER",
     0.5f},
    {GeneralItemId::ColorMagnet, AbilityId::ColorMagnet, "COLORMAGNETABILITY", ui::UILinkKey::GameHud_ColorMagnet,
     "TXT_BEAT_LEVEL_COLOR_MAGNET", 0.4f},
    {GeneralItemId::RollingPin, AbilityId::CrossFireworks, "CROSSFIREWORKSABILITY", ui::UILinkKey::GameHud_RollingPin,
     "TXT_BEAT_LEVEL_CROSS_FIREWORKS", 1.0f},
    {GeneralItemId::BoxOfSoda, AbilityId::LinePowerUpMaker, "ROCKETMAKERABILITY", ui::UILinkKey::GameHud_BoxOfSoda,
     "TXT_BEAT_LEVEL_ROCKET_MAKER", 1.0f},
};

// The item must be in the table, because the search result is dereferenced without a check for the
// end. The mediators get their items from this same table in BuildBoosterItems.
const BoosterSlot& SlotOf(GeneralItemId item) { return *std::ranges::find(BoosterSlots, item, &BoosterSlot::item); }

}  // namespace

// The moves

void MovesMediator::Mediate() {
    HudMediator::Mediate();
    _localization->OnChange.Add(this, &MovesMediator::OnLanguageChanged);
    _zirur2Manager->OnLevelRestart.Add(this, &MovesMediator::Restart);
    Zirur2Events::Instance().OnEditCountMoves.Add(this, &MovesMediator::OnMovesChanged);
    _gameStateFlowManager->OnStateChangedEvent.Add(this, &MovesMediator::OnStateChanged);
    // The events tell only of later changes, so the title and the number that the board already
    // has are put in here once.
    OnLanguageChanged();
    Restart();
}

void MovesMediator::UnMediate() {
    HudMediator::UnMediate();
    // Steps of a count-up that are still waiting would write to a counter that no longer listens;
    // they are owned by this mediator and go with it.
    Tweens::Kill(*this);
    _localization->OnChange.RemoveAll(this);
    _zirur2Manager->OnLevelRestart.RemoveAll(this);
    Zirur2Events::Instance().OnEditCountMoves.RemoveAll(this);
    _gameStateFlowManager->OnStateChangedEvent.RemoveAll(this);
}

void MovesMediator::OnLanguageChanged() {
    if (const Handle<MovesView> view = Target())
        view->SetTitleText(_localization->Localize("TXT_MOVES", LocalesCategory::UI));
}

// Cuts a running count-up off first, or one of its delayed steps would overwrite the fresh number.
// The count comes from the board itself, not from the last event.
void MovesMediator::Restart() {
    Tweens::Kill(*this);
    _shown = Zirur2Events::Instance().CountMove();
    if (const Handle<MovesView> view = Target()) view->SetCount(*_shown);
}

void MovesMediator::OnStateChanged(GameFlowStates state) {
    if (state == GameFlowStates::Initialized) Restart();
}

// A drop, an unchanged number and the first number seen show at once; only a rise, such as bought
// moves, is counted up.
void MovesMediator::OnMovesChanged(int moves) {
    const Handle<MovesView> view = Target();
    if (!view) return;
    // _shown holds the number that a broken-off count-up had reached, not its goal, so a new rise
    // goes on from what the player sees.
    Tweens::Kill(*this);
    if (!_shown || *_shown >= moves) {
        _shown = moves;
        view->SetCount(moves);
        return;
    }
    // Every number on the way shows, with a pulse.
    const int from = *_shown;
    // The whole rise takes AnimationDuration, however large it is. From 3 to 8 a step is a fifth
    // of it: 4 shows after one step, 8 after all five. A rise is certain here, so the divisor is
    // at least 1.
    const float step = AnimationDuration / static_cast<float>(moves - from);
    for (int value = from + 1; value <= moves; ++value) {
        Tweens::DelayedCall(step * static_cast<float>(value - from), {this,
                                                                      [this, value] {
                                                                          _shown = value;
                                                                          if (const Handle<MovesView> v = Target()) {
                                                                              v->Pulse();
                                                                              v->SetCount(value);
                                                                          }
                                                                      }})
            .SetOwner(*this);
    }
}

// The stars

void StarProgressMediator::Mediate() {
    HudMediator::Mediate();
    // Stays hidden until UpdateView has found thresholds to lay out.
    if (const Handle<StarsProgressView> view = Target()) view->SetPanelActive(false);
    Zirur2Events::Instance().OnUpdateCountStars.Add(this, &StarProgressMediator::UpdateScore);
    _zirur2Manager->OnLevelRestart.Add(this, &StarProgressMediator::UpdateView);
    _gameStateFlowManager->OnStateChangedEvent.Add(this, &StarProgressMediator::OnStateChanged);
    // A level under way when the HUD comes is laid out at once.
    if (_gameStateFlowManager->State() != GameFlowStates::Initialize) UpdateView();
}

void StarProgressMediator::UnMediate() {
    HudMediator::UnMediate();
    Zirur2Events::Instance().OnUpdateCountStars.RemoveAll(this);
    _zirur2Manager->OnLevelRestart.RemoveAll(this);
    _gameStateFlowManager->OnStateChangedEvent.RemoveAll(this);
}

// A new level is laid out LayoutDelay after it is initialized, through the scheduler; a restart
// calls UpdateView directly.
void StarProgressMediator::OnStateChanged(GameFlowStates state) {
    if (state != GameFlowStates::Initialized) return;
    _manageableTaskScheduler->Execute(TaskAction(this, [this] { UpdateView(); }), LayoutDelay);
}

// Rebuilds the bar from the level's thresholds with no star reached. This is the one place that
// clears the isComplete marks, so a restart must pass through here for the stars to be earned
// again.
void StarProgressMediator::UpdateView() {
    const Handle<StarsProgressView> view = Target();
    if (!view) return;
    _baseScores = Zirur2Events::Instance().LevelConfigService().GetStarsScores();
    // Ascending order makes back() the top threshold, and lets index i mean the same star here and
    // in UpdateScore.
    std::ranges::sort(_baseScores);
    _starsVos.clear();
    for (const int score : _baseScores) _starsVos.emplace_back(score, false);
    // Without thresholds, or with a top of 0, there is nothing to fill towards.
    if (_baseScores.empty() || _baseScores.back() <= 0) {
        view->SetPanelActive(false);
        return;
    }
    // The share of the bar that one point fills. With thresholds 1000, 2500 and 5000 it is 1/5000,
    // so the stars stand at 0.2, 0.5 and 1, and a score of 2500 fills half the bar.
    _oneScoreSize = 1.f / static_cast<float>(_baseScores.back());
    // More thresholds than stars on the bar: those that fit.
    const int shown = std::min(view->StarsCount(), static_cast<int>(_starsVos.size()));
    for (int i = 0; i < shown; ++i) {
        // The share of the bar at which the star stands. A view with a curve gets the point on the
        // curve at t, another one gets t itself.
        const float t = static_cast<float>(_starsVos[static_cast<size_t>(i)].score) * _oneScoreSize;
        if (const BezierBehaviour* bezier = view->Bezier())
            view->SetStarAnchoredPos(i, bezier->EvaluateAnchoredPosition3D(t));
        else
            view->SetStarPlace(i, t);
    }
    // A hill climb game lays its stars out but keeps the panel hidden. Without the hill climb
    // manager the level counts as an ordinary one.
    view->SetPanelActive(!_hillClimbManager || !_hillClimbManager->IsHillClimbGame());
    // One score point shows; no star is reached by it, so a star of the lowest threshold still sounds when scored.
    view->SetProgressFill(_oneScoreSize);
    for (int i = 0; i < view->StarsCount(); ++i) view->DeactivateStar(i);
}

// Takes the total score, not a gain, and may come with each change of it: a star that is marked
// complete is skipped, so it sounds and lights once. A jump from 900 to 2600 over thresholds 1000
// and 2500 lights two stars in one call.
void StarProgressMediator::UpdateScore(int score) {
    const Handle<StarsProgressView> view = Target();
    if (!view || score <= 0 || _starsVos.empty()) return;
    // Points above the top threshold do not overfill the bar: with a top of 5000, a score of 6000
    // would give 1.2 and shows as 1.
    view->SetProgressFill(std::min(1.f, static_cast<float>(score) * _oneScoreSize));
    for (size_t i = 0; i < _starsVos.size(); ++i) {
        StarVO& star = _starsVos[i];
        if (star.isComplete || score < star.score) continue;
        star.isComplete = true;
        // The mark is set before this check, so a threshold that has no star on the bar is passed
        // silently and not looked at again.
        if (static_cast<int>(i) >= view->StarsCount()) continue;
        _soundManager->Play(game::AudioNames::StarCollectedSound);
        view->ActivateStar(static_cast<int>(i));
    }
}

// The goals

shell::AsyncSpritePtr DropElementIcon(const engine::LevelGoalInfo& goal, const IZirur2Bridge& bridge,
                                      game::IIconService* icons) {
    // Only the two drop element types have a picture that depends on the place on the map. For
    // other goals, or without the icon service, null tells SetGoal to use the goal's own sprite.
    if (!icons || (goal.Type != engine::ElementTypes::DropElement && goal.Type != engine::ElementTypes::BigDropElement))
        return nullptr;
    // The bridge may have no map progress to give; the goal's own sprite serves then too.
    const std::optional<map::MapPointProgress> point = bridge.LevelProgress();
    return point ? icons->GetCactusItemIcon(*point) : nullptr;
}

// Fills the slot with a goal, or refreshes it when the goal is the same one. Sameness is judged by
// the Goal pointer, so a changed count in the same goal object does not ask for the picture again.
void TargetElementMediator::SetGoal(const TargetElementDataVO& data) {
    // An update changes the count and the tick; the picture stays that of the goal.
    const bool isNewGoal = data.Goal != _goal.Goal;
    _goal = data;
    const Handle<TargetElementView> view = Target();
    if (!view || !data.Goal) return;
    if (isNewGoal) {
        _goal.Icon = DropElementIcon(*data.Goal, *_bridge, _injector->Get<game::IIconService>());
        if (_goal.Icon) {
            view->SetIcon(_goal.Icon);
        } else {
            view->SetIcon(data.Goal->SpriteGoal);
        }
    }
    view->SetCount(data.DisplayCount);
    view->SetDone(data.IsDone);
}

// Pairs the goal with the scene object of its slot, for UpdateViewHud to hand to the engine. The
// object is empty once the view is gone, while the goal is still given.
engine::GoalInfo TargetElementMediator::GoalInfo() const {
    const Handle<TargetElementView> view = Target();
    return {_goal.Goal, view ? Handle<SceneObject>(view->Object()) : nullptr};
}

// The boosters

void HudBoosterItemMediator::Mediate() {
    HudMediator::Mediate();
    _selected = false;
    _isClickDisabled = false;
    // The controller keeps the number that is on show apart from the inventory's count, and paints
    // through these two callbacks, one plain and one with a pulse. Each looks the view up when
    // called, because it may be gone by then.
    _viewUpdateController.emplace(
        [this](int count) {
            if (const Handle<HudBoosterItemView> view = Target()) view->SetCount(count);
        },
        [this](int count) {
            if (const Handle<HudBoosterItemView> view = Target()) {
                view->Pulse();
                view->SetCount(count);
            }
        });
    Target()->OnClick.Add(this, &HudBoosterItemMediator::OnClick);
    Target()->OnClosedClick.Add(this, &HudBoosterItemMediator::LockedClick);
    // The fade knows the button by this key: Fade is told to spare it, and IsLifted asks whether a
    // lesson has lifted it.
    _links->Link(_link, Target()->ClickButton());
    _inventoryManager->OnChange.Add(this, &HudBoosterItemMediator::OnInventoryChange);
    Zirur2Events& board = Zirur2Events::Instance();
    board.OnStartAbility.Add(this, &HudBoosterItemMediator::OnAbilityStart);
    board.OnAbilityCompleted.Add(this, &HudBoosterItemMediator::OnAbilityCompleted);
    board.OnAbilityUnSelected.Add(this, &HudBoosterItemMediator::OnUnselected);
    board.OnFinishGame.Add(this, &HudBoosterItemMediator::OnFinishGame);
    _bridge->OnBuyMoves.Add(this, &HudBoosterItemMediator::OnBuyMoves);
    _buyBoosterRouter->OnDoneEvent.Add(this, &HudBoosterItemMediator::OnBankUpdateCallback);
    _buyMovesRouter->OnDoneEvent.Add(this, &HudBoosterItemMediator::OnBankUpdateCallback);
    _timer->TICK.Add(this, &HudBoosterItemMediator::OnTick);
    UpdateItemPrefab();
    UpdateView();
    // Sets the first number at once, so the button does not count up from nothing when the level
    // opens.
    UpdateCount(ItemViewUpdateMode::Initial);
}

void HudBoosterItemMediator::UnMediate() {
    HudMediator::UnMediate();
    if (const Handle<HudBoosterItemView> view = Target()) {
        // A HUD built since may have registered its own button under the key.
        if (_links->GetComponent(_link).Get() == &view->ClickButton()) _links->Unlink(_link);
        view->OnClick.RemoveAll(this);
        view->OnClosedClick.RemoveAll(this);
    }
    // A booster still armed when the button goes would leave the screen dimmed. The flag pairs
    // each Fade of this button with one UnFade, and clearing it in the same step keeps a second
    // call from lifting another's fade.
    if (std::exchange(_faded, false)) _fadeManager->UnFade();
    _inventoryManager->OnChange.RemoveAll(this);
    Zirur2Events& board = Zirur2Events::Instance();
    board.OnStartAbility.RemoveAll(this);
    board.OnAbilityCompleted.RemoveAll(this);
    board.OnAbilityUnSelected.RemoveAll(this);
    board.OnFinishGame.RemoveAll(this);
    _bridge->OnBuyMoves.RemoveAll(this);
    Tweens::Kill(*this);
    _buyBoosterRouter->OnDoneEvent.RemoveAll(this);
    _buyMovesRouter->OnDoneEvent.RemoveAll(this);
    _timer->TICK.RemoveAll(this);
    // Still subscribed only if a purchase window was open when the button went; see
    // OnWindowOpenBlock.
    _windowsManager->CLOSE.RemoveAll(this);
    for (const Handle<SceneObject>& ability : _abilities) {
        if (ability) ability->Destroy();
    }
    _abilities.clear();
    // OnBoosterLoad moves the icon out of the loaded instance when there is an AbilityContainer,
    // so destroying the instances above does not take it along.
    if (_flyingIcon) _flyingIcon->Object().Destroy();
    _flyingIcon = nullptr;
    // From here on OnTick and UpdateCount do nothing, as both check for the controller.
    _viewUpdateController.reset();
}

void HudBoosterItemMediator::UpdateItemPrefab() {
    // Requested now, so that the first tap finds the picture loaded.
    _prefabManager->Get(SlotOf(_item).icon, false)->WhenDone({this, [this](shell::PrefabResult&) {
                                                                  if (Target()) EnsureFlyingIcon();
                                                              }});
}

// Expects a living view and a result that holds a template; EnsureFlyingIcon checks both before it
// calls.
void HudBoosterItemMediator::OnBoosterLoad(shell::PrefabResult& prefab) {
    const Handle<HudBoosterItemView> view = Target();
    SceneObject& instance = prefab.Instantiate(view->OpenFace() ? view->OpenFace() : &view->Object());
    view->AddBoosterItem(instance, instance.GetComponent<Animator>());
    _abilities.emplace_back(instance);
    // The search takes in inactive objects, so a picture that is switched off in its prefab is
    // found too.
    _flyingIcon = instance.GetComponentInChildren<engine::AbilityItemView>(Inactive::Include);
    if (!_flyingIcon) return;
    // The board-side picture waits, hidden, above the rest of the HUD, from where a tap flies it onto the board.
    SceneObject& icon = _flyingIcon->Object();
    if (AbilityContainer) icon.SetParent(AbilityContainer.Get(), Keep::Local);
    icon.SetActive(false);
}

void HudBoosterItemMediator::OnTick() {
    if (_viewUpdateController) _viewUpdateController->OnTick();
}

// The mode decides how a change shows. Say 3 are on show: using one drops the inventory to 2,
// which shows at once. Buying 3 then raises it to 5, which InventoryUpdate ignores, and BankUpdate
// counts from 2 to 5 when the purchase flow reports that it is done.
void HudBoosterItemMediator::UpdateCount(ItemViewUpdateMode mode) {
    if (!_viewUpdateController) return;
    using Mode = ui::ViewUpdateController::UpdateMode;
    const int count = _inventoryManager->Count(_item);
    switch (mode) {
        case ItemViewUpdateMode::Initial: _viewUpdateController->SetValue(count, Mode::Instant, CountDuration); break;
        case ItemViewUpdateMode::InventoryUpdate:
            // A rise waits for the bank to come back, and then counts up to it.
            if (count < _viewUpdateController->Value())
                _viewUpdateController->SetValue(count, Mode::Instant, CountDuration);
            break;
        case ItemViewUpdateMode::BankUpdate:
            _viewUpdateController->SetValue(count, Mode::Incremental, CountDuration);
            break;
    }
}

void HudBoosterItemMediator::OnInventoryChange() {
    UpdateView();
    UpdateCount(ItemViewUpdateMode::InventoryUpdate);
}

// Runs for both the booster and the moves purchase, whatever the outcome: the count is read from
// the inventory, so a purchase that fell through changes nothing.
void HudBoosterItemMediator::OnBankUpdateCallback(bool) {
    UpdateView();
    UpdateCount(ItemViewUpdateMode::BankUpdate);
}

bool HudBoosterItemMediator::IsOpen() const {
    return _inventoryManager->InfinityByTutorial(_item) || _inventoryManager->AvailableAfterTutorial(_item);
}

// The order of the checks matters. Closed wins over all else. Unlimited comes before the count, so
// an endless booster with 0 in stock is not taken for Empty and does not lead to the bank.
// Selected is told only for boosters that are counted. The inventory may have no model for the
// item, which counts as not unlimited.
BoosterItemState HudBoosterItemMediator::ComputeState() const {
    if (!IsOpen()) return BoosterItemState::Closed;
    const economy::BoosterModel* model = _inventoryManager->Inventory().Find(_item);
    if ((model && model->IsUnlimited()) || _inventoryManager->InfinityByTutorial(_item)) {
        return BoosterItemState::Unlimited;
    }
    if (_inventoryManager->Count(_item) < 1) return BoosterItemState::Empty;
    return _selected ? BoosterItemState::Selected : BoosterItemState::NotSelected;
}

void HudBoosterItemMediator::UpdateView() {
    _boosterItemState = ComputeState();
    const Handle<HudBoosterItemView> view = Target();
    if (!view) return;
    // A booster that costs nothing keeps its endless mark while it is armed; the dimming of all else shows that it is.
    view->SetState(_boosterItemState);
}

// Asks about the level being played, so a lesson of another level does not hold the boosters back.
bool HudBoosterItemMediator::IsLessonRunning() const {
    return !_gameTutorialManager->IsTutorialComplete(_bridge->Zirur2SelectedIndex());
}

void HudBoosterItemMediator::OnClick() {
    const Handle<HudBoosterItemView> view = Target();
    // While the level's lesson runs, a booster takes a tap only when the lesson lifts it above its dimming: one
    // armed between the lesson's steps would turn the move that the lesson waits for into a booster's.
    const bool isLessonRunning = IsLessonRunning();
    if (isLessonRunning && !_fadeManager->IsLifted(_link)) return;
    // IsBlocked brings in the conditions of the display as a whole. It is told that a lesson runs
    // because a tap that gets this far in a lesson is one the lesson asks for, and the board's
    // input block must not stop it.
    if (!view || _isClickDisabled || _bridge->Zirur2InterfaceDisabled() || (IsBlocked && IsBlocked(isLessonRunning)))
        return;
    // While one booster is armed, the other three wait.
    if (_bridge->SelectedAbility != economy::GeneralItemId::None && _bridge->SelectedAbility != _item) return;
    if (Zirur2Events::Instance().IsAbilityActive() || _windowsManager->TotalOpened() >= 1) return;
    _hintManager->HideNotification();
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    // Decided by the inventory as it is at the tap, not by the state last painted.
    _boosterItemState = ComputeState();
    switch (_boosterItemState) {
        case BoosterItemState::Empty:
            // The bank would open under the lesson's dimming, over the cells that the lesson points at.
            if (BuyClick && !IsLessonRunning()) {
                // BuyClick starts the purchase; the event after it makes the display block all the
                // booster buttons until the windows are closed again.
                BuyClick(_item);
                OnBuyBoosterOpen.Invoke();
            }
            break;
        case BoosterItemState::Closed: LockedClick(); break;
        // Takes in Unlimited, NotSelected and Selected, so a tap on the armed booster comes here
        // too and lets it go.
        default: SelectAbilityClick(); break;
    }
    UpdateView();
}

// Gives the button its flying picture if it has none yet. False means that there is nothing to
// fly, and the tap must then leave the board and the bridge untouched.
bool HudBoosterItemMediator::EnsureFlyingIcon() {
    if (_flyingIcon) return true;
    const shell::PrefabResultPtr prefab = _prefabManager->Get(SlotOf(_item).icon, true);
    // Checked after the request and before OnBoosterLoad, which uses the view without a check of
    // its own.
    if (!Target()) return false;
    if (!prefab->Asset<Template>()) {
        Console::Error("The booster {} has no item to fly: {}", EnumName(_item), prefab->Error());
        return false;
    }
    OnBoosterLoad(*prefab);
    // The prefab can load and still hold no AbilityItemView, so the icon itself is the measure of
    // success.
    return static_cast<bool>(_flyingIcon);
}

void HudBoosterItemMediator::SelectAbilityClick() {
    Zirur2Events& board = Zirur2Events::Instance();
    // While a lesson runs, the booster that it has the player pick stays picked.
    if ((board.IsAbilitySelect() && IsLessonRunning()) || !board.IsSevectAbilityValid()) return;
    if (!EnsureFlyingIcon()) return;
    // The same call arms a booster and lets it go, so what it did is read back from
    // IsAbilitySelect afterwards. The button's position and the slot's scale are where the picture
    // starts.
    board.SelectAbility(_flyingIcon.Get(), Target()->Object().Position(), Vec3(SlotOf(_item).startScale));
    if (board.IsAbilitySelect()) {
        // The claim on the bridge keeps the other boosters, the locked hints, the purchase flow
        // and the quit window waiting until it is given back.
        _bridge->SelectedAbility = _item;
        _selected = true;
        // A lesson brings its own dimming, so no second one is laid over it. _faded records that
        // this button dimmed the screen and owes the UnFade.
        if (!IsLessonRunning() && !_faded) {
            _fadeManager->Fade({_link});
            _faded = true;
        }
    } else {
        _bridge->SelectedAbility = economy::GeneralItemId::None;
        _selected = false;
        if (std::exchange(_faded, false)) _fadeManager->UnFade();
    }
}

// Lets the armed booster go and undoes the fade and the claim on the bridge; harmless when nothing
// is armed. disableInZirur2 says whether the board must be told: true when the display ends the
// selection, false when the board has already ended it.
void HudBoosterItemMediator::CancelAbilitySelection(bool disableInZirur2) {
    Zirur2Events& board = Zirur2Events::Instance();
    // SelectAbility switches over, so it is called only while the board still reports a selection;
    // otherwise it would arm the booster that is to be put away.
    if (_selected && disableInZirur2 && board.IsAbilitySelect() && _flyingIcon) {
        board.SelectAbility(_flyingIcon.Get(), Target() ? Target()->Object().Position() : Vec3(0),
                            Vec3(SlotOf(_item).startScale));
    }
    // Each flag is cleared before it is acted on. If the board answers the call above with its
    // unselected event, OnUnselected runs this method inside itself, and the outer call then finds
    // nothing left to undo.
    const bool wasSelected = std::exchange(_selected, false);
    if (std::exchange(_faded, false)) _fadeManager->UnFade();
    if (wasSelected && _bridge->SelectedAbility == _item) _bridge->SelectedAbility = economy::GeneralItemId::None;
    UpdateView();
}

// Reached from the view's own closed click and from OnClick when the state turns out to be Closed.
// While a booster is armed no hint is shown.
void HudBoosterItemMediator::LockedClick() {
    if (_bridge->SelectedAbility != economy::GeneralItemId::None) return;
    tutorials::HintData hint;
    hint.type = tutorials::HintType::Bubble;
    hint.messageKey = SlotOf(_item).lockedHint;
    // The hints take no new one while one shows: this button's replaces another's.
    _hintManager->HideNotification();
    _hintManager->Notify(std::move(hint));
}

void HudBoosterItemMediator::OnAbilityStart(AbilityId ability) {
    // The board uses the armed booster: the button and the bridge let go, the board already has.
    if (ability != _ability || !_selected) return;
    CancelAbilitySelection(false);
    // Numbers the uses for OnAbilityCompleted. If use 1 ends and the booster starts again before
    // IconLinger is over, the count is 2 by then, and the hiding that was planned for use 1 is
    // dropped instead of hiding the picture in flight.
    ++_uses;  // The picture flies onto the board and plays its blow there.
}

void HudBoosterItemMediator::OnAbilityCompleted(AbilityId ability) {
    if (ability != _ability || !_flyingIcon) return;
    // Hidden once its last clip has played, unless it has flown again since.
    Tweens::DelayedCall(IconLinger, {this, [this, use = _uses] {
                                         if (_flyingIcon && use == _uses) _flyingIcon->Object().SetActive(false);
                                     }});
}

// The event names no ability and reaches all the booster buttons, so only the one that is armed
// reacts.
void HudBoosterItemMediator::OnUnselected() {
    if (_selected) CancelAbilitySelection(false);
}

// The board is told to let go as well, since the game ended while it may still have held the
// booster. Bought moves carry the game on, and OnBuyMoves takes taps again.
void HudBoosterItemMediator::OnFinishGame() {
    CancelAbilitySelection(true);
    _isClickDisabled = true;
}

void HudBoosterItemMediator::OnBuyMoves() { _isClickDisabled = false; }

// Called on each booster button, not just the one tapped, when a purchase starts. The block lifts
// itself through the window manager's CLOSE event.
void HudBoosterItemMediator::OnWindowOpenBlock() {
    _isClickDisabled = true;
    _windowsManager->CLOSE.Add(this, &HudBoosterItemMediator::UnblockClick);
}

// CLOSE comes for one window at a time. While another is still open the block stays and so does
// the subscription; the last one to close ends both.
void HudBoosterItemMediator::UnblockClick(ui::WindowId) {
    if (_windowsManager->TotalOpened() >= 1) return;
    _windowsManager->CLOSE.Remove(this, &HudBoosterItemMediator::UnblockClick);
    _isClickDisabled = false;
}

// The HUD

void GameHUDMediator::Mediate() {
    HudMediator::Mediate();
    _adsManager->OnBannerLoadFailed.Add(this, &GameHUDMediator::HideBanner);
    // ShowBanner has two overloads; the cast picks the one without arguments as the listener.
    _adsManager->OnBannerLoadCompleat.Add(this, static_cast<void (GameHUDMediator::*)()>(&GameHUDMediator::ShowBanner));
    const Handle<GameHUDView> view = Target();
    view->SetNotchVisible(_gameManager->HasNotch());
    GameHeadPanelView& head = *view->_head;

    // The order is fixed for this and the mediators below: Mediate subscribes to injected managers
    // and reads the target, so both must be in place before it runs.
    _starsMediator = std::make_shared<StarProgressMediator>();
    _injector->Inject(*_starsMediator);
    _starsMediator->SetTarget(Handle<Component>(*head._starsProgress));
    _starsMediator->Mediate();

    _movesMediator = std::make_shared<MovesMediator>();
    _injector->Inject(*_movesMediator);
    _movesMediator->SetTarget(Handle<Component>(*head._movesView));
    _movesMediator->Mediate();

    // The buttons may come after Mediate has returned, when the prefab is loaded, so
    // BuildBoosterItems checks for itself that the view is still there.
    _prefabManager->Get("HUD - BOOSTERITEM", false)->WhenDone({this, [this](shell::PrefabResult&) {
                                                                   BuildBoosterItems();
                                                               }});

    // The gauge is optional; a footer without one gets no mediator, and UnMediate checks for that.
    if (const Handle<LevelAbilityView> ability = view->_footer->_levelAbility) {
        _laMediator = std::make_shared<LevelAbilityMediator>();
        _injector->Inject(*_laMediator);
        _laMediator->SetTarget(Handle<Component>(*ability));
        _laMediator->Mediate();
    }

    if (Component* targets = head.targetsPanel->GetComponent<Component>()) {
        _links->Link(ui::UILinkKey::GameHud_Targets, *targets);
    }
    view->SetSkipVisible(false);
    if (_characterFieldManager) {
        _characterFieldManager->Spawn({-22, -403, 0}, view->GetCharacterContainer(), 0.8f);
        _characterFieldManager->PlayAnimation(CharacterAnimationType::Idle);
    }
    head.SetGoalsText(_localization->Localize("TXT_GOALS", LocalesCategory::UI));

    // These follow the level even while a window covers the HUD: a restart or goals raised under the retry window
    // must still reach it.
    _zirur2Manager->OnLevelRestart.Add(this, &GameHUDMediator::OnRestart);
    _bridge->OnBuyMoves.Add(this, &GameHUDMediator::OnBuyMoves);
    _gameStateFlowManager->OnStateChangedEvent.Add(this, &GameHUDMediator::OnGameFlowStateChangedCallback);
    Zirur2Events::Instance().OnUpdateLevelGoal.Add(this, &GameHUDMediator::UpdateGoals);
    Zirur2Events::Instance().OnEditCountMoves.Add(this, &GameHUDMediator::UpdateMovesCount);
    // Relies on the order of the GameFlowStates values: from Initialized up to, but without,
    // Dispose. In that range the event that builds the goals has already gone by, so they are
    // built here.
    if (_gameStateFlowManager->State() >= GameFlowStates::Initialized &&
        _gameStateFlowManager->State() < GameFlowStates::Dispose) {
        BuildGoals();
    }
    // The board makes room for a banner only on screens too short to keep it clear of the board otherwise.
    engine::LetterBox::SetIsOrthographicSizeWithBanner(false);
    if (!_adsFreeManager->IsEnableAdsFree()) {
        ShowBanner(true);
        const Vec2i screen = Screen::Size();
        // Height against width, so small values are squat screens: 1080 by 1920 gives 1.78 and
        // makes room, 1080 by 2340 gives 2.17 and does not. The check of the width keeps a screen
        // of no size from dividing by zero.
        if (screen.x > 0 && static_cast<float>(screen.y) / static_cast<float>(screen.x) < 1.8f) {
            engine::LetterBox::SetIsOrthographicSizeWithBanner(true);
        }
    }
}

// Switches the view's banner area, the ad itself and the camera together. Errors end here with a
// log line, because Mediate, UnMediate, Show and Hide all call this and must not be broken off by
// the ads.
void GameHUDMediator::ShowBanner(bool isShow) {
    try {
        const Handle<GameHUDView> view = Target();
        if (view) view->ShowBanner(isShow);
        _adsManager->ShowBanner(isShow);
        if (view) view->MoveCamera(isShow);
    } catch (const std::exception& error) {
        Console::Info(">>> ShowBanner error {}", error.what());
    }
}

// Answers the first loaded banner only, then stops listening. The ads manager is not asked to show
// anything here; the view and the camera just make room for what has come.
void GameHUDMediator::ShowBanner() {
    try {
        if (const Handle<GameHUDView> view = Target()) {
            view->ShowBanner(true);
            view->MoveCamera(true);
        }
        _adsManager->OnBannerLoadCompleat.Remove(
            this, static_cast<void (GameHUDMediator::*)()>(&GameHUDMediator::ShowBanner));
        Console::Info(">>> ShowBanner");
    } catch (const std::exception& error) {
        Console::Info(">>> ShowBanner error {}", error.what());
    }
}

// A banner that failed to load gives its room back to the view. Like the listener for a loaded
// one, it serves once.
void GameHUDMediator::HideBanner() {
    ShowBanner(false);
    _adsManager->OnBannerLoadFailed.Remove(this, &GameHUDMediator::HideBanner);
    Console::Info(">>> HideBanner");
}

void GameHUDMediator::UnMediate() {
    HudMediator::UnMediate();
    // Takes off what Show subscribed, and does nothing if Hide has already done so. The removals
    // that follow belong to Mediate.
    UnsubscribeFromEvents();
    _zirur2Manager->OnLevelRestart.RemoveAll(this);
    _bridge->OnBuyMoves.RemoveAll(this);
    _gameStateFlowManager->OnStateChangedEvent.RemoveAll(this);
    Zirur2Events::Instance().OnUpdateLevelGoal.RemoveAll(this);
    Zirur2Events::Instance().OnEditCountMoves.RemoveAll(this);
    for (const auto& booster : _boosterItemMediators) booster->UnMediate();
    _boosterItemMediators.clear();
    for (const auto& goal : _goalsMediators) goal->UnMediate();
    _goalsMediators.clear();
    if (_starsMediator) _starsMediator->UnMediate();
    if (_movesMediator) _movesMediator->UnMediate();
    if (_laMediator) _laMediator->UnMediate();
    _links->Unlink(ui::UILinkKey::GameHud_Targets);
    if (_characterFieldManager) _characterFieldManager->Despawn();
    _adsManager->OnBannerLoadFailed.RemoveAll(this);
    _adsManager->OnBannerLoadCompleat.RemoveAll(this);
    ShowBanner(false);
}

// Show and Hide cover only what needs a visible display: clicks, the back press, the close guard,
// the end of the game and the banner. What Mediate subscribed stays on while the display is
// hidden.
void GameHUDMediator::Show() {
    SubscribeOnEvents();
    ShowBanner(!_adsFreeManager->IsEnableAdsFree());
}

void GameHUDMediator::Hide() {
    UnsubscribeFromEvents();
    ShowBanner(false);
}

// The flag makes repeated calls harmless; without it a second Show would plan a second back press
// listener.
void GameHUDMediator::SubscribeOnEvents() {
    if (_isSubscribed) return;
    Zirur2Events::Instance().OnFinishGame.Add(this, &GameHUDMediator::OnFinishGame);
    Target()->_settingsClickedSignal.Add(this, &GameHUDMediator::OnSettingsClick);
    Target()->_skipClick.Add(this, &GameHUDMediator::OnSkipClick);
    _windowsManager->CLOSE.Add(this, &GameHUDMediator::OnWindowClose);
    // A back press in the first second is the one that closed the window before.
    _delayedSubscribeTask = _taskScheduler->Execute(
        {this, [this] { _exitManager->ESCAPE_PRESSED.Add(this, &GameHUDMediator::OpenQuitWindow); }}, 1.0f);
    // The guard's answer true holds the close back, false lets it go through.
    Application::SetCloseGuard([this] { return AskBeforeClosing(); });
    _isSubscribed = true;
}

void GameHUDMediator::UnsubscribeFromEvents() {
    if (!_isSubscribed) return;
    Zirur2Events::Instance().OnFinishGame.RemoveAll(this);
    if (const Handle<GameHUDView> view = Target()) {
        view->_settingsClickedSignal.RemoveAll(this);
        view->_skipClick.RemoveAll(this);
    }
    _exitManager->ESCAPE_PRESSED.RemoveAll(this);
    Application::SetCloseGuard({});
    Application::KeepRunning();
    _windowsManager->CLOSE.RemoveAll(this);
    // If the display is hidden within that first second, the waiting task would otherwise add the
    // back press listener to a display that is no longer shown.
    if (_delayedSubscribeTask && !_delayedSubscribeTask->IsCompleted()) _delayedSubscribeTask->Abort();
    _delayedSubscribeTask.reset();
    _isSubscribed = false;
}

void GameHUDMediator::BuildBoosterItems() {
    const Handle<GameHUDView> view = Target();
    // A second run would double the buttons in the footer, so it stops when there are mediators
    // already.
    if (!view || !_boosterItemMediators.empty()) return;
    const shell::PrefabResultPtr prefab = _prefabManager->Get("HUD - BOOSTERITEM", true);
    if (!prefab->Asset<Template>()) {
        Console::Error("The level HUD has no booster buttons: {}", prefab->Error());
        return;
    }
    for (const BoosterSlot& slot : BoosterSlots) {
        SceneObject& object = prefab->Instantiate();
        view->_footer->AddBoosterItem(object);
        auto* item = object.GetComponent<HudBoosterItemView>();
        if (!item) continue;
        item->SetIcon(Sprite::Find(std::string("Scriptable/") + economy::SpritesOf(slot.item).icon));
        auto mediator = std::make_shared<HudBoosterItemMediator>(slot.item, slot.ability, slot.link);
        _injector->Inject(*mediator);
        // The display's own state and the board's are asked at each tap, not stored. The callbacks
        // hold this, which works because UnMediate clears the booster mediators.
        mediator->IsBlocked = [this](bool isLessonTap) { return !_clickAvailable || IsBoardBusy(isLessonTap); };
        mediator->BuyClick = [this](GeneralItemId booster) { OnBoosterBuyClick(booster); };
        mediator->OnBuyBoosterOpen.Add(this, &GameHUDMediator::BlockButtons);
        // Needed before Mediate: the prefab request made there can end in OnBoosterLoad, which
        // puts the flying icon under this container.
        mediator->AbilityContainer = view->AbilityContainer();
        mediator->SetTarget(Handle<Component>(*item));
        mediator->Mediate();
        _boosterItemMediators.push_back(mediator);
    }
}

void GameHUDMediator::BuildGoals() {
    const Handle<GameHUDView> view = Target();
    if (!view) return;
    UpdateMovesCount(Zirur2Events::Instance().CountMove());
    // The slots of the level before go back to the prefab manager first, or each new level would
    // add its slots to the old ones. Target still gives the slot after UnMediate, and it is read
    // then to release the object.
    for (const auto& goal : _goalsMediators) {
        goal->UnMediate();
        if (const Handle<TargetElementView> slot = goal->Target()) _prefabManager->Release(slot->Object());
    }
    _goalsMediators.clear();
    view->_head->_targetElementViews.clear();
    const shell::PrefabResultPtr prefab = _prefabManager->Get("HudItem - Target", true);
    if (!prefab->Asset<Template>()) {
        Console::Error("The level HUD has no goal slots: {}", prefab->Error());
        return;
    }
    // The number of slots is fixed, whatever the level asks for; UpdateGoals then hides those that
    // are not needed.
    for (int i = 0; i < TOTAL_GOALS_COUNT; ++i) {
        SceneObject& object = prefab->Instantiate();
        auto* slot = object.GetComponent<TargetElementView>();
        if (!slot) continue;
        view->AddTargetElement(*slot);
        auto mediator = std::make_shared<TargetElementMediator>();
        _injector->Inject(*mediator);
        mediator->SetTarget(Handle<Component>(*slot));
        mediator->Mediate();
        _goalsMediators.push_back(mediator);
    }
    // Must come before UpdateViewHud, which collects the goals that this call puts into the slots.
    UpdateGoals(Zirur2Events::Instance().LevelGoal());
    UpdateViewHud();
}

// Hands the engine the list of goals, each with the scene object of its slot, in slot order. It
// has to run again after the slots are rebuilt, since the old objects are released.
void GameHUDMediator::UpdateViewHud() {
    const Handle<GameHUDView> view = Target();
    if (!view || !view->_head->viewHud) return;
    std::vector<engine::GoalInfo> infos;
    infos.reserve(_goalsMediators.size());
    for (const auto& goal : _goalsMediators) infos.push_back(goal->GoalInfo());
    engine::ViewHud& viewHud = *view->_head->viewHud;
    // With a manager present the goals are set up through it; otherwise the list goes straight
    // into the engine's view, and Initialized is called after it is in place.
    if (auto* manager = _injector->Get<Zirur2Manager>()) {
        manager->SetupGoals(viewHud, std::move(infos));
    } else {
        viewHud.ListTarget = std::move(infos);
        viewHud.Initialized();
    }
}

// Refreshes each slot from the board's list. With 2 goals, slots 0 and 1 show them, while later
// slots are filled with goal 0 and hidden. Goals beyond the number of slots are not shown.
void GameHUDMediator::UpdateGoals(const engine::LevelGoalInfos& goals) {
    const int count = static_cast<int>(goals.size());
    for (int i = 0; i < static_cast<int>(_goalsMediators.size()); ++i) {
        TargetElementMediator& slot = *_goalsMediators[static_cast<size_t>(i)];
        const bool isUsed = i < count;
        // A level without goals hides every slot rather than reading one that is not there.
        if (count > 0) {
            const auto& goal = goals[static_cast<size_t>(isUsed ? i : 0)];
            slot.SetGoal({goal, Zirur2Events::Instance().IsGoalComplete(*goal), goal->CountGoal});
        }
        // Switched only on a real change, so an update of the counts does not touch slots that are
        // already right.
        if (const Handle<TargetElementView> view = slot.Target(); view && view->Object().ActiveSelf() != isUsed) {
            view->Object().SetActive(isUsed);
        }
    }
}

void GameHUDMediator::UpdateMovesCount(int moves) {
    // The worry starts at 5 moves or fewer, is not started afresh while it lasts, and does not
    // start once the instant goals are complete.
    if (moves > 5 || IsMascotWorried() || Zirur2Events::Instance().IsAllInstantGoalComplete()) return;
    _isMascotWorried = true;
    // The fox worries, and idles again once the worry has played out.
    if (_characterFieldManager) _characterFieldManager->PlayAnimation(CharacterAnimationType::Worry, true);
}

// With a mascot, the animation now playing decides, so after it idles again the next change at 5
// moves or fewer sets it off anew. Without one, the flag holds until OnRestart clears it.
bool GameHUDMediator::IsMascotWorried() const {
    if (_characterFieldManager)
        return _characterFieldManager->GetCharacterAnimationType() == CharacterAnimationType::Worry;
    return _isMascotWorried;
}

// Other windows close without effect here; the skip button comes up with the end of the logo
// window.
void GameHUDMediator::OnWindowClose(ui::WindowId id) {
    if (id != ui::WindowId::GAME_LOGO) return;
    if (const Handle<GameHUDView> view = Target()) view->SetSkipVisible(true);
}

void GameHUDMediator::OnFinishGame() {
    if (const Handle<GameHUDView> view = Target()) view->SetSkipVisible(false);
    // Blocks the boosters, the settings, purchases and the quit window at once. A restart or a
    // newly initialized level opens them again.
    _clickAvailable = false;
}

void GameHUDMediator::OnSkipClick() { _bridge->TrySkipFinalization(); }

// A tap that a lesson asks for passes the board's input block, but not a power-up in action or an
// open popup.
bool GameHUDMediator::IsBoardBusy(bool isLessonTap) const {
    const Zirur2Events& board = Zirur2Events::Instance();
    return board.IsPowerUpActive() || (board.IsInputBlock && !isLessonTap) || board.IsPopupOpen;
}

bool GameHUDMediator::IsTutorialTold() const {
    return _gameTutorialManager->IsTutorialComplete(_bridge->Zirur2SelectedIndex());
}

void GameHUDMediator::OnSettingsClick() {
    if (!_clickAvailable || _bridge->Zirur2InterfaceDisabled() || IsBoardBusy() ||
        Zirur2Events::Instance().IsAbilitySelect() || !IsTutorialTold()) {
        return;
    }
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    _windowsManager->Open(ui::WindowId::LEVEL_SETTINGS);
}

// The slots stay as they are and are filled again from the board; only a newly initialized level
// rebuilds them.
void GameHUDMediator::OnRestart() {
    _clickAvailable = true;
    _isMascotWorried = false;
    // Comes before UpdateMovesCount, which does nothing while the mascot counts as worried. A
    // level that restarts with 5 moves or fewer can then set the worry off again.
    if (_characterFieldManager) _characterFieldManager->PlayAnimation(CharacterAnimationType::Idle);
    UpdateGoals(Zirur2Events::Instance().LevelGoal());
    UpdateMovesCount(Zirur2Events::Instance().CountMove());
    UpdateViewHud();
}

void GameHUDMediator::OnGameFlowStateChangedCallback(GameFlowStates state) {
    if (state == GameFlowStates::Initialized) {
        _clickAvailable = true;
        BuildGoals();
    } else if (state == GameFlowStates::Dispose) {
        // The slots are given back as the level ends, not when the next one begins, and the empty
        // list leaves BuildGoals nothing to release twice.
        for (const auto& goal : _goalsMediators) {
            goal->UnMediate();
            if (const Handle<TargetElementView> slot = goal->Target()) _prefabManager->Release(slot->Object());
        }
        _goalsMediators.clear();
    }
}

void GameHUDMediator::OnBoosterBuyClick(GeneralItemId item) {
    // A purchase that is already running must not have its item changed by a second tap.
    if (!_clickAvailable || _bridge->SelectedAbility != GeneralItemId::None || _buyBoosterRouter->IsRunning()) return;
    // Navigate takes no arguments and so works from these two fields, which must be set before it.
    _buyBoosterRouter->BoosterToBuy = item;
    _buyBoosterRouter->IsHideBankOnRewardDispatch = true;
    _buyBoosterRouter->Navigate();
}

void GameHUDMediator::BlockButtons() {
    for (const auto& booster : _boosterItemMediators) booster->OnWindowOpenBlock();
}

bool GameHUDMediator::IsBankFlowRunning() const {
    // A router that is not there counts as not running.
    const auto running = [](const auto& router) { return router && router->IsRunning(); };
    return running(_buyBoosterRouter) || running(_buyMovesRouter) || running(_buyLivesRouter);
}

// Handles the back press. It opens the quit window only when nothing else has a claim on the
// player, and otherwise ignores the press without a word.
void GameHUDMediator::OpenQuitWindow() {
    const Zirur2Events& board = Zirur2Events::Instance();
    if (!_gameStateManager->IsCurrent(game::GameState::Game) || _bridge->Zirur2InterfaceDisabled() ||
        _bridge->SelectedAbility != GeneralItemId::None || !_clickAvailable || _windowsManager->BackDisabled ||
        IsBankFlowRunning() || !_initialFlowManager->IsCompletedInitialFlowLevels()) {
        return;
    }
    // These are passing states of the level itself: a lesson, goals still being presented, the
    // level ability in play, a busy board or an open window. A later press gets through once they
    // are over.
    if (!IsTutorialTold() || !_bridge->GoalsShown() || board.IsPlayLevelAbility() || IsBoardBusy() ||
        _windowsManager->TotalOpened() >= 1) {
        return;
    }
    // A hill climb game has a quit window of its own; other game types share one.
    _windowsManager->Open(_bridge->GameType() == Zirur2GameType::HillClimb ? ui::WindowId::HILL_CLIMB_LEVEL_QUIT
                                                                           : ui::WindowId::LEVEL_QUIT);
}

// Returns true to hold the close back and false to let the application end.
bool GameHUDMediator::AskBeforeClosing() {
    // Closing the window gives the level up as the quit window does, so a level under way asks first. Where that
    // window cannot open (a lesson, a purchase, another window), the close goes through as before.
    if (_windowsManager->CurrentPopupId() == ui::WindowId::LEVEL_QUIT) return true;
    const ui::WindowId quit = _bridge->GameType() == Zirur2GameType::HillClimb ? ui::WindowId::HILL_CLIMB_LEVEL_QUIT
                                                                               : ui::WindowId::LEVEL_QUIT;
    // Unlike a back press, a close is not ignored because the board is busy, so a level in
    // mid-move still asks. IsAvailable is checked before true is returned, since holding the close
    // back without a window would leave the player with no question to answer.
    if (!_gameStateManager->IsCurrent(game::GameState::Game) || !_clickAvailable || !_bridge->GoalsShown() ||
        !_initialFlowManager->IsCompletedInitialFlowLevels() || !IsTutorialTold() || IsBankFlowRunning() ||
        _bridge->SelectedAbility != GeneralItemId::None || _windowsManager->TotalOpened() >= 1 ||
        !_windowsManager->IsAvailable(quit)) {
        return false;
    }
    _windowsManager->Open(quit);
    return true;
}

}  // namespace hv::level
