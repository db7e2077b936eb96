#include "standins/ReportLimit.hpp"

#include <iterator>

namespace hv::standins {

bool ReportLimit::Take(const std::string& player, int64_t now) {
    constexpr int64_t Minute = 60;
    // Players that have not reported within the minute are forgotten, so that the map holds only the busy ones.
    for (auto each = _recent.begin(); each != _recent.end();) {
        std::deque<int64_t>& times = each->second;
        while (!times.empty() && times.front() <= now - Minute) times.pop_front();
        each = times.empty() ? _recent.erase(each) : std::next(each);
    }
    std::deque<int64_t>& times = _recent[player];
    if (std::ssize(times) >= PerMinute) return false;
    times.push_back(now);
    return true;
}

}  // namespace hv::standins
