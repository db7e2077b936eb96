/*
 * Decides at start-up whether the streak stands, grows by a day or begins again, and pays the days
 * that wait for a claim. The state is four values: the count of days, the start date, the date of
 * the last opened day and the list of unclaimed days. ValidateStreak moves them, ReceiveRewards
 * empties the list, and the save methods copy them to the local record or, in a shorter form, to
 * the server dictionary. Changes to the streak end with OnChange, raised once the new values are
 * in place.
 */
#include "rewards/bonus/DailyBonusManager.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/IServerDictionaryManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/constants/ServerDictionaryConstants.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/requests/ProgressRequestTasks.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/time/TimeHelper.hpp"

namespace hv::rewards {

// The streak as the local save keeps it. A new field must also be listed in HV_RECORD below and
// copied in both GetSaveDTO and ApplySaveDTO, or it is lost between two runs.
struct DailyBonusSaveDTO : persistence::ManagerSavesDTO {
    DateTime StartData;
    DateTime LastData;
    std::vector<int> PendingRewardsId;
    int DayInARow = 0;

    std::string ToString() const {
        return fmt::format(" - DailyBonus Save\nStartData: {}\nLastData: {}\nPendingRewardsId: [{}]\nDayInARow: {}",
                           StartData.ToIso(), LastData.ToIso(), fmt::join(PendingRewardsId, ", "), DayInARow);
    }
};
HV_RECORD(DailyBonusSaveDTO, (persistence::ManagerSavesDTO), (StartData, LastData, PendingRewardsId, DayInARow))

namespace {

void Log(std::string_view message) { DebugLogger::Log(message, LogTags::DailyBonus); }

namespace Keys = persistence::ServerDictionaryConstants;

/// The dictionary holds numbers of 32 bits, which hold minutes for thousands of years; a date that was never set
/// (the minimum) is written as 0, which reads back as a streak to start.
int ToMinutes(DateTime date) {
    if (date == DateTime()) return 0;
    // Seconds are dropped here, so a date that has been through the dictionary can come back up to
    // a minute earlier than it was.
    return static_cast<int>((date - DateOptions::Epoch) / DateOptions::Minute);
}

DateTime FromMinutes(int minutes) { return DateOptions::Epoch + DateOptions::Minute * minutes; }

}  // namespace

void DailyBonusManager::EarlyInit() {
    _config =
        _localDataManager->GetConfigOverridenByCDN<DailyBonusConfig>(persistence::LocalPathConstants::DAILY_BONUS);
    if (!_config) DebugLogger::LogError("DailyBonus could not be read; the daily bonus is off", LogTags::DailyBonus);
    // A cycle must name each of its days once, or a day would open that pays nothing.
    if (_config) {
        const int length = static_cast<int>(_config->DailyBonuses.size());
        for (int day = 1; day <= length; ++day) {
            // There are as many entries as days to find, so once each day from 1 to the length is
            // found exactly once, no entry can be left over with a day outside that range.
            if (std::ranges::count(_config->DailyBonuses, day, &DailyBonus::Day) == 1) continue;
            DebugLogger::LogError(fmt::format("DailyBonus names day {} not once; the daily bonus is off", day),
                                  LogTags::DailyBonus);
            _config.reset();
            break;
        }
    }
    OnEarlyInitEvent.Invoke(*this);
}

bool DailyBonusManager::IsActive() const {
    // The configuration is tested first because the other conditions read through it. While this
    // is false, ValidateStreak leaves the streak as it is.
    return _config && _config->IsActive() && _playerManager->VisibleLevel() >= _config->LevelToStart;
}

int DailyBonusManager::CycleLength() const { return _config ? static_cast<int>(_config->DailyBonuses.size()) : 0; }

std::optional<DailyBonus> DailyBonusManager::LookUpDay(int streakDay) const {
    const int length = CycleLength();
    // Has to come before the remainder below, which would otherwise divide by zero for an empty
    // list of bonuses.
    if (!_config || length == 0) return std::nullopt;
    const int remainder = streakDay % length;
    // Days past the first cycle wrap around to 1, not to 0. With a cycle of 7, day 7 stays 7, day
    // 8 gives 1, day 14 has remainder 0 and gives 7, and day 16 gives 2.
    const int cycleDay = streakDay <= length ? streakDay : remainder == 0 ? length : remainder;
    const auto found = std::ranges::find(_config->DailyBonuses, cycleDay, &DailyBonus::Day);
    if (found == _config->DailyBonuses.end()) return std::nullopt;
    return *found;
}

void DailyBonusManager::ValidateStreak() {
    // Neither the count nor the dates move here, so the next check still measures the gap from the
    // same last date.
    if (!_networkManager->IsInternetAvailable() || !IsActive()) return;
    Log("DailyBonus : Init");
    // A start date can be unset in two ways: the default date that Reset leaves, and the epoch,
    // which is what a 0 in the server dictionary turns into.
    if (DateOptions::ConvertToTimestamp(_startDate) == 0 || _startDate == DateTime()) return StartStreak();
    const DateTime now = TimeHelper::UtcNow();
    // Whole dates, so that neither New Year nor a year away counts as the same day.
    if (_lastDate.Date() == now.Date()) return;
    // Counts whole days of 24 hours, after the same calendar date has been ruled out. From Monday
    // 23:00 to Tuesday 01:00 is 0 and opens the next day; a gap of 48 hours or more gives at least
    // 2 and starts again at day 1.
    const int64_t elapsedDays = (now - _lastDate) / DateOptions::Day;
    if (elapsedDays < 2) return OpenNextDay();
    StartStreak();
}

void DailyBonusManager::StartStreak() {
    Log("DailyBonus : start");
    _dayInARow = 1;
    _pendingRewardsId = {1};  // What the broken streak left unclaimed is gone.
    _startDate = _lastDate = TimeHelper::UtcNow();
    OnChange.Invoke();
}

void DailyBonusManager::OpenNextDay() {
    Log(fmt::format("DailyBonus : opened next day {}", _dayInARow));
    ++_dayInARow;
    _pendingRewardsId.push_back(_dayInARow);
    _lastDate = TimeHelper::UtcNow();
    OnChange.Invoke();
}

std::vector<DailyBonusEntity> DailyBonusManager::GetDailyBonusEntities() const {
    const int length = CycleLength();
    // The list reaches at least one day past the current one, so there is a closed day to show as
    // the next. With a cycle of 7, day 3 lists 7 days, day 7 lists 8 and day 9 lists 10.
    const int lastDay = _dayInARow < length ? length : _dayInARow + 1;
    std::vector<DailyBonusEntity> entities;
    for (int day = 1; day <= lastDay; ++day) {
        const bool isPending = std::ranges::count(_pendingRewardsId, day) > 0;
        const DailyBonusState state = day > _dayInARow ? DailyBonusState::Closed
                                      : isPending      ? DailyBonusState::Available
                                                       : DailyBonusState::Collected;
        entities.push_back(
            {.ID = day, .State = state, .DailyBonus = LookUpDay(day), .IsAdditionalAvailable = day > length});
    }
    return entities;
}

void DailyBonusManager::ReceiveRewards() {
    Log("DailyBonus : rewards received");
    if (_pendingRewardsId.empty()) return;
    // Must be raised before the list is cleared: the window's listener reads the pending days from
    // this manager to learn which rows to animate.
    OnUpdate.Invoke();
    const int length = CycleLength();
    for (const int day : _pendingRewardsId) {
        const std::optional<DailyBonus> bonus = LookUpDay(day);
        if (!bonus) {
            DebugLogger::LogError(fmt::format("DailyBonus has no entry for day {}", day), LogTags::DailyBonus);
            // A day without an entry is skipped, and the days after it are still paid.
            continue;
        }
        std::vector<persistence::RewardItem> rewards = bonus->Reward;
        // From the second cycle on a day pays its bonus item as well: with a cycle of 7, day 8
        // gives the rewards of day 1 plus that day's extra item.
        if (day > length) rewards.push_back(bonus->BonusItem);
        _inventoryManager->Add(rewards, false);
        _analyticManager->RewardCollect(rewards, services::Locations::DailyRewardBonus, "",
                                        economy::AdsPlacementId::None, day);
    }
    _pendingRewardsId.clear();
    OnChange.Invoke();
    // The claim reaches the server together with the coins that it paid, so that neither comes back without the
    // other when the server's progress replaces this device's.
    WriteToServerDictionary();
    SendProgress();
}

void DailyBonusManager::SendProgress() {
    _taskScheduler->ExecuteImmediately(persistence::ProgressAndDictionaryUpload(*_injector));
}

void DailyBonusManager::Reset() {
    // Unset dates make the next ValidateStreak begin at day 1; until then the streak is at day 0
    // with nothing to claim.
    _startDate = _lastDate = DateTime();
    _pendingRewardsId.clear();
    _dayInARow = 0;
    OnChange.Invoke();
}

persistence::SaveRecord DailyBonusManager::GetSaveDTO() {
    DailyBonusSaveDTO save;
    save.StartData = _startDate;
    save.LastData = _lastDate;
    save.PendingRewardsId = _pendingRewardsId;
    save.DayInARow = _dayInARow;
    return save;
}

void DailyBonusManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    // A record of another type is as good as none.
    const auto* record = save.As<DailyBonusSaveDTO>();
    if (!record) return Reset();
    _startDate = record->StartData;
    _lastDate = record->LastData;
    _dayInARow = record->DayInARow;
    _pendingRewardsId = record->PendingRewardsId;
    OnChange.Invoke();
}

