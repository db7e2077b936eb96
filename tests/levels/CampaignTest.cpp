#include <gmock/gmock.h>

#include <fmt/format.h>

#include <map>
#include <optional>
#include <set>

#include "engine/config/LevelConfig.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tools/board/BoardSnapshot.hpp"
#include "tools/board/HeadlessBoard.hpp"
#include "tools/levelgen/Campaign.hpp"
#include "tools/levelgen/Grid.hpp"
#include "tools/levelgen/Tuning.hpp"

namespace hv::levelgen {
namespace {

using namespace engine;
using tools::BoardSnapshot;
using tools::CellSnapshot;

/// The bot's plays of the whole campaign are shared out over this many tests, so that ctest runs them side by side.
constexpr int Shards = 24;
/// Neighbouring boards differ in at least this many cells.
constexpr int FewestChangedCells = 6;

/// The committed levels as the game's loader finds them in the data, by index.
const std::map<int, std::string>& LevelTexts() {
    static const std::map<int, std::string> texts = [] {
        test::TestRun run;
        std::map<int, std::string> found;
        for (const std::string& name : Resources::List(ResourceKind::Level, "Json/")) {
            const size_t number = name.rfind('_');
            if (number == std::string::npos) continue;
            found[std::stoi(name.substr(number + 1))] = Resources::Read(ResourceKind::Level, name).value_or("");
        }
        return found;
    }();
    return texts;
}

bool IsCommitted(int index) { return LevelTexts().contains(index); }
LevelConfig LevelAt(int index) { return LevelConfig::Read(LevelTexts().at(index)); }

std::vector<std::string> CellsOf(const LevelConfig& level) {
    std::vector<std::string> cells;
    for (const auto& row : level.FillElements) {
        for (const auto& cell : row) cells.push_back(cell ? ToJson(*cell) : "null");
    }
    return cells;
}

TEST(Campaign, HoldsEveryTutorialAndARunOfLevelsFromTheFirst) {
    const int run = LevelTexts().empty() ? 0 : LevelTexts().rbegin()->first + 1;
    int contiguous = 0;
    while (IsCommitted(contiguous)) ++contiguous;
    EXPECT_GE(contiguous, 100) << "the first three episodes at least";
    for (int index = contiguous; index < run; ++index) {
        if (IsCommitted(index)) EXPECT_TRUE(IsTutorial(index + 1)) << "level " << index + 1 << " stands alone";
    }
    for (const int shown : TutorialLevels()) EXPECT_TRUE(IsCommitted(shown - 1)) << "tutorial level " << shown;
}

TEST(Campaign, LevelsKeepToTheRulesOfAuthors) {
    std::set<std::vector<std::string>> boards;
    std::vector<std::string> previous;
    int last = -2;
    for (const auto& [index, text] : LevelTexts()) {
        SCOPED_TRACE(fmt::format("level {}", index + 1));
        const LevelConfig level = LevelConfig::Read(text);
        if (index != last + 1) previous.clear();
        last = index;
        EXPECT_THAT(level.Moves.Basic, testing::AllOf(testing::Ge(FewestMoves), testing::Le(MostMoves)));
        ASSERT_EQ(level.StarsScores.size(), 3u);
        EXPECT_TRUE(std::ranges::is_sorted(level.StarsScores) && level.StarsScores.front() > 0);
        EXPECT_THAT(level.Goals.size(), testing::AllOf(testing::Ge(1u), testing::Le(4u)));
        std::set<std::pair<ElementTypes, ElementColors>> kinds;
        for (const LevelGoal& goal : level.Goals) {
            const bool isCube = goal.Element.Type == ElementTypes::Cell;
            EXPECT_TRUE(kinds.insert({goal.Element.Type, goal.Element.Color}).second) << "a goal twice";
            EXPECT_GT(goal.Count, 0);
            if (!isCube) {
                EXPECT_EQ(goal.Element.Color, ElementColors::None)
                    << "cubes would fly to " << EnumName(goal.Element.Type);
                continue;
            }
            const auto& odds = level.LevelOptions.ColorOption;
            EXPECT_TRUE(std::ranges::any_of(odds, [&](const OptionColor& option) {
                return option.color == goal.Element.Color && option.percent > 0;
            })) << "no cube of the goal's colour falls";
        }
        if (level.LevelOptions.Ability > 0) EXPECT_FALSE(level.LevelOptions.LevelAbilityColors.empty());
        // Cubes of a detonator's or space rocket's colour fly to it, so no cube goal may ask for that colour.
        std::map<ElementColors, ElementTypes> collectors;
        for (const auto& row : level.FillElements) {
            for (const auto& cell : row) {
                if (!cell || (cell->Type != ElementTypes::Detonator && cell->Type != ElementTypes::SpaceRocket))
                    continue;
                EXPECT_FALSE(kinds.contains({ElementTypes::Cell, cell->Color})) << "a goal's cubes fly away";
                const auto [known, isNew] = collectors.emplace(cell->Color, cell->Type);
                EXPECT_TRUE(isNew || known->second == cell->Type) << "a detonator and a rocket share a colour";
            }
        }

        const std::vector<std::string> cells = CellsOf(level);
        EXPECT_TRUE(boards.insert(cells).second) << "an earlier level has the same board";
        if (!previous.empty()) {
            int changed = 0;
            for (size_t at = 0; at < cells.size() && at < previous.size(); ++at) changed += cells[at] != previous[at];
            changed +=
                static_cast<int>(std::max(cells.size(), previous.size()) - std::min(cells.size(), previous.size()));
            EXPECT_GE(changed, FewestChangedCells) << "looks like the level before";
        }
        previous = cells;
    }
}

class CampaignShard : public testing::TestWithParam<int> {};

TEST_P(CampaignShard, TheBotWinsEveryLevelWithoutBoostersAndAWinOnItsLastMoveEarnsAStar) {
    int position = 0;
    for (const auto& [index, text] : LevelTexts()) {
        if (position++ % Shards != GetParam()) continue;
        const LevelConfig level = LevelConfig::Read(text);
        int winningSeed = 0;
        for (int seed = 1; seed <= PlaySeeds && winningSeed == 0; ++seed) {
            if (PlayOnce(level, static_cast<uint64_t>(seed)).isWon) winningSeed = seed;
        }
        EXPECT_NE(winningSeed, 0) << "level " << index + 1 << " in " << PlaySeeds << " plays";
        if (winningSeed == 0) continue;
        // Had the same play met its goals on the last move, no moves would be left for bonus points.
        const Play lastMove = PlayOnce(level, static_cast<uint64_t>(winningSeed), false);
        EXPECT_GE(lastMove.score, level.StarsScores.front())
            << "level " << index + 1 << ": a win with no moves left over earns no star";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, CampaignShard, testing::Range(0, Shards));

TEST(FirstEpisode, EveryWinEarnsAStarEvenOnItsLastMove) {
    for (int index = 0; index < FirstEpisodeLevels; ++index) {
        const LevelConfig level = LevelAt(index);
        for (int seed = 1; seed <= PlaySeeds; seed += 3) {
            // To the moment the goals are met: a win on the last move has no moves left over for bonus points.
            const Play play = PlayOnce(level, static_cast<uint64_t>(seed), false);
            if (play.isWon)
                EXPECT_GE(play.score, level.StarsScores.front()) << "level " << index + 1 << ", seed " << seed;
        }
    }
}

int MedianOf(std::vector<int> scores) {
    std::ranges::sort(scores);
    return scores[scores.size() / 2];
}

// One who taps whatever group or power-up comes to hand, and takes no booster, wins nearly every level of the first
// city in two tries of three, most of them with two stars by a typical win: three tries of each level, on seeds that
// tuned none of them (`halvane-levelgen --casual 99 --to 20` plays 33 such players).
TEST(FirstEpisode, ACasualPlayerWinsFifteenLevelsInTwoTriesOfThreeHalfOfThemWithTwoStars) {
    CasualVerdict verdict;
    std::string tries;
    for (int index = 0; index < FirstEpisodeLevels; ++index) {
        const CasualTries level = PlayCasually(LevelAt(index), CasualCheckSeed(index), 3);
        verdict.Add(level);
        tries += fmt::format("  level {}: won {} of 3, {} stars", index + 1, level.wins, level.medianStars);
    }
    EXPECT_GE(verdict.won, CasualLevelsWon) << tries;
    EXPECT_GE(2 * verdict.withTwoStars, verdict.won) << tries;
}

// The stars beside the players that they were set by: the casual player's typical win earns two (its weakest wins
// one), and the third is for playing as well as the bot.
TEST(FirstEpisode, TheStarsSitBetweenTheCasualPlayersWinsAndTheBots) {
    for (int index = 0; index < FirstEpisodeLevels; ++index) {
        const LevelConfig level = LevelAt(index);
        std::vector<int> casual;
        std::vector<int> bot;
        for (int seed = 1; seed <= StarTries; ++seed) {
            if (const Play play = PlayOnce(level, seed, true, Player::casual); play.isWon) casual.push_back(play.score);
            if (const Play play = PlayOnce(level, seed); play.isWon) bot.push_back(play.score);
        }
        const std::vector<int>& stars = level.StarsScores;
        // The second star is measured on the casual player's wins only where it wins most of its tries.
        EXPECT_GT(2 * std::ssize(casual), StarTries)
            << "level " << index + 1 << ": the casual player won " << casual.size() << " of " << StarTries;
        ASSERT_FALSE(casual.empty() || bot.empty()) << "level " << index + 1;
        const int mark = SecondStarMark(casual, index);
        EXPECT_LE(stars[1], mark) << "level " << index + 1;
        EXPECT_GT(stars[1], mark - 100) << "level " << index + 1;
        EXPECT_GT(stars[1], *std::ranges::min_element(casual)) << "level " << index + 1;
        // The third is where the bot typically ends, above what the casual player typically makes.
        EXPECT_LE(stars[2], MedianOf(bot)) << "level " << index + 1;
        EXPECT_GT(stars[2], MedianOf(bot) - 100) << "level " << index + 1;
        EXPECT_GT(stars[2], MedianOf(casual)) << "level " << index + 1;
    }
}

// The Hill Climb's steps are boards of their own, which a player who wins most levels of their stage of the map wins
// nearly every time: ten in a row reach the top.
TEST(Climb, EveryStepHasABoardOfItsOwnThatTheBotWinsNearlyEveryTime) {
    std::set<std::vector<std::string>> boards;
    for (const auto& [index, text] : LevelTexts()) boards.insert(CellsOf(LevelConfig::Read(text)));
    for (int step = 0; step < ClimbLevels; ++step) {
        SCOPED_TRACE(fmt::format("step {}", step + 1));
        std::optional<std::string> text;
        {
            test::TestRun run;
            text = Resources::Read(ResourceKind::Level, fmt::format("HillClimb/level_{}", step));
        }
        ASSERT_TRUE(text) << "the step has no level file";
        const LevelConfig level = LevelConfig::Read(*text);
        EXPECT_TRUE(boards.insert(CellsOf(level)).second) << "a board of the campaign or of another step";
        int wins = 0;
        for (int seed = 1; seed <= 12; ++seed) wins += PlayOnce(level, seed).isWon;
        EXPECT_GE(wins, 11) << "the bot won " << wins << " of 12";
    }
}

/// The opening board of a level, for as long as the value lives.
struct OpeningBoard {
    explicit OpeningBoard(int shown) : level(LevelAt(shown - 1)), board(run, level) {
        board.Settle();
        snapshot = BoardSnapshot::Take();
    }

    const CellSnapshot& At(Vec2i cell) const {
        snapshot = BoardSnapshot::Take();
        const CellSnapshot* found = snapshot.At(cell);
        if (!found) throw std::out_of_range(fmt::format("nothing on ({}, {})", cell.x, cell.y));
        return *found;
    }

    /// The cells of the group that a tap on `cell` clears.
    std::set<std::pair<int, int>> GroupAt(Vec2i cell) const {
        const CellSnapshot& start = At(cell);
        std::set<std::pair<int, int>> group = {{cell.x, cell.y}};
        std::vector<Vec2i> pending = {cell};
        while (!pending.empty()) {
            const Vec2i next = pending.back();
            pending.pop_back();
            for (const Vec2i side : {Vec2i{1, 0}, Vec2i{-1, 0}, Vec2i{0, 1}, Vec2i{0, -1}}) {
                const CellSnapshot* other = snapshot.At(next + side);
                if (!other || other->type != ElementTypes::Cell || other->color != start.color) continue;
                if (group.insert({other->cell.x, other->cell.y}).second) pending.push_back(other->cell);
            }
        }
        return group;
    }

    LevelConfig level;
    test::TestRun run;
    tools::HeadlessBoard board;
    mutable BoardSnapshot snapshot;
};

std::set<std::pair<int, int>> AsSet(const CellList& cells) {
    std::set<std::pair<int, int>> set;
    for (const Vec2i cell : cells) set.insert({cell.x, cell.y});
    return set;
}

// A lesson that lets only some cells take the tap must find there the group that its text speaks of.
struct Lesson {
    int level;
    Vec2i tap;
    CellList group;
    ElementTypes leaves;
};

TEST(Tutorials, TheTappedGroupIsTheOneTheLessonHighlights) {
    const Lesson lessons[] = {
        {1, {4, 4}, Cells("4", "4-5"), ElementTypes::None},
        {2, {4, 4}, Cells("3", "3-4") + Cells("4", "3-5"), ElementTypes::LineVert},
        {3, {4, 5}, Cells("3", "5") + Cells("4-5", "3-5"), ElementTypes::Bomb},
        {4, {4, 4}, Cells("3-5", "3-5"), ElementTypes::ColorBomb},
        {14, {4, 4}, Cells("4", "4-5"), ElementTypes::None},
    };
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE(fmt::format("level {}", lesson.level));
        OpeningBoard opening(lesson.level);
        EXPECT_EQ(opening.GroupAt(lesson.tap), AsSet(lesson.group));
        const int moves = opening.snapshot.moves;
        opening.board.Click(lesson.tap);
        opening.board.Settle();
        const BoardSnapshot after = BoardSnapshot::Take();
        EXPECT_EQ(after.moves, moves - 1) << "the tap was no move";
        if (lesson.leaves == ElementTypes::None) continue;
        // The lesson goes on to point at the new power-up.
        EXPECT_TRUE(std::ranges::any_of(after.cells,
                                        [&](const CellSnapshot& cell) {
                                            return cell.type == lesson.leaves ||
                                                   (lesson.leaves == ElementTypes::LineVert &&
                                                    cell.type == ElementTypes::LineHor);
                                        }))
            << "no " << EnumName(lesson.leaves);
    }
}

TEST(Tutorials, ElementsStandWhereTheLessonsPoint) {
    const auto isPowerUp = [](ElementTypes type) {
        return type == ElementTypes::LineHor || type == ElementTypes::LineVert || type == ElementTypes::Bomb ||
               type == ElementTypes::ColorBomb;
    };
    {
        // Two power-ups side by side, merged by the tap.
        OpeningBoard opening(5);
        EXPECT_TRUE(isPowerUp(opening.At({4, 4}).type) && isPowerUp(opening.At({5, 4}).type));
    }
    {
        OpeningBoard opening(6);
        for (const Vec2i cell : Cells("0", "1,4,7")) EXPECT_EQ(opening.At(cell).type, ElementTypes::DropElement);
    }
    // The boosters' lessons: the hammer, the box of soda, the magnet and the rolling pin need cubes to work on.
    const std::pair<int, CellList> boosters[] = {
        {7, Cells("8", "4")},
        {18, Cells("0", "0,2,4,6,8") + Cells("8", "5,7")},
        {23, Cells("1-4", "3-5") + Cells("5-8", "0-2,6-8")},
        {33, Cells("5", "4")},
    };
    for (const auto& [level, cells] : boosters) {
        SCOPED_TRACE(fmt::format("level {}", level));
        OpeningBoard opening(level);
        for (const Vec2i cell : cells) {
            const CellSnapshot& found = opening.At(cell);
            EXPECT_EQ(found.type, ElementTypes::Cell) << cell.x << "," << cell.y;
        }
    }
}

TEST(Tutorials, TheAbilityLessonChargesACompass) {
    OpeningBoard opening(13);
    EXPECT_TRUE(opening.At({4, 1}).type == ElementTypes::Bomb);
    opening.board.Click({4, 1});
    opening.board.Settle();
    opening.run.RunFor(3);
    const BoardSnapshot after = BoardSnapshot::Take();
    EXPECT_TRUE(std::ranges::any_of(after.cells, [](const CellSnapshot& cell) {
        return cell.type == ElementTypes::ColorBomb;
    })) << "no compass came";
}

TEST(Tutorials, LaterLessonsFindTheirElementOnTheOpeningBoard) {
    const std::pair<int, ElementTypes> lessons[] = {
        {1221, ElementTypes::Soap},      {1341, ElementTypes::Pinata},      {1501, ElementTypes::Pump},
        {1661, ElementTypes::Diamond},   {1821, ElementTypes::SpaceRocket}, {1981, ElementTypes::Billboard},
        {2301, ElementTypes::Birdhouse}, {2461, ElementTypes::Log},
    };
    for (const auto& [level, type] : lessons) {
        OpeningBoard opening(level);
        EXPECT_TRUE(
            std::ranges::any_of(opening.snapshot.cells, [&](const CellSnapshot& cell) { return cell.type == type; }))
            << "level " << level << " has no " << EnumName(type);
    }
}

}  // namespace
}  // namespace hv::levelgen
