#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace hv::standins {

/// How often a player may report what it won in the events: no faster than play could win it. Each report of a
/// level's tickets, team stars or rush points counts, whether it is then taken or not; past the limit the reports of
/// the minute are refused, and the game keeps what they carried for its next report. A player is counted by its
/// secret, whichever of its devices the reports name.
///
/// Kept in memory: a restart of the servers forgets the last minute.
class ReportLimit {
public:
    static constexpr int PerMinute = 60;

    /// Counts a report of the player; false, and not counted, when it has had its share of the last minute.
    bool Take(const std::string& player, int64_t now);

private:
    std::map<std::string, std::deque<int64_t>, std::less<>> _recent;
};

}  // namespace hv::standins
