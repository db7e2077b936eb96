/*
 * Shows how many stars the player has towards the next chest, and leads on to a level when the
 * player taps Continue. The view passes the button's click on through its Continue signal, and the
 * mediator answers it. From ShowStart to HideEnd the mediator also listens to the star chest
 * manager, so the count and the bar follow a change while the window is up. The setters write what
 * they are given; the arithmetic is in SetValues.
 */
#include "rewards/chests/StarChestWindow.hpp"

#include "contracts/game/IGameManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/rewards/IStarChestManager.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Slider.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "rewards/common/WindowParts.hpp"

namespace hv::rewards {

HV_COMPONENT(StarChestWindowView);
HV_WINDOW(StarChestWindowMediator);

void StarChestWindowView::Describe(Fields<StarChestWindowView>& f) {
    f.Base<GameWindowView>();
    // Required because SetSliderValue dereferences the handle without a check; the same goes for
    // the continue button below.
    f("slider", &StarChestWindowView::_slider).Required();
    f("sliderText", &StarChestWindowView::_sliderText);
    f("description", &StarChestWindowView::_description);
    f("continueButton", &StarChestWindowView::_continueButton).Required();
    f("characterContainer", &StarChestWindowView::_characterContainer);
}

void StarChestWindowView::SetDescriptionText(std::string text) { SetText(_description, std::move(text)); }
void StarChestWindowView::SetContinueButtonText(std::string text) { SetButtonLabel(_continueButton, std::move(text)); }
void StarChestWindowView::SetSliderText(std::string text) { SetText(_sliderText, std::move(text)); }
void StarChestWindowView::SetSliderValue(float value) { SetPillProgress(*_slider, value); }

void StarChestWindowView::SetContinueButtonInteractable(bool isInteractable) {
    _continueButton->SetInteractable(isInteractable);
}

void StarChestWindowView::OnEnable() {
    ui::GameWindowView::OnEnable();
    _continueButton->onClick.Add(this, &StarChestWindowView::OnContinue);
}

void StarChestWindowView::OnDisable() {
    ui::GameWindowView::OnDisable();
    _continueButton->onClick.Remove(this, &StarChestWindowView::OnContinue);
}

void StarChestWindowMediator::OnMediate() {
    Target()->Continue.Add(this, &StarChestWindowMediator::OnContinueClick);
    PlaceMascot({Target()->CharacterContainer(), {0, -380, 0}, 1, level::CharacterAnimationType::StarChest});
}

void StarChestWindowMediator::OnUnMediate() {
    // After a tap on Continue the listener is already gone; this covers a window that closes
    // without one.
    Target()->Continue.Remove(this, &StarChestWindowMediator::OnContinueClick);
}

void StarChestWindowMediator::UpdateLocales() {
    Target()->SetTitleLabel(Localize("TITLE_STAR_CHEST"));
    Target()->SetDescriptionText(Localize("TXT_STAR_CHEST"));
    Target()->SetContinueButtonText(Localize("BTN_CONTINUE"));
}

void StarChestWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    _starChestManager->OnChange.Add(this, &StarChestWindowMediator::SetValues);
    SetValues();
}

void StarChestWindowMediator::SetValues() {
    // With 23 stars and a need of 10 the text is "3/10" and the bar stands at 0.3; 20 stars give
    // "0/10" and an empty bar. A need of 0 would divide by zero, so it gives "0/0" and an empty
    // bar instead.
    const int need = _starChestManager->NeedStars();
    // Stars beyond a full chest count towards the next one.
    const int progress = need > 0 ? _starChestManager->TotalStars() % need : 0;
    Target()->SetSliderText(std::to_string(progress) + "/" + std::to_string(need));
    Target()->SetSliderValue(need > 0 ? static_cast<float>(progress) / static_cast<float>(need) : 0.f);
    Target()->SetContinueButtonInteractable(true);
}

void StarChestWindowMediator::OnContinueClick() {
    Target()->SetContinueButtonInteractable(false);
    // Disabling the button is not enough: OnChange stays bound until HideEnd, and SetValues makes
    // the button interactable again, so a second tap during the closing could run this twice.
    Target()->Continue.Remove(this, &StarChestWindowMediator::OnContinueClick);
    _soundManager->Play(game::AudioNames::TapButtonSound);
    Close(true);
    // While the game state is busy the window just closes, and no level is offered.
    if (!_gameManager->StateIsBusy()) OpenMaxLevelStart(*_zirur2Bridge, *_windowsManager);
}

void StarChestWindowMediator::HideEnd() {
    ui::GameWindowMediatorBase::HideEnd();
    _starChestManager->OnChange.Remove(this, &StarChestWindowMediator::SetValues);
}

}  // namespace hv::rewards
