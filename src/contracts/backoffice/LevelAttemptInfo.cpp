#include "contracts/backoffice/LevelAttemptInfo.hpp"

#include <fmt/format.h>

namespace hv::backoffice {
namespace {

/// Three days: the date is sent only once it is later than that, so the default never is.
constexpr int64_t EarliestSentDate = 259'200;

void PutSet(CustomParams& params, const std::string& key, const std::optional<int>& value) {
    if (value) params.PutInt(key, *value);
}

}  // namespace

int LevelAttemptInfo::LevelVerDateInUnixTime() const {
    return static_cast<int>(static_cast<uint32_t>(LevelVerDate.UnixSeconds()));
}

CustomParams LevelAttemptInfo::toCustomParams() const {
    CustomParams params;
    params.PutInt("BundleVer", BundleVersion);
    params.PutString("ABGroup", ABGroup);
    params.PutBool("IsTutorial", IsTutorial);
    params.PutInt("TypeId", TypeId);
    params.PutInt("LevelId", LevelId);
    for (size_t i = 0; i < Goals.size(); ++i) params.PutInt(fmt::format("Goal{}", i + 1), Goals[i]);
    for (size_t i = 0; i < TilesRec.size(); ++i) params.PutInt(fmt::format("TilesRec{}", i + 1), TilesRec[i]);
    params.PutInt("StepsLim", StepsLim);
    params.PutBool("Completed", Completed);
    params.PutInt("AddSteps", AddSteps);
    params.PutInt("BoostsOnLvl", BoostsOnLvl);
    params.PutInt("BoostsBeforeLvl", BoostsBeforeLvl);
    params.PutInt("UnusedSteps", UnusedSteps);
    params.PutInt("GoldValue", GoldValue);
    params.PutInt("CoinsSpent", CoinsSpent);
    params.PutBool("NewDepositor", NewDepositor);
    params.PutDouble("Gross", Gross);
    params.PutInt("CompletedType", CompletedType);
    PutSet(params, "LevelVer", LevelVer);
    if (LevelVerDateInUnixTime() > EarliestSentDate) params.PutInt("LevelVerDate", LevelVerDateInUnixTime());
    PutSet(params, "Crown", Crown);
    if (IsDepositorClient) params.PutInt("IsDepositorClient", *IsDepositorClient ? 1 : 0);
    for (size_t i = 0; i < BeforeLvlBoosters.size(); ++i)
        PutSet(params, fmt::format("BeforeLvlBooster{}", i + 1), BeforeLvlBoosters[i]);
    for (size_t i = 0; i < OnLvlBoosters.size(); ++i)
        PutSet(params, fmt::format("OnLvlBooster{}", i + 1), OnLvlBoosters[i]);
    for (size_t i = 0; i < EventsAvailable.size(); ++i)
        PutSet(params, fmt::format("EventAvailable{}", i + 1), EventsAvailable[i]);
    return params;
}

CustomParams ProductMovementInfo::toCustomParams() const {
    CustomParams params;
    params.PutString("ProductType", ProductType);
    params.PutLong("ProductAmount", ProductAmount);
    params.PutLong("ProductBalance", ProductBalance);
    params.PutString("Action", Action);
    params.PutString("TriggerId", TriggerId);
    params.PutString("TriggerSourceId", TriggerSourceId);
    params.PutLong("UserCost", UserCost);
    params.PutInt("LevelId", LevelId);
    params.PutInt("BundleVer", BundleVersion);
    params.PutBool("IsDepositorClient", IsDepositorClient);
    PutSet(params, "SecondaryLevelId", SecondaryLevelId);
    return params;
}

}  // namespace hv::backoffice
