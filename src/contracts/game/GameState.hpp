#pragma once

#include "framework/states/State.hpp"

namespace hv::game {

/// The top-level states of the game. The first five run one after another at start-up. Going to Temporary and back
/// runs a state afresh.
class GameState final : public State {
public:
    using State::State;

    static const GameState Privacy;
    static const GameState PreloadBuildConfiguration;
    static const GameState ForceUpdate;
    static const GameState CDN;
    static const GameState Initialization;
    static const GameState Welcome;
    static const GameState Main;
    static const GameState Game;
    static const GameState HillClimb;
    static const GameState Temporary;
    static const GameState LevelEditor;

    static std::span<const GameState* const> All();
};

}  // namespace hv::game
