#include "engine/powerups/AbilityService.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(AbilityService);

bool AbilityService::IsActive() const { return false; }

bool AbilityService::IsSelected() const { return false; }

}  // namespace hv::engine
