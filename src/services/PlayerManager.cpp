/*
 * Keeps the player's level, session count, dates and display names, and moves them between memory,
 * the local save and the server. Names are stored per source in Base64, and the shown name is
 * resolved on demand by a fixed order of preference. ApplySaveDTO starts from Reset and counts a
 * new session, whereas ApplyServerSaveDTO merges into what is already there. The server copy is
 * split: the two dates go through the server dictionary and the names through the returned record.
 */
#include "services/PlayerManager.hpp"

#include "contracts/clans/filter/ReadableText.hpp"
#include "contracts/events/IServerDictionaryManager.hpp"
#include "contracts/game/ManagerProcessors.hpp"
#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/requests/UserRequestTasks.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/time/TimeHelper.hpp"
#include "framework/util/CryptoHelper.hpp"

namespace hv::services {
namespace {

using persistence::NameDTO;
using persistence::NamesSource;

constexpr char DefaultPlayerName[] = "Unnamed";
constexpr char RetentionDayInstallKey[] = "RETENTION_DAY_INSTALL";
constexpr char LastSessionDateKey[] = "LAST_SESSION_DATE";

struct PlayerSaveDTO {
    /// Kept for saves that carry it; the names are in Names.
    std::string Name;
    int Level = 0;
    bool IsFirstSession = false;
    int InitialFlowLevelsCount = 0;
    int64_t DayInstall = 0;
    int64_t LastSessionDate = 0;
    OrderedMap<NamesSource, std::string> Names;
    int SessionNumber = 0;
};
HV_RECORD(PlayerSaveDTO, (),
          (Name, Level, IsFirstSession, InitialFlowLevelsCount, DayInstall, LastSessionDate, Names, SessionNumber))

std::string DefaultPlayerNameBase64() { return CryptoHelper::ToBase64(DefaultPlayerName); }

}  // namespace

// The level only rises here: at level 10, a call with 8 or 10 changes nothing and raises no event.
// The silent flag holds back the analytics call alone; OnLevelUpEvent fires either way.
void PlayerManager::SetLevel(int level) {
    if (level <= _level) return;
    _level = level;
    if (!_silentAnalyticsLevelUp) _analytics->LevelUp();
    OnLevelUpEvent.Invoke();
}

// Unlike SetLevel, this can also lower the level, and it never reports to analytics. The flag
// suppresses OnLevelUpEvent but not the cheat event.
void PlayerManager::CheatSetLevel(int level, bool ignoreRaiseOnChange) {
    _level = level;
    OnCheatLevelUpEvent.Invoke();
    if (!ignoreRaiseOnChange) OnLevelUpEvent.Invoke();
}

std::string PlayerManager::PlayerId() const { return _identity->PlayerId(); }
int64_t PlayerManager::DeviceId() const { return _identity->DeviceId(); }
bool PlayerManager::IsPlayerBroad() const { return _identity->IsPlayerBroad; }
bool PlayerManager::IsPlayerSolvent() const { return _bankAnalytics->PurchaseSequenceNumber() > 0; }

// The order of this list decides which name wins, not the order in _names. With names from both
// Facebook and Clan, the Facebook one is returned.
std::string PlayerManager::NameBase64AssociatedWithSource() const {
    using enum NamesSource;
    for (const NamesSource source : {Settings, Facebook, Clan, TopScores, Default}) {
        if (const std::string* name = _names.Find(source)) return *name;
    }
    // Reached when _names is empty, as before the first Reset or after a save whose Names held
    // nothing.
    return DefaultPlayerNameBase64();
}

std::string PlayerManager::Name() const {
    const std::string encoded = NameBase64AssociatedWithSource();
    return CryptoHelper::IsBase64(encoded) ? CryptoHelper::FromBase64(encoded) : DefaultPlayerName;
}

bool PlayerManager::IsNameDefault() const { return Name() == DefaultPlayerName; }

// Returns the first handler's objection, or an empty string when the name was taken.
std::string PlayerManager::SetName(const std::string& typed, NamesSource source, bool validate) {
    // A name that reads otherwise than it is written is no name.
    const std::string name = clans::DropHiddenControls(typed);
    const auto& handlers = _injector->Require<game::HandleNickNameManagersProcessor>().Managers;
    // Every handler is asked before any is told, so a refusal leaves the handlers, _names and the
    // server as they were. With validate false no handler is asked.
    for (IHandleNickNameManager* handler : handlers) {
        if (std::string objection = validate ? handler->IsNickNameValid(name) : ""; !objection.empty())
            return objection;
    }
    const std::string encoded = CryptoHelper::ToBase64(name);
    for (IHandleNickNameManager* handler : handlers) handler->SetNickName(encoded);
    _names[source] = encoded;
    // Sends the resolved Name(), not the one just given: a Clan name set while a Settings name
    // exists sends the Settings name. The entry in _names must be written first, as Name() reads
    // it.
    _taskScheduler->ExecuteImmediately(std::make_shared<persistence::SetNickNameServerRequestTask>(*_injector, Name()));
    return {};
}

void PlayerManager::Reset() {
    _names = {{NamesSource::Default, DefaultPlayerNameBase64()}};
    _level = SessionNumber = 0;
    DayInstall = LastSessionDate = TimeHelper::UtcTimestamp();
}

persistence::SaveRecord PlayerManager::GetSaveDTO() {
    return PlayerSaveDTO{.Level = _level,
                         .DayInstall = DayInstall,
                         .LastSessionDate = LastSessionDate,
                         .Names = _names,
                         .SessionNumber = SessionNumber};
}

// Resetting first means that a save without this record gives a new player: level 0, the default
// name and both dates set to now.
void PlayerManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    Reset();
    if (const auto* record = save.As<PlayerSaveDTO>()) {
        _level = record->Level;
        _names = record->Names;
        DayInstall = record->DayInstall;
        LastSessionDate = record->LastSessionDate;
        SessionNumber = record->SessionNumber;
    }
    // Counted on both paths, so a new player is in session 1 and a save holding 4 opens session 5.
    ++SessionNumber;
}

persistence::SaveRecord PlayerManager::GetServerSaveDTO() {
    _serverDictionary->Set(RetentionDayInstallKey, static_cast<int>(DayInstall));
    _serverDictionary->Set(LastSessionDateKey, static_cast<int>(LastSessionDate));
    std::vector<NameDTO> names;
    for (const auto& [source, name] : _names) names.push_back({source, name});
    return names;
}

// A date absent from the dictionary falls back differently: DayInstall keeps its local value,
// LastSessionDate becomes the current time.
void PlayerManager::ApplyServerSaveDTO(const persistence::SaveRecord& save, bool) {
    DayInstall = _serverDictionary->Get(RetentionDayInstallKey, static_cast<int>(DayInstall));
    LastSessionDate = _serverDictionary->Get(LastSessionDateKey, static_cast<int>(TimeHelper::UtcTimestamp()));
    if (const auto* names = save.As<std::vector<NameDTO>>()) {
        // Server names replace those of the same source and leave other sources alone. A name that
        // arrives as plain text is encoded, which keeps _names in Base64 throughout.
        for (const auto& [source, name] : *names)
            _names[source] = CryptoHelper::IsBase64(name) ? name : CryptoHelper::ToBase64(name);
    }
}

}  // namespace hv::services
