/*
 * Turns the records of a level attempt and of a product movement into event parameters. Required
 * values are always put, while optional ones go through helpers that leave out the key when
 * nothing is set. The key texts are what the receiver sees, so they must not follow a renaming of
 * the members.
 */
#include "contracts/backoffice/LevelAttemptInfo.hpp"

#include <string_view>

#include <fmt/format.h>

namespace hv::backoffice {
namespace {

/// Three days: the date is sent only once it is later than that, so the default never is.
constexpr int64_t EarliestSentDate = 259'200;

// An unset value adds no key at all, which keeps "not known" distinct from a real 0.
void PutSet(CustomParams& params, const std::string& key, const std::optional<int>& value) {
    if (value) params.PutInt(key, *value);
}
// The plain overload lets PutNumbered take lists of int as well as lists of optional int.
void PutSet(CustomParams& params, const std::string& key, int value) { params.PutInt(key, value); }

/// One value a key, numbered from 1 after `prefix`; a value that is not set leaves its number out.
template <class Values>
void PutNumbered(CustomParams& params, std::string_view prefix, const Values& values) {
    // With the prefix "Goal", the values 5, unset, 7 give Goal1=5 and Goal3=7. Numbers follow the
    // position in the list, so a gap does not shift the later ones.
    for (size_t i = 0; i < values.size(); ++i) PutSet(params, fmt::format("{}{}", prefix, i + 1), values[i]);
}

}  // namespace

int LevelAttemptInfo::LevelVerDateInUnixTime() const {
    // Keeps the low 32 bits of the seconds, since the date is sent as an int.
    return static_cast<int>(static_cast<uint32_t>(LevelVerDate.UnixSeconds()));
}

CustomParams LevelAttemptInfo::toCustomParams() const {
    CustomParams params;
    params.PutInt("BundleVer", BundleVersion);
    params.PutString("ABGroup", ABGroup);
    // Flags are stored as 1 or 0 in the same map as the whole numbers, so a flag and a number must
    // not share a key.
    params.PutBool("IsTutorial", IsTutorial);
    params.PutInt("TypeId", TypeId);
    params.PutInt("LevelId", LevelId);
    PutNumbered(params, "Goal", Goals);
    PutNumbered(params, "TilesRec", TilesRec);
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
    // The comparison is strict: 259200 is left out and 259201 is sent.
    if (LevelVerDateInUnixTime() > EarliestSentDate) params.PutInt("LevelVerDate", LevelVerDateInUnixTime());
    PutSet(params, "Crown", Crown);
    // Three states reach the receiver: 1, 0, or no key when it is not known.
    if (IsDepositorClient) params.PutInt("IsDepositorClient", *IsDepositorClient ? 1 : 0);
    PutNumbered(params, "BeforeLvlBooster", BeforeLvlBoosters);
    PutNumbered(params, "OnLvlBooster", OnLvlBoosters);
    PutNumbered(params, "EventAvailable", EventsAvailable);
    return params;
}

CustomParams ProductMovementInfo::toCustomParams() const {
    CustomParams params;
    params.PutString("ProductType", ProductType);
    // Amount, balance and cost go in as 64-bit values, so large sums are not cut.
    params.PutLong("ProductAmount", ProductAmount);
    params.PutLong("ProductBalance", ProductBalance);
    params.PutString("Action", Action);
    params.PutString("TriggerId", TriggerId);
    params.PutString("TriggerSourceId", TriggerSourceId);
    params.PutLong("UserCost", UserCost);
    params.PutInt("LevelId", LevelId);
    params.PutInt("BundleVer", BundleVersion);
    // Here the flag is always sent, unlike in a level attempt, where it can be absent.
    params.PutBool("IsDepositorClient", IsDepositorClient);
    PutSet(params, "SecondaryLevelId", SecondaryLevelId);
    return params;
}

}  // namespace hv::backoffice
