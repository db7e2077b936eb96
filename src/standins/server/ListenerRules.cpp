#include "standins/server/ListenerRules.hpp"

#include <algorithm>

namespace hv::standins {

bool ListenerRules::MayGoToMakeRoom(Duration waited, Duration quiet, size_t received, std::optional<size_t> unread) {
    if (waited < WaitingGrace || unread.value_or(0) > 0) return false;
    const double seconds = std::chrono::duration<double>(waited).count();
    return quiet >= WaitingGrace || static_cast<double>(received) < seconds * SlowestRequest;
}

ListenerRules::Pace ListenerRules::PaceOf(Duration sinceTurn, size_t received, size_t declared, size_t floorRate,
                                          Duration deadline) {
    if (sinceTurn <= WaitingGrace) return Pace::Enough;
    const double pastGrace = std::chrono::duration<double>(sinceTurn - WaitingGrace).count();
    if (static_cast<double>(received) < pastGrace * static_cast<double>(floorRate)) return Pace::BelowTheFloor;
    if (declared == 0 || received >= declared) return Pace::Enough;
    const double taken = std::chrono::duration<double>(sinceTurn).count();
    const double left = std::chrono::duration<double>(deadline - sinceTurn).count();
    const double rate = static_cast<double>(received) / taken;
    return static_cast<double>(declared - received) > rate * left ? Pace::TooLateForItsDeadline : Pace::Enough;
}

size_t ListenerRules::MayGoOn(size_t handed, size_t handedBytes) {
    if (IsBusy(handed, handedBytes)) return 0;
    return std::max<size_t>(1, std::min(MostHandedRequests - handed, (MostHandedBytes - handedBytes) / LongestRecord));
}

}  // namespace hv::standins
