/*
 * Runs the mascot's message windows: a speech box types its text over time and a button leads on.
 * Mediate connects the button and the language change, ShowStart adds the timer, the texts and the
 * mascot, and HideEnd takes the timer and mascot away again. On each tick the typed text advances
 * by the frame's time and is copied into the view. Derived mediators supply the message, and the
 * welcome window also replaces what closing does.
 */
#include "system/windows/DiscreteMessageWindows.hpp"

#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/services/ITutorialAnalyticsManager.hpp"
#include "framework/tasks/ITimer.hpp"
#include "platform/core/Time.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "system/windows/WindowParts.hpp"

namespace hv::system {

HV_COMPONENT(DiscreteMessageView);
HV_COMPONENT(WelcomeMessageView);
HV_COMPONENT(EpisodeCompletedView);
HV_WINDOW(WelcomeMessageMediator);
HV_WINDOW(EpisodeCompletedMediator);

void DiscreteMessageView::Describe(Fields<DiscreteMessageView>& f) {
    f.Base<GameWindowView>();
    f("messageText", &DiscreteMessageView::_messageText);
    f("characterNameText", &DiscreteMessageView::_characterNameText);
    f("characterContainer", &DiscreteMessageView::_characterContainer);
    f("continueButton", &DiscreteMessageView::_continueButton);
}

std::string DiscreteMessageView::MessageText() const { return _messageText ? _messageText->GetText() : ""; }
void DiscreteMessageView::SetMessageText(std::string text) { SetText(_messageText, std::move(text)); }
void DiscreteMessageView::SetCharacterNameText(std::string text) { SetText(_characterNameText, std::move(text)); }
void DiscreteMessageView::SetPlayButtonText(std::string text) { SetButtonLabel(_continueButton, std::move(text)); }

bool DiscreteMessageView::ContinueButtonInteractable() const {
    return _continueButton && _continueButton->Interactable();
}

void DiscreteMessageView::SetContinueButtonInteractable(bool isInteractable) {
    if (_continueButton) _continueButton->SetInteractable(isInteractable);
}

void DiscreteMessageView::OnEnable() {
    ui::GameWindowView::OnEnable();
    if (_continueButton) _continueButton->onClick.Add(this, &DiscreteMessageView::OnContinue);
}

void DiscreteMessageView::OnDisable() {
    ui::GameWindowView::OnDisable();
    // Drops whatever this view has added to the button, so enabling it again starts with one
    // listener and a tap is not passed on twice.
    if (_continueButton) _continueButton->onClick.RemoveAll(this);
}

std::string DiscreteMessageMediatorBase::Localize(std::string_view key) const {
    return _localizationManager->Localize(key, game::LocalesCategory::UI);
}

void DiscreteMessageMediatorBase::Mediate() {
    BaseWindowMediator::Mediate();
    MessageView().CONTINUE.Add(this, &DiscreteMessageMediatorBase::OnContinue);
    // The language listener lives from Mediate to UnMediate, longer than the tick listener, which
    // covers only ShowStart to HideEnd.
    _localizationManager->OnChange.Add(this, &DiscreteMessageMediatorBase::UpdateLocales);
}

void DiscreteMessageMediatorBase::UnMediate() {
    BaseWindowMediator::UnMediate();
    _localizationManager->OnChange.Remove(this, &DiscreteMessageMediatorBase::UpdateLocales);
    // The view may already be gone here, and MessageView dereferences it, so it is tested first.
    // The language listener above is removed either way.
    if (View()) MessageView().CONTINUE.Remove(this, &DiscreteMessageMediatorBase::OnContinue);
}

void DiscreteMessageMediatorBase::ShowStart() {
    BaseWindowMediator::ShowStart();
    _timer->TICK.Add(this, &DiscreteMessageMediatorBase::OnTick);
    DiscreteMessageView& view = MessageView();
    UpdateLocales();
    SpawnMascot(_characterManager, view.CharacterContainer(), {17, -378, 0}, 0.8f, level::CharacterAnimationType::Idle);
    // OnContinue switches the button off, so each showing has to switch it on again.
    view.SetContinueButtonInteractable(true);
}

void DiscreteMessageMediatorBase::UpdateLocales() {
    // A language change can arrive while there is no view to write to.
    if (!View()) return;
    DiscreteMessageView& view = MessageView();
    view.SetCharacterNameText(Localize("TXT_CHARACTER_NAME"));
    view.SetPlayButtonText(Localize("BTN_NEXT"));
    // Both the queue and the typed text are rebuilt, so a change of language halfway through a
    // message starts the typing over. An empty split leaves _discreteText unset, and OnTick then
    // does nothing.
    _messageQueue = DiscreteText::MessageSplit(GetDiscreteMessageText(), GetCharactersCountInPage());
    _discreteText.reset();
    if (!_messageQueue.empty()) {
        _discreteText.emplace(_messageQueue.front());
        _messageQueue.pop_front();
    }
}

void DiscreteMessageMediatorBase::OnTick() {
    if (!_discreteText || !View()) return;
    _discreteText->Update(Time::DeltaTime());
    MessageView().SetMessageText(_discreteText->Text());
}

void DiscreteMessageMediatorBase::OnContinue() {
    _soundManager->Play(game::AudioNames::TapButtonSound);
    // Switched off before closing, so a second tap during the hide animation does not ask for
    // another close.
    MessageView().SetContinueButtonInteractable(false);
    Close(false);
}

void DiscreteMessageMediatorBase::HideEnd() {
    BaseWindowMediator::HideEnd();
    _timer->TICK.Remove(this, &DiscreteMessageMediatorBase::OnTick);
    DespawnMascot(_characterManager);
}

std::shared_ptr<WelcomeMessageData> WelcomeMessageMediator::SampleData(IInjector&) {
    return std::make_shared<WelcomeMessageData>();
}

// Does not call the base Close: the first call reports the tutorial step and runs the callback,
// and later calls return at once.
void WelcomeMessageMediator::Close(bool) {
    // The level start that the callback runs closes the window; one tap is taken per opening.
    if (std::exchange(_isDone, true)) return;
    if (_tutorialAnalytics)
        _tutorialAnalytics->TryReportPopUpTutorialState(
            services::AnalyticsTutorialState::PopUpTypeTutorial::WelcomeMessage);
    // The data is held in a local pointer, so it outlives the callback even if that closes the
    // window.
    const std::shared_ptr<WelcomeMessageData> data = Data();
    if (data && data->doneCallback) data->doneCallback();
}

}  // namespace hv::system
