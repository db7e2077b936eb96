#pragma once

#include "game/states/GameStateMachine.hpp"

namespace hv::game {

/// Knows the action of each of the game's states, and enters the first one when it is initialised.
class GameStateManager final : public GameStateMachine {
public:
    GameStateManager();

    void Initialize() override;
};

}  // namespace hv::game
