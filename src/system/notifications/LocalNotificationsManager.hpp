#pragma once

#include "contracts/clans/IClanManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ISettings.hpp"
#include "contracts/rewards/IWheelOfFortuneManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/shell/IApplication.hpp"
#include "platform/device/LocalNotifications.hpp"

namespace hv::system {

/// Once the first level is passed, schedules reminders whenever the game loses the focus, and cancels them on return.
class LocalNotificationsManager final : public virtual game::IInitializeManager, public Tracked {
public:
    void Init() override;
    bool IsNotificationEnabled() const { return _settings->Notifications(); }

private:
    void TrySetUp();
    void OnFocus(bool isFocused);
    void Schedule();

    Inject<game::ISettings> _settings{this};
    Inject<shell::IApplication> _application{this};
    Inject<clans::IClanManager> _clanManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<game::IHVLocalizationManager> _localizationManager{this};
    Inject<rewards::IWheelOfFortuneManager> _wheelManager{this};

    /// By id: the wheel's, those of absence, and that of asking for lives.
    std::vector<LocalNotification> _notifications;
};

}  // namespace hv::system
