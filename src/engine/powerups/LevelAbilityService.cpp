#include "engine/powerups/LevelAbilityService.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(LevelAbilityService);

}  // namespace hv::engine
