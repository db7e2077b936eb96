#pragma once

#include <optional>
#include <span>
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

/// How many tries of each player, seeded 1 up, set a committed level's stars again.
constexpr int StarTries = 9;
/// The first episode's moves are set from this many tries of the casual player, seeded 1 up, of which at least
/// `CasualFirstEpisodeWins` must win: nine in ten, so that one who taps what comes to hand wins nearly every level
/// of the first city in two tries of three (`CasualVerdict`), on other seeds too.
constexpr int CasualFirstEpisodeTries = 60;
constexpr int CasualFirstEpisodeWins = 54;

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
/// at the casual player's median win (in the first episode at its lower quartile), the third at the bot's median. In
/// the first episode it first gives as many moves as the casual player needs to win `CasualFirstEpisodeWins` of its
/// `CasualFirstEpisodeTries` tries, never fewer than the level had.
Retuned RetuneForPlayers(engine::LevelConfig level, int index);

/// The score of the casual player's winning tries that sets the second star: the median, or in the first episode the
/// lower quartile, so that there most of its wins earn two stars and its weakest one. `scores` is not empty.
int SecondStarMark(std::vector<int> scores, int index);

/// The checks of the casual player's tries of a level are seeded from here on, apart from the seeds that tuned the
/// levels, and apart from those of every other level, as one player's tries of two levels are.
constexpr uint64_t CasualCheckSeed(int index) { return 1001 + 1000 * static_cast<uint64_t>(index); }

/// A casual player's tries of one level: how many it won, and the stars that its median win earns (the lower of the
/// two middle ones for an even count; 0 when it won none).
struct CasualTries {
    int tries = 0;
    int wins = 0;
    int medianStars = 0;
};
CasualTries PlayCasually(const engine::LevelConfig& level, uint64_t firstSeed, int tries);
/// The same of plays already made.
CasualTries TallyCasually(const engine::LevelConfig& level, std::span<const Play> plays);

/// The promise of the first city to one who taps what comes to hand, over three tries of each of its levels: it wins
/// at least `CasualLevelsWon` of them in two tries of three, and of these at least half with a median win of two
/// stars or more.
constexpr int CasualLevelsWon = 15;
struct CasualVerdict {
    int levels = 0;
    /// Won in two tries of three.
    int won = 0;
    /// Of those, the levels whose median win earns two stars or more.
    int withTwoStars = 0;

    void Add(const CasualTries& level);
    bool Holds() const { return won >= CasualLevelsWon && 2 * withTwoStars >= won; }
};

/// The level's text: one member a line, and one row of cells a line.
std::string CompactText(const engine::LevelConfig& level);

}  // namespace hv::levelgen
