#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/config/LevelConfig.hpp"
#include "tests/support/board/TestLevel.hpp"

namespace hv::levelgen {

/// Levels in the whole campaign, and in its episodes.
constexpr int CampaignLevels = 2620;
constexpr int FirstEpisodeLevels = 20;
constexpr int EpisodeLevels = 40;

/// A level before play has tuned its moves and stars. Goal counts of 0 are taken from the opening board.
struct Blueprint {
    int index = 0;
    test::Rows rows;
    std::string goals;
    /// The colours that fall in, one letter each, with equal odds.
    std::string refill = "RGBY";
    /// Whatever the notation cannot say: exits, spawn columns, conditions, the ability.
    std::function<void(engine::LevelConfig&)> edit;
    engine::LevelDifficulty difficulty = engine::LevelDifficulty::Default;
    /// The share of the bot's plays that should be won without boosters, and the band that is good enough.
    float targetWins = 0.7f;
    float fewestWins = 0.5f;
    float mostWins = 0.9f;
    /// Made by hand: fitted to a tutorial, or one of the first levels. Its board is never changed.
    bool isHandMade = false;
    /// The name of the shape that the board was cut from, for the notes.
    std::string shape;
};

/// Shown level numbers that carry a scripted tutorial.
const std::vector<int>& TutorialLevels();
bool IsTutorial(int shownLevel);

/// Compositions that a generated level may try until the bot's wins fall in its band. One more, of weak butterflies
/// alone, is there for a level that the bot cannot win in any of them.
constexpr int Variants = 6;

/// The same index and variant always give the same blueprint. Another variant composes a generated level anew. No
/// two blueprints of the campaign, variants included, share a board.
const Blueprint& PlanLevel(int index, int variant = 0);

/// The hand-made levels: the first twenty and every tutorial. Null for any other index.
std::optional<Blueprint> HandMadeLevel(int index);

/// The Hill Climb's own boards: ten steps a climb, one climb for each episode of the event, the files
/// `HillClimb/level_N` beside the campaign's. They come from the stage of the map at which the climb opens and are
/// none of the campaign's boards.
constexpr int ClimbSteps = 10;
constexpr int ClimbLevels = 2 * ClimbSteps;
constexpr int ClimbFirstLevel = 30;

/// Step `step` counts from 0 over both climbs; the same step and variant always give the same blueprint.
const Blueprint& PlanClimbStep(int step, int variant = 0);

/// The level as the engine reads it, with `moves`.
engine::LevelConfig Assemble(const Blueprint& blueprint, int moves);

}  // namespace hv::levelgen
