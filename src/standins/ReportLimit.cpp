#include "standins/ReportLimit.hpp"

#include <iterator>

namespace hv::standins {

bool ReportLimit::Take(int64_t deviceId, int64_t now) {
    constexpr int64_t Minute = 60;
    // Devices that have not reported within the minute are forgotten, so that the map holds only the busy ones.
    for (auto device = _recent.begin(); device != _recent.end();) {
        std::deque<int64_t>& times = device->second;
        while (!times.empty() && times.front() <= now - Minute) times.pop_front();
        device = times.empty() ? _recent.erase(device) : std::next(device);
    }
    std::deque<int64_t>& times = _recent[deviceId];
    if (std::ssize(times) >= PerMinute) return false;
    times.push_back(now);
    return true;
}

}  // namespace hv::standins