persistence::SaveRecord DailyBonusManager::GetServerSaveDTO() {
    WriteToServerDictionary();
    return {};
}

void DailyBonusManager::WriteToServerDictionary() {
    // The dictionary gets only the number of pending days, not which they are, so days outside the
    // streak are left out of the count. AdoptServerStreak rebuilds the list from this number.
    const int pending = static_cast<int>(
        std::ranges::count_if(_pendingRewardsId, [this](int day) { return day >= 1 && day <= _dayInARow; }));
    const std::pair<const char*, int> entries[] = {
        {Keys::DAILY_BONUS_DAY_IN_A_ROW, _dayInARow},
        {Keys::DAILY_BONUS_PENDING_DAYS, pending},
        {Keys::DAILY_BONUS_START_MINUTE, ToMinutes(_startDate)},
        {Keys::DAILY_BONUS_LAST_MINUTE, ToMinutes(_lastDate)},
    };
    // Only what differs, so that an unchanged streak leaves the dictionary as it was.
    for (const auto& [key, value] : entries) {
        // The fallback differs from the value on purpose: a key that is not there yet reads as
        // value - 1 and is therefore written, even when the value is 0.
        if (_serverDictionary->Get(key, value - 1) != value) _serverDictionary->Set(key, value);
    }
}

