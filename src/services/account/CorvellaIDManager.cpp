/*
 * Drives a login through the account service, from starting the service and opening its overlay to
 * processing the account that comes back. The service reaches the manager only through the
 * Listener, and its callbacks lead into ProcessAccount, which raises the login events, attaches
 * the account and settles the reward. Two flags carry a login across a restart:
 * _needProcessCorvellaAccount says that an overlay result is still owed, and _isLoggedInCache says
 * whether the player was logged in before the overlay opened. Both are saved before the overlay is
 * shown. Processing waits until the service has an account and the social manager is initialized.
 * The invitation window has its own limits per day, per session and by level.
 */
#include "services/account/CorvellaIDManager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "contracts/backoffice/BackOffice.hpp"
#include "contracts/backoffice/CorvellaId.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/persistence/save/IRuntimeSaveManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Console.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::services {
namespace {

using backoffice::Account;

struct CorvellaIDSaveDTO {
    DateTime ReachedDayLimitTime;
    int WindowShowCountPerDay = 0;
    bool NeedProcessCorvellaAccount = false;
    bool IsLoggedInCache = false;
};
HV_RECORD(CorvellaIDSaveDTO, (),
          (ReachedDayLimitTime, WindowShowCountPerDay, NeedProcessCorvellaAccount, IsLoggedInCache))

/// The results of a login that reach analytics, by their names.
constexpr const char* LoginStart = "Start";
constexpr const char* LoginFail = "Fail";
constexpr const char* LoginComplete = "Complete";

// May be null, so callers check it before use.
std::shared_ptr<Account> ServiceAccount() { return backoffice::CorvellaId::CurrentAccount(); }

}  // namespace

/// What the account service holds of the manager: it forwards while the manager lives, and drops what comes after.
class CorvellaIDManager::Listener final : public backoffice::ICorvellaIdInitializationListener,
                                          public backoffice::ICorvellaIdOverlayListener,
                                          public backoffice::ILogger {
public:
    // The pointer is raw and does not own the manager; the manager's destructor clears it.
    explicit Listener(CorvellaIDManager* owner) : owner(owner) {}

    void OnInitialized(std::shared_ptr<Account> account) override {
        if (owner) owner->OnInitialized(account);
    }
    void OnInitializationFailed(std::shared_ptr<Account>, const std::string& reason) override {
        if (owner) owner->OnInitializationFailed(reason);
    }
    void OnOverlayClosed(std::shared_ptr<Account> account) override {
        if (owner) owner->OnOverlayClosed(account);
    }
    void OnOverlayError(const std::string& reason) override {
        if (owner) owner->OnOverlayError(reason);
    }
    void OnFacebookLoginRequired(std::shared_ptr<backoffice::IFacebookTokenCallback> callback) override {
        if (owner)
            owner->OnFacebookLoginRequired(callback);
        else
            callback->SendError();
    }
    void OnFacebookUnlinked() override {
        if (owner) owner->OnFacebookUnlinked();
    }
    void OnGooglePlayGamesUnlinked() override {}
    // The service's own lines are not the game's.
    void LogDebug(const std::string&) override {}
    void LogError(const std::string&) override {}

    CorvellaIDManager* owner;
};

CorvellaIDManager::CorvellaIDManager() : _listener(std::make_shared<Listener>(this)) {}
// The service may hold the listener longer than the manager lives. Clearing the owner turns later
// callbacks into no-ops instead of calls on a destroyed object.
CorvellaIDManager::~CorvellaIDManager() { _listener->owner = nullptr; }

// An account alone is not a login: one that exists but is not registered counts as logged out.
bool CorvellaIDManager::IsLoggedIn() const {
    const std::shared_ptr<Account> account = ServiceAccount();
    return account && account->IsRegistered();
}

std::vector<persistence::RewardItem> CorvellaIDManager::ConnectReward() const { return _config.firstConnectReward; }

bool CorvellaIDManager::NeedGiveReward() const {
    // An account whose attach has not finished may yet bring an inventory that holds the reward's mark.
    return IsLoggedIn() && !_inventoryManager->IsContains(economy::GeneralItemId::CorvellaID) &&
           !_facebookManager->IsAttachUnfinished();
}

