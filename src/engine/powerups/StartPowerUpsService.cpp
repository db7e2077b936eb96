#include "engine/powerups/StartPowerUpsService.hpp"

#include "platform/core/PerRun.hpp"

namespace hv::engine {
namespace {

PerRun<StartPowerUpsService> instance;

}  // namespace

HV_BOARD_SERVICE(StartPowerUpsService);

StartPowerUpsService& StartPowerUpsService::Instance() { return *instance; }

}  // namespace hv::engine
