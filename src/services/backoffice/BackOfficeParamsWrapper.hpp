#pragma once

#include <map>
#include <string>
#include <vector>

#include "contracts/backoffice/BackOfficeSdk.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "contracts/services/Locations.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv::economy {
class BoosterModel;
class IInventoryManager;
class IKestruneMultiOfferManager;
}  // namespace hv::economy
namespace hv::events {
class ICrownRushManager;
class IDailyTaskManager;
class IHillClimbManager;
}  // namespace hv::events
namespace hv::rewards {
class IWheelOfFortuneManager;
}
namespace hv::level {
class ILastLevelResultManager;
class IZirur2Bridge;
}  // namespace hv::level
namespace hv::map {
class IDynamicDifficultyAdjustmentsManager;
class ILivesManager;
class IMapProgressManager;
}  // namespace hv::map
namespace hv::persistence {
class ICDNManager;
}
namespace hv::services {

class IBankAnalyticsManager;
class IPlayerManager;
class IZirur2AnalyticsManager;

/// Helpers on the back office's parameter record.
struct AnalyticsParamsExtensions {
    static void PutIntDict(backoffice::CustomParams& customParams, const std::map<std::string, int>& values);
    static void PutStringDict(backoffice::CustomParams& customParams, const std::map<std::string, std::string>& values);
    /// A text form for logs: a line break, then the texts, reals and whole numbers.
    static std::string ConvertToString(const backoffice::CustomParams& customParams);
};

/// Collects the parameters of one back-office event. Each operation reads its source at the moment of the call and
/// returns the builder, so that calls chain.
class BackOfficeParamsWrapper {
public:
    BackOfficeParamsWrapper& AddParam(const std::string& paramName, const std::string& paramValue);
    BackOfficeParamsWrapper& AddParam(const std::string& paramName, const char* paramValue) {
        return AddParam(paramName, std::string(paramValue));
    }
    BackOfficeParamsWrapper& AddParam(const std::string& paramName, double paramValue);
    BackOfficeParamsWrapper& AddParam(const std::string& paramName, int paramValue);
    BackOfficeParamsWrapper& AddParam(const std::string& paramName, bool paramValue) {
        return AddParam(paramName, paramValue ? 1 : 0);
    }

