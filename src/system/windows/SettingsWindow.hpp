/*
 * Declares the settings window in two halves: a view that holds handles to the buttons, toggles
 * and texts, and a mediator that lists the reactions to them and the services they draw on. The
 * view's widget handles are public, so the mediator can work on them directly through its target.
 * The toggles are the exception to plain access: the three enable setters take the state of the
 * feature and pass through one shared inversion. The support button has state of its own in the
 * mediator, a flag and a task.
 */
#pragma once

#include "framework/tasks/Task.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
// Forward declarations are enough for the Inject and Handle members below; code that calls these
// types has to include their own headers.
class IManageableTaskScheduler;
class Toggle;
}  // namespace hv
namespace hv::economy {
class IInventoryManager;
}
namespace hv::persistence {
class INetworkManager;
}
namespace hv::services {
class IBOAnalyticManager;
class ICorvellaIDManager;
class IPlayerManager;
class ISocialManager;
}  // namespace hv::services
namespace hv::shell {
class IApplication;
}
namespace hv::game {
class IGameStateManager;
class ISettings;
}  // namespace hv::game

namespace hv::system {

class IConfirmationWindowService;
class ISocialService;

/// The settings pop-up of the map. Each toggle is on while its feature is off.
class SettingsWindowView final : public ui::GameWindowView {
public:
    // Takes whether music is on, not how the toggle should stand: SetMusicEnable(true) puts the
    // toggle in its off position.
    void SetMusicEnable(bool value) { SetInverted(_musicToggle, value); }
    void SetSoundEnable(bool value) { SetInverted(_soundToggle, value); }
    void SetNotificationsEnable(bool value) { SetInverted(_notificationsToggle, value); }
    void ResetMoreGamesButtonScale();

    static void Describe(Fields<SettingsWindowView>& f);

    Handle<Button> _facebookButton;
    Handle<SceneObject> _coinsObject;
    Handle<Text> _coinsText;
    Handle<Text> _corvellaIDDescription;
    Handle<Button> _rateButton;
    Handle<Button> _supportButton;
    Handle<Button> _changeNameButton;
    Handle<Button> _languageButton;
    Handle<Button> _privacyPolicyButton;
    Handle<Button> moreGamesButton;
    Handle<Text> _changeName;
    Handle<SceneObject> moreGamesButtonInner;
    Handle<Toggle> _musicToggle;
    Handle<Toggle> _soundToggle;
    Handle<Toggle> _notificationsToggle;
    Handle<Text> _buildInfo;
    Handle<Text> _playerIDText;
    Handle<Text> _playerIDLabel;
    Handle<Button> _buildInfoButton;

private:
    // The inversion lives in this one place, so the three setters cannot come to disagree about
    // what a toggle means.
    static void SetInverted(const Handle<Toggle>& toggle, bool value);
};

class SettingsWindowMediator final : public ui::GameWindowMediator<SettingsWindowView> {
public:
    void Mediate() override;
    void UnMediate() override;
    void ShowStart() override;
    void HideEnd() override;

protected:
    void UpdateLocales() override;

private:
    void SetData();
    void SetBaseParams();
    void SetFBButton();
    void Tap();

    void OnFacebookConnectClick();
    void OnRateClick();
    void OnSupportClick();
    void OnChangeNameClick();
    void OnLanguagesClick();
    void OnMoreGamesClick();
    void OnPolicyClick();
    void OnSoundIconClick(bool value);
    void OnMusicIconClick(bool value);
    void OnNotificationClick(bool value);
    void OnBuildInfoClick();
    void ApplicationOnResume();
    void CloseOnFacebookConnect();
    void EnableSupport(Task&);

    Inject<IConfirmationWindowService> _confirmationWindowService{this};
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<game::ISettings> _settings{this};
    Inject<ISocialService> _socialService{this};
    Inject<services::IBOAnalyticManager> _boAnalyticManager{this};
    Inject<services::ICorvellaIDManager> _corvellaIdManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<services::ISocialManager> _socialManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<shell::IApplication> _application{this};
    // Starts true, so the first support tap after the mediator is made is not held back.
    bool _supportClickEnabled = true;
    // Kept as a member so that the task can still be reached after the call that stores it has
    // returned.
    TaskPtr _enableSupportTask;
};

}  // namespace hv::system
