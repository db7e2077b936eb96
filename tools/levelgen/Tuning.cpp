#include "tools/levelgen/Tuning.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/host/Zirur2Events.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "platform/scene/Runtime.hpp"
#include "tools/board/BoardSnapshot.hpp"
#include "tools/board/HeadlessBoard.hpp"

namespace hv::levelgen {
namespace {

using namespace engine;

/// Moves for the plays that measure how many a level needs: a few more than any level gives.
constexpr int ProbeMoves = MostMoves + 5;
constexpr int Rounds = 5;

bool IsCubeGoal(const LevelGoal& goal) { return goal.Element.Type == ElementTypes::Cell; }

/// What the opening board holds of each goal whose count was left at 0.
void CountGoals(LevelConfig& level) {
    if (std::ranges::none_of(level.Goals, [](const LevelGoal& goal) { return goal.Count == 0; })) return;
    Runtime run(1);
    LevelConfig probe = level;
    for (LevelGoal& goal : probe.Goals) goal.Count = std::max(goal.Count, 1);
    const tools::HeadlessBoard board(run, probe);
    const tools::BoardSnapshot snapshot = tools::BoardSnapshot::Take();
    for (LevelGoal& goal : level.Goals) {
        if (goal.Count != 0) continue;
        const ElementTypes type = goal.Element.Type;
        for (const tools::CellSnapshot& cell : snapshot.cells) {
            if (cell.head != cell.cell) continue;
            if (type == ElementTypes::ColoredLanterns && cell.type == type) {
                goal.Count += static_cast<int>(std::max<size_t>(cell.lamps.size(), 1));
            } else if (type == ElementTypes::Birdhouse && cell.type == type) {
                goal.Count += cell.layers.value_or(0) + 1;
            } else if (cell.type == type || cell.content == type || cell.IsCovered(type)) {
                ++goal.Count;
            }
        }
        goal.Count = std::max(goal.Count, 1);
    }
}

/// The fewest that a goal of cubes asks for.
constexpr int FewestCubes = 5;

int Scaled(int count, float factor, int fewest) {
    return std::max(fewest, static_cast<int>(std::lround(static_cast<float>(count) * factor)));
}

void ScaleCubeGoals(LevelConfig& level, float factor) {
    for (LevelGoal& goal : level.Goals) {
        if (IsCubeGoal(goal)) goal.Count = Scaled(goal.Count, factor, FewestCubes);
    }
}

/// Asks for less of each goal that some play left unmet: cubes, or pieces of the board. False when none can give.
bool EaseMissedGoals(LevelConfig& level, const std::vector<int>& missed, float factor) {
    bool isEased = false;
    for (size_t at = 0; at < level.Goals.size() && at < missed.size(); ++at) {
        LevelGoal& goal = level.Goals[at];
        if (missed[at] == 0) continue;
        const int eased = Scaled(goal.Count, factor, IsCubeGoal(goal) ? FewestCubes : 1);
        isEased |= eased < goal.Count;
        goal.Count = std::min(goal.Count, eased);
    }
    return isEased;
}

float ShareWithin(const std::vector<int>& used, int moves) {
    const auto within = std::ranges::count_if(used, [&](int needed) { return needed <= moves; });
    return static_cast<float>(within) / static_cast<float>(used.size());
}

int RoundedScore(double score) { return std::max(100, static_cast<int>(score / 100) * 100); }

/// `scores` are those of the winning plays at their end; `metGoals` what the same plays had when their goals were met.
std::vector<int> StarsFrom(std::vector<int> scores, const std::vector<int>& metGoals) {
    std::ranges::sort(scores);
    const auto at = [&](double share) {
        return scores[static_cast<size_t>(share * static_cast<double>(scores.size() - 1))];
    };
    // Every win earns the first star, even one on the last move, which has no moves left over for bonus points; the
    // third takes a play better than most.
    const int first = RoundedScore(metGoals.empty() ? scores.front() * 0.5 : *std::ranges::min_element(metGoals));
    const int second = std::max(first + 100, RoundedScore(at(0.5)));
    const int third = std::max(second + 100, RoundedScore(at(0.85)));
    return {first, second, third};
}

}  // namespace

Play PlayOnce(const LevelConfig& level, uint64_t seed, bool playsBonusRound, Player player) {
    Runtime run(seed);
    tools::HeadlessBoard board(run, level, {.playsBonusRound = playsBonusRound});
    int scoreWhenMet = 0;
    const Lifeline whilePlaying;
    Zirur2Events::Instance().OnAllGoalsComplete.Add(&whilePlaying, [&] {
        if (scoreWhenMet == 0) scoreWhenMet = LevelControllerService::Instance().CountStars();
    });
    if (player == Player::casual) {
        board.PlayCasually(seed);
    } else {
        board.PlayWithBot();
    }
    const tools::BoardSnapshot end = tools::BoardSnapshot::Take();
    const bool isDone = LevelControllerService::Instance().IsAllGoalsComplete();
    Play play;
    play.isWon = playsBonusRound ? board.GetOutcome() == tools::Outcome::won : isDone;
    play.movesUsed = isDone ? level.Moves.Basic - end.moves : level.Moves.Basic + 1;
    play.score = end.score;
    play.scoreWhenMet = isDone ? (scoreWhenMet == 0 ? end.score : scoreWhenMet) : 0;
    for (const tools::GoalSnapshot& goal : end.goals) play.goalsLeft.push_back(std::max(0, goal.left));
    return play;
}

namespace {

std::optional<TunedLevel> TuneOrThrow(const Blueprint& blueprint) {
    LevelConfig level = Assemble(blueprint, ProbeMoves);
    CountGoals(level);

    int moves = MostMoves;
    bool hasCubeGoals = std::ranges::any_of(level.Goals, IsCubeGoal);
    // The plays of the last round, which measure the level as it is given.
    std::vector<Play> plays;
    for (int round = 0; round < Rounds; ++round) {
        level.Moves.Basic = ProbeMoves;
        std::vector<int> used;
        std::vector<int> missed(level.Goals.size());
        plays.clear();
        for (int seed = 1; seed <= PlaySeeds; ++seed) {
            const Play play = PlayOnce(level, seed, false);
            plays.push_back(play);
            used.push_back(play.movesUsed);
            for (size_t at = 0; at < missed.size() && at < play.goalsLeft.size(); ++at)
                missed[at] += play.goalsLeft[at] > 0;
        }
        moves = MostMoves;
        for (int candidate = FewestMoves; candidate <= MostMoves; ++candidate) {
            if (ShareWithin(used, candidate) >= blueprint.targetWins) {
                moves = candidate;
                break;
            }
        }
        if (round == Rounds - 1) break;
        if (ShareWithin(used, MostMoves) < blueprint.fewestWins) {
            // Too hard even with the most moves: less of whatever the plays could not finish.
            if (!EaseMissedGoals(level, missed, 0.7f)) break;
        } else if (ShareWithin(used, FewestMoves) > blueprint.mostWins) {
            // Too easy even with the fewest moves: ask for more cubes, with a margin.
            if (!hasCubeGoals) {
                const ElementColors color = level.LevelOptions.ColorOption.front().color;
                level.Goals.push_back({Element::Of(ElementTypes::Cell, color, 0), 10});
                hasCubeGoals = true;
                continue;
            }
            std::vector<int> sorted = used;
            std::ranges::sort(sorted);
            const int typical = std::max(1, sorted[sorted.size() / 2]);
            ScaleCubeGoals(level, std::clamp(22.f / static_cast<float>(typical), 1.2f, 2.5f));
        } else {
            break;
        }
    }

    level.Moves.Basic = moves;
    std::vector<int> scores;
    std::vector<int> metGoals;
    for (int seed = 1; seed <= PlaySeeds; ++seed) {
        const Play play = PlayOnce(level, seed);
        if (!play.isWon) continue;
        scores.push_back(play.score);
        const Play& measured = plays[static_cast<size_t>(seed - 1)];
        if (measured.isWon && measured.movesUsed <= moves) metGoals.push_back(measured.score);
    }
    if (scores.empty()) return std::nullopt;
    const float wins = static_cast<float>(scores.size()) / PlaySeeds;
    level.StarsScores = StarsFrom(scores, metGoals);
    level.FailRate.Basic = std::round((1 - wins) * 100) / 100;
    level.LevelOptions.FileChangeData = FileChangeData{.Version = 1};
    return TunedLevel{level, wins};
}

}  // namespace

namespace {

int Median(std::vector<int> scores) {
    std::ranges::sort(scores);
    return scores[scores.size() / 2];
}

/// What the plays left unmet of each goal of the level, in its order: how many of them did.
std::vector<int> MissedGoals(const LevelConfig& level, const std::vector<Play>& plays) {
    std::vector<int> missed(level.Goals.size());
    for (const Play& play : plays) {
        for (size_t at = 0; at < missed.size() && at < play.goalsLeft.size(); ++at)
            missed[at] += play.goalsLeft[at] > 0;
    }
    return missed;
}

/// Asks for a little less of each goal that some play left unmet: of the cubes first, and only where no cube goal can
/// give, of the pieces of the board, which carry the level's lesson. False when nothing can give.
bool EaseForCasualPlayer(LevelConfig& level, const std::vector<int>& missed) {
    for (const bool cubes : {true, false}) {
        bool isEased = false;
        for (size_t at = 0; at < level.Goals.size() && at < missed.size(); ++at) {
            LevelGoal& goal = level.Goals[at];
            const int fewest = IsCubeGoal(goal) ? FewestCubes : 1;
            if (IsCubeGoal(goal) != cubes || missed[at] == 0 || goal.Count <= fewest) continue;
            goal.Count = std::max(fewest, std::min(goal.Count - 1, Scaled(goal.Count, 0.8f, fewest)));
            isEased = true;
        }
        if (isEased) return true;
    }
    return false;
}

/// A first-episode level's moves, never fewer than `given`, with which `CasualFirstEpisodeWins` of the casual player's
/// `CasualFirstEpisodeTries` tries win; a level that the most moves do not make so asks for less of what the tries
/// left unmet.
void GiveCasualMoves(LevelConfig& level, int given) {
    const auto playAll = [&](bool playsBonusRound) {
        std::vector<Play> plays;
        for (int seed = 1; seed <= CasualFirstEpisodeTries; ++seed)
            plays.push_back(PlayOnce(level, seed, playsBonusRound, Player::casual));
        return plays;
    };
    constexpr float share = static_cast<float>(CasualFirstEpisodeWins) / CasualFirstEpisodeTries;
    for (int round = 0; round < Rounds; ++round) {
        // With more moves than any level gives, then the fewest with which enough tries would have met the goals.
        level.Moves.Basic = ProbeMoves;
        const std::vector<Play> probes = playAll(false);
        std::vector<int> used;
        for (const Play& play : probes) used.push_back(play.movesUsed);
        if (ShareWithin(used, MostMoves) < share) {
            if (EaseForCasualPlayer(level, MissedGoals(level, probes))) continue;
            level.Moves.Basic = MostMoves;
            return;
        }
        level.Moves.Basic = std::max(given, FewestMoves);
        while (level.Moves.Basic < MostMoves && ShareWithin(used, level.Moves.Basic) < share) ++level.Moves.Basic;
        // The tries count at the end of the bonus round, as the player sees them: a casual player's taps at the
        // given moves can part from the taps it made with moves to spare, so the moves rise until they still win.
        std::vector<Play> tries = playAll(true);
        const auto wins = [&] { return std::ranges::count_if(tries, &Play::isWon); };
        while (level.Moves.Basic < MostMoves && wins() < CasualFirstEpisodeWins) {
            ++level.Moves.Basic;
            tries = playAll(true);
        }
        if (wins() >= CasualFirstEpisodeWins || !EaseForCasualPlayer(level, MissedGoals(level, tries))) return;
    }
}

}  // namespace

Retuned RetuneForPlayers(LevelConfig level, int index) {
    const auto playAll = [&](Player player, bool playsBonusRound) {
        std::vector<Play> plays;
        for (int seed = 1; seed <= StarTries; ++seed) plays.push_back(PlayOnce(level, seed, playsBonusRound, player));
        return plays;
    };
    const int given = level.Moves.Basic;
    if (index < FirstEpisodeLevels) GiveCasualMoves(level, given);

    const std::vector<Play> bot = playAll(Player::bot, true);
    const std::vector<Play> casual = playAll(Player::casual, true);
    std::vector<int> botWins;
    std::vector<int> casualWins;
    int casualBest = 0;
    int fewestWhenMet = level.StarsScores.empty() ? std::numeric_limits<int>::max() : level.StarsScores.front();
    for (const Play& play : bot) {
        if (!play.isWon) continue;
        botWins.push_back(play.score);
        fewestWhenMet = std::min(fewestWhenMet, play.scoreWhenMet);
    }
    for (const Play& play : casual) {
        casualBest = std::max(casualBest, play.score);
        if (!play.isWon) continue;
        casualWins.push_back(play.score);
        fewestWhenMet = std::min(fewestWhenMet, play.scoreWhenMet);
    }
    Retuned retuned{.casualWins = static_cast<int>(casualWins.size()), .botWins = static_cast<int>(botWins.size())};
    if (botWins.empty()) {
        // Nothing to measure the stars by: the level keeps them.
        retuned.level = std::move(level);
        return retuned;
    }
    // Every win earns the first star, even one on the last move. The second is the casual player's typical win (in the
    // first city a little below it); where it seldom wins, halfway from its best play to the bot's typical one. The
    // third is the bot's typical win.
    const int botMedian = Median(botWins);
    const int casualMark = 2 * static_cast<int>(casualWins.size()) > StarTries ? SecondStarMark(casualWins, index)
                                                                               : (casualBest + botMedian) / 2;
    const int first = RoundedScore(fewestWhenMet);
    const int second = std::max(first + 100, RoundedScore(casualMark));
    const int third = std::max(second + 100, RoundedScore(botMedian));
    level.StarsScores = {first, second, third};
    if (level.Moves.Basic != given) {
        level.FailRate.Basic = std::round((1 - static_cast<float>(botWins.size()) / StarTries) * 100) / 100;
    }
    retuned.level = std::move(level);
    return retuned;
}

int SecondStarMark(std::vector<int> scores, int index) {
    if (index >= FirstEpisodeLevels) return Median(std::move(scores));
    std::ranges::sort(scores);
    return scores[(scores.size() - 1) / 4];
}

CasualTries TallyCasually(const LevelConfig& level, std::span<const Play> plays) {
    std::vector<int> scores;
    for (const Play& play : plays) {
        if (play.isWon) scores.push_back(play.score);
    }
    CasualTries result{.tries = static_cast<int>(plays.size()), .wins = static_cast<int>(scores.size())};
    if (scores.empty()) return result;
    std::ranges::sort(scores);
    const int median = scores[(scores.size() - 1) / 2];
    result.medianStars =
        static_cast<int>(std::ranges::count_if(level.StarsScores, [&](int at) { return median >= at; }));
    return result;
}

CasualTries PlayCasually(const LevelConfig& level, uint64_t firstSeed, int tries) {
    std::vector<Play> plays;
    for (int at = 0; at < tries; ++at)
        plays.push_back(PlayOnce(level, firstSeed + static_cast<uint64_t>(at), true, Player::casual));
    return TallyCasually(level, plays);
}

void CasualVerdict::Add(const CasualTries& level) {
    ++levels;
    if (3 * level.wins < 2 * level.tries) return;
    ++won;
    withTwoStars += level.medianStars >= 2;
}

std::optional<TunedLevel> Tune(const Blueprint& blueprint) {
    try {
        return TuneOrThrow(blueprint);
    } catch (const std::runtime_error& error) {
        // A board that never comes to rest in one of the plays is no level to give a player.
        fmt::print(stderr, "level {}, {}: {}\n", blueprint.index + 1, blueprint.shape, error.what());
        return std::nullopt;
    }
}

namespace {

/// The writer keeps a strength of 0, which the reader takes when it is absent anyway.
std::string WithoutZeroStrength(std::string text) {
    for (const std::string_view zero : {",\"Generations\":0", "\"Generations\":0,", "\"Generations\":0"}) {
        for (size_t at = text.find(zero); at != std::string::npos; at = text.find(zero, at))
            text.erase(at, zero.size());
    }
    return text;
}

}  // namespace

std::string CompactText(const LevelConfig& level) {
    const std::string text = WithoutZeroStrength(level.Write(-1));
    // One row of the board a line: break after each row's closing bracket inside the cell matrix.
    std::string out;
    const size_t matrix = text.find("\"FillElements\":[");
    size_t depth = 0;
    bool isInMatrix = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (at == matrix) isInMatrix = true;
        out += character;
        if (!isInMatrix) continue;
        if (character == '[') {
            ++depth;
            if (depth == 1) out += '\n';
        } else if (character == ']') {
            if (depth == 1) {
                isInMatrix = false;
                if (at + 1 < text.size() && text[at + 1] == ',') {
                    out += ",\n";
                    ++at;
                }
            }
            --depth;
        } else if (character == ',' && depth == 1) {
            out += '\n';
        }
    }
    return out + "\n";
}

}  // namespace hv::levelgen