    BackOfficeParamsWrapper& AddPayingPlayer(const IBankAnalyticsManager& bankAnalyticsManager);
    BackOfficeParamsWrapper& AddCDNRevision(const persistence::ICDNManager& cdnManager);
    BackOfficeParamsWrapper& AddGoldBalance(const economy::IInventoryManager& inventoryManager);
    BackOfficeParamsWrapper& AddVisibleLevel(const IPlayerManager& playerManager);
    BackOfficeParamsWrapper& AddLastPlayedLevel(const level::ILastLevelResultManager& lastLevelResultManager);
    BackOfficeParamsWrapper& AddUsedBoosterFromDict(economy::GeneralItemId boosterId,
                                                    const OrderedMap<economy::GeneralItemId, int>& dict);
    /// Seconds of unlimited use left. Lives are added only when a lives manager is given.
    BackOfficeParamsWrapper& AddInfinityBoosters(
        const OrderedMap<economy::GeneralItemId, economy::BoosterModel>& boosters,
        const map::ILivesManager* livesManager);
    /// The same keys, with 1 while the unlimited use runs.
    BackOfficeParamsWrapper& AddInfinityBoostersRR(
        const OrderedMap<economy::GeneralItemId, economy::BoosterModel>& boosters,
        const map::ILivesManager* livesManager);
    BackOfficeParamsWrapper& AddGoldFromReward(const std::vector<persistence::RewardItem>& reward);
    BackOfficeParamsWrapper& AddItemFromReward(const std::vector<persistence::RewardItem>& reward,
                                               economy::GeneralItemId itemId);
    BackOfficeParamsWrapper& AddPurchaseSequenceNumber(const IBankAnalyticsManager& bankManager);
    BackOfficeParamsWrapper& AddWindow(const std::string& name);
    BackOfficeParamsWrapper& AddCrownLevel(const events::ICrownRushManager& crownRushManager);
    BackOfficeParamsWrapper& AddPreviousCrownLevel(const events::ICrownRushManager& crownRushManager,
                                                   const events::IHillClimbManager& hillClimbManager);
    BackOfficeParamsWrapper& AddCrownAvailability(const events::ICrownRushManager& crownRushManager);
    BackOfficeParamsWrapper& AddMap(const events::IHillClimbManager& hillClimbManager);
    BackOfficeParamsWrapper& AddLocation(Locations location, const IZirur2AnalyticsManager& zirur2AnalyticsManager);
    BackOfficeParamsWrapper& AddLocationEpisodeName(const map::IMapProgressManager& mapManager, int levelIndex);
    BackOfficeParamsWrapper& AddWindowName(const std::string& location,
                                           const economy::IKestruneMultiOfferManager& multiOfferManager);
    BackOfficeParamsWrapper& AddWheelType(const rewards::IWheelOfFortuneManager& wheel, Locations location);
    BackOfficeParamsWrapper& AddWheelFreeAttempt(const rewards::IWheelOfFortuneManager& wheel, Locations location);
    BackOfficeParamsWrapper& AddWheelPaidAttempt(const rewards::IWheelOfFortuneManager& wheel, Locations location);
    BackOfficeParamsWrapper& AddHillClimbId(const events::IHillClimbManager& hillClimbManager);
    /// "HVEvent_ID", then "TimeLeft" in whole hours, at least 1 while the event runs.
    BackOfficeParamsWrapper& AddHillClimbData(const events::IHillClimbManager& hillClimbManager);
    BackOfficeParamsWrapper& AddHillClimbEventTryData(const events::IHillClimbManager& hillClimbManager);
    BackOfficeParamsWrapper& AddHillClimbEventTimeLeft(const events::IHillClimbManager& hillClimbManager);
    BackOfficeParamsWrapper& AddHillClimbLevel(const events::IHillClimbManager& hillClimbManager);
    BackOfficeParamsWrapper& AddCloseness(const IZirur2AnalyticsManager& zirur2AnalyticsManager);
    /// For a won level, the counters that were never reached take what the goals still lacked.
    BackOfficeParamsWrapper& AddDetailedCloseness(IZirur2AnalyticsManager& zirur2AnalyticsManager,
                                                  LevelEndResult result);
    BackOfficeParamsWrapper& AddPurchaseBundle(const std::string& bundle);
    BackOfficeParamsWrapper& AddOutOfMovesSequenceNumber(const IZirur2AnalyticsManager& zirur2AnalyticsManager);
    /// Without a difficulty manager every level is played as written.
    BackOfficeParamsWrapper& AddDynamicDifficultyAnalyticsData(
        const map::IDynamicDifficultyAdjustmentsManager* ddaManager, const level::IZirur2Bridge& zirur2Bridge,
        bool isCallFromZirur2);
    /// Gives the level counters a file-change record of today when they have none.
    BackOfficeParamsWrapper& AddLevelVer(IZirur2AnalyticsManager& zirur2AnalyticsManager);
    /// -1 while daily tasks are switched off.
    BackOfficeParamsWrapper& AddDailyTask(const events::IDailyTaskManager& dailyTaskManager);
    BackOfficeParamsWrapper& AddConditionConfigNumber(level::ILastLevelResultManager& lastLevelResultManager);

    /// The share of all the level's moves that was used, in per cent; above 100 after extra moves.
    static int GetMovesUsed(const IZirur2AnalyticsManager& zirur2AnalyticsManager);

    const backoffice::CustomParams& EventParams();

private:
    backoffice::CustomParams _customEventParams;
    std::map<std::string, int> _intParams;
    std::map<std::string, double> _doubleParams;
    std::map<std::string, std::string> _stringParams;
};

}  // namespace hv::services
