#include <gmock/gmock.h>

#include "tests/scenarios/DriverSteps.hpp"

// The head of a level shows every goal on its card, clear of the mascot beside it.
namespace hv::drive {
namespace {

/// Level 32 asks for four goals, the most that a level of the campaign has.
struct LevelHead : GameOnTheMapAt {
    LevelHead() : GameOnTheMapAt(32) {}
};

TEST_F(LevelHead, FourGoalsStayOnTheirCardAndClearOfTheMascot) {
    Step(driver, "tap Button - Play/Button");
    Step(driver, "until window LEVEL_START");
    Step(driver, "tap LevelStartWindow/Frame/Content/Play");
    Step(driver, "until state Game");
    Step(driver, "until idle");

    const std::string tree = driver.Do("tree")["tree"].ToJson();
    const std::vector<Box> goals = BoxesOf(tree, "HudItem - Target: TargetElementView");
    const std::vector<Box> cards = BoxesOf(tree, "GoalsCard: ");
    const std::vector<Box> mascots = BoxesOf(tree, "Mascot: ");
    ASSERT_EQ(goals.size(), 4u) << tree;
    ASSERT_EQ(cards.size(), 1u) << tree;
    ASSERT_EQ(mascots.size(), 1u) << tree;
    for (const Box& goal : goals) {
        SCOPED_TRACE(testing::Message() << "a goal at " << goal.left << ".." << goal.right);
        EXPECT_TRUE(cards[0].Holds(goal)) << "it leaves its card, " << cards[0].left << ".." << cards[0].right;
        EXPECT_FALSE(mascots[0].Overlaps(goal)) << "the mascot, from " << mascots[0].left << ", covers it";
    }
}

}  // namespace
}  // namespace hv::drive
