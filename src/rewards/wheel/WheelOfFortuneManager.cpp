/*
 * Runs a game of two prize wheels: it loads their configurations on first need, works out from
 * inventory items and time stamps which spin the player may make, draws a sector, grants the prize
 * and reports it. The right to spin is held as an inventory item, Spin or PaidSpin, while the
 * counters, the two next-spin times and the paid wheel's index form the saved state. TryMakeSpin
 * drives the main path, and a one-second tick or a resume of the application turns the end of a
 * cooldown into a new Spin. A save has to be applied before Init, which derives the cooldown from
 * the stored time.
 */
#include "rewards/wheel/WheelOfFortuneManager.hpp"

#include <fmt/format.h>

#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/IServerDictionaryManager.hpp"
#include "contracts/game/GameState.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/wire/ProgressGroups.hpp"
#include "contracts/requests/ProgressRequestTasks.hpp"
#include "contracts/requests/ReportRequestTasks.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/shell/IApplication.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/log/Log.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/ITimer.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Random.hpp"

namespace hv::rewards {

using economy::GeneralItemId;
using economy::ProductMovementDTO;

// These short keys name the fields in the stored save, so a changed key no longer matches data
// written under the old one.
void WheelOfFortuneSaveDTO::Describe(Fields<WheelOfFortuneSaveDTO>& f) {
    f("fsc", &WheelOfFortuneSaveDTO::FreeSpinsCount);
    f("psc", &WheelOfFortuneSaveDTO::PaidSpinsCount);
    f("nfst", &WheelOfFortuneSaveDTO::NextFreeSpinTime);
    f("npst", &WheelOfFortuneSaveDTO::NextPaidSpinTime);
    f("psci", &WheelOfFortuneSaveDTO::PaidSpinConfigIndex);
}

int WheelSectorCalculator::GetWinnerIndex(const std::vector<float>& probabilities) {
    // The upper bound is 101 so that a roll of 100 can come up.
    return GetWinnerIndex(probabilities, Random::Range(1, 101));
}

// Chances {50, 30, 20} with a roll of 60 give sums of 50 and then 80, so index 1 wins. A sector
// with chance 0 adds nothing to the sum and is passed over by a roll of 1 or more. Empty input
// gives 0, so the caller has to check that there is a sector 0.
int WheelSectorCalculator::GetWinnerIndex(const std::vector<float>& probabilities, int roll) {
    float sum = 0;
    float maximum = 0;
    int fallback = 0;
    for (int i = 0; i < static_cast<int>(probabilities.size()); ++i) {
        const float chance = probabilities[i];
        // The strict comparison keeps the first of equal chances: {10, 20, 20} with a roll of 90
        // sums to 50 and falls back to index 1.
        if (chance > maximum) {
            maximum = chance;
            fallback = i;
        }
        sum += chance;
        if (sum >= static_cast<float>(roll)) return i;
    }
    return fallback;
}

namespace {

// Translates the place where a purchase began into the source named in analytics. With no place
// recorded the wheel itself is the source, while a place without a case of its own is reported as
// None.
ProductMovementDTO::TriggerSourceId SourceOf(economy::BankTransactionLocations location) {
    using enum economy::BankTransactionLocations;
    using Source = ProductMovementDTO::TriggerSourceId;
    switch (location) {
        case None: return Source::WheelOfFortune;
        case Map: return Source::Map;
        case BuyBooster: return Source::BuyBoostersWindow;
        case NoMoreMoves: return Source::ExtraMovesWindow;
        case NoMoreLives: return Source::LivesRefillWindow;
        case NoMoreLivesHillClimb: return Source::HCLivesRefillWindow;
        case CreateTeam: return Source::CreateTeam;
        case PromoOfferWindow: return Source::PromoOfferWindow;
        case MultiOfferWindow: return Source::MultiOfferWindow;
        default: return Source::None;
    }
}

}  // namespace

int WheelOfFortuneManager::Now() const { return static_cast<int>(TimeHelper::UtcTimestamp()); }

// Looks in the cache first and reads the file on the first request for a kind, which is why the
// two containers are mutable under a const method. Null means that the kind has no usable file,
// and callers have to check for it.
const SpinSettingsConfig* WheelOfFortuneManager::GetSpinConfig(SpinType type) const {
    for (const SpinSettingsConfig& config : _configs) {
        if (config.type == type) return &config;
    }
    if (std::ranges::find(_triedConfigs, type) != _triedConfigs.end()) return nullptr;
    // The kind is noted before the read, so a failed file is neither read nor warned about again
    // at the next State call.
    _triedConfigs.push_back(type);
    const std::string path =
        fmt::format(fmt::runtime(persistence::LocalPathConstants::WHEEL_OF_FORTUNE), EnumName(type));
    std::optional<SpinSettingsConfig> config = _localDataManager->GetConfigOverridenByCDN<SpinSettingsConfig>(path);
    if (!config) {
        Log::Warning(LogTags::DailyBonus, "Deserialization exception! " + path);
        return nullptr;
    }
    // The file says which wheel it holds, but it is read for the kind that its name gives.
    config->type = type;
    // The lookup at the top compares the type field. If it kept a different value from the file,
    // this call would succeed and later ones would find the kind tried but absent, and return
    // null.
    _configs.push_back(std::move(*config));
    return &_configs.back();
}

// Both ends of an interval belong to it and the first match wins: with intervals 1 to 20 and 21 to
// 50, level 20 gives index 0 and level 21 gives index 1.
std::optional<int> WheelOfFortuneManager::FindLevelIntervalIndex(const SpinSettingsConfig& config) const {
    const int level = _playerManager->VisibleLevel();
    for (int i = 0; i < static_cast<int>(config.configsArray.size()); ++i) {
        const LevelAppearanceInterval& interval = config.configsArray[i].levelInterval;
        if (interval.minLevel <= level && level <= interval.maxLevel) return i;
    }
    Log::Warning(LogTags::DailyBonus, fmt::format("LevelIntervalConfig for level {} not found int {} type config!",
                                                  level, EnumName(config.type)));
    return std::nullopt;
}

// The pointer refers into the given config, so it must not outlive that config.
const LevelIntervalConfig* WheelOfFortuneManager::FindLevelIntervalConfig(const SpinSettingsConfig& config) const {
    const std::optional<int> index = FindLevelIntervalIndex(config);
    return index ? &config.configsArray[*index] : nullptr;
}

// Tests the intervals itself instead of calling FindLevelIntervalIndex, so a level without a wheel
// is a quiet false and not a warning at each State call. An interval without rewards does not
// count as a wheel.
bool WheelOfFortuneManager::HasWheels() const {
    const SpinSettingsConfig* free = GetSpinConfig(SpinType::Free);
    const SpinSettingsConfig* paid = GetSpinConfig(SpinType::Paid);
    if (!free || !paid) return false;
    const int level = _playerManager->VisibleLevel();
    const auto covers = [level](const SpinSettingsConfig& config) {
        return std::ranges::any_of(config.configsArray, [level](const LevelIntervalConfig& interval) {
            return interval.levelInterval.minLevel <= level && level <= interval.levelInterval.maxLevel &&
                   !interval.rewardsValues.empty();
        });
    };
    return covers(*free) && covers(*paid);
}

// The order of the tests is the priority: a held PaidSpin hides a free or video spin, and either
// of those hides the offer to buy. HasWheels comes last in the first test, so configurations are
// not read while an earlier condition already rules the wheel out.
WheelOfFortuneState WheelOfFortuneManager::State() const {
    if (_playerManager->SessionNumber < 2 || !_localDataManager->Config().wheeOfFortuneEnabled || !HasWheels())
        return WheelOfFortuneState::NotAvailable;
    if (_inventory->Count(GeneralItemId::PaidSpin) > 0) return WheelOfFortuneState::PaidSpinIsAvailable;
    if (_inventory->Count(GeneralItemId::Spin) > 0 || IsAdsSpinAvailable())
        return WheelOfFortuneState::FreeSpinIsAvailable;
    const int now = Now();
    // The offer to buy stands while the free cooldown runs and no paid spin was made in it. At
    // time 1100 with a next free time of 4600, a next paid time of 900 gives FreeSpinSpent; a paid
    // spin moves that to 4600, which gives SpinsAreSpent.
    if (_nextFreeSpinTime < now) return WheelOfFortuneState::SpinsAreSpent;
    return _nextPaidSpinTime <= now ? WheelOfFortuneState::FreeSpinSpent : WheelOfFortuneState::SpinsAreSpent;
}

// Asks for the item itself, so a video on offer does not count. This and IsPaidSpinAvailable can
// both be true, although State names just one of them.
bool WheelOfFortuneManager::IsFreeSpinAvailable() const {
    return _inventory->Count(GeneralItemId::Spin) > 0 && State() != WheelOfFortuneState::NotAvailable;
}

bool WheelOfFortuneManager::IsPaidSpinAvailable() const {
    return _inventory->Count(GeneralItemId::PaidSpin) > 0 && State() != WheelOfFortuneState::NotAvailable;
}

bool WheelOfFortuneManager::IsAdsSpinAvailable() const {
    return _adsManager->IsPlacementAvailable(economy::AdsPlacementId::WheelOfFortune);
}

// Relies on TryMakeSpin, where a paid spin copies the free time into the paid time and a free spin
// moves the free time alone.
SpinType WheelOfFortuneManager::LastMadeSpin() const {
    return _nextFreeSpinTime == _nextPaidSpinTime ? SpinType::Paid : SpinType::Free;
}

// Returns a copy, which stays as it is when the paid index moves later. The free wheel follows the
// player's present level, but the paid wheel follows the stored index, so a level gained after a
// purchase does not by itself swap the bought wheel.
std::optional<LevelIntervalConfig> WheelOfFortuneManager::GetIntervalConfig(SpinType type) {
    switch (type) {
        case SpinType::Free:
        case SpinType::Ads: {
            const SpinSettingsConfig* config = GetSpinConfig(SpinType::Free);
            const LevelIntervalConfig* interval = config ? FindLevelIntervalConfig(*config) : nullptr;
            if (!interval) return std::nullopt;
            return *interval;
        }
        case SpinType::Paid: {
            const SpinSettingsConfig* config = GetSpinConfig(SpinType::Paid);
            if (!config) return std::nullopt;
            // A stored index from another version of the file is chosen again for the player's level.
            if (_paidSpinConfigIndex < 0 || _paidSpinConfigIndex >= static_cast<int>(config->configsArray.size()))
                UpdateSpinConfigIndex();
            // The index is tested again because UpdateSpinConfigIndex leaves it alone when no
            // interval covers the level.
            if (_paidSpinConfigIndex < 0 || _paidSpinConfigIndex >= static_cast<int>(config->configsArray.size()))
                return std::nullopt;
            return config->configsArray[_paidSpinConfigIndex];
        }
        case SpinType::Default: break;
    }
    throw std::out_of_range("type");
}

// Points the paid wheel at the interval for the player's level. The spin count belongs to one
// interval, so it restarts when the index changes, for example from 1 to 2, and is kept when the
// index stays the same. Without a config or a matching interval nothing changes.
void WheelOfFortuneManager::UpdateSpinConfigIndex() {
    const SpinSettingsConfig* config = GetSpinConfig(SpinType::Paid);
    if (!config) return;
    const std::optional<int> index = FindLevelIntervalIndex(*config);
    if (!index) return;
    if (*index != _paidSpinConfigIndex) _paidSpinsCount = 0;
    _paidSpinConfigIndex = *index;
}

// Picks the last entry whose spinNumber has been reached, so entries must be in ascending order.
// With spin numbers 1, 3 and 10, a count of 5 takes the second entry. A count below them all takes
// the first. The count passed in includes the spin about to be drawn.
std::vector<float> WheelOfFortuneManager::GetAppropriateProbabilities(const LevelIntervalConfig& config,
                                                                      int doneSpinsCount) const {
    if (config.probabilities.empty()) return {};
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < config.probabilities.size(); ++i) {
        if (config.probabilities[i].spinNumber <= doneSpinsCount) chosen = i;
    }
    return config.probabilities[chosen].probabilities;
}