// The CorvellaID item added below is the mark that NeedGiveReward looks for, so a second call
// returns at the first line and the reward is given once per inventory.
void CorvellaIDManager::TryGiveFirstConnectReward() {
    if (!NeedGiveReward()) return;
    _inventoryManager->Add(_config.firstConnectReward, false,
                           economy::ProductMovementDTO::Rewarded(
                               economy::ProductMovementDTO::TriggerSourceId::CorvellaIDLogin, "Default"));
    _inventoryManager->Add(economy::GeneralItemId::CorvellaID, 1, true);
    _analyticManager->PlainRewardCollect(_config.firstConnectReward, Locations::CorvellaLogin);
}

// Fractions are kept: 5400 seconds give 1.5, which is already past a cooldown of 1 hour.
double CorvellaIDManager::HoursSince(const DateTime& moment) const {
    return TotalSeconds(TimeHelper::UtcNow() - moment) / 3600.0;
}

// Each test can only refuse, and the level range decides last. Both bounds are exclusive: with 3
// and 10 the window may show at levels 4 to 9, and with the default 1 and 1 at no level.
bool CorvellaIDManager::NeedShowWindow() const {
    if (IsLoggedIn()) return false;
    if (!_lastLevelResultManager->Result().IsLevelComplete) return false;
    // The daily limit holds only while a time is recorded and its cooldown has not run out; zero
    // Ticks stand for no recorded time.
    if (_windowShowCountPerDay >= _config.WindowShowCountPerDay && _reachedDayLimitTime.Ticks != 0 &&
        HoursSince(_reachedDayLimitTime) <= _config.WindowShowCooldownHours)
        return false;
    if (_windowShowCountPerSession >= _config.WindowShowCountPerSession) return false;
    const int level = _playerManager->Level();
    return _config.LevelStartShow < level && level < _config.LevelCompleteShow;
}

void CorvellaIDManager::ShowWindow() {
    ++_windowShowCountPerDay;
    ++_windowShowCountPerSession;
    // The time moves with each showing up to the limit. With a limit of 2, the first and second
    // showings stamp it, so the cooldown runs from the second.
    if (_windowShowCountPerDay <= _config.WindowShowCountPerDay) _reachedDayLimitTime = TimeHelper::UtcNow();
    OnChange.Invoke();
}

// Without a config the defaults apply: an empty reward and a level range that no level fits.
// Listeners of OnEarlyInitEvent therefore find _config filled.
void CorvellaIDManager::EarlyInit() {
    _config = _localDataManager->GetConfigOverridenByCDN<CorvellaIDConfig>(persistence::LocalPathConstants::CORVELLA_ID)
                  .value_or(CorvellaIDConfig{});
    OnEarlyInitEvent.Invoke(*this);
}

void CorvellaIDManager::Init() {
    backoffice::CorvellaId::SetLogger(_listener);
    backoffice::BackOffice::SetLogEnable(true);
    backoffice::BackOffice::InitSDK();
    // The service needs the plug-in first. If the plug-in is already up, the service starts here;
    // otherwise OnBackOfficeInitialized starts it later.
    if (backoffice::BackOffice::IsInitialized()) {
        InitService();
    } else {
        backoffice::BackOffice::Initialize().Add(this, &CorvellaIDManager::OnBackOfficeInitialized);
    }
    _hvLocalizationManager->OnChange.Add(this, &CorvellaIDManager::HandOverLanguage);
    // A cooldown that ran out while the game was closed is dropped at start-up.
    if (_reachedDayLimitTime.Ticks != 0 && HoursSince(_reachedDayLimitTime) >= _config.WindowShowCooldownHours)
        _reachedDayLimitTime = {};
}

void CorvellaIDManager::OnBackOfficeInitialized(bool) {
    // The service starts whatever the plug-in reports.
    backoffice::BackOffice::Initialize().Remove(this, &CorvellaIDManager::OnBackOfficeInitialized);
    InitService();
}

// Called at start-up and again by ShowOverlay, so a start that failed offline gets another try.
// The check keeps a running service from being initialized twice.
void CorvellaIDManager::InitService() {
    if (!backoffice::CorvellaId::IsInitialized()) backoffice::CorvellaId::Init(_listener);
}

void CorvellaIDManager::OnInitialized(const std::shared_ptr<Account>& account) {
    UpdateIds();
    Console::Info("Initialize successful: ID: {}", account ? account->Id() : 0);
    if (_waitsForService) {
        // Cleared before the call, because ProcessCurrentAccountWhenReady sets it again if there
        // is still no account; clearing it afterwards would lose that wait.
        _waitsForService = false;
        ProcessCurrentAccountWhenReady();
    }
}

