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

/// Who plays: the bot, or a casual player who taps any group or power-up at random.
enum class Player { bot, casual };

/// How many tries of each player set a committed level's stars again, and the first episode's moves.
constexpr int StarTries = 9;
/// The share of the casual player's tries that the first episode lets it win, and how many of its tries that is: more
/// than two in three, so that the player who taps what comes to hand wins most levels of the first city in two tries
/// of three.
constexpr float CasualFirstEpisodeWins = 7.0f / 9;
constexpr int CasualFirstEpisodeTries = 7;

struct Play {
    bool isWon = false;
    /// Until the goals were met; more than the level gives when they were not.
    int movesUsed = 0;
    int score = 0;
    /// The score at the moment the goals were met, before any moves left over fired; 0 when they were not.
    int scoreWhenMet = 0;
    /// What each goal of the level, in its order, still wanted at the end.
    std::vector<int> goalsLeft;
};

/// One play by the bot on the real engine, from a fresh run seeded with `seed`.
Play PlayOnce(const engine::LevelConfig& level, uint64_t seed, bool playsBonusRound = true,
              Player player = Player::bot);

struct TunedLevel {
    engine::LevelConfig level;
    float wins = 0;
};

/// Fills in goal counts from the opening board, finds the moves that give the blueprint's share of wins, and sets the
/// stars from the scores of the winning plays. Nothing when the bot wins no play at all.
std::optional<TunedLevel> Tune(const Blueprint& blueprint);

struct Retuned {
    engine::LevelConfig level;
    int casualWins = 0;
    int botWins = 0;
};

/// Sets the stars of a committed level from `StarTries` plays of each player, keeping its board and goals: the second
/// at the casual player's median win, the third at the bot's median. In the first episode it first gives as many moves
/// as the casual player needs to win most of its tries, never fewer than the level had.
Retuned RetuneForPlayers(engine::LevelConfig level, int index);

/// The level's text: one member a line, and one row of cells a line.
std::string CompactText(const engine::LevelConfig& level);

}  // namespace hv::levelgen