// Returns the index of the winning sector, or -1 when no spin was made. The prize is already in
// the inventory on return, so an animation that follows merely shows the result.
int WheelOfFortuneManager::TryMakeSpin(SpinType type) {
    switch (type) {
        case SpinType::Ads:
        case SpinType::Free: {
            // A video spin uses up a held Spin if there is one but goes ahead without it; a free
            // spin needs the item.
            const bool paid = _inventory->TrySpendItem(GeneralItemId::Spin, 1);
            if (!paid && type == SpinType::Free) return -1;
            const std::optional<LevelIntervalConfig> interval = GetIntervalConfig(SpinType::Free);
            if (!interval || interval->rewardsValues.empty()) return -1;
            // This raises the free counter, so it has to run before the chances are chosen by that
            // counter.
            OnFreeSpin();
            int index = WheelSectorCalculator::GetWinnerIndex(GetAppropriateProbabilities(*interval, _freeSpinsCount));
            // A chance list longer than the reward list could give an index past the end. The
            // check for empty rewards keeps the upper bound at 0 or more, which std::clamp
            // requires.
            index = std::clamp(index, 0, static_cast<int>(interval->rewardsValues.size()) - 1);
            CollectReward(*interval, index, true);
            return index;
        }
        case SpinType::Paid: {
            // The wheel is looked up before the item is spent, so a wheel that is absent or empty
            // does not cost a bought spin.
            const std::optional<LevelIntervalConfig> interval = GetIntervalConfig(SpinType::Paid);
            if (!interval || interval->rewardsValues.empty()) return -1;
            if (!_inventory->TrySpendItem(GeneralItemId::PaidSpin, 1)) return -1;
            // Equal times close the paid offer until the free cooldown ends, and they are what
            // LastMadeSpin reads as a paid spin.
            _nextPaidSpinTime = _nextFreeSpinTime;
            ++_paidSpinsCount;
            SendProgress();
            OnChange.Invoke();
            int index = WheelSectorCalculator::GetWinnerIndex(GetAppropriateProbabilities(*interval, _paidSpinsCount));
            index = std::clamp(index, 0, static_cast<int>(interval->rewardsValues.size()) - 1);
            CollectReward(*interval, index, false);
            // Runs after CollectReward because that reports the product through Pack, which reads
            // the stored index. Moved earlier, it could name the product of another interval.
            UpdateSpinConfigIndex();
            return index;
        }
        case SpinType::Default: break;
    }
    throw std::invalid_argument(fmt::format("{} spin type is not supported!", EnumName(type)));
}

