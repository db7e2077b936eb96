/*
 * Keeps one layer count for each entity in a map, which the reactive system below fills when a
 * GradationComponent is added. That count stays until ResetGradation overwrites it or DeleteEntity
 * drops it, so a caller can read the old count, compare it with the component and then store the
 * new one.
 */
#include "engine/match/OldGradationService.hpp"

#include "engine/base/BaseSystem.hpp"
#include "framework/log/Log.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(OldGradationService);

void OldGradationService::Cleanup() {
    BaseService::Cleanup();
    // The keys are bare pointers. If they outlived the board, a later entity at the same address
    // would inherit a stranger's count.
    _gradations.clear();
}

void OldGradationService::AddNewGradationItem(const GameEntity* entity) {
    // try_emplace leaves an existing entry alone: with 3 remembered, a component that now says 2
    // changes nothing.
    _gradations.try_emplace(entity, entity->Get<GradationComponent>().RemainingCount);
}

void OldGradationService::ResetGradation(const GameEntity* entity, int gradation) {
    if (const auto found = _gradations.find(entity); found != _gradations.end()) found->second = gradation;
}

std::optional<int> OldGradationService::GetOldGradation(const GameEntity* entity) const {
    if (const auto found = _gradations.find(entity); found != _gradations.end()) return found->second;
    Log::Error("OldGradationService: GetOldGradation" + entity->ToString() + "dont have gradation");
    return std::nullopt;
}

void OldGradationService::DeleteEntity(const GameEntity* entity) { _gradations.erase(entity); }

namespace {

/// Remembers the first layer count that each element is given after the board was built.
class OldGradationSystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return {Added<GradationComponent>()}; }
    bool Filter(const GameEntity& entity) const override { return entity.Has<GradationComponent>(); }

    void Execute(const Entities& entities) override {
        for (const GameEntity* entity : entities) _oldGradation->AddNewGradationItem(entity);
    }

    Inject<OldGradationService> _oldGradation{this};
};

HV_BOARD_SYSTEM(OldGradationSystem);

}  // namespace

}  // namespace hv::engine
