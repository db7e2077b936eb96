#pragma once

#include <cstdint>
#include <deque>
#include <map>

namespace hv::standins {

/// How often a player may report what it won in the events: no faster than play could win it. Each report of a
/// level's tickets, team stars or rush points counts, whether it is then taken or not; past the limit the reports of
/// the minute are refused, and the game keeps what they carried for its next report.
///
/// Kept in memory: a restart of the servers forgets the last minute.
class ReportLimit {
public:
    static constexpr int PerMinute = 60;

    /// Counts a report of the device; false, and not counted, when it has had its share of the last minute.
    bool Take(int64_t deviceId, int64_t now);

private:
    std::map<int64_t, std::deque<int64_t>> _recent;
};

}  // namespace hv::standins