// Starts the new cooldown in two forms: an absolute time that survives a restart, and the
// remaining seconds that CountDown lowers.
void WheelOfFortuneManager::OnFreeSpin() {
    ++_freeSpinsCount;
    const SpinSettingsConfig* config = GetSpinConfig(SpinType::Free);
    const int cooldown = config ? config->spinCooldown : 0;
    _nextFreeSpinTime = Now() + cooldown;
    SetFreeSpinCooldown(std::chrono::seconds(cooldown));
    SendProgress();
    OnChange.Invoke();
}

// The caller guarantees that sectorIndex lies within rewardsValues, as it is not checked here.
// Video spins count as free.
void WheelOfFortuneManager::CollectReward(const LevelIntervalConfig& interval, int sectorIndex, bool isFree) {
    const persistence::RewardItem reward{interval.rewardsType, interval.rewardsValues[sectorIndex]};
    ProductMovementDTO movement;
    movement.amount = reward.Quantity;
    movement.productType = reward.Id;
    if (isFree) {
        movement.action = ProductMovementDTO::Action::Rewarded;
        movement.triggerSourceId = ProductMovementDTO::TriggerSourceId::WheelOfFortune;
        // The upper level of the interval identifies the free wheel in the report, for example
        // "20" for levels 1 to 20.
        movement.triggerId = std::to_string(interval.levelInterval.maxLevel);
    } else {
        movement.action = ProductMovementDTO::Action::Transaction;
        movement.triggerSourceId = SourceOf(TransactionLocationCached);
        const std::optional<economy::BankProductItem> pack = Pack();
        movement.triggerId = pack ? pack->GPlayId : "";
        // The place is used for one report and then cleared, so a later paid spin is not credited
        // to an old purchase.
        TransactionLocationCached = economy::BankTransactionLocations::None;
    }
    _analyticManager->ProductMovement(movement);
    // States are compared by address, so this asks whether the current state is the Game object
    // itself. A null state counts as not being in play.
    const game::GameState* state = _gameStateManager->Current();
    // Without the fly-out window the HUD takes the prize at once.
    if ((state && state == &game::GameState::Game) || !_windowsManager->IsAvailable(ui::WindowId::ACHIEVE_REWARD)) {
        _inventory->Add(reward.Id, reward.Quantity, true);
    } else {
        _inventory->Add(reward.Id, reward.Quantity, false);
        _windowsManager->Open(ui::WindowId::ACHIEVE_REWARD);
    }
    _analyticManager->RewardCollect({reward}, services::Locations::WheelOfFortune, "", economy::AdsPlacementId::None,
                                    0);
}