void CorvellaIDManager::OnInitializationFailed(const std::string& reason) {
    // Offline starts fail so as a matter of course; the overlay tries again when it is opened.
    Console::Warning("!!!! Initialize failed: {}", reason);
}

void CorvellaIDManager::UpdateIds() {
    const std::shared_ptr<Account> account = ServiceAccount();
    _corvellaID = account ? account->Id() : 0;
    _internalUserId = account ? account->InternalUserId() : 0;
    OnChange.Invoke();
}

// The service takes underscores, so "pt-BR" is handed over as "pt_BR". A language it refuses falls
// back to English.
void CorvellaIDManager::HandOverLanguage() {
    std::string code = _hvLocalizationManager->LanguageCode();
    std::ranges::replace(code, '-', '_');
    if (!backoffice::CorvellaId::SetLanguage(code)) backoffice::CorvellaId::SetLanguage("en");
}

std::string CorvellaIDManager::LoginLocationName() const { return EnumName(_loginLocation); }

// Without internet nothing changes: no flag is set, no event is raised and no start is reported.
void CorvellaIDManager::ShowOverlay(ui::WindowId location) {
    if (!_networkManager->IsInternetAvailable()) return;
    _loginLocation = location;
    _analyticManager->CorvellaLogin(LoginLocationName(), LoginStart, "none");
    InitService();
    // Taken before the overlay can change the account. ProcessAccount compares against it to tell
    // a new login or a logout from an unchanged state.
    _isLoggedInCache = IsLoggedIn();
    HandOverLanguage();
    // The service may answer from inside Show, with an error: the flags must be set by then.
    _windowsManager->BackDisabled = true;
    _needProcessCorvellaAccount = true;
    _overlayIsOpen = true;
    OnChange.Invoke();
    // On the disk before the player signs in on the overlay, which keeps its account by itself: a game closed before
    // the overlay hands the account back processes it at the next start, and attaches it.
    if (_runtimeSaveManager) _runtimeSaveManager->SaveAtOnce();
    backoffice::CorvellaId::Show(_listener);
}

// Undoes what ShowOverlay set. Clearing _needProcessCorvellaAccount matters most, since otherwise
// a later save would ask the next start to process a login that never took place.
void CorvellaIDManager::OnOverlayError(const std::string& reason) {
    Console::Warning("The account overlay could not open: {}", reason);
    _windowsManager->BackDisabled = false;
    _overlayIsOpen = false;
    _needProcessCorvellaAccount = false;
    OnChange.Invoke();
    OverlayFailed.Invoke();
    OnFailToConnect.Invoke();
}

// An existing connection is dropped first, so that Connect makes a fresh login whose outcome goes
// to the service's callback.
void CorvellaIDManager::OnFacebookLoginRequired(const std::shared_ptr<backoffice::IFacebookTokenCallback>& callback) {
    if (_facebookManager->IsConnected()) _facebookManager->Disconnect();
    _facebookManager->Connect(ui::WindowId::CORVELLA_ID, callback, false);
}

void CorvellaIDManager::OnFacebookUnlinked() { _facebookManager->Disconnect(); }

void CorvellaIDManager::OnOverlayClosed(const std::shared_ptr<Account>& account) {
    _overlayIsOpen = false;
    ProcessAccount(account, false);
}

void CorvellaIDManager::ProccessCorvellaIDAccount() { ProcessCurrentAccountWhenReady(); }

// Handles a login left over from an earlier run, and may be called before its dependencies are
// ready. It can wait twice: for the service, resumed by OnInitialized, and then for the social
// manager, resumed by OnSocialInitialize.
void CorvellaIDManager::ProcessCurrentAccountWhenReady() {
    // Before the service has its account there is nothing to process; start-up goes on meanwhile.
    if (!ServiceAccount()) {
        _waitsForService = true;
        return;
    }
    if (_facebookManager->Initialized()) return ProcessCurrentAccount();
    // A second call while waiting must not subscribe again, or the account would be processed
    // twice.
    if (_waitsForSocial) return;
    _waitsForSocial = true;
    _facebookManager->OnInitialize.Add(this, &CorvellaIDManager::OnSocialInitialize);
}

void CorvellaIDManager::OnSocialInitialize() {
    _facebookManager->OnInitialize.Remove(this, &CorvellaIDManager::OnSocialInitialize);
    _waitsForSocial = false;
    ProcessCurrentAccount();
}

void CorvellaIDManager::ProcessCurrentAccount() { ProcessAccount(ServiceAccount(), true); }

