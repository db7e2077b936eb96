/*
 * Runs the settings window: its mediator fills labels, toggles and the connect reward from the
 * managers and turns clicks into setting changes, other windows or web pages. Widget handlers live
 * from Mediate to UnMediate, while the subscriptions to the settings, social and account managers
 * live from ShowStart to HideEnd. A toggle writes its setting, and the settings' OnChange leads
 * back to SetData, which redraws the window. The toggles are inverted throughout: on means that
 * the setting is off.
 */
#include "system/windows/SettingsWindow.hpp"

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/game/ISettings.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/services/IBOAnalyticManager.hpp"
#include "contracts/services/ICorvellaIDManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "contracts/shell/IApplication.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/system/ISocialService.hpp"
#include "contracts/system/SystemWindowData.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/core/Console.hpp"
#include "platform/device/Device.hpp"
#include "platform/input/Input.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "system/windows/WindowParts.hpp"

namespace hv::system {

HV_COMPONENT(SettingsWindowView);
HV_WINDOW(SettingsWindowMediator);

using game::LocalesCategory;
using ui::WindowId;

void SettingsWindowView::Describe(Fields<SettingsWindowView>& f) {
    f.Base<GameWindowView>();
    // The mediator tests these handles before use, so a layout may leave some of the widgets out.
    f("facebookButton", &SettingsWindowView::_facebookButton);
    f("coinsObject", &SettingsWindowView::_coinsObject);
    f("coinsText", &SettingsWindowView::_coinsText);
    f("corvellaIDDescription", &SettingsWindowView::_corvellaIDDescription);
    f("rateButton", &SettingsWindowView::_rateButton);
    f("supportButton", &SettingsWindowView::_supportButton);
    f("changeNameButton", &SettingsWindowView::_changeNameButton);
    f("languageButton", &SettingsWindowView::_languageButton);
    f("privacyPolicyButton", &SettingsWindowView::_privacyPolicyButton);
    f("moreGamesButton", &SettingsWindowView::moreGamesButton);
    f("changeName", &SettingsWindowView::_changeName);
    f("moreGamesButtonInner", &SettingsWindowView::moreGamesButtonInner);
    f("musicToggle", &SettingsWindowView::_musicToggle);
    f("soundToggle", &SettingsWindowView::_soundToggle);
    f("notificationsToggle", &SettingsWindowView::_notificationsToggle);
    f("buildInfo", &SettingsWindowView::_buildInfo);
    f("playerIDText", &SettingsWindowView::_playerIDText);
    f("playerIDLabel", &SettingsWindowView::_playerIDLabel);
    f("buildInfoButton", &SettingsWindowView::_buildInfoButton);
}

// Shows a setting on a toggle that means the opposite. With the setting true and the toggle on,
// the two are equal, so the toggle goes off; with the toggle already off nothing changes. Setting
// it without notification keeps a redraw from calling the click handlers, which would write the
// setting again.
void SettingsWindowView::SetInverted(const Handle<Toggle>& toggle, bool value) {
    if (toggle && toggle->IsOn() == value) toggle->SetIsOnWithoutNotify(!value);
}

void SettingsWindowView::ResetMoreGamesButtonScale() {
    if (moreGamesButtonInner) moreGamesButtonInner->SetLocalScale(Vec3(1));
}

void SettingsWindowMediator::Mediate() {
    ui::GameWindowMediatorBase::Mediate();
    _supportClickEnabled = true;
    SettingsWindowView& view = *Target();
    // An empty button handle has no object to ask for, so a null handle is passed instead. The
    // game state is read once here; a later change does not show or hide the button until the next
    // Mediate.
    SetActive(view._facebookButton ? Handle<SceneObject>(view._facebookButton->Object()) : nullptr,
              !_gameStateManager->IsCurrent(game::GameState::HillClimb));
    // A program without the other games' window offers no button that would do nothing.
    SetActive(view.moreGamesButton ? Handle<SceneObject>(view.moreGamesButton->Object()) : nullptr,
              _windowsManager->IsAvailable(WindowId::MORE_GAMES));
    // Skips widgets the layout lacks. A button added below also belongs in the list in UnMediate,
    // or its handler stays attached.
    const auto click = [this](const Handle<Button>& button, void (SettingsWindowMediator::*handler)()) {
        if (button) button->onClick.Add(this, handler);
    };
    click(view._facebookButton, &SettingsWindowMediator::OnFacebookConnectClick);
    click(view._rateButton, &SettingsWindowMediator::OnRateClick);
    click(view._supportButton, &SettingsWindowMediator::OnSupportClick);
    click(view._changeNameButton, &SettingsWindowMediator::OnChangeNameClick);
    click(view._languageButton, &SettingsWindowMediator::OnLanguagesClick);
    click(view.moreGamesButton, &SettingsWindowMediator::OnMoreGamesClick);
    click(view._privacyPolicyButton, &SettingsWindowMediator::OnPolicyClick);
    click(view._buildInfoButton, &SettingsWindowMediator::OnBuildInfoClick);
    const auto toggle = [this](const Handle<Toggle>& toggle, void (SettingsWindowMediator::*handler)(bool)) {
        if (toggle) toggle->onValueChanged.Add(this, handler);
    };
    toggle(view._soundToggle, &SettingsWindowMediator::OnSoundIconClick);
    toggle(view._musicToggle, &SettingsWindowMediator::OnMusicIconClick);
    toggle(view._notificationsToggle, &SettingsWindowMediator::OnNotificationClick);
    // Heard from Mediate on and not only while shown, because the support page can take the player
    // out of the game and back.
    _application->RESUME.Add(this, &SettingsWindowMediator::ApplicationOnResume);
}

void SettingsWindowMediator::UnMediate() {
    ui::GameWindowMediatorBase::UnMediate();
    // Comes before the target test, since the task calls this mediator whether or not the view
    // still exists.
    if (_enableSupportTask) std::exchange(_enableSupportTask, {})->Abort();
    _application->RESUME.Remove(this, &SettingsWindowMediator::ApplicationOnResume);
    if (!Target()) return;
    SettingsWindowView& view = *Target();
    // The list holds copies of the handles, which still refer to the same buttons. RemoveAll drops
    // whatever this mediator added, so the handlers need not be named again.
    for (const Handle<Button>& button :
         {view._facebookButton, view._rateButton, view._supportButton, view._changeNameButton, view._languageButton,
          view.moreGamesButton, view._privacyPolicyButton, view._buildInfoButton}) {
        if (button) button->onClick.RemoveAll(this);
    }
    for (const Handle<Toggle>& toggle : {view._soundToggle, view._musicToggle, view._notificationsToggle}) {
        if (toggle) toggle->onValueChanged.RemoveAll(this);
    }
}

void SettingsWindowMediator::ShowStart() {
    ui::GameWindowMediatorBase::ShowStart();
    _settings->OnChange.Add(this, &SettingsWindowMediator::SetData);
    // A social change refreshes only the texts; the toggles and the reward are left alone.
    _socialManager->OnChange.Add(this, &SettingsWindowMediator::UpdateLocales);
    _corvellaIdManager->OnLoggedIn.Add(this, &SettingsWindowMediator::CloseOnFacebookConnect);
    // The managers may have changed while the window was not listening, so it is filled once now.
    SetData();
}

void SettingsWindowMediator::HideEnd() {
    ui::GameWindowMediatorBase::HideEnd();
    _settings->OnChange.Remove(this, &SettingsWindowMediator::SetData);
    _socialManager->OnChange.Remove(this, &SettingsWindowMediator::UpdateLocales);
    _corvellaIdManager->OnLoggedIn.Remove(this, &SettingsWindowMediator::CloseOnFacebookConnect);
}

// Texts, toggles and reward are all redrawn on any settings change, so the parts need no tracking
// of what changed.
void SettingsWindowMediator::SetData() {
    UpdateLocales();
    SetBaseParams();
    SetFBButton();
}

void SettingsWindowMediator::UpdateLocales() {
    if (!Target()) return;
    SettingsWindowView& view = *Target();
    view.SetTitleLabel(Localize("TITLE_SETTINGS"));
    SetButtonLabel(view._facebookButton, Localize("BTN_CORVELLA_ID"));
    SetButtonLabel(view._rateButton, Localize("BTN_RATEUS"));
    SetButtonLabel(view._supportButton, Localize("BTN_SUPPORT"));
    SetButtonLabel(view._privacyPolicyButton, Localize("BTN_PRIVACY_POLICY"));
    SetButtonLabel(view._languageButton, Localize("BTN_LANGUAGE"));
    SetButtonLabel(view.moreGamesButton, Localize("BTN_MORE_GAMES"));
    const std::string name = _playerManager->Name();
    // "Unnamed" is the stored name of a player who has not chosen one, compared exactly. The word
    // shown in its place comes from the Teams category and not from the default one.
    SetText(view._changeName, name == "Unnamed" ? Localize("TXT_UNKNOWN", LocalesCategory::Teams) : name);
    SetText(view._corvellaIDDescription,
            Localize(_corvellaIdManager->IsLoggedIn() ? "TXT_CV_ID_CONNECTED" : "TXT_CV_ID_NOT_CONNECTED"));
    // The pattern comes from the translation and is known only at run time, hence fmt::runtime.
    // Argument 0 is the version and argument 1 is always 0: a pattern "Build {0} ({1})" with
    // version 1.2.3 gives "Build 1.2.3 (0)". A pattern that asks for a third argument makes fmt
    // throw.
    SetText(view._buildInfo, fmt::format(fmt::runtime(Localize("TXT_BUILD")), AppInfo::Version(), 0));
    SetText(view._playerIDLabel, Localize("TXT_PLAYER_ID"));
    SetText(view._playerIDText, _playerManager->PlayerId());
}

void SettingsWindowMediator::SetBaseParams() {
    SettingsWindowView& view = *Target();
    view.SetMusicEnable(_settings->Music());
    view.SetSoundEnable(_settings->Sound());
    view.SetNotificationsEnable(_settings->Notifications());
}

// Only the first reward entry is shown: a quantity of 50 gives the text "50".
void SettingsWindowMediator::SetFBButton() {
    SettingsWindowView& view = *Target();
    const std::vector<persistence::RewardItem> reward = _corvellaIdManager->ConnectReward();
    // Without a connect reward there is nothing to promise.
    SetText(view._coinsText, reward.empty() ? std::string() : std::to_string(reward.front().Quantity));
    // The coins are hidden when there is no reward, and also once the inventory contains the
    // CorvellaID item, even though their text is still set.
    SetActive(view._coinsObject, !reward.empty() && !_inventoryManager->IsContains(economy::GeneralItemId::CorvellaID));
}

void SettingsWindowMediator::Tap() { _soundManager->Play(game::AudioNames::TapButtonSound); }

// The toggle's new value is the reverse of the setting: switched on, it passes true and the music
// is set to false.
void SettingsWindowMediator::OnMusicIconClick(bool value) {
    Tap();
    _settings->SetMusic(!value);
}

void SettingsWindowMediator::OnNotificationClick(bool value) {
    Tap();
    _settings->SetNotifications(!value);
}

void SettingsWindowMediator::OnSoundIconClick(bool value) {
    // Written before the tap sound, in the reverse order of the two other toggles, so the sound is
    // requested under the new setting.
    _settings->SetSound(!value);
    Tap();
}

void SettingsWindowMediator::OnLanguagesClick() {
    Tap();
    // The settings window is not closed first, unlike for the name and rating windows.
    _windowsManager->ForceOpen(WindowId::LANGUAGES);
}

void SettingsWindowMediator::OnPolicyClick() {
    Tap();
    Device::OpenUrl(Device::ShippedPageAddress("privacy.html"));
}

void SettingsWindowMediator::OnChangeNameClick() {
    // Closes first and then opens the name window, passing Settings as the source so that window
    // knows where it was opened from.
    Close(false);
    _windowsManager->Open(WindowId::CHOOSE_PLAYER_NAME,
                          std::make_shared<ChooseNameWindowData>(persistence::NamesSource::Settings));
}

void SettingsWindowMediator::OnRateClick() {
    Tap();
    Close(false);
    _windowsManager->Open(WindowId::RATE_US);
}

void SettingsWindowMediator::OnFacebookConnectClick() {
    Tap();
    // The id of the current popup goes along with the request. This method does not close the
    // window; CloseOnFacebookConnect does so after a login.
    _socialService->ProcessFBButton(_windowsManager->CurrentPopupId(), {});
}

void SettingsWindowMediator::OnMoreGamesClick() {
    // Only this button depends on a connection. Online, the settings stay open under the other
    // window; offline, the notice is opened and the settings close.
    if (_networkManager->IsInternetAvailable()) {
        _windowsManager->ForceOpen(WindowId::MORE_GAMES);
        // Puts the inner part back to scale 1, so it is not left at another size while this window
        // stays open.
        Target()->ResetMoreGamesButtonScale();
    } else {
        _confirmationWindowService->OpenNoInternetConnectionWindow();
        Close(false);
    }
}

// Copies the player's id, not the build text, to the clipboard.
void SettingsWindowMediator::OnBuildInfoClick() { Keyboard::SetClipboard(_playerManager->PlayerId()); }

// A click at 0 s opens the help and disables the button; clicks before 2 s return without sound,
// unless a resume enables it earlier.
void SettingsWindowMediator::OnSupportClick() {
    if (!_supportClickEnabled) return;
    Tap();
    _boAnalyticManager->ShowFAQ();
    _supportClickEnabled = false;
    LogSupport(false);
    _enableSupportTask = _manageableTaskScheduler->Execute({this, &SettingsWindowMediator::EnableSupport}, 2.0f);
}

void SettingsWindowMediator::EnableSupport(Task&) {
    // Cleared so that neither UnMediate nor a resume aborts a task that has already run.
    _enableSupportTask = nullptr;
    _supportClickEnabled = true;
    LogSupport(true);
}

// Coming back to the game enables support at once: after a click at 0 s and a resume at 1 s, the
// task due at 2 s is aborted and the button works from 1 s. It runs on every resume, so the state
// is logged even when support was not disabled.
void SettingsWindowMediator::ApplicationOnResume() {
    if (_enableSupportTask) std::exchange(_enableSupportTask, {})->Abort();
    _supportClickEnabled = true;
    LogSupport(true);
}

void SettingsWindowMediator::CloseOnFacebookConnect() {
    // The login state is read again here, so the window stays open if the manager does not report
    // a login at that moment.
    if (_corvellaIdManager->IsLoggedIn()) Close(false);
}

}  // namespace hv::system