// Has to follow the change of counters, so that the tasks are started with the new values in
// place.
void WheelOfFortuneManager::SendProgress() {
    _taskScheduler->ExecuteImmediately(std::make_shared<persistence::ProgressSendAllRequestTask>(*_injector));
    _taskScheduler->ExecuteImmediately(std::make_shared<persistence::ReportServerDictionaryRequestTask>(*_injector));
}

// Finds the product that sells the current paid wheel. Unlike GetIntervalConfig it does not choose
// a stale index again; an index out of range gives no product.
std::optional<economy::BankProductItem> WheelOfFortuneManager::Pack() const {
    if (State() == WheelOfFortuneState::NotAvailable) return std::nullopt;
    const SpinSettingsConfig* config = GetSpinConfig(SpinType::Paid);
    if (!config || _paidSpinConfigIndex < 0 || _paidSpinConfigIndex >= static_cast<int>(config->configsArray.size())) {
        DebugLogger::Log("WOF Level Interval config is missing", LogTags::Events, LogColor::Black);
        return std::nullopt;
    }
    return _bankManager->GetProduct(config->configsArray[_paidSpinConfigIndex].id);
}

// The second id is ignored. The call can have a side effect: GetIntervalConfig may choose the paid
// index again and so clear the paid spin count.
bool WheelOfFortuneManager::IsProductAvailable(const std::string& googlePlayId, const std::string&) {
    const std::optional<LevelIntervalConfig> paid = GetIntervalConfig(SpinType::Paid);
    const game::GameState* state = _gameStateManager->Current();
    return paid && googlePlayId == paid->id && !(state && state == &game::GameState::Game) &&
           State() != WheelOfFortuneState::NotAvailable;
}

