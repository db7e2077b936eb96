#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/config/LevelConfig.hpp"
#include "tools/board/HeadlessBoard.hpp"

namespace hv::test {

/// The rows of a board from the top. A row is cells separated by blanks, or with no blank one character to a cell.
/// Short rows are filled up with `#`.
///
///     R G B Y O P   cubes         S   a Super cube     ?   a cube of a random colour
///     - |           rockets       *   a bomb           @   a red compass (also `@:B`)
///     .             starts empty  #   a hole           ~   a hole to fall through     _   no entry, as under a large
///     element
///
/// Anything else is a name of ElementTypes, with details after colons: a colour's letter, a number (Generations), a
/// size, or any field. `>` puts one element on or around the next.
///
///     ColoredCrate:R:2    BoxOfSweets:2x2    Teleport:TeleportType=Exit:TeleportIndex=1    Ivy>Bubble>G    Cage>*
using Rows = std::vector<std::string>;

/// All that a test may say about its level besides the board.
struct LevelSetup {
    int moves = 20;
    /// "R=10 Ball=3". The default cannot be met and takes nothing from the board.
    std::string goals = "SuperCell=999";
    /// The colours that fall in, with equal odds.
    std::string refill = "P";
    /// Makes any other change.
    std::function<void(engine::LevelConfig&)> edit;
    uint64_t seed = 1;
    /// Off, so that a small board stays as the test wrote it.
    bool reshuffles = false;
    bool playsBonusRound = true;
    /// Plays with the engine's own services in place of the game's.
    bool isBareEngine = false;
};

engine::LevelConfig MakeLevel(const Rows& rows, const LevelSetup& setup = {});

/// How Rows would spell what a player sees on the cell, without details; `.` for nothing.
std::string Spell(const tools::CellSnapshot* cell);

}  // namespace hv::test
