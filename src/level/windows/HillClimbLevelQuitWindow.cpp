#include "level/windows/HillClimbLevelQuitWindow.hpp"

#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/game/IIconService.hpp"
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

ui::WindowDataPtr HillClimbLevelQuitWindowMediator::SampleData(IInjector& injector) {
    ChooseSampleLevel(injector);
    return nullptr;
}

void HillClimbLevelQuitWindowMediator::Mediate() {
    LoseWarningBaseWindowMediator::Mediate();
    _isQuiting = false;
    const Handle<HillClimbLevelQuitWindowView> view = Target();
    if (!view) return;
    _zirur2Bridge->SetIsZirur2Block(true);
    _head = view->Object().GetComponentInChildren<HillClimbLevelTargetsView>(Inactive::Include);
    _body = view->Object().GetComponentInChildren<LevelQuitBodyView>(Inactive::Include);
    if (_head) {
        auto targets = std::make_shared<LevelTargetsVO>();
        targets->Level = _hillClimbManager->Level() + 1;
        targets->Targets = MakeTargets(
            *_zirur2Bridge, true, [](const engine::LevelGoalInfo& goal) { return goal.CountGoal; },
            _injector->Get<game::IIconService>());
        _levelTargetsMediator = MediatePart<HillClimbLevelTargetsMediator>(*_injector, *_head, targets);
        // Written once: the window does not follow later changes of the lives.
        _head->SetLivesText(std::to_string(_hillClimbLivesManager->LivesCount()));
        if (_head->CloseButton()) {
            _head->CloseButton()->onClick.Add(this, &HillClimbLevelQuitWindowMediator::CloseByIconClick);
        }
    }
    if (_body) {
        _body->SetProgressEventActive(false);
        _body->PlayButton()->onClick.Add(this, &HillClimbLevelQuitWindowMediator::OnPlayClick);
        _body->QuitButton()->onClick.Add(this, &HillClimbLevelQuitWindowMediator::OnQuitClick);
        PlaceMascot({_body->CharacterContainer(), {0, -380, 0}, 1.0f, CharacterAnimationType::Idle});
    }
    UpdateLocales();
    ShowWarning();
}

void HillClimbLevelQuitWindowMediator::ShowWarning() {
    // Said over the window without taking its taps, so that Quit and Play on answer at once.
    if (!_hillClimbManager->IsLoseWarningAvailable()) return;
    const std::optional<WarningData> warning = _hillClimbManager->LoseWarningData();
    if (!warning) return;
    _hintManager->Notify({.type = tutorials::HintType::FloatingMessage,
                          .messageKey = warning->Message,
                          .showTime = WarningSeconds,
                          .localeCategory = _hillClimbManager->LocalesCategory()});
}

void HillClimbLevelQuitWindowMediator::UpdateLocales() {
    if (_body) {
        _body->SetQuitText(Localize("BTN_QUIT"));
        _body->SetPlayText(Localize("BTN_PLAYON"));
        _body->SetBodyText(Localize("TXT_LEVEL_QUIT"));
    }
    if (_levelTargetsMediator) _levelTargetsMediator->UpdateLocales();
}

void HillClimbLevelQuitWindowMediator::OnPlayClick() {
    if (_isQuiting) return;
    CloseByIconClick();
}

void HillClimbLevelQuitWindowMediator::OnQuitClick() {
    if (_isQuiting) return;
    _isQuiting = true;
    _soundManager->Play(game::AudioNames::TapButtonSound, 1, false);
    if (_mapAnimationManager) _mapAnimationManager->IsAnimating = false;
    // The loss shows the loading screen on its way back to the climb.
    Close(false);
    _zirur2Manager->LoseLevel(LevelEndResult::Quit, false, false);
}

void HillClimbLevelQuitWindowMediator::HideEnd() {
    LoseWarningBaseWindowMediator::HideEnd();
    _zirur2Bridge->SetIsZirur2Block(false);
}

void HillClimbLevelQuitWindowMediator::UnMediate() {
    _hintManager->HideNotification();
    if (_body) {
        _body->PlayButton()->onClick.RemoveAll(this);
        _body->QuitButton()->onClick.RemoveAll(this);
    }
    if (_head && _head->CloseButton()) _head->CloseButton()->onClick.RemoveAll(this);
    UnMediatePart(_levelTargetsMediator);
    LoseWarningBaseWindowMediator::UnMediate();
}

HV_WINDOW(HillClimbLevelQuitWindowMediator);

}  // namespace hv::level