// Sets the remaining seconds and starts or stops the tick. Below one second there is nothing to
// count, and granting the Spin is left to the caller, as in RecalculateCooldown.
void WheelOfFortuneManager::SetFreeSpinCooldown(TimeSpan cooldown) {
    _freeSpinCooldown = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(cooldown).count());
    if (cooldown < std::chrono::seconds(1)) {
        _timer->ONE_SECOND_TICK.Remove(this, &WheelOfFortuneManager::CountDown);
        return;
    }
    _timer->ONE_SECOND_TICK.Add(this, &WheelOfFortuneManager::CountDown);
    _application->RESUME.Add(this, &WheelOfFortuneManager::RecalculateCooldown);
}

// Runs once per second. At a remaining value of 1 it reaches 0, stops listening and grants one
// Spin. OnTimerChange also fires on that last tick, after OnChange.
void WheelOfFortuneManager::CountDown() {
    --_freeSpinCooldown;
    if (_freeSpinCooldown <= 0) {
        _application->RESUME.Remove(this, &WheelOfFortuneManager::RecalculateCooldown);
        _timer->ONE_SECOND_TICK.Remove(this, &WheelOfFortuneManager::CountDown);
        _inventory->Add(GeneralItemId::Spin, 1, false);
        OnChange.Invoke();
    }
    OnTimerChange.Invoke();
}

// Derives the cooldown afresh from the stored time, so seconds that passed without ticks are
// counted. With a next free time of 5000, a clock at 4400 leaves 600 seconds; at 5200 the result
// is -200 and the spin is due.
void WheelOfFortuneManager::RecalculateCooldown() {
    SetFreeSpinCooldown(std::chrono::seconds(_nextFreeSpinTime - Now()));
    if (_freeSpinCooldown > 0) {
        // A Spin must not be held while its cooldown runs, so one is taken back. Having none to
        // take is the normal case, and the result is ignored.
        _inventory->TrySpendItem(GeneralItemId::Spin, 1);
    } else if (_inventory->Count(GeneralItemId::Spin) < 1) {
        _inventory->Add(GeneralItemId::Spin, 1, false);
        OnChange.Invoke();
    }
}

// On a level-up, reaching the first level of an interval means a new wheel, so its count starts at
// 0. For an interval of 21 to 50 this happens at level 21 and not at 22.
void WheelOfFortuneManager::RecalculateDoneSpinsCount() {
    const int level = _playerManager->VisibleLevel();
    if (const std::optional<LevelIntervalConfig> free = GetIntervalConfig(SpinType::Free);
        free && free->levelInterval.minLevel == level)
        _freeSpinsCount = 0;
    // A bought spin keeps the wheel it was bought for; TryMakeSpin updates the index once that
    // spin is used.
    if (IsPaidSpinAvailable()) return;
    const SpinSettingsConfig* paid = GetSpinConfig(SpinType::Paid);
    const LevelIntervalConfig* interval = paid ? FindLevelIntervalConfig(*paid) : nullptr;
    if (interval && interval->levelInterval.minLevel == level) UpdateSpinConfigIndex();
}

