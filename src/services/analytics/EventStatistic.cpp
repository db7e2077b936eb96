/*
 * Works out the retention day that is due and keeps, in the stored settings, the last day and
 * level milestone noted for each analytics service. Keys are a prefix plus the service's enum
 * name, so the services never share a figure. The retention query also writes: it notes the day it
 * returns, so asking again on the same day gives -1.
 */
#include "services/analytics/EventStatistic.hpp"

#include <fmt/format.h>

#include "framework/log/EngineDebug.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace hv::services {
namespace {

// DayRetention with Facebook gives "DayRetentionFacebook"; renaming an enumerator would orphan the
// figures stored under the old name.
std::string Key(const char* prefix, AnalyticsType type) { return fmt::format("{}{}", prefix, EnumName(type)); }

}  // namespace

int EventStatistic::GetRetentionDay(AnalyticsType type, int64_t installTimeStamp) {
    // The time of day is cut off: an install at 20:00 on the 1st reaches two days at 00:00 on the
    // 3rd, which reports day 1.
    const DateTime installDate = DateOptions::ToDateTime(installTimeStamp).Date();
    const auto days = (TimeHelper::UtcNow() - installDate) / DateOptions::Day;
    if (days == 2 || days == 4 || days == 8 || days == 31) {
        const int day = static_cast<int>(days) - 1;
        const std::string key = Key(DayRetention, type);
        if (StoredSettings::GetInt(key, -1) != day) {
            StoredSettings::SetInt(key, day);
            EngineDebug::LogDebug(fmt::format("!!! GetRetentionDay{}", day));
            return day;
        }
    }
    EngineDebug::LogDebug("!!! GetRetentionDay -1");
    return -1;
}

int EventStatistic::GetReactedLevel(AnalyticsType type) { return StoredSettings::GetInt(Key(ReachedLevel, type), 0); }

std::string EventStatistic::GetDepositName(int purchaseSequenceNumber) {
    switch (purchaseSequenceNumber) {
        case 1: return "1_st_deposit";
        case 2: return "2_nd deposit";
        default: return {};
    }
}

void EventStatistic::SetRetentionDay(AnalyticsType type, int differenceDay) {
    StoredSettings::SetInt(Key(DayRetention, type), differenceDay);
}

void EventStatistic::SetReachedLevel(AnalyticsType type, int level) {
    StoredSettings::SetInt(Key(ReachedLevel, type), level);
}

}  // namespace hv::services
