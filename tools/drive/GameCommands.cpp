#include "contracts/game/IGameStateManager.hpp"
#include "platform/core/Strings.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::drive {
namespace {

using game::GameState;

const std::pair<std::string_view, const GameState&> States[] = {
    {"Privacy", GameState::Privacy},
    {"PreloadBuildConfiguration", GameState::PreloadBuildConfiguration},
    {"ForceUpdate", GameState::ForceUpdate},
    {"CDN", GameState::CDN},
    {"Initialization", GameState::Initialization},
    {"Welcome", GameState::Welcome},
    {"Main", GameState::Main},
    {"Game", GameState::Game},
    {"HillClimb", GameState::HillClimb},
    {"Temporary", GameState::Temporary},
    {"LevelEditor", GameState::LevelEditor},
};

std::string_view StateName(const DrivenGame& game) {
    for (const auto& [name, state] : States) {
        if (game.FindContext() && game.Require<game::IGameStateManager>().IsCurrent(state)) return name;
    }
    return States[0].first;
}

}  // namespace

void AddGameCommands(Driver& driver, const DrivenGame& game) {
    driver.Add("until state", [&driver, game](Arguments& arguments) {
        const std::string wanted = arguments.Rest("the state");
        if (std::ranges::none_of(States, [&](const auto& state) { return EqualsIgnoreCase(state.first, wanted); })) {
            throw std::runtime_error("there is no state \"" + wanted + "\"");
        }
        driver.Until("state " + wanted, [&] { return EqualsIgnoreCase(StateName(game), wanted); });
    });
}

}  // namespace hv::drive
