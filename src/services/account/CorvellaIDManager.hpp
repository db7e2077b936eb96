/*
 * Declares the manager that sits between the game and the account service, along with the config
 * for its reward and invitation. Calls come from three sides: the game through the interface, the
 * service through the nested Listener, and the social manager through the two OnSocial handlers.
 * State falls into two groups: the fields that GetSaveDTO writes, and those that last only as long
 * as the object. OnChange is raised after changes to the saved fields, so a caller can tell when a
 * new save is due.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/services/ICorvellaIDManager.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::backoffice {
class IFacebookTokenCallback;
}
namespace hv::economy {
class IInventoryManager;
}
namespace hv::game {
class IGameManager;
class IHVLocalizationManager;
}  // namespace hv::game
namespace hv::level {
class ILastLevelResultManager;
}
namespace hv::persistence {
class ILocalDataManager;
class INetworkManager;
class IRuntimeSaveManager;
}  // namespace hv::persistence
namespace hv::ui {
class IWindowsManager;
}
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
class ISocialManager;
}  // namespace hv::services

namespace hv::services {

/// The file "CorvellaID": the first-connect reward and how often the invitation to connect may be shown.
struct CorvellaIDConfig {
    bool IsEnabled = false;
    std::vector<persistence::RewardItem> firstConnectReward;
    // Counted from the creation of the manager and never saved, so a restart allows this many
    // showings again, within the daily limit.
    int WindowShowCountPerSession = 1;
    int WindowShowCountPerDay = 1;
    // Whole hours, measured from the last showing that was still within the daily limit.
    int WindowShowCooldownHours = 1;
    // Both level bounds are exclusive: 5 and 20 invite players at levels 6 to 19.
    int LevelStartShow = 1;
    int LevelCompleteShow = 1;
};
HV_RECORD(CorvellaIDConfig, (),
          (IsEnabled, firstConnectReward, WindowShowCountPerSession, WindowShowCountPerDay, WindowShowCooldownHours,
           LevelStartShow, LevelCompleteShow))

/// The game's side of the account service: it starts the back-office plug-in and the service, opens the account
/// overlay, hands the overlay's social logins to the social connection, processes the account the overlay leaves and
/// grants the reward of the first connected account.
class CorvellaIDManager final : public ICorvellaIDManager, public Tracked {
public:
    CorvellaIDManager();
    ~CorvellaIDManager() override;

    int64_t CorvellaID() const override { return _corvellaID; }
    int64_t InternalUserId() const override { return _internalUserId; }
    bool IsLoggedIn() const override;
    bool OverlayIsOpen() const override { return _overlayIsOpen; }
    std::vector<persistence::RewardItem> ConnectReward() const override;
    bool NeedGiveReward() const override;
    void TryGiveFirstConnectReward() override;
    bool NeedShowWindow() const override;
    void ShowWindow() override;
    // True from the opening of the overlay until its account is processed or it reports an error.
    // It is saved, so it can be true at start-up, when ProccessCorvellaIDAccount finishes the
    // work.
    bool NeedProcessCorvellaAccount() const override { return _needProcessCorvellaAccount; }
    void ProccessCorvellaIDAccount() override;
    void ShowOverlay(ui::WindowId location) override;

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    void Init() override;
    void EarlyInit() override;

    // What the account service calls, through the listener it holds.
    void OnInitialized(const std::shared_ptr<backoffice::Account>& account);
    void OnInitializationFailed(const std::string& reason);
    void OnOverlayClosed(const std::shared_ptr<backoffice::Account>& account);
    void OnOverlayError(const std::string& reason);
    void OnFacebookLoginRequired(const std::shared_ptr<backoffice::IFacebookTokenCallback>& callback);
    void OnFacebookUnlinked();

    const DateTime& ReachedDayLimitTime() const { return _reachedDayLimitTime; }
    int WindowShowCountPerDay() const { return _windowShowCountPerDay; }

private:
    // Nested so that the service's interfaces stay out of this header and out of the manager's own
    // bases.
    class Listener;

    void InitService();
    void OnBackOfficeInitialized(bool success);
    void UpdateIds();
    void HandOverLanguage();
    // The flag reattach forces the social profile to be updated for a login carried over from an
    // earlier run.
    void ProcessAccount(const std::shared_ptr<backoffice::Account>& account, bool reattach);
    void ProcessCurrentAccountWhenReady();
    void ProcessCurrentAccount();
    void OnSocialInitialize();
    void OnSocialUserLoad();
    double HoursSince(const DateTime& moment) const;
    std::string LoginLocationName() const;

    Inject<game::IGameManager> _gameManager{this};
    Inject<ISocialManager> _facebookManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<game::IHVLocalizationManager> _hvLocalizationManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<IAnalyticManager> _analyticManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<persistence::IRuntimeSaveManager> _runtimeSaveManager{this};
    Inject<level::ILastLevelResultManager> _lastLevelResultManager{this};
    Inject<IPlayerManager> _playerManager{this};

    // Shared with the service, which may keep it after the manager is gone; the destructor cuts
    // the link back.
    std::shared_ptr<Listener> _listener;
    CorvellaIDConfig _config;
    // Zero while there is no account; UpdateIds refreshes both ids together.
    int64_t _corvellaID = 0;
    int64_t _internalUserId = 0;
    int _windowShowCountPerSession = 0;
    bool _overlayIsOpen = false;
    // Zero Ticks mean that no cooldown is running.
    DateTime _reachedDayLimitTime;
    int _windowShowCountPerDay = 0;
    bool _needProcessCorvellaAccount = false;
    // The login state before the overlay opened, not the current one; IsLoggedIn asks the service
    // for that.
    bool _isLoggedInCache = false;
    // True while OnSocialInitialize is subscribed, which prevents a second subscription.
    bool _waitsForSocial = false;
    // Set when processing was asked for before the service had an account; OnInitialized picks it
    // up.
    bool _waitsForService = false;
    // Where the overlay was opened from, used as the location in login analytics.
    ui::WindowId _loginLocation = ui::WindowId::UNDEFINED;
};

}  // namespace hv::services
