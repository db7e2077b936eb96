/*
 * Runs the rating window: a like opens the store page, a dislike creates a support ticket, and
 * either is stored and closes the window. Mediate schedules a delayed mascot spawn and saves the
 * opening time. Button, background and back-key handlers are attached in ShowStart and taken off
 * in HideStart, so presses during the hiding reach nothing. HideEnd then aborts a spawn that is
 * still pending and removes the mascot.
 */
#include "system/windows/RateUsWindow.hpp"

#include "contracts/economy/IRateUsManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/persistence/constants/ProjectSettingsConstants.hpp"
#include "contracts/services/IBOAnalyticManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/animation/Animator.hpp"
#include "platform/device/Device.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "system/windows/StoreLink.hpp"
#include "system/windows/WindowParts.hpp"
#include "ui/windows/ExitManager.hpp"

namespace hv::system {

HV_COMPONENT(RateUsWindowView);
HV_WINDOW(RateUsWindowMediator);

using level::CharacterAnimationType;
using ui::WindowId;

namespace {

/// Where the rate-us fox stands in its container.
constexpr Vec3 RateUsMascotAt{0, -630, 0};
constexpr float RateUsMascotScale = 1;

}  // namespace

void RateUsWindowView::Describe(Fields<RateUsWindowView>& f) {
    f.Base<GameWindowView>();
    // None of these fields is marked Required, so the view's methods test a handle before using
    // it.
    f("descriptionText", &RateUsWindowView::_descriptionText);
    f("rateUpButton", &RateUsWindowView::_rateUpButton);
    f("rateDounButton", &RateUsWindowView::_rateDownButton);
    f("characterContainer", &RateUsWindowView::_characterContainer);
}

std::string RateUsWindowView::DescriptionText() const { return _descriptionText ? _descriptionText->GetText() : ""; }
void RateUsWindowView::SetDescriptionText(std::string text) { SetText(_descriptionText, std::move(text)); }

void RateUsWindowView::PlayStars() {
    // The state is looked up first, so an animator without "Idle" is left as it is.
    if (_showHideAnimator && _showHideAnimator->HasState("Idle")) _showHideAnimator->Play("Idle", 0);
}

void RateUsWindowView::OnEnable() {
    ui::GameWindowView::OnEnable();
    if (_rateUpButton) _rateUpButton->onClick.Add(this, &RateUsWindowView::OnUp);
    if (_rateDownButton) _rateDownButton->onClick.Add(this, &RateUsWindowView::OnDown);
}

void RateUsWindowView::OnDisable() {
    ui::GameWindowView::OnDisable();
    if (_rateUpButton) _rateUpButton->onClick.Remove(this, &RateUsWindowView::OnUp);
    if (_rateDownButton) _rateDownButton->onClick.Remove(this, &RateUsWindowView::OnDown);
}

std::string RateUsWindowMediator::IosLink() {
    // The iOS id is held as a number, while WithId is given text.
    return std::to_string(persistence::ProjectSettingsConstants::IOS_APP_ID());
}

std::string RateUsWindowMediator::AndroidLink() { return std::string(AppInfo::Identifier); }

std::string RateUsWindowMediator::StoreLink() {
    namespace constants = persistence::ProjectSettingsConstants;
    // Every platform other than the iPhone gets the Android page, desktop runs included.
    return AppInfo::Platform() == RuntimePlatform::IPhonePlayer
               ? WithId(constants::RATE_US_IOS_URI(), IosLink())
               : WithId(constants::RATE_US_ANDROID_URI(), AndroidLink());
}

void RateUsWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    // A dislike in an earlier showing may have left this false.
    _supportClickEnabled = true;
    // ShowStart spawns the mascot too; half a second after this call the task replaces it and
    // starts the stars.
    _characterSpawnTask = _manageableTaskScheduler->Execute({this, &RateUsWindowMediator::SpawnCharacter}, 0.5f);
    _rateUsManager->SaveRateUsOpenTime();
}

void RateUsWindowMediator::UpdateLocales() {
    Target()->SetDescriptionText(Localize("TITLE_RATE_US"));
    Target()->SetTitleLabel(Localize("TXT_RATE_US"));
}

void RateUsWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    RateUsWindowView& view = *Target();
    view.RATE_UP_CLICK.Add(this, &RateUsWindowMediator::OnRateUpClick);
    view.RATE_DOUN_CLICK.Add(this, &RateUsWindowMediator::OnDizlike);
    view.BACKGROUND_CLICK.Add(this, &RateUsWindowMediator::OnBackgroundClick);
    view.CLOSE_BUTTON_CLICK.Add(this, &RateUsWindowMediator::OnCloseClick);
    _exitManager->BACK_PRESSED.Add(this, &RateUsWindowMediator::OnEscapePressed);
    _exitManager->ESCAPE_PRESSED.Add(this, &RateUsWindowMediator::OnEscapePressed);
    SpawnMascot(_characterManager, view.CharacterContainer(), RateUsMascotAt, RateUsMascotScale,
                CharacterAnimationType::Rate_us2);
}

void RateUsWindowMediator::SpawnCharacter(Task&) {
    // The task is running now, so its handle is dropped and HideEnd will not abort a finished
    // task.
    _characterSpawnTask = nullptr;
    if (!Target()) return;
    if (Target()->CharacterContainer()) {
        // The mascot from ShowStart is removed first, and the new one starts its animation from
        // the beginning.
        DespawnMascot(_characterManager);
        SpawnMascot(_characterManager, Target()->CharacterContainer(), RateUsMascotAt, RateUsMascotScale,
                    CharacterAnimationType::Rate_us2);
    }
    Target()->PlayStars();
}

void RateUsWindowMediator::OnRateUpClick() {
    _soundManager->Play(game::AudioNames::TapButtonSound);
    // Both answers are unhooked before closing, so a second tap while the window closes can
    // neither open the store twice nor add a dislike. HideStart removes them again.
    Target()->RATE_UP_CLICK.Remove(this, &RateUsWindowMediator::OnRateUpClick);
    Target()->RATE_DOUN_CLICK.Remove(this, &RateUsWindowMediator::OnDizlike);
    Close(false);
    Device::OpenUrl(StoreLink());
    // The like is stored whatever the player then does on the store page.
    _rateUsManager->SaveRateUsLike();
}

// Guarded against repeated tickets: a click at 0 s creates one and clears the flag, a click at 1 s
// returns before the sound, and EnableSupport sets the flag again at 2 s.
void RateUsWindowMediator::OnDizlike() {
    if (!_supportClickEnabled) return;
    _soundManager->Play(game::AudioNames::TapButtonSound);
    _boAnalyticManager->CreateTicket();
    _supportClickEnabled = false;
    LogSupport(false);
    _enableSupportTask = _manageableTaskScheduler->Execute({this, &RateUsWindowMediator::EnableSupport}, 2.0f);
    _rateUsManager->SaveRateUsDizlike();
    Close(false);
}

void RateUsWindowMediator::EnableSupport(Task&) {
    _supportClickEnabled = true;
    LogSupport(true);
}

void RateUsWindowMediator::OnEscapePressed() {
    // A dialog over the window takes the key first.
    if (const WindowId top = _windowsManager->BackKeyWindowId(); top != WindowId::UNDEFINED && top != Id()) return;
    if (const auto data = Data(); data && data->Router) data->Router->OnCloseClicked();
}

void RateUsWindowMediator::HideStart() {
    ui::GameWindowMediatorBase::HideStart();
    if (Target()) {
        RateUsWindowView& view = *Target();
        view.RATE_UP_CLICK.Remove(this, &RateUsWindowMediator::OnRateUpClick);
        view.RATE_DOUN_CLICK.Remove(this, &RateUsWindowMediator::OnDizlike);
        view.BACKGROUND_CLICK.Remove(this, &RateUsWindowMediator::OnBackgroundClick);
        view.CLOSE_BUTTON_CLICK.Remove(this, &RateUsWindowMediator::OnCloseClick);
    }
    // The exit manager is not part of the view, so these are removed even when the target is gone.
    _exitManager->BACK_PRESSED.Remove(this, &RateUsWindowMediator::OnEscapePressed);
    _exitManager->ESCAPE_PRESSED.Remove(this, &RateUsWindowMediator::OnEscapePressed);
}

void RateUsWindowMediator::HideEnd() {
    ui::GameWindowMediatorBase::HideEnd();
    // The field is emptied before Abort, so no stale handle remains. Without the abort, the
    // pending spawn could bring the mascot back after the despawn below.
    if (_characterSpawnTask) std::exchange(_characterSpawnTask, {})->Abort();
    DespawnMascot(_characterManager);
}

}  // namespace hv::system
