/*
 * Drives the two windows around leaving or losing a level: one asks whether to give the level up,
 * the other offers another try or the way back to the map. Each window mediator builds a head and
 * a body from records made here, hooks the buttons, and takes it all down again in `UnMediate`. A
 * confirmed quit leads from the first window to the second: `OnQuit` opens the retry window,
 * closes its own and then reports the loss. The flags `_isConnected` and `_isQuitting` let a
 * choice run once, however often a button is clicked, so they have to be set before the work that
 * they guard.
 */
#include "level/windows/LevelRetryQuitWindows.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "contracts/economy/IBuyBoosterRouter.hpp"
#include "contracts/economy/MoreLivesWindowData.hpp"
#include "contracts/editor/LevelEditorBridge.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/game/IInitialFlowManager.hpp"
#include "contracts/game/ILoadingManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "level/host/Zirur2Manager.hpp"
#include "level/windows/LevelStartWindow.hpp"
#include "level/windows/LevelWindowSamples.hpp"
#include "platform/core/Application.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/tasks/LoadingTasks.hpp"
#include "ui/windows/UILinkStorageManager.hpp"
#include "ui/windows/WindowParts.hpp"

namespace hv::level {
namespace {

using ui::SetText;
using ui::WindowId;

// An empty handle is skipped, and `SetActive` is called only when the state really changes.
void Show(const Handle<SceneObject>& object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

// These two are passed as plain function pointers and decide which number a goal shows: the quit
// window counts with `CountGoal`, the retry window with `TargetGoal`.
int CountLeft(const engine::LevelGoalInfo& goal) { return goal.CountGoal; }
int CountAsked(const engine::LevelGoalInfo& goal) { return goal.TargetGoal; }

std::shared_ptr<LevelTargetsVO> HeadRecord(const IZirur2Bridge& bridge, const events::IRoyalRushManager& royalRush,
                                           int (*count)(const engine::LevelGoalInfo&), IInjector& injector) {
    auto targets = std::make_shared<LevelTargetsVO>();
    targets->Level = ShownLevelNumber(bridge, royalRush);
    targets->Targets = MakeTargets(bridge, true, count, injector.Get<game::IIconService>());
    return targets;
}

}  // namespace

void LevelRetryBodyView::SetRetryText(std::string text) { SetText(_retryLabel, std::move(text)); }

// The two Required fields are those that the mediators use without a null check; making one
// optional means adding checks there.
void LevelRetryBodyView::Describe(Fields<LevelRetryBodyView>& f) {
    f("retryButton", &LevelRetryBodyView::_retryButton).Required();
    f("retryLabel", &LevelRetryBodyView::_retryLabel);
    f("boostersContainer", &LevelRetryBodyView::_boostersContainer).Required();
    f("characterContainer", &LevelRetryBodyView::_characterContainer);
}
HV_COMPONENT(LevelRetryBodyView);

// Makes one slot from the prefab for each booster record. If the prefab can't be had, the window
// still works, just without boosters. The null second argument stands where the start window
// passes a record shared by its slots.
void LevelRetryBodyMediator::Mediate() {
    _boosterItemMediators.clear();
    const auto slot = _prefabManager->Get("ITEM - BOOSTER", true, shell::PrefabPriority::Normal);
    if (!slot->IsError()) {
        for (const auto& record : PreLevelBoosters(Data()->boosterBuyClick, nullptr)) {
            SceneObject& instance = slot->Instantiate(Target()->BoostersContainer().Get());
            // Keeps the slots in the order of the records, after whatever the container already
            // holds.
            instance.SetAsLastSibling();
            // Noted before the view is looked up, so that an instance without a `BoosterItemView`
            // is released in `UnMediate` too.
            _slots.emplace_back(instance);
            if (auto* view = instance.GetComponent<BoosterItemView>()) {
                _boosterItemMediators.push_back(MediatePart<BoosterItemMediator>(*_injector, *view, record));
            }
        }
    }
    // The subscription covers later language changes, the direct call the first text. `UnMediate`
    // has to remove the same pair of object and method.
    _localization->OnChange.Add(this, &LevelRetryBodyMediator::UpdateLocales);
    UpdateLocales();
    _uiLinkStorageManager->Link(ui::UILinkKey::LevelStart_Body, *Target());
}

void LevelRetryBodyMediator::UpdateLocales() {
    Target()->SetRetryText(_localization->Localize("BTN_RETRY", game::LocalesCategory::UI));
}

// The item mediators go first, while the slot instances that carry their views still exist; only
// then are the instances handed back to the prefab manager.
void LevelRetryBodyMediator::UnMediate() {
    _localization->OnChange.Remove(this, &LevelRetryBodyMediator::UpdateLocales);
    for (auto& mediator : _boosterItemMediators) UnMediatePart(mediator);
    _boosterItemMediators.clear();
    for (const auto& slot : _slots) {
        if (slot) _prefabManager->Release(*slot);
    }
    _slots.clear();
    _uiLinkStorageManager->Unlink(ui::UILinkKey::LevelStart_Body);
}

void LevelRetryWindowView::Describe(Fields<LevelRetryWindowView>& f) {
    f.Base<BaseLevelWindowView>();
    f("bodyView", &LevelRetryWindowView::_body).Required();
    f("headView", &LevelRetryWindowView::_head).Required();
}
HV_COMPONENT(LevelRetryWindowView);

// The level is chosen first because `Mediate` reads its number and goals from the bridge.
ui::WindowDataPtr LevelRetryWindowMediator::SampleData(IInjector& injector) {
    ChooseSampleLevel(injector);
    return std::make_shared<LevelRetryWindowData>();
}

// The base has to run first, and the head has to be mediated before `UpdateHead` and the life
// animation write to it. `_isConnected` is what makes the click handlers act at all.
void LevelRetryWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    if (Target()) _iconColumn.Bind(*_injector, Target()->Object(), WindowId::LEVEL_RETRY, _data);
    const auto& view = Target();
    view->Body()->RetryButton()->onClick.Add(this, &LevelRetryWindowMediator::OnRetryClick);
    _isConnected = true;

