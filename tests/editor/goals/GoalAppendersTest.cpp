/*
 * Sends append, activate, deactivate and count signals through the mapped goal commands and reads
 * the outcome from the goals model. Each test compares the list as text, in the order in which the
 * goals were made, so a goal too many or a changed order fails as plainly as a wrong count. The
 * limit of active goals decides whether a new goal ends in "on" or "off".
 */
#include <gmock/gmock.h>

#include "editor/document/GoalsSignals.hpp"
#include "editor/goals/GoalsCommandsMapping.hpp"
#include "tests/editor/support/SettingsFixture.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;

constexpr ElementColor None = ElementColor::None;
constexpr ElementColor Red = ElementColor::Red;
constexpr ElementColor Blue = ElementColor::Blue;

// Puts each checked member of a goal on one line, such as "SuitCase None 2 v2 off": id, colour,
// count, variant and whether it is active.
std::string Describe(const Goal& goal) {
    return goal.Id + " " + std::string(NameOf(goal.Color)) + " " + std::to_string(goal.Count) + " v" +
           std::to_string(goal.Variant) + (goal.IsActive ? " on" : " off");
}

class GoalAppendersTest : public testing::Test, protected test::SettingsFixture {
protected:
    GoalAppendersTest() {
        // A model with no maximum set activates nothing, so the limit has to be there before the
        // first append.
        goals->SetGoalsMaxCount(4);
        Bind<GoalsCommandsMapping>();
    }

    void Append(const std::string& id, ElementColor color, int count, bool force = false) {
        hub.Get<AppendSpecificGoalSignal>().Dispatch(id, color, count, force);
    }

    std::vector<std::string> Goals() const {
        std::vector<std::string> lines;
        for (const Goal& goal : goals->Goals()) lines.push_back(Describe(goal));
        return lines;
    }
};

TEST_F(GoalAppendersTest, EachKindMakesItsOwnGoalsAndOnlyOneMemberRuns) {
    const auto changed = Count<GoalsChangedSignal>();
    Append("Birdhouse", Red, 1);
    Append("Birdhouse", Red, 1);
    Append("ColoredBall2", Red, 1);
    Append("ColoredBall2", Blue, 1);
    // The pumps get no goal of their own and their 5 is not counted: Ball stays at 2, one for each
    // coloured ball.
    Append("Pump", None, 5);
    Append("Pump", None, 5);
    EXPECT_THAT(Goals(), ElementsAre("Birdhouse Red 2 v2 on", "ColoredBall2 Red 1 v1 on", "Ball None 2 v1 on",
                                     "ColoredBall2 Blue 1 v1 on"));
    // Six appends give six change signals, so an append reports once even when it touches two
    // goals, as a coloured ball does.
    EXPECT_EQ(*changed, 6);
}

TEST_F(GoalAppendersTest, SoapMakesASoapGoalAndAnUncountedBubbleGoal) {
    Append("Soap", None, 3);
    // The 3 given with a generator is dropped, and the goal for what it produces starts at 0.
    Append("GeneratorBubble", None, 3);
    Append("PopcornGenerator", None, 3);
    EXPECT_THAT(Goals(), ElementsAre("Soap None 3 v1 on", "Bubble None 0 v1 on", "Popcorn None 0 v1 on"));
}

TEST_F(GoalAppendersTest, ABoxOfSweetsCountsTheGeneratorColoursInUse) {
    Append("BoxOfSweets", None, 9);
    // No colour has a percentage yet, so there is nothing to count, whatever number comes with the
    // append.
    EXPECT_EQ(goals->GetCount("BoxOfSweets", None), 0);
    generators->SetPercentage(Blue, 50);
    generators->SetPercentage(Red, 50);
    // Two colours are in use now, so the box adds 2 instead of 9. The other box adds its own 3 to
    // the same goal, which makes 5.
    Append("BoxOfSweets", None, 9);
    Append("SameBoxOfSweets", None, 3);
    EXPECT_THAT(Goals(), ElementsAre("BoxOfSweets None 5 v1 on"));
}

TEST_F(GoalAppendersTest, AGoalBeyondTheLimitStaysInactiveButStillCounts) {
    goals->SetGoalsMaxCount(1);
    Append("Cage", None, 1);
    Append("SuitCase", None, 1);
    Append("SuitCase", None, 1);
    EXPECT_THAT(Goals(), ElementsAre("Cage None 1 v1 on", "SuitCase None 2 v2 off"));
}

TEST_F(GoalAppendersTest, AForcedAppendOnlyMakesTheGoalAvailable) {
    // A forced append makes the goal with count 0 and leaves it off, even though the limit has
    // room. Repeating it adds neither a second goal nor a count.
    Append("Cage", None, 1, true);
    Append("Cage", None, 1, true);
    Append("Generator", Red, 1, true);
    EXPECT_THAT(Goals(), ElementsAre("Cage None 0 v1 off", "Generator Red 0 v2 off"));
    // An ordinary append finds the forced goal, counts it up to 1 and switches it on.
    Append("Cage", None, 1);
    EXPECT_EQ(Describe(goals->Goals()[0]), "Cage None 1 v1 on");
}

TEST_F(GoalAppendersTest, ThePopUpAndThePanelSwitchAndSetGoals) {
    // Added straight to the model before the counting starts, so the three changes counted below
    // belong to the three signals.
    goals->Add("Cage", None, 2, 1);
    const auto changed = Count<GoalsChangedSignal>();
    hub.Get<ActivateGoalSignal>().Dispatch("Cage", None);
    EXPECT_TRUE(goals->Get("Cage", None)->IsActive);
    // The count is set as given, negative numbers included, and is not added to the 2 already
    // there.
    hub.Get<ChangeGoalCountSignal>().Dispatch("Cage", None, -5);
    EXPECT_EQ(goals->GetCount("Cage", None), -5);
    hub.Get<DeactivateGoalSignal>().Dispatch("Cage", None);
    EXPECT_FALSE(goals->Get("Cage", None)->IsActive);
    EXPECT_EQ(*changed, 3);
}

}  // namespace
}  // namespace hv::editor
