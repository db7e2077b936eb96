/*
 * Enrols the service and passes on each destroyed log part.
 */
#include "engine/base/LogService.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(LogService);

void LogService::LogPartDestroyed() { OnLogPartDestroyed.Invoke(); }

}  // namespace hv::engine
