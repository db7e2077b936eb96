/*
 * Puts the board into its finalising state once the goals are met and nothing moves, and takes it
 * out when no power-up is left. The first system checks on the goal event and again on board-state
 * changes and ended falls, so goals met while items still fall are picked up when they settle. The
 * second system reacts to removed power-ups.
 */
#include "engine/base/BaseSystem.hpp"
#include "engine/base/IGameBoardService.hpp"
#include "engine/session/BoardSignals.hpp"
#include "engine/session/LevelControllerService.hpp"

namespace hv::engine {
namespace {

/// Tells the game that the level is won, as soon as the board is still.
class FinalizationStartSystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return {Added<GameBoardStateComponent>(), Removed<FallingComponent>()}; }

    // Entities without a board state pass, which lets ended falls through; the board itself passes
    // only when it has no active state.
    bool Filter(const GameEntity& entity) const override {
        const auto* board = entity.Find<GameBoardStateComponent>();
        return !board || board->State == ActiveState::None;
    }

    void Initialize() override {
        _levelController->OnCompleteGoal.Add(this, &FinalizationStartSystem::ExecuteOnGoalsComplete);
    }

    void Cleanup() override {
        BaseReactiveSystem::Cleanup();
        _levelController->OnCompleteGoal.RemoveAll(this);
    }

    void ExecuteOnGoalsComplete() {
        // The goal event is needed once; from here on the triggers alone lead to Execute.
        _levelController->OnCompleteGoal.RemoveAll(this);
        Execute({});
    }

    void Execute(const Entities&) override {
        const bool isStill = _gameBoard->State() == ActiveState::None && !_gameContext->Any<FallingComponent>();
        if (!_levelController->IsAllGoalsComplete() || !isStill) return;
        // The state is set before the signal, so listeners are called after the board was told to
        // finalise.
        _gameBoard->AddState(ActiveState::Finalization);
        BoardSignals::Instance().FinishedMoveField();
    }

    Inject<IGameBoardService> _gameBoard{this};
    Inject<LevelControllerService> _levelController{this};
};
HV_BOARD_SYSTEM(FinalizationStartSystem);

/// Ends the board's finalising state when the last power-up has gone.
class FinalizationEndSystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return {Removed<PowerUpComponent>()}; }

    void Execute(const Entities&) override {
        if (!_gameContext->Any<PowerUpComponent>()) _gameBoard->RemoveState(ActiveState::Finalization);
    }

    Inject<IGameBoardService> _gameBoard{this};
};
HV_BOARD_SYSTEM(FinalizationEndSystem);

}  // namespace
}  // namespace hv::engine
