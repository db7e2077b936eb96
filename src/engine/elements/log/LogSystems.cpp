/*
 * Shortens logs that lie over several cells. Each lost layer detaches the farthest part, the view
 * slides to its new length, and the cells are freed when the slide is over. With no layer left,
 * the head then plays its own clip and is pushed as well.
 */
#include <algorithm>

#include "engine/base/LogService.hpp"
#include "engine/elements/ElementSystems.hpp"
#include "engine/match/OldGradationService.hpp"
#include "engine/views/LogView.hpp"

namespace hv::engine {
namespace {

/// A group beside any of a log's cells takes one layer.
class LogMatchSystem final : public NeighborMatchSystem {
public:
    LogMatchSystem() : NeighborMatchSystem(ElementTypes::Log, NotDuringPowerUp | OnlyAfterCubeTap) {}

private:
    bool IsReached(const GameEntity& log, const Entities& cubes) const override {
        // The qualified name runs the base test on a single cell; a plain call would enter this
        // override again without end.
        const auto isBeside = [&](const GameEntity* cell) { return NeighborMatchSystem::IsReached(*cell, cubes); };
        return isBeside(&log) || std::ranges::any_of(PartsOf(log), isBeside);
    }
};
HV_BOARD_SYSTEM(LogMatchSystem);

/// Shortens a log by its farthest cell for each hit. The head goes with the last part, and nothing scores.
class LogDestroySystem final : public LayerSystem {
public:
    LogDestroySystem() : LayerSystem(ElementTypes::Log) {}

private:
    bool Filter(const GameEntity& entity) const override {
        // A log that is on its way out ignores further changes, so its goal is not counted twice.
        return LayerSystem::Filter(entity) && !entity.Has<DestroyComponent>();
    }

    void OnLayersChanged(GameEntity& log, int layers) override {
        // If the old value is 3 and the new one is 1, two parts go. Without an old value the
        // result is not positive for layers of zero or more, and nothing is detached.
        const int lost = _oldGradation->GetOldGradation(&log).value_or(0) - layers;
        _oldGradation->ResetGradation(&log, layers);
        const Entities partsToRemove = DetachFarthestParts(log, lost);
        const bool isGone = layers < 1;
        if (isGone) {
            log.Set<DestroyComponent>(true);
        } else {
            Recover(log);
        }

        auto& view = ViewOf<LogView>(log);
        view.SetAnimation(States::ACTIVATE);
        const float slide = view.DecreaseGradation(log.Get<LogComponent>().Index, layers);
        // The detached parts have left the log's list, so the callback keeps its own copy of them.
        // Their cells stay taken until the slide ends.
        ExecuteTask({this, [=, this, &log] { FinishShortening(log, partsToRemove, isGone); }}, slide);
    }

    static Entities DetachFarthestParts(GameEntity& log, int count) {
        Entities& parts = log.Get<ChildsComponent>().Childs;
        Entities detached;
        for (; count > 0 && !parts.empty(); --count) {
            detached.push_back(parts.back());
            parts.pop_back();
        }
        return detached;
    }

    void FinishShortening(GameEntity& log, const Entities& parts, bool isGone) {
        for (GameEntity* part : parts) FreeCell(*part);
        if (isGone) ExecuteTask(DestroyHead(&log));
        if (!parts.empty()) _logs->LogPartDestroyed();
    }

    TaskRoutine DestroyHead(GameEntity* log) {
        CountGoal();
        BaseItemView& view = ViewOf(*log);
        view.SetAnimation(States::DESTROY);
        co_yield view.AnimationLength();
        _factory->PushEntity(log);
    }

    Inject<LogService> _logs{this};
};
HV_BOARD_SYSTEM(LogDestroySystem);

}  // namespace
}  // namespace hv::engine
