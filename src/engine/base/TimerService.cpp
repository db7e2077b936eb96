/*
 * Disposes the timer manager along with the service's own base.
 */
#include "engine/base/TimerService.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(TimerService);

void TimerService::Dispose() {
    BaseService::Dispose();
    TimerManager.Dispose();
}

}  // namespace hv::engine
