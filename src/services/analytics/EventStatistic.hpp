#pragma once

#include <cstdint>
#include <string>

#include "platform/records/Enum.hpp"

namespace hv::services {

/// The analytics service that a stored figure belongs to.
enum class AnalyticsType { Default = 0, AppsFlyer = 1, Facebook = 2 };
HV_ENUM(AnalyticsType, Default, AppsFlyer, Facebook)

/// Which retention day is due, and which level milestones each service has heard of. Kept in the stored settings.
class EventStatistic {
public:
    static constexpr const char* DayRetention = "DayRetention";
    static constexpr const char* ReachedLevel = "ReachedLevel";

    /// The retention day to report now (1, 3, 7 or 30, on the calendar day 2, 4, 8 or 31 days after the install
    /// date), or -1. Remembers what it returns.
    static int GetRetentionDay(AnalyticsType type, int64_t installTimeStamp);
    static int GetReactedLevel(AnalyticsType type);
    /// "1_st_deposit", "2_nd deposit", or nothing from the third purchase on.
    static std::string GetDepositName(int purchaseSequenceNumber);
    static void SetRetentionDay(AnalyticsType type, int differenceDay);
    static void SetReachedLevel(AnalyticsType type, int level);
};

}  // namespace hv::services