void WheelOfFortuneManager::Init() {
    RecalculateCooldown();
    _playerManager->OnLevelUpEvent.Add(this, &WheelOfFortuneManager::RecalculateDoneSpinsCount);
    // This handler finds the interval that contains the level, so it also works when a jump lands
    // in the middle of one.
    _playerManager->OnCheatLevelUpEvent.Add(this, &WheelOfFortuneManager::UpdateSpinConfigIndex);
}

// The clock is read once so that both times are equal. No Spin is granted here; a later
// RecalculateCooldown does that.
void WheelOfFortuneManager::Reset() {
    _freeSpinsCount = 0;
    _paidSpinsCount = 0;
    _nextFreeSpinTime = Now();
    _nextPaidSpinTime = _nextFreeSpinTime;
    _freeSpinCooldown = 0;
}

persistence::SaveRecord WheelOfFortuneManager::GetSaveDTO() {
    return WheelOfFortuneSaveDTO{.FreeSpinsCount = _freeSpinsCount,
                                 .PaidSpinsCount = _paidSpinsCount,
                                 .NextFreeSpinTime = _nextFreeSpinTime,
                                 .NextPaidSpinTime = _nextPaidSpinTime,
                                 .PaidSpinConfigIndex = _paidSpinConfigIndex};
}

void WheelOfFortuneManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<WheelOfFortuneSaveDTO>();
    if (!record) return Reset();
    _freeSpinsCount = record->FreeSpinsCount;
    _paidSpinsCount = record->PaidSpinsCount;
    _nextFreeSpinTime = record->NextFreeSpinTime;
    _nextPaidSpinTime = record->NextPaidSpinTime;
    _paidSpinConfigIndex = record->PaidSpinConfigIndex;
    // Sets the number without starting the tick, and it can be negative for a time already past.
    // Init puts both right through RecalculateCooldown.
    _freeSpinCooldown = _nextFreeSpinTime - Now();
}

persistence::SaveRecord WheelOfFortuneManager::GetServerSaveDTO() {
    return persistence::DailyBonusDTO{.FreeSpinsCount = _freeSpinsCount,
                                      .PaidSpinsCount = _paidSpinsCount,
                                      .PaidSpinConfigIndex = _paidSpinConfigIndex,
                                      .NextFreeSpinTime = _nextFreeSpinTime,
                                      .NextPaidSpinTime = _nextPaidSpinTime};
}

// Takes the server's values over the local ones. Without a record of the expected kind it reads
// the dictionary key by key, with the present value as the default, so an absent key leaves its
// field unchanged.
void WheelOfFortuneManager::ApplyServerSaveDTO(const persistence::SaveRecord& save, bool) {
    if (const auto* record = save.As<persistence::DailyBonusDTO>()) {
        _freeSpinsCount = record->FreeSpinsCount;
        _paidSpinsCount = record->PaidSpinsCount;
        _paidSpinConfigIndex = record->PaidSpinConfigIndex;
        _nextFreeSpinTime = record->NextFreeSpinTime;
        _nextPaidSpinTime = record->NextPaidSpinTime;
    } else {
        _freeSpinsCount = _serverDictionary->Get(FreeSpinsCountKey, _freeSpinsCount);
        _paidSpinsCount = _serverDictionary->Get(PaidSpinsCountKey, _paidSpinsCount);
        _nextFreeSpinTime = _serverDictionary->Get(NextFreeSpinTimeKey, _nextFreeSpinTime);
        _nextPaidSpinTime = _serverDictionary->Get(NextPaidSpinTimeKey, _nextPaidSpinTime);
        _paidSpinConfigIndex = _serverDictionary->Get(PaidSpinConfigIndexKey, _paidSpinConfigIndex);
    }
    // The next free time may have moved, so the tick and the held Spin have to be brought into
    // line with it.
    RecalculateCooldown();
}

std::string WheelOfFortuneManager::ToString() const {
    const TimeSpan cooldown = _freeSpinCooldown > 0 ? FreeSpinCooldown() : TimeSpan::zero();
    return fmt::format(
        "Free/paid spins count: {}:{}\nMade free/paid spins count: {}:{}\nPaid spin config index: {}\n"
        "Next free spin TimeStamp: {}\nNext paid spin TimeStamp: {}\nFree spin cooldown: {}\n",
        _inventory->Count(GeneralItemId::Spin), _inventory->Count(GeneralItemId::PaidSpin), _freeSpinsCount,
        _paidSpinsCount, _paidSpinConfigIndex, _nextFreeSpinTime, _nextPaidSpinTime,
        TimeFormatter::ToTimeString(cooldown));
}

}  // namespace hv::rewards
