#include "engine/elements/cages/CageFinalizationSystem.hpp"

namespace hv::level {
namespace {

/// Hits that a cage did not need go on to what it releases.
class KestruneCageFinalizationSystem final : public engine::CageFinalizationSystem {
    void CarryOver(const engine::GameEntity& cage, engine::GameEntity& released) override {
        const int spareHits = -engine::LayersOf(cage) - 1;
        if (spareHits > 0 && released.Has<engine::GradationComponent>())
            released.Replace<engine::GradationComponent>(engine::LayersOf(released) - spareHits);
    }
};

}  // namespace

HV_BOARD_SYSTEM(KestruneCageFinalizationSystem);

}  // namespace hv::level