    _levelTargetsMediator = MediatePart<LevelTargetsMediator>(
        *_injector, *view->Head(), HeadRecord(*_zirur2Bridge, *_royalRushManager, CountAsked, *_injector));
    // The animation belongs to a life just lost by running out of moves. After any other popup, or
    // with unlimited lives, the count simply shows.
    if (_windowsManager->PreviousPopupId() == WindowId::NO_MORE_MOVES && !_livesManager->IsUnlimitedLives()) {
        view->Head()->PlayDecreaseLifeAnimation();
    }
    UpdateHead();

    auto body = std::make_shared<LevelRetryBodyVO>();
    body->characterAnimationType = CharacterAnimationType::Sad;
    // The body's mediator holds this record and the window's mediator holds that one, so a strong
    // pointer here would close a ring and neither would be freed. A click that comes after the
    // window has gone finds an empty pointer and does nothing.
    body->boosterBuyClick = [weak = std::weak_ptr(shared_from_this())](economy::GeneralItemId item) {
        if (const auto self = std::static_pointer_cast<LevelRetryWindowMediator>(weak.lock()))
            self->BoosterBuyClick(item);
    };
    _levelRetryBodyMediator = MediatePart<LevelRetryBodyMediator>(*_injector, *view->Body(), body);
    PlaceMascot({view->Body()->CharacterContainer(), {0, -380, 0}, 1.0f, body->characterAnimationType});
    // The same bound as the start window's `Level() > 1`: at 0 and 1 no scores are loaded, from 2
    // on they are.
    if (_playerManager->Level() >= 2) _friendsTopScores.LoadInto(*_injector, *view);
}

// Until the initial levels are done the head has no close button. The lives count is passed even
// when lives are unlimited; the flag beside it tells the head which case it is.
void LevelRetryWindowMediator::UpdateHead() {
    const auto& head = Target()->Head();
    head->SetCloseButtonActive(_initialFlowManager->IsCompletedInitialFlowLevels());
    head->SetLivesText(fmt::format("{}", _livesManager->LivesCount()), _livesManager->IsUnlimitedLives());
}

// This class sets the block but doesn't clear it; the quit window clears its own in `HideEnd`, the
// start window in `HideStart`.
void LevelRetryWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    _soundManager->Play(game::AudioNames::LevelLoseSound, 1.0f, false);
    _zirur2Bridge->SetIsZirur2Block(true);
}

