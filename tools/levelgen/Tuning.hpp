#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/config/LevelConfig.hpp"
#include "tools/levelgen/Campaign.hpp"

namespace hv::levelgen {

/// The fewest and the most moves a level gives.
constexpr int FewestMoves = 15;
constexpr int MostMoves = 40;
/// The bot's plays of one level are seeded 1 to this; the campaign's check looks for a win among the same seeds.
constexpr int PlaySeeds = 24;

struct Play {
    bool isWon = false;
    /// Until the goals were met; more than the level gives when they were not.
    int movesUsed = 0;
    int score = 0;
    /// What each goal of the level, in its order, still wanted at the end.
    std::vector<int> goalsLeft;
};

/// One play by the bot on the real engine, from a fresh run seeded with `seed`.
Play PlayOnce(const engine::LevelConfig& level, uint64_t seed, bool playsBonusRound = true);

struct TunedLevel {
    engine::LevelConfig level;
    float wins = 0;
};

/// Fills in goal counts from the opening board, finds the moves that give the blueprint's share of wins, and sets the
/// stars from the scores of the winning plays. Nothing when the bot wins no play at all.
std::optional<TunedLevel> Tune(const Blueprint& blueprint);

/// The level's text: one member a line, and one row of cells a line.
std::string CompactText(const engine::LevelConfig& level);

}  // namespace hv::levelgen
