/*
 * Sets the layer count of a tile to -1; a tile without one stays unchanged.
 */
#include "engine/elements/ClayService.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(ClayService);

void ClayService::ForceDestroy(GameEntity* clay) {
    if (clay->Has<GradationComponent>()) clay->Replace<GradationComponent>(-1);
}

}  // namespace hv::engine