// Can be called repeatedly: both click paths use it, and `UnMediate` calls it again, perhaps with
// the view already gone.
void LevelRetryWindowMediator::Disconnect() {
    _isConnected = false;
    if (Target() && Target()->Body()) Target()->Body()->RetryButton()->onClick.RemoveAll(this);
}

// With 0 lives and no unlimited lives the click leads to the window for more lives; in every other
// case the level restarts. A missing router doesn't stop a retry, a running one does.
void LevelRetryWindowMediator::OnRetryClick() {
    if (!_isConnected || (_router && _router->IsRunning())) return;
    if (_livesManager->LivesCount() != 0 || _livesManager->IsUnlimitedLives()) {
        // Comes before the restart, so that a second click can't restart the level twice.
        Disconnect();
        _zirur2Manager->Restart(WindowId::LEVEL_RETRY);
        return;
    }
    const auto data = Data();
    auto moreLives = std::make_shared<economy::MoreLivesWindowData>(data.get());
    // The caller's data and id go along, so that the window for more lives knows where the player
    // came from.
    moreLives->CallerWindowData = data;
    moreLives->CallerWindowId = WindowId::LEVEL_RETRY;
    _windowsManager->Open(WindowId::MORE_LIVES, moreLives);
    Close(false);
}

// The close icon ends up here through `CloseByIconClick`. Disconnecting first makes Retry and
// further closes do nothing while the loading screen comes up.
void LevelRetryWindowMediator::OnCloseClick() {
    if (!_isConnected) return;
    Disconnect();
    // Without a loading manager there is no screen to wait for, so the last step runs at once.
    if (!_injector->Get<game::ILoadingManager>()) {
        OnLoadingShown();
        return;
    }
    auto loading = std::make_shared<shell::ShowLoadingAsyncTask>(*_injector);
    // The window stays until the loading task completes; only then does it close and the game
    // state change.
    loading->Complete.Add(this, [this](Task&) { OnLoadingShown(); });
    _manageableScheduler->ExecuteImmediately(loading);
}

void LevelRetryWindowMediator::OnLoadingShown() {
    Close(false);
    // Giving up the level editor's test play goes back to the editor.
    const bool testPlay = editor::LevelEditorBridge::Instance().IsEditorPlaying;
    _gameStateManager->SetCurrent(testPlay ? game::GameState::LevelEditor : game::GameState::Main);
}

void LevelRetryWindowMediator::BoosterBuyClick(economy::GeneralItemId item) {
    // Once the level restarts, a purchase would open over it, and over the lesson that it may begin with.
    if (!_isConnected || !_router || _router->IsRunning()) return;
    // The root window and the booster have to be set before `Navigate`. No `IsBankRouted` mark is
    // needed as in the start window, because this window's `Mediate` doesn't deselect boosters.
    _router->SetRootWindow(WindowId::LEVEL_RETRY, Data());
    _router->BoosterToBuy = item;
    _router->Navigate();
}

// The base goes last, since `Disconnect` still reads the view.
void LevelRetryWindowMediator::UnMediate() {
    _iconColumn.Unbind();
    Disconnect();
    UnMediatePart(_levelRetryBodyMediator);
    UnMediatePart(_levelTargetsMediator);
    _friendsTopScores.UnMediate();
    ui::GameWindowMediatorBase::UnMediate();
}

