#include "engine/powerups/PowerUpsService.hpp"

#include "engine/views/BaseItemView.hpp"

namespace hv::engine {
namespace {

constexpr float CubeFlightSeconds = 0.2f;

}  // namespace

HV_BOARD_SERVICE(PowerUpsService);

void PowerUpsService::MatchPowerUpCubesAnimation(BaseItemView& view, Vec3 target, Callback onDone) {
    tween.Move(view.Object(), target, CubeFlightSeconds).SetEase(Ease::InBack).OnComplete(std::move(onDone));
}

TaskRoutine PowerUpsService::ReplaceGraduationOfInteractiveEntities(Handle<BaseItemView> view,
                                                                    GameEntity* touchEntity) {
    co_return;
}

}  // namespace hv::engine
