/*
 * Builds the parameter record of one event through chained Add calls, each of which reads its
 * source and ends in an AddParam overload. Those overloads keep maps by name beside the record,
 * and the maps settle repeats: a later text replaces the earlier one, while for numbers the first
 * value stays. The order of calls therefore matters where two methods share a numeric key, as with
 * "level", "crown_level", "sequenceNumber" and "TimeLeft". Two methods also write to the shared
 * level counters, so their effect outlasts the event. EventParams finally hands out the record by
 * reference.
 */
#include "services/backoffice/BackOfficeParamsWrapper.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "contracts/economy/BoosterModel.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IKestruneMultiOfferManager.hpp"
#include "contracts/events/ICrownRushManager.hpp"
#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IDynamicDifficultyAdjustmentsManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/ICDNManager.hpp"
#include "contracts/rewards/IWheelOfFortuneManager.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/IZirur2AnalyticsManager.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "framework/time/TimeHelper.hpp"

namespace hv::services {
namespace {

using economy::GeneralItemId;

constexpr const char* BundlePrefix = "com.corvella.halvane.";

// The first entry with the id decides: for coins listed as 50 and then 20 the result is 50. An
// item that is absent, or an empty reward, gives 0.
int QuantityOf(const std::vector<persistence::RewardItem>& reward, GeneralItemId id) {
    const auto found = std::ranges::find_if(reward, [id](const auto& item) { return item.Id == id; });
    return found == reward.end() ? 0 : found->Quantity;
}

// Keeps 0 for the case that no event runs. The cast drops the fraction, so 5.9 hours become 5, and
// 0.4 would become 0 but is raised to 1.
int RemainingHours(const events::IHillClimbManager& hillClimb) {
    if (!hillClimb.IsEventActive()) return 0;
    return std::max(1, static_cast<int>(hillClimb.GetRemainingHours()));
}

}  // namespace

void AnalyticsParamsExtensions::PutIntDict(backoffice::CustomParams& customParams,
                                           const std::map<std::string, int>& values) {
    for (const auto& [name, value] : values) customParams.PutInt(name, value);
}

void AnalyticsParamsExtensions::PutStringDict(backoffice::CustomParams& customParams,
                                              const std::map<std::string, std::string>& values) {
    for (const auto& [name, value] : values) customParams.PutString(name, value);
}

std::string AnalyticsParamsExtensions::ConvertToString(const backoffice::CustomParams& customParams) {
    std::string text = "\n";
    // A text may be stored without a value; it then prints as "name=;" and does not break the
    // output.
    for (const auto& [name, value] : customParams.MapString()) text += fmt::format("{}={};", name, value.value_or(""));
    for (const auto& [name, value] : customParams.MapDouble()) text += fmt::format("{}={};", name, value);
    for (const auto& [name, value] : customParams.MapLong()) text += fmt::format("{}={};", name, value);
    return text;
}

// AddParam has normally written to the record already, and the size check keeps the maps from
// being put in a second time. The returned reference points into this wrapper, so the wrapper must
// outlive its use.
const backoffice::CustomParams& BackOfficeParamsWrapper::EventParams() {
    if (_customEventParams.Size() == 0) {
        AnalyticsParamsExtensions::PutIntDict(_customEventParams, _intParams);
        AnalyticsParamsExtensions::PutStringDict(_customEventParams, _stringParams);
    }
    return _customEventParams;
}

// Assigns instead of inserting, so the last text under a name wins, contrary to the two numeric
// overloads.
BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddParam(const std::string& paramName,
                                                           const std::string& paramValue) {
    _stringParams[paramName] = paramValue;
    _customEventParams.PutString(paramName, paramValue);
    return *this;
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddParam(const std::string& paramName, double paramValue) {
    // emplace reports whether the name was new, and the record is touched only then. Adding 0.5
    // and later 0.7 under one name leaves 0.5.
    if (_doubleParams.emplace(paramName, paramValue).second) _customEventParams.PutDouble(paramName, paramValue);
    return *this;
}

// Flags arrive here too, as 1 or 0. A 64-bit value has to be cast by the caller, because it
// converts equally well to int, double and bool and the call would be ambiguous.
BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddParam(const std::string& paramName, int paramValue) {
    if (_intParams.emplace(paramName, paramValue).second) _customEventParams.PutInt(paramName, paramValue);
    return *this;
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddPayingPlayer(const IBankAnalyticsManager& bank) {
    // The comparison yields a bool, so a sequence number of 0 is sent as 0 and one of 3 as 1.
    return AddParam("Payer", bank.PurchaseSequenceNumber() > 0);
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddCDNRevision(const persistence::ICDNManager& cdn) {
    return AddParam("cdnRevision", cdn.CDNRevision);
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddGoldBalance(const economy::IInventoryManager& inventory) {
    return AddParam("GoldBalance", inventory.Coins());
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddVisibleLevel(const IPlayerManager& player) {
    return AddParam("user_level", player.VisibleLevel());
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddLastPlayedLevel(const level::ILastLevelResultManager& last) {
    return AddParam("level", last.LevelFromOne());
}

// The key is added even for a booster missing from the dictionary, with a count of 0, and its name
// is whatever EnumName gives for the id.
BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddUsedBoosterFromDict(GeneralItemId boosterId,
                                                                         const OrderedMap<GeneralItemId, int>& dict) {
    const int* count = dict.Find(boosterId);
    return AddParam(std::string(EnumName(boosterId)), count ? *count : 0);
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddInfinityBoosters(
    const OrderedMap<GeneralItemId, economy::BoosterModel>& boosters, const map::ILivesManager* lives) {
    // With a null lives manager the "InfinityLives" key is left out altogether, which differs from
    // sending 0.
    if (lives) {
        // The difference means something only while unlimited lives run; otherwise the next
        // statement discards it and sends 0.
        const auto left = lives->UnlimitedLivesEndTime() - TimeHelper::UtcNow();
        AddParam("InfinityLives", lives->IsUnlimitedLives() ? static_cast<int>(left / DateOptions::Second) : 0);
    }
    const auto seconds = [&](GeneralItemId id) {
        const auto* booster = boosters.Find(id);
        // A booster that is missing and one that is not unlimited both count as 0 seconds.
        return booster && booster->IsUnlimited() ? booster->UnlimitedTimeSec() : 0;
    };
    AddParam("InfinityBombBooster", seconds(GeneralItemId::BombBooster));
    AddParam("InfinityColorBombBooster", seconds(GeneralItemId::ColorBombBooster));
    return AddParam("InfinityLineBooster", seconds(GeneralItemId::LineBooster));
}

// Uses the same key names as AddInfinityBoosters but sends flags, not seconds. Call one of the two
// for an event, since the first number stored under a key stays.
BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddInfinityBoostersRR(
    const OrderedMap<GeneralItemId, economy::BoosterModel>& boosters, const map::ILivesManager* lives) {
    if (lives) AddParam("InfinityLives", lives->IsUnlimitedLives());
    const auto running = [&](GeneralItemId id) {
        const auto* booster = boosters.Find(id);
        return booster != nullptr && booster->IsUnlimited();
    };
    AddParam("InfinityBombBooster", running(GeneralItemId::BombBooster));
    AddParam("InfinityColorBombBooster", running(GeneralItemId::ColorBombBooster));
    return AddParam("InfinityLineBooster", running(GeneralItemId::LineBooster));
}

// Coins go under the fixed key "gold" here, whereas AddItemFromReward takes its key from EnumName.
BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddGoldFromReward(
    const std::vector<persistence::RewardItem>& reward) {
    return AddParam("gold", QuantityOf(reward, GeneralItemId::Coin));
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddItemFromReward(const std::vector<persistence::RewardItem>& reward,
                                                                    GeneralItemId itemId) {
    return AddParam(std::string(EnumName(itemId)), QuantityOf(reward, itemId));
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddPurchaseSequenceNumber(const IBankAnalyticsManager& bank) {
    return AddParam("sequenceNumber", bank.PurchaseSequenceNumber());
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddWindow(const std::string& name) {
    return AddParam("Window", name);
}

// Level 0 stands for an inactive event, so the key is present either way. AddPreviousCrownLevel
// uses the same key, and whichever runs first on a wrapper sets it.
BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddCrownLevel(const events::ICrownRushManager& crownRush) {
    return AddParam("crown_level", crownRush.IsActive() ? crownRush.CurrentLevel() : 0);
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddPreviousCrownLevel(const events::ICrownRushManager& crownRush,
                                                                        const events::IHillClimbManager& hillClimb) {
    // During a hill climb game the previous crown level is reported as 0, even while the crown
    // event is active.
    const bool counts = crownRush.IsActive() && !hillClimb.IsHillClimbGame();
    return AddParam("crown_level", counts ? crownRush.PreviousLevel() : 0);
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddCrownAvailability(const events::ICrownRushManager& crownRush) {
    return AddParam("crown_available", crownRush.IsActive());
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddMap(const events::IHillClimbManager& hillClimb) {
    // Both literals decay to const char*, which has an overload of its own. Without it they would
    // convert to bool in preference to std::string, and the map would be sent as 1.
    return AddParam("Map", hillClimb.IsHillClimbGame() ? "HillClimb" : "Main");
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddLocation(Locations location,
                                                              const IZirur2AnalyticsManager& counters) {
    switch (location) {
        case Locations::PromoPack: return AddParam("locationName", "Map");
        case Locations::NoMoreMoves:
            // Counts from one: with UsedStep5 at 0 the name is "NoMoreMoves_1", and after two uses
            // it is "NoMoreMoves_3".
            return AddParam("locationName", "NoMoreMoves_" + std::to_string(counters.Counters.UsedStep5 + 1));
        default: return AddParam("locationName", std::string(EnumName(location)));
    }
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddLocationEpisodeName(const map::IMapProgressManager& mapManager,
                                                                         int levelIndex) {
    for (const auto& episode : mapManager.Episodes()) {
        for (const auto& point : episode.Points) {
            // Returns from both loops at the first match, so if two episodes held the same level
            // index, the earlier one would name the location.
            if (point.LevelIndex == levelIndex) return AddParam("locationName", episode.Id);
        }
    }
    return AddParam("locationName", "Episode not found");
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddWindowName(const std::string& location,
                                                                const economy::IKestruneMultiOfferManager& multiOffer) {
    // Only this window gets a suffix, so pack 7 is sent as "MULTI_OFFER_7".
    if (location == "MULTI_OFFER") return AddParam("name", location + "_" + std::to_string(multiOffer.PackId()));
    return AddParam("name", location);
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddWheelType(const rewards::IWheelOfFortuneManager& wheel,
                                                               Locations location) {
    // Sends the numeric value of the enumerator, so renumbering SpinType would change the meaning
    // of the reported data.
    return AddParam("DailyWheelType",
                    location == Locations::WheelOfFortune ? static_cast<int>(wheel.LastMadeSpin()) : 0);
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddWheelFreeAttempt(const rewards::IWheelOfFortuneManager& wheel,
                                                                      Locations location) {
    // At most one of the free and paid counts is non-zero. After a free spin with a count of 3,
    // this key is 3 and "DailyWheelPaidAttempt" is 0.
    const bool free = location == Locations::WheelOfFortune && wheel.LastMadeSpin() == rewards::SpinType::Free;
    return AddParam("DailyWheelFreeAttempt", free ? wheel.FreeSpinsCount() : 0);
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddWheelPaidAttempt(const rewards::IWheelOfFortuneManager& wheel,
                                                                      Locations location) {
    const bool paid = location == Locations::WheelOfFortune && wheel.LastMadeSpin() == rewards::SpinType::Paid;
    return AddParam("DailyWheelPaidAttempt", paid ? wheel.PaidSpinsCount() : 0);
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddHillClimbId(const events::IHillClimbManager& hillClimb) {
    return AddParam("HVEvent_ID", hillClimb.IsEventActive() ? hillClimb.EventId() : "None");
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddHillClimbData(const events::IHillClimbManager& hillClimb) {
    AddHillClimbId(hillClimb);
    return AddParam("TimeLeft", RemainingHours(hillClimb));
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddHillClimbEventTryData(const events::IHillClimbManager& hillClimb) {
    // The running try is one more than the attempts counted so far, so the first is sent as 1.
    return AddParam("Try", hillClimb.AttemptsCount() + 1);
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddHillClimbEventTimeLeft(
    const events::IHillClimbManager& hillClimb) {
    // Shares "TimeLeft" with AddHillClimbData but has no lower limit of 1: in the last 0.4 hours
    // this sends 0 where the other sends 1.
    return AddParam("TimeLeft", hillClimb.IsEventActive() ? static_cast<int>(hillClimb.GetRemainingHours()) : 0);
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddHillClimbLevel(const events::IHillClimbManager& hillClimb) {
    return AddParam("level", hillClimb.Level() + 1);
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddCloseness(const IZirur2AnalyticsManager& counters) {
    return AddParam("closenessRate", counters.Counters.Closeness);
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddDetailedCloseness(IZirur2AnalyticsManager& counters,
                                                                       LevelEndResult result) {
    auto& c = counters.Counters;
    // Only a completed level has its -1 counters filled. For any other result the -1 goes out as
    // it is.
    if (result == LevelEndResult::Complete) {
        int remainder = 0;
        // Adds up what each goal still lacks. With goals at 18 of 20 and 10 of 10 the remainder is
        // 2, and each counter still at -1 becomes 2.
        for (const auto& goal : engine::Zirur2Events::Instance().LevelGoal())
            remainder += goal->TargetGoal - goal->CountGoal;
        // The pointers lead to the shared counters themselves, so the replaced values remain there
        // after the event and a second call finds no -1 to fill.
        for (int* tiles : {&c.SumTiles25, &c.SumTiles50, &c.SumTiles75, &c.SumTiles100})
            if (*tiles == -1) *tiles = remainder;
    }
    // The cast selects the overload for reals, so these four are stored as doubles although the
    // counters are ints.
    AddParam("SumTiles25", static_cast<double>(c.SumTiles25));
    AddParam("SumTiles50", static_cast<double>(c.SumTiles50));
    AddParam("SumTiles75", static_cast<double>(c.SumTiles75));
    return AddParam("SumTiles100", static_cast<double>(c.SumTiles100));
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddPurchaseBundle(const std::string& bundle) {
    // The prefix is added only when the text does not contain it yet, so passing on an already
    // complete name does not double it.
    return AddParam("bundle", bundle.find(BundlePrefix) == std::string::npos ? BundlePrefix + bundle : bundle);
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddOutOfMovesSequenceNumber(const IZirur2AnalyticsManager& counters) {
    return AddParam("sequenceNumber", counters.Counters.NoMoreLivesShowForLevelSequence + 1);
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddDynamicDifficultyAnalyticsData(
    const map::IDynamicDifficultyAdjustmentsManager* dda, const level::IZirur2Bridge& bridge, bool isCallFromZirur2) {
    // 0 is reserved for calls from outside the level. Inside it the index is raised by one, so
    // index 0 is sent as 1 and index 2 as 3.
    if (!isCallFromZirur2) return AddParam("ColorConfig", 0);
    return AddParam("ColorConfig", (dda ? dda->GetConfigIndex(bridge.Zirur2SelectedIndex()) : 0) + 1);
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddLevelVer(IZirur2AnalyticsManager& counters) {
    // A reference into the shared counters: a date filled in below stays there, and later events
    // report the same one.
    auto& record = counters.Counters.FileChangeData;
    // Level files may carry a version without a date; such a record is dated today, as a missing one is.
    if (!record)
        record = engine::FileChangeData{.Version = 1, .Date = TimeHelper::Now()};
    else if (record->Date == DateTime{})
        record->Date = TimeHelper::Now();
    AddParam("LevelVer", record->Version);
    // Uses the day part of the date, so the time of day at which a missing date was filled in does
    // not show in the value.
    return AddParam("LevelVerDate", DateOptions::ConvertToIntTimestamp(record->Date.Date()));
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddConditionConfigNumber(level::ILastLevelResultManager& last) {
    return AddParam("ColorCondition", last.Result().ColorConditionNumber);
}

BackOfficeParamsWrapper& BackOfficeParamsWrapper::AddDailyTask(const events::IDailyTaskManager& dailyTask) {
    // -1 marks the feature as switched off, and the task id is not read in that case.
    return AddParam("DailyTaskID", dailyTask.IsEnableByConfig() ? dailyTask.DailyTaskId() : -1);
}

int BackOfficeParamsWrapper::GetMovesUsed(const IZirur2AnalyticsManager& counters) {
    const auto& c = counters.Counters;
    // Guards the division below, and also the clamp, whose upper bound must not be less than its
    // lower one.
    if (c.StartMoves <= 0) return 0;
    // Moves left beyond the starting number count as the starting number, so the share cannot turn
    // negative.
    const int left = std::clamp(c.MovesLeft, 0, c.StartMoves);
    // Each use of UsedStep5 counts as five more moves, while the divisor remains the starting
    // number. With 20 moves at the start, one use and 2 left, (20 + 5 - 2) / 20 gives 115 per
    // cent.
    const float share = static_cast<float>(c.StartMoves + 5 * c.UsedStep5 - left) / static_cast<float>(c.StartMoves);
    // Rounds to the nearest whole number, and in the default rounding mode a half goes to the even
    // one: 1 move used of 8 is 12.5 and gives 12.
    return static_cast<int>(std::nearbyint(share * 100.0f));
}

}  // namespace hv::services