HV_WINDOW(LevelRetryWindowMediator);

// The mascot is switched even when there is no list, so passing true without a list would leave
// both places empty. `FillProgressEvents` checks for the list before it does so.
void LevelQuitBodyView::SetProgressEventActive(bool value) {
    if (_eventProgressContainer) Show(Handle<SceneObject>(_eventProgressContainer->Object()), value);
    Show(_characterContainer, !value);
}

void LevelQuitBodyView::SetPlayText(std::string text) { SetText(_playLabel, std::move(text)); }
void LevelQuitBodyView::SetQuitText(std::string text) { SetText(_quitLabel, std::move(text)); }
void LevelQuitBodyView::SetBodyText(std::string text) {
    SetText(_text, std::move(text));
    FitText();
}

// Sizes the text box to its text and lets the frame follow. With 100 at rest and a preferred
// height of 160.2, the box becomes 161 and the frame grows by 61. If the next text needs 120,
// growth is 20 and the change is 20 - 61 = -41, so the frame shrinks back by that much. Without a
// text or a frame nothing is resized.
void LevelQuitBodyView::FitText() {
    RectTransform* box = _text ? _text->Object().FindRectTransform() : nullptr;
    RectTransform* frame = _frame ? _frame->FindRectTransform() : nullptr;
    if (!box || !frame) return;
    // Taken once, before the first resize. Read again later, it would be the grown height, and a
    // shorter text could never shrink the box.
    if (!_textAtRest) _textAtRest = box->Size().y;
    // `std::clamp` needs its lower bound not above the upper one, so the template's text box must
    // be no taller than `MostTextHeight`.
    const float height = std::clamp(std::ceil(_text->PreferredHeight()), *_textAtRest, MostTextHeight);
    box->SetSize({box->Size().x, height});
    // Downwards: the title and the goals above the text keep their places.
    const float growth = height - *_textAtRest;
    // Stores the new growth and yields the old one, so only the difference is applied and repeated
    // calls with the same text leave the frame alone.
    const float change = growth - std::exchange(_textGrowth, growth);
    frame->SetSize({frame->Size().x, frame->Size().y + change});
    // A frame that grows about its middle moves each edge by half the change; going down by that
    // half holds the top edge still.
    frame->SetAnchoredPosition({frame->AnchoredPosition().x, frame->AnchoredPosition().y - change / 2});
}

void LevelQuitBodyView::Describe(Fields<LevelQuitBodyView>& f) {
    f("playButton", &LevelQuitBodyView::_playButton).Required();
    f("playLabel", &LevelQuitBodyView::_playLabel);
    f("quitButton", &LevelQuitBodyView::_quitButton).Required();
    f("quitLabel", &LevelQuitBodyView::_quitLabel);
    f("text", &LevelQuitBodyView::_text);
    f("characterContainer", &LevelQuitBodyView::_characterContainer);
    f("eventProgressContainer", &LevelQuitBodyView::_eventProgressContainer);
    f("frame", &LevelQuitBodyView::_frame);
}
HV_COMPONENT(LevelQuitBodyView);

void LevelQuitWindowView::Describe(Fields<LevelQuitWindowView>& f) {
    f.Base<BaseLevelWindowView>();
    f("bodyView", &LevelQuitWindowView::_body).Required();
    f("headView", &LevelQuitWindowView::_head).Required();
}
HV_COMPONENT(LevelQuitWindowView);

// No data is needed: this mediator takes what it shows from the bridge, the managers and
// `Warning()`.
ui::WindowDataPtr LevelQuitWindowMediator::SampleData(IInjector& injector) {
    ChooseSampleLevel(injector);
    return nullptr;
}

