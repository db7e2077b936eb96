/*
 * Exercises the goals model alone, without signals or commands: its list of goals keyed by id and
 * colour, the limit on active ones, the counts and the registered dependencies. Adding a goal and
 * activating it are separate steps, and the limit applies to the second only. DropElement and
 * BigDropElement are treated as a pair throughout, taking one place under the limit and one line
 * in the view.
 */
#include <gmock/gmock.h>

#include "editor/goals/GoalsModel.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;

constexpr ElementColor None = ElementColor::None;
constexpr ElementColor Red = ElementColor::Red;
constexpr ElementColor Blue = ElementColor::Blue;

// Keeps the order in which the goals were added, not the order in which they were activated.
std::vector<std::string> ActiveIds(const GoalsModel& model) {
    std::vector<std::string> ids;
    for (const Goal& goal : model.Goals())
        if (goal.IsActive) ids.push_back(goal.Id + " " + std::string(NameOf(goal.Color)));
    return ids;
}

TEST(GoalsModelTest, TheMaximumRefusesANewKindButNotTheAlternativeOfAnActiveOne) {
    GoalsModel model;
    model.SetGoalsMaxCount(3);
    for (const char* id : {"Bubble", "Cage", "DropElement", "Chocolate", "BigDropElement"}) model.Add(id, None, 1, 1);
    // Bubble, Cage and DropElement fill the three places, so Chocolate is refused. BigDropElement
    // is never named here and still comes on, together with its partner.
    for (const char* id : {"Bubble", "Cage", "DropElement", "Chocolate"}) model.Activate(id, None);
    EXPECT_THAT(ActiveIds(model), ElementsAre("Bubble None", "Cage None", "DropElement None", "BigDropElement None"));
    // Four goals are active but the pair counts as one: 2 + 1 = 3.
    EXPECT_EQ(model.GetGoalsCount(), 3);

    // At the limit the drop pair switches on and off together.
    model.Deactivate("BigDropElement", None);
    EXPECT_THAT(ActiveIds(model), ElementsAre("Bubble None", "Cage None"));
    // Either half brings both back, so the count returns to 3 and Chocolate is refused again.
    model.Activate("BigDropElement", None);
    EXPECT_EQ(model.GetGoalsCount(), 3);
    model.Activate("Chocolate", None);
    EXPECT_FALSE(model.Get("Chocolate", None)->IsActive);
}

TEST(GoalsModelTest, GoalsOfOneKindInTwoColoursCountTwice) {
    GoalsModel model;
    model.SetGoalsMaxCount(2);
    model.Add("ColoredBall2", Red, 1, 1);
    model.Add("ColoredBall2", Blue, 1, 1);
    model.Add("Ball", None, 2, 1);
    model.Activate("ColoredBall2", Red);
    model.Activate("ColoredBall2", Blue);
    model.Activate("Ball", None);
    // The limit counts id and colour together: red and blue take both places, and the ball goal
    // stays off without an error.
    EXPECT_EQ(model.GetGoalsCount(), 2);
    EXPECT_FALSE(model.Get("Ball", None)->IsActive);
}

TEST(GoalsModelTest, AMaximumOfNoneRefusesEveryActivation) {
    GoalsModel model;
    // No maximum is set, and the starting value leaves no room. The goal is still added to the
    // list; it just cannot become active.
    model.Add("Bubble", None, 1, 1);
    model.Activate("Bubble", None);
    EXPECT_EQ(model.GetGoalsCount(), 0);
}

TEST(GoalsModelTest, TheViewMergesTheDropPairAndTheListKeepsBoth) {
    GoalsModel model;
    model.Add("DropElement", None, 5, 1);
    model.Add("Cage", None, 3, 1);
    model.Add("BigDropElement", None, 2, 1);
    ASSERT_EQ(model.ViewGoals().size(), 2U);
    EXPECT_EQ(model.ViewGoals()[0].Id, "DropElement");
    // The pair shows under the id and at the place of its first half, with 5 + 2 = 7.
    EXPECT_EQ(model.ViewGoals()[0].Count, 7);
    EXPECT_EQ(model.Goals().size(), 3U);
    // The merging happens in the view alone. The stored goal keeps its own 2, so reading the view
    // does not alter the counts.
    EXPECT_EQ(model.Goals()[2].Count, 2);
}

TEST(GoalsModelTest, CountsChangeOnlyOnGoalsThatExistAndNeverFallBelowNone) {
    GoalsModel model;
    model.Add("Cage", None, 0, 1);
    model.Decrement("Cage", None);
    EXPECT_EQ(model.GetCount("Cage", None), 0);
    // Increment ignores zero and negative amounts, so it cannot be used to count down.
    model.Increment("Cage", None, 0);
    model.Increment("Cage", None, -2);
    EXPECT_EQ(model.GetCount("Cage", None), 0);
    model.Increment("Cage", None, 4);
    // ChangeCount sets the number and does not add it: 4 becomes -5, not -1. The floor at zero
    // belongs to Decrement, not to this call.
    model.ChangeCount("Cage", None, -5);
    EXPECT_EQ(model.GetCount("Cage", None), -5);

    // Neither call makes a goal. Cage exists in None only, so Red is a different goal, and asking
    // for the count of a missing goal gives 0.
    model.Increment("Cage", Red, 4);
    model.ChangeCount("Ivy", None, 3);
    EXPECT_FALSE(model.IsExists("Cage", Red));
    EXPECT_EQ(model.GetCount("Ivy", None), 0);
    model.Remove("Cage", None);
    EXPECT_TRUE(model.Goals().empty());
}

TEST(GoalsModelTest, ClearingKeepsTheMaximumAndTheDependencies) {
    GoalsModel model;
    model.SetGoalsMaxCount(4);
    model.RegisterDependency("Bubble", "GeneratorBubble");
    model.RegisterDependency("Bubble", "Soap");
    // Registering the same producer twice leaves one entry, at its first place.
    model.RegisterDependency("Bubble", "GeneratorBubble");
    model.Add("Bubble", None, 1, 1);
    // Only the goals go. The limit and the dependencies are set up apart from any level's goals,
    // and losing them here would leave the next goals without either.
    model.Clear();
    EXPECT_TRUE(model.Goals().empty());
    EXPECT_EQ(model.GoalsMaxCount(), 4);
    EXPECT_THAT(model.GetDependencies("Bubble"), ElementsAre("GeneratorBubble", "Soap"));
    // An id without registered producers gives an empty list and no error.
    EXPECT_TRUE(model.GetDependencies("Ball").empty());
}

}  // namespace
}  // namespace hv::editor
