/*
 * Defines the game's states as constants, each with a name and a number, and lists them in the
 * order of those numbers, so that Main, number 6, stands at index 6.
 */
#include "contracts/game/GameState.hpp"

#include "contracts/game/StateNamesConstants.hpp"

namespace hv::game {

// With constinit these are set before any run-time initializer of another source file can read
// them.
constinit const GameState GameState::Privacy{StateNamesConstants::Privacy, 0};
constinit const GameState GameState::PreloadBuildConfiguration{"preload", 1};
constinit const GameState GameState::ForceUpdate{"force_update", 2};
constinit const GameState GameState::CDN{"cdn", 3};
constinit const GameState GameState::Initialization{"branding", 4};
constinit const GameState GameState::Welcome{StateNamesConstants::Welcome, 5};
constinit const GameState GameState::Main{StateNamesConstants::Main, 6};
constinit const GameState GameState::Game{StateNamesConstants::Game, 7};
constinit const GameState GameState::HillClimb{StateNamesConstants::HillClimb, 8};
constinit const GameState GameState::Temporary{StateNamesConstants::Temporary, 9};
constinit const GameState GameState::LevelEditor{"leveleditor", 10};

std::span<const GameState* const> GameState::All() {
    // Being static, the table outlives the call, so the returned span stays valid. A state added
    // above must be entered here too, or All() leaves it out.
    static constexpr const GameState* states[] = {&Privacy,        &PreloadBuildConfiguration,
                                                  &ForceUpdate,    &CDN,
                                                  &Initialization, &Welcome,
                                                  &Main,           &Game,
                                                  &HillClimb,      &Temporary,
                                                  &LevelEditor};
    return states;
}

}  // namespace hv::game