// `UpdateLocales` comes last because it skips the head until `_levelTargetsMediator` exists, and
// the body text needs the warning set up by the base.
void LevelQuitWindowMediator::Mediate() {
    LoseWarningBaseWindowMediator::Mediate();
    _zirur2Bridge->SetIsZirur2Block(true);
    _isQuitting = false;
    _hintManager->HideNotification();
    const auto& view = Target();
    _levelTargetsMediator = MediatePart<LevelTargetsMediator>(
        *_injector, *view->Head(), HeadRecord(*_zirur2Bridge, *_royalRushManager, CountLeft, *_injector));
    UpdateHead();
    FillProgressEvents();
    PlaceMascot({view->Body()->CharacterContainer(), {0, -380, 0}, 1.0f, CharacterAnimationType::Idle});
    UpdateLocales();
}

// In a hill climb game the title is left as the head's own mediator has it. Unlike in the retry
// window, the close button is always there.
void LevelQuitWindowMediator::UpdateHead() {
    const auto& head = Target()->Head();
    if (!_hillClimbManager->IsHillClimbGame()) head->SetTitle(Localize("TITLE_PREFAIL"));
    head->SetCloseButtonActive(true);
    head->SetLivesText(fmt::format("{}", _livesManager->LivesCount()), _livesManager->IsUnlimitedLives());
}

// Starts from the mascot, so each early return leaves it showing. The list is cleared before those
// returns, so that no items from an earlier filling remain, and an empty list of items also keeps
// the mascot.
void LevelQuitWindowMediator::FillProgressEvents() {
    const auto& body = Target()->Body();
    body->SetProgressEventActive(false);
    const auto& container = body->EventProgressContainer();
    if (!container) return;
    container->Clear();
    if (_hillClimbManager->IsHillClimbGame() || !Warning().IsProgressEventActive()) return;
    const auto items = Warning().GetProgressEventItems();
    body->SetProgressEventActive(!items.empty());
    for (const auto& item : items) container->AddProgressEventItem(item);
}

void LevelQuitWindowMediator::UpdateLocales() {
    const auto& body = Target()->Body();
    body->SetQuitText(Localize("BTN_QUIT"));
    body->SetPlayText(Localize("BTN_PLAYON"));
    body->SetBodyText(BodyText());
    if (body->EventProgressContainer() && Warning().IsProgressEventActive()) {
        body->EventProgressContainer()->SetEventProgressText(Localize("TXT_PREFAIL_EVENT"));
    }
    // The title is set after the head has updated its own texts, so that this one stands.
    if (_levelTargetsMediator) {
        _levelTargetsMediator->UpdateLocales();
        if (!_hillClimbManager->IsHillClimbGame()) Target()->Head()->SetTitle(Localize("TITLE_PREFAIL"));
    }
}

std::string LevelQuitWindowMediator::BodyText() {
    // The close box gives the level up at its second click, past the warnings of the Quit button: the window says
    // what that costs, each thing that the level puts at stake in a line.
    if (!Application::IsCloseAsked()) return Localize("TXT_LEVEL_QUIT");
    std::string text = Localize("TXT_CLOSE_GIVES_UP");
    // Holds views of string literals, which outlive the function, so nothing is copied.
    std::vector<std::string_view> said;
    // With managers of the types Lives, TopScores and Lives, the text has four lines: the opening,
    // the life, the tickets and the closing. The second Lives finds its key in `said`; None gives
    // an empty key and adds nothing.
    for (const ILoseWarningManager* manager : Warning().GetAllProgressEventManagers()) {
        const std::string_view key = [&] {
            switch (manager->ProgressEventType()) {
                case ProgressEventType::Lives: return "TXT_CLOSE_COST_LIFE";
                case ProgressEventType::CrownRush: return "TXT_CLOSE_COST_CROWN_RUSH";
                case ProgressEventType::FirstAttempt: return "TXT_CLOSE_COST_FIRST_TRY";
                case ProgressEventType::TopScores: return "TXT_CLOSE_COST_TICKETS";
                case ProgressEventType::DailyTask: return "TXT_CLOSE_COST_DAILY_TASK";
                case ProgressEventType::None: break;
            }
            return "";
        }();
        // A line for each thing, however many events stake it.
        if (!key.empty() && std::ranges::find(said, key) == said.end()) {
            said.push_back(key);
            text += "\n" + Localize(key);
        }
    }
    return text + "\n" + Localize("TXT_CLOSE_AGAIN");
}