void DailyBonusManager::AdoptServerStreak() {
    const int day = _serverDictionary->Get(Keys::DAILY_BONUS_DAY_IN_A_ROW, -1);
    if (day < 0) return;  // No game has written a streak there: the one at hand stands.
    if (day == 0) return Reset();
    // The clamp keeps the first pending day at 1 or above: with day 3 and a stored count of 9, the
    // count becomes 3 and days 1 to 3 are pending.
    const int pending = std::clamp(_serverDictionary->Get(Keys::DAILY_BONUS_PENDING_DAYS, 0), 0, day);
    _dayInARow = day;
    _startDate = FromMinutes(_serverDictionary->Get(Keys::DAILY_BONUS_START_MINUTE, 0));
    _lastDate = FromMinutes(_serverDictionary->Get(Keys::DAILY_BONUS_LAST_MINUTE, 0));
    // The days waiting for their claim are always the last ones opened.
    _pendingRewardsId.clear();
    // Day 5 with 2 pending gives days 4 and 5; with 0 pending the loop starts at day 6 and adds
    // nothing.
    for (int pendingDay = day - pending + 1; pendingDay <= day; ++pendingDay) _pendingRewardsId.push_back(pendingDay);
    Log(fmt::format("DailyBonus : restored day {} with {} to claim", day, pending));
    OnChange.Invoke();
}

void DailyBonusManager::ApplyServerSaveDTO(const persistence::SaveRecord&, bool isRestore) {
    if (!isRestore) return;
    // The server's progress came with what it paid: its streak says which of those days were claimed.
    AdoptServerStreak();
    // Comes after the adoption because it judges the dates just taken over, and may open today's
    // day or start the streak again.
    ValidateStreak();
}

std::string DailyBonusManager::ToString() const {
    std::string pending;
    for (const int day : _pendingRewardsId) pending += std::to_string(day);
    return fmt::format("Start: {}\nLast: {}\nPending rewards day:\n{}\nAfter resetting the progress, restart the app",
                       _startDate.ToIso(), _lastDate.ToIso(), pending);
}

}  // namespace hv::rewards