// Finishes a login, whether the overlay has just closed (reattach false) or an earlier run left it
// pending (reattach true). A registered account is attached, with or without a social login; a
// null or unregistered one counts as failed.
void CorvellaIDManager::ProcessAccount(const std::shared_ptr<Account>& account, bool reattach) {
    const std::shared_ptr<Account> current = ServiceAccount();
    // Worked out before the event below and before any Disconnect, either of which could change
    // the connection it describes.
    const bool socialLogin = current && current->IsAnyFacebookLinked() && _facebookManager->IsConnected();
    UserDataReceivedEvent.Invoke(account);
    // Processed from here on: an attach that this starts writes the save at once with its own mark, which a later
    // start finishes, and must not leave this flag in it to process the account a second time.
    _needProcessCorvellaAccount = false;
    if (account && account->IsRegistered()) {
        // Only a change from logged out to logged in is reported. A player who opens the overlay
        // while logged in and closes it again raises no OnLoggedIn. After a restart the location
        // reads UNDEFINED, as it is not saved.
        if (!_isLoggedInCache) {
            _analyticManager->CorvellaLogin(LoginLocationName(), LoginComplete, "none");
            OnLoggedIn.Invoke();
        }
        if (socialLogin) {
            // Both ids then go to the server together, once the profile is in.
            const bool isNewAccount = _facebookManager->TryAddAccount(account->Id(), false);
            // Subscribed before UpdateUserInfo, so that a profile which loads at once is not
            // missed.
            _facebookManager->OnUserLoad.Add(this, &CorvellaIDManager::OnSocialUserLoad);
            _facebookManager->UpdateUserInfo(reattach || isNewAccount);
        } else {
            _facebookManager->Disconnect();
            // The account's id carries the progress to the player's other devices; attaching it grants the reward.
            if (!_facebookManager->TryAddAccount(account->Id(), true)) {
                TryGiveFirstConnectReward();
                // The reward step comes before the window, so a busy game skips only the display.
                if (!_gameManager->StateIsBusy() && _windowsManager->IsAvailable(ui::WindowId::ACHIEVE_REWARD))
                    _windowsManager->Open(ui::WindowId::ACHIEVE_REWARD,
                                          std::make_shared<rewards::AnimateAchieveRewardWindowData>());
            }
        }
    } else {
        _facebookManager->Disconnect();
        // OnLoggedOut needs an earlier login, while OnFailToConnect is raised for any overlay that
        // ends without a registered account.
        if (_isLoggedInCache) OnLoggedOut.Invoke();
        OnFailToConnect.Invoke();
        _analyticManager->CorvellaLogin(LoginLocationName(), LoginFail, "none");
    }
    _windowsManager->BackDisabled = false;
    OverlayClosed.Invoke();
    UpdateIds();
    _needProcessCorvellaAccount = false;
    // Refreshed last, once the comparisons above have used the old value. The final OnChange lets
    // a listener that takes GetSaveDTO see both flags settled.
    _isLoggedInCache = IsLoggedIn();
    OnChange.Invoke();
}

// Unsubscribes first, so one login sends the social id once and later profile loads do not repeat
// it.
void CorvellaIDManager::OnSocialUserLoad() {
    _facebookManager->OnUserLoad.Remove(this, &CorvellaIDManager::OnSocialUserLoad);
    _facebookManager->TryAddSocial();
}

// Covers the saved fields only. The session count, the account ids and the waiting flags belong to
// the running game and stay.
void CorvellaIDManager::Reset() {
    _reachedDayLimitTime = {};
    _windowShowCountPerDay = 0;
    _needProcessCorvellaAccount = false;
    _isLoggedInCache = false;
    OnChange.Invoke();
}

persistence::SaveRecord CorvellaIDManager::GetSaveDTO() {
    return CorvellaIDSaveDTO{_reachedDayLimitTime, _windowShowCountPerDay, _needProcessCorvellaAccount,
                             _isLoggedInCache};
}

void CorvellaIDManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    if (const auto* record = save.As<CorvellaIDSaveDTO>()) {
        _reachedDayLimitTime = record->ReachedDayLimitTime;
        _windowShowCountPerDay = record->WindowShowCountPerDay;
        _needProcessCorvellaAccount = record->NeedProcessCorvellaAccount;
        _isLoggedInCache = record->IsLoggedInCache;
        OnChange.Invoke();
    } else {
        Reset();
    }
}

}  // namespace hv::services