// The buttons are hooked only once the window is fully shown and unhooked in `HideStart`, so
// clicks during either animation do nothing.
void LevelQuitWindowMediator::ShowEnd() {
    LoseWarningBaseWindowMediator::ShowEnd();
    const auto& body = Target()->Body();
    // Opened by the window's close, which is known only once the close has asked.
    body->SetBodyText(BodyText());
    body->PlayButton()->onClick.Add(this, &LevelQuitWindowMediator::OnPlayClick);
    body->QuitButton()->onClick.Add(this, &LevelQuitWindowMediator::OnQuitClick);
}

void LevelQuitWindowMediator::HideStart() {
    LoseWarningBaseWindowMediator::HideStart();
    if (const auto& body = Target()->Body()) {
        body->PlayButton()->onClick.RemoveAll(this);
        body->QuitButton()->onClick.RemoveAll(this);
    }
}

void LevelQuitWindowMediator::HideEnd() {
    LoseWarningBaseWindowMediator::HideEnd();
    // Played on: a later close of the window asks again.
    if (!_isQuitting) Application::KeepRunning();
    _zirur2Bridge->SetIsZirur2Block(false);
}

void LevelQuitWindowMediator::OnPlayClick() {
    if (Warning().IsFinishing() || _isQuitting) return;
    CloseByIconClick();
}

// `TryQuit` can refuse, and then the click ends here with the window still open. Otherwise the
// warning plays what is lost through the first callback and reaches `OnQuit` through the second.
// Without a list the animation length is 0.
void LevelQuitWindowMediator::OnQuitClick() {
    if (Warning().IsFinishing() || _isQuitting) return;
    if (!Warning().TryQuit()) return;
    const auto& container = Target()->Body()->EventProgressContainer();
    Warning().TryQuitWithProgress(
        [this](std::string_view name, bool withDelay) { ChangeProgressEventAnimation(name, withDelay); },
        [this] { OnQuit(); }, container ? container->EventProgressAnimationLength() : 0);
}

void LevelQuitWindowMediator::ChangeProgressEventAnimation(std::string_view name, bool) {
    // Called back from the warning, perhaps when the view has gone, hence the check.
    if (Target() && Target()->Body()->EventProgressContainer()) {
        Target()->Body()->EventProgressContainer()->EventProgressAnimation(name);
    }
}

void LevelQuitWindowMediator::OnQuit() {
    if (_isQuitting) return;
    // Set before `CloseByIconClick`, because `HideEnd` reads it to tell quitting from playing on.
    _isQuitting = true;
    // Asked by the window's close: the game ends through its save at once, and the level left under way costs its
    // life as every abandoned level does when the game starts again.
    if (Application::IsCloseAsked()) {
        CloseByIconClick();
        Application::Quit();
        return;
    }
    _windowsManager->Open(WindowId::LEVEL_RETRY);
    CloseByIconClick();
    _zirur2Manager->LoseLevel(LevelEndResult::Quit, false, false);
}

// Unhooks the buttons again for a window taken down without `HideStart`.
void LevelQuitWindowMediator::UnMediate() {
    _hintManager->HideNotification();
    if (Target() && Target()->Body()) {
        Target()->Body()->PlayButton()->onClick.RemoveAll(this);
        Target()->Body()->QuitButton()->onClick.RemoveAll(this);
    }
    UnMediatePart(_levelTargetsMediator);
    LoseWarningBaseWindowMediator::UnMediate();
}

HV_WINDOW(LevelQuitWindowMediator);

}  // namespace hv::level
