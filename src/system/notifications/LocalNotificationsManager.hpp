/*
 * Declares the manager that ties local notifications to the game's state: its dependencies cover
 * settings, application, clans, player, localization and the wheel. It holds the hour limits, the
 * level threshold and the keys as constants, and keeps the properties, the list of notifications
 * and the service as its own state. Callers get just Init and a check of the setting.
 */
#pragma once

#include "contracts/clans/IClanManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ISettings.hpp"
#include "contracts/rewards/IWheelOfFortuneManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/shell/IApplication.hpp"
#include "system/notifications/LocalNotificationService.hpp"

namespace hv::system {

/// Once the first level is passed, schedules reminders whenever the game loses the focus, and cancels them on return.
class LocalNotificationsManager final : public virtual game::IInitializeManager, public Tracked {
public:
    static constexpr int EVENING_HOUR = 20;
    // With the present values EVENING_HOUR, 20, lies within the span from 10 to 21; keep the three
    // in step when changing one.
    static constexpr int MIN_NOTIFICATION_HOUR = 10;
    static constexpr int MAX_NOTIFICATION_HOUR = 21;
    static constexpr int LEVEL_TO_ENABLE_NOTIFICATIONS = 1;
    // The keys are views of string literals, which last for the whole run, so a copied view stays
    // valid.
    static constexpr std::string_view ABSENT_3h_KEY = "_absent3h";
    static constexpr std::string_view ABSENT_1d_KEY = "_absent1d";
    static constexpr std::string_view ABSENT_3d_KEY = "_absent3d";
    static constexpr std::string_view ABSENT_7d_KEY = "_absent7d";
    static constexpr std::string_view ABSENT_14d_KEY = "_absent14d";
    static constexpr std::string_view ABSENT_21d_KEY = "_absent21d";
    static constexpr std::string_view LIVES_REQUEST_AVAILABLE_KEY = "_livesRequestAvailable";
    static constexpr std::string_view DAILY_WHEEL_KEY = "_dailyWheel";
    static constexpr std::string_view EMOJI_CODE = "U+";

    void Init() override;
    // Read from the settings at each call and not cached, so a switch in the settings shows at the
    // next call.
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

    LocalNotificationsProperties _properties;
    /// The wheel's, those of absence, and that of asking for lives.
    std::vector<LocalNotificationData> _notifications;
    // Null until a service is assigned; this manager is its sole owner and destroys it with
    // itself.
    std::unique_ptr<ILocalNotificationService> _localNotificationService;
};

}  // namespace hv::system
