/*
 * Asks the player whether to give up a running climb level. Mediate sets the bridge's block, wires
 * the head and body found under the view, and shows a warning if the climb manager has one.
 * Playing on closes the window; quitting shows the loading screen first, then closes the window
 * and ends the level as lost. `_isQuitting` and `_isLeaving` make the two ways out exclude each
 * other, and HideEnd lifts the block.
 */
#include "level/windows/HillClimbLevelQuitWindow.hpp"

#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/game/IIconService.hpp"
#include "contracts/game/ILoadingManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IMapAnimationManager.hpp"
#include "contracts/tutorials/IHintManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "level/host/Zirur2Manager.hpp"
#include "level/windows/LevelWindowSamples.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "shell/tasks/LoadingTasks.hpp"
#include "ui/windows/WindowTable.hpp"

namespace hv::level {

HV_COMPONENT(HillClimbLevelQuitWindowView);

// The old head is unhooked before it is replaced, because Connect works on whatever `_head` holds
// at that moment; after the swap the old button could no longer be reached. On a view that is not
// connected yet, the hooking is left to OnEnable.
void HillClimbLevelQuitWindowView::SetHead(HillClimbLevelTargetsView& head) {
    const bool connected = _isConnected;
    if (connected) Connect(false);
    _head = head;
    if (connected) Connect(true);
}

void HillClimbLevelQuitWindowView::SetBody(LevelQuitBodyView& body) {
    // Connect(false) clears `_isConnected`, so the earlier state is kept in a local to decide
    // whether to connect again.
    const bool connected = _isConnected;
    if (connected) Connect(false);
    _body = body;
    if (connected) Connect(true);
}

// Works on head and body together and passes over a part that is not set. That is why the setters
// take everything off first: Connect(true) adds to both parts, also to the one that did not
// change.
void HillClimbLevelQuitWindowView::Connect(bool on) {
    _isConnected = on;
    const auto wire = [&](const Handle<Button>& button, void (HillClimbLevelQuitWindowView::*handler)()) {
        if (!button) return;
        if (on) {
            button->onClick.Add(this, handler);
        } else {
            button->onClick.Remove(this, handler);
        }
    };
    if (_head) wire(_head->CloseButton(), &HillClimbLevelQuitWindowView::OnClose);
    if (_body) {
        wire(_body->PlayButton(), &HillClimbLevelQuitWindowView::OnPlay);
        wire(_body->QuitButton(), &HillClimbLevelQuitWindowView::OnQuit);
    }
}

void HillClimbLevelQuitWindowView::OnEnable() {
    BaseLevelWindowView::OnEnable();
    Connect(true);
}

void HillClimbLevelQuitWindowView::OnDisable() {
    Connect(false);
    BaseLevelWindowView::OnDisable();
}

void HillClimbLevelQuitWindowView::SetLivesText(std::string text) {
    if (_head) _head->SetLivesText(std::move(text));
}

void HillClimbLevelQuitWindowView::SetQuitText(const std::string& text) {
    if (_body) _body->SetQuitText(text);
}

void HillClimbLevelQuitWindowView::SetPlayText(const std::string& text) {
    if (_body) _body->SetPlayText(text);
}

void HillClimbLevelQuitWindowView::SetBodyText(const std::string& text) {
    if (_body) _body->SetBodyText(text);
}

Handle<SceneObject> HillClimbLevelQuitWindowView::GetCharacterContainer() const {
    return _body ? _body->CharacterContainer() : nullptr;
}

ui::WindowDataPtr HillClimbLevelQuitWindowMediator::SampleData(IInjector& injector) {
    ChooseSampleLevel(injector);
    return nullptr;
}

void HillClimbLevelQuitWindowMediator::Mediate() {
    LoseWarningBaseWindowMediator::Mediate();
    // Both flags start afresh with each Mediate, so that a state left from an earlier opening
    // cannot silence the buttons.
    _isQuitting = false;
    _isLeaving = false;
    const Handle<HillClimbLevelQuitWindowView> view = Target();
    if (!view) return;
    _zirur2Bridge->SetIsZirur2Block(true);
    // Head and body come with the window's template.
    if (auto* head = view->Object().GetComponentInChildren<HillClimbLevelTargetsView>(Inactive::Include)) {
        auto targets = std::make_shared<LevelTargetsVO>();
        // The title shows one more than Level(): a value of 4 is shown as level 5.
        targets->Level = _hillClimbManager->Level() + 1;
        targets->Targets = MakeTargets(
            *_zirur2Bridge, true, [](const engine::LevelGoalInfo& goal) { return goal.CountGoal; },
            _injector->Get<game::IIconService>());
        _levelTargetsMediator = MediatePart<HillClimbLevelTargetsMediator>(*_injector, *head, targets);
        view->SetHead(*head);
        // Written once: the window does not follow later changes of the lives.
        view->SetLivesText(std::to_string(_hillClimbLivesManager->LivesCount()));
    }
    if (auto* body = view->Object().GetComponentInChildren<LevelQuitBodyView>(Inactive::Include)) {
        body->SetProgressEventActive(false);
        // Has to come before the mascot is placed: its container is read from the body, and
        // without a body the view returns an empty handle.
        view->SetBody(*body);
        PlaceMascot({view->GetCharacterContainer(), {0, -380, 0}, 1.0f, CharacterAnimationType::Idle});
    }
    view->CloseClickedSignal.Add(this, &HillClimbLevelQuitWindowMediator::CloseByIconClick);
    view->PlayClickedSignal.Add(this, &HillClimbLevelQuitWindowMediator::OnPlayClick);
    view->QuitClickedSignal.Add(this, &HillClimbLevelQuitWindowMediator::OnQuitClick);
    // Comes after head and body are set, since the view drops texts for a body it does not have
    // yet.
    UpdateLocales();
    ShowWarning();
}

void HillClimbLevelQuitWindowMediator::ShowWarning() {
    // Said over the window without taking its taps, so that Quit and Play on answer at once, and above its title.
    if (!_hillClimbManager->IsLoseWarningAvailable()) return;
    const std::optional<WarningData> warning = _hillClimbManager->LoseWarningData();
    if (!warning) return;
    _hintManager->Notify({.type = tutorials::HintType::FloatingMessage,
                          .messageKey = warning->Message,
                          .showTime = WarningSeconds,
                          .localeCategory = _hillClimbManager->LocalesCategory(),
                          .height = LoseWarning::WarningHeight});
}

void HillClimbLevelQuitWindowMediator::UpdateLocales() {
    if (const Handle<HillClimbLevelQuitWindowView> view = Target()) {
        view->SetQuitText(Localize("BTN_QUIT"));
        view->SetPlayText(Localize("BTN_PLAYON"));
        view->SetBodyText(Localize("TXT_LEVEL_QUIT"));
    }
    if (_levelTargetsMediator) _levelTargetsMediator->UpdateLocales();
}

void HillClimbLevelQuitWindowMediator::OnPlayClick() {
    if (_isQuitting || _isLeaving) return;
    CloseByIconClick();
}

void HillClimbLevelQuitWindowMediator::OnQuitClick() {
    // A window already on its way out keeps the level: its hide would drop the loading screen's answer.
    if (_isQuitting || _isLeaving) return;
    _isQuitting = true;
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    if (_mapAnimationManager) _mapAnimationManager->IsAnimating = false;
    // Without a loading manager there is no screen to wait for, so the level ends at once.
    if (!_injector->Get<game::ILoadingManager>()) return OnQuitLoadingShown();
    auto loading = std::make_shared<shell::ShowLoadingAsyncTask>(*_injector);
    loading->Complete.Add(this, [this](Task&) { OnQuitLoadingShown(); });
    _manageableTaskScheduler->ExecuteImmediately(loading);
}

void HillClimbLevelQuitWindowMediator::Close(bool byIconClick) {
    // While quitting, only Close(false) gets through, which is the call OnQuitLoadingShown makes.
    // With no quit under way, either kind of close sets `_isLeaving`, and from then on Play on and
    // Quit no longer answer while the window hides.
    if (_isQuitting && byIconClick) return;
    if (!_isQuitting) _isLeaving = true;
    LoseWarningBaseWindowMediator::Close(byIconClick);
}

void HillClimbLevelQuitWindowMediator::Back(bool byEscapeClick) {
    if (_isQuitting) return;
    LoseWarningBaseWindowMediator::Back(byEscapeClick);
}

void HillClimbLevelQuitWindowMediator::OnQuitLoadingShown() {
    Close(false);
    _zirur2Manager->LoseLevel(LevelEndResult::Quit, false, false);
}

void HillClimbLevelQuitWindowMediator::HideEnd() {
    LoseWarningBaseWindowMediator::HideEnd();
    // Lifted here and not in Close, so that the block lasts until the window has finished hiding.
    _zirur2Bridge->SetIsZirur2Block(false);
}

void HillClimbLevelQuitWindowMediator::UnMediate() {
    // The warning is shown by the hint manager and not by this view, so it is taken down by hand;
    // a window closed within the warning's 3 seconds would otherwise leave it on screen.
    _hintManager->HideNotification();
    if (const Handle<HillClimbLevelQuitWindowView> view = Target()) {
        view->CloseClickedSignal.RemoveAll(this);
        view->PlayClickedSignal.RemoveAll(this);
        view->QuitClickedSignal.RemoveAll(this);
    }
    UnMediatePart(_levelTargetsMediator);
    LoseWarningBaseWindowMediator::UnMediate();
}

HV_WINDOW(HillClimbLevelQuitWindowMediator);

}  // namespace hv::level
