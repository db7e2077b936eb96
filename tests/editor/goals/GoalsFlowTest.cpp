/*
 * Follows goals from the field: elements are put into cells or taken out, the matching signals run
 * the root commands, and the goals model is read afterwards. The commands draw on the catalogue,
 * the configs, the active tool and the log model, so each test brings these into the state the
 * editor would have at that moment. The order of changing the field and sending the signal matters
 * throughout, since a handler sees the field as it stands when the signal arrives.
 */
#include <gmock/gmock.h>

#include "editor/document/FieldSignals.hpp"
#include "editor/document/GoalsSignals.hpp"
#include "editor/goals/GoalsCommands.hpp"
#include "editor/goals/GoalsCommandsMapping.hpp"
#include "editor/goals/RootGoalCommands.hpp"
#include "tests/editor/support/GoalsWorld.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr ElementColor None = ElementColor::None;
constexpr ElementColor Red = ElementColor::Red;
constexpr ElementColor Blue = ElementColor::Blue;

// Leaves out the variant, so the lists below settle ids, colours, counts and activity only.
std::vector<std::string> Lines(const GoalsModel& model) {
    std::vector<std::string> lines;
    for (const Goal& goal : model.Goals())
        lines.push_back(goal.Id + " " + std::string(NameOf(goal.Color)) + " " + std::to_string(goal.Count) +
                        (goal.IsActive ? " on" : " off"));
    return lines;
}

/// The goals' table with the placement and removal steps that reach it from the field.
class GoalsFlowTest : public testing::Test, protected test::GoalsWorld {
protected:
    GoalsFlowTest() {
        // Kinds listed here get a goal for each colour. Balloon changes colour too but is not
        // listed, so its colours share one goal under Rnd.
        configs->config.SpecifyTargetColor = {"ColoredBall2"};
        goals->SetGoalsMaxCount(4);
        // The number after the 1 is the layer: ColoredBall2 gets 2, and the recolouring test reads
        // the ball back from layer 2. Each kind has a layer of its own, so kinds never push each
        // other out of a cell.
        Catalogue("ColoredBall2", 1, 2, true);
        Catalogue("Pump", 1, 3);
        Catalogue("Bubble", 1, 4);
        Catalogue("Soap", 1, 5);
        Catalogue("GeneratorBubble", 1, 6);
        Catalogue("Cage", 1, 7);
        Catalogue("Chocolate", 1, 8);
        Catalogue("Ivy", 1, 9);
        Catalogue("Balloon", 1, 10, true);
        Catalogue("Log", 1, 11);
        Catalogue("Cell", 1, 0, true, false);
        Bind<GoalsCommandsMapping>();
        binder.Bind<AppendElementSignal>().To<RootAppendPlacedGoalCommand>();
        binder.Bind<ElementRemovedSignal>().To<RootRemovePlacedGoalsCommand>();
        binder.Bind<ChangeElementColorSignal>().To<RootChangeGoalsCommand>();
        // Run by hand, since no start sequence runs here. Without it the model would not know that
        // the bubble goal hangs on soap and generators, or the ball goal on pumps.
        RegisterGoalsDependenciesCommand dependencies;
        injector.Inject(dependencies);
        dependencies.Execute();
    }

    /// Places an element on the field as the placement does: into the cell, then the goals hear of it.
    void Place(FieldPoint at, const std::string& id, ElementColor color) {
        // The layer comes from the catalogue record, so the id must have been catalogued in the
        // constructor.
        Put(at, id, color, elements->GetElementByDeveloperId(id)->LayerId());
        hub.Get<AppendElementSignal>().Dispatch(at, id, color, false);
    }
    void Take(FieldPoint at, const std::string& id) {
        CellModel& cell = *field->GetCell(at);
        const int32_t layer = elements->GetElementByDeveloperId(id)->LayerId();
        // The element is held before the cell lets go of it, because the signal has to carry it.
        // The cell is already empty when the commands run, so whatever they look for on the field
        // is what remains.
        const ElementModelPtr element = cell.GetElement(layer);
        cell.RemoveElement(layer);
        hub.Get<ElementRemovedSignal>().Dispatch(at, element);
    }
};

TEST_F(GoalsFlowTest, ColouredBallsListedPerColourMakeAGoalEachAndOneBallGoal) {
    Place({0, 0}, "ColoredBall2", Red);
    Place({0, 1}, "ColoredBall2", Blue);
    EXPECT_THAT(Lines(*goals), ElementsAre("ColoredBall2 Red 1 on", "Ball None 2 on", "ColoredBall2 Blue 1 on"));

    // Recolouring the blue one red moves its share: the red goal grows before the blue one goes.
    tool->ActiveElementId = "ColoredBall2";
    tool->ActiveElementColor = Red;
    // The signal carries the place only: the new colour is read from the tool and the old one has
    // to come from the cell. It therefore goes out while the cell still holds Blue, and the next
    // line recolours the cell by hand.
    hub.Get<ChangeElementColorSignal>().Dispatch({0, 1});
    field->GetCell({0, 1})->GetElement(2)->Color = Red;
    // The ball goal stays at 2, as recolouring changes no number of balls. Taking the ball away
    // afterwards lowers both goals by one.
    EXPECT_THAT(Lines(*goals), ElementsAre("ColoredBall2 Red 2 on", "Ball None 2 on"));
    Take({0, 1}, "ColoredBall2");
    EXPECT_THAT(Lines(*goals), ElementsAre("ColoredBall2 Red 1 on", "Ball None 1 on"));
}

TEST_F(GoalsFlowTest, AGoalBeyondTheLimitStaysInactiveAndAKindThatChangesColourCountsInAnyColour) {
    goals->SetGoalsMaxCount(2);
    Place({0, 0}, "Cage", None);
    Place({0, 1}, "Chocolate", None);
    Place({0, 2}, "Balloon", Red);
    Place({0, 3}, "Balloon", Blue);
    // Two goals are active when the balloons arrive, so theirs is made switched off. It still
    // counts the red and the blue one, 1 + 1 = 2.
    EXPECT_THAT(Lines(*goals), ElementsAre("Cage None 1 on", "Chocolate None 1 on", "Balloon Rnd 2 off"));
}

TEST_F(GoalsFlowTest, RemovingTheLastPumpRemovesTheBallGoalWhateverItsCount) {
    Place({0, 0}, "Pump", None);
    Place({0, 1}, "Pump", None);
    // A count typed by hand is not tied to the number of pumps. Removing one of two leaves the 12
    // alone, and removing the last takes the goal away with it.
    goals->ChangeCount("Ball", None, 12);
    Take({0, 0}, "Pump");
    EXPECT_EQ(goals->GetCount("Ball", None), 12);
    Take({0, 1}, "Pump");
    EXPECT_FALSE(goals->IsExists("Ball", None));
}

TEST_F(GoalsFlowTest, TheBubbleGoalFollowsItsProducersAndOutlivesItsBubblesWhileASoapGoalStands) {
    Place({0, 0}, "Soap", None);
    Place({0, 1}, "Bubble", None);
    Take({0, 1}, "Bubble");
    // At 0 a goal would normally go, as the blue balls' did above, but the soap still standing
    // keeps the bubble goal.
    EXPECT_THAT(Lines(*goals), ElementsAre("Soap None 1 on", "Bubble None 0 on"));

    // No bubble generator or soap left: the bubble goal goes, though plain bubbles may stand.
    Place({0, 2}, "Bubble", None);
    Take({0, 0}, "Soap");
    EXPECT_THAT(Lines(*goals), IsEmpty());
}

TEST_F(GoalsFlowTest, TheLogGoalCountsTheLogsOnTheFieldAndGoesWithTheLast) {
    // Parts with the same index belong to one log. The log model gets the part first, because the
    // goal's count is taken from it.
    const auto part = [&](int index, FieldPoint at) {
        logs->AddLog(std::make_shared<LogModel>(index, at, Direction::None, LogElementType::Head));
        Place(at, "Log", None);
        // The append passes 0 and the goal still shows the number of logs, so the count is worked
        // out anew and not added up.
        hub.Get<AppendSpecificGoalSignal>().Dispatch("Log", None, 0, false);
    };
    const auto cut = [&](FieldPoint at) {
        // The part leaves the log model before the removal is announced, so that the count taken
        // then no longer includes it.
        logs->RemoveLog(logs->GetLog(at));
        Take(at, "Log");
    };
    part(0, {0, 0});
    part(0, {0, 1});
    EXPECT_THAT(Lines(*goals), ElementsAre("Log None 1 on"));
    part(1, {2, 0});
    EXPECT_EQ(goals->GetCount("Log", None), 2);
    EXPECT_EQ(goals->Get("Log", None)->Variant, 8);

    // Removing log 0 of two leaves one log, not a count of one less than the highest number.
    cut({0, 0});
    cut({0, 1});
    EXPECT_EQ(goals->GetCount("Log", None), 1);
    cut({2, 0});
    EXPECT_FALSE(goals->IsExists("Log", None));
}

TEST_F(GoalsFlowTest, ElementsWithoutACatalogueRecordOrWithoutATargetMakeNoGoals) {
    // These signals go to the root commands without a cell. Unknown has no catalogue record, and
    // Cell was catalogued with false for its target, so each ends without a goal.
    hub.Get<RootAppendGoalSignal>().Dispatch("Unknown", None, false);
    hub.Get<RootAppendGoalSignal>().Dispatch("Cell", Red, false);
    // Removing an element that never had a goal must pass just as quietly.
    hub.Get<RootRemoveGoalSignal>().Dispatch(MakeElement("Unknown", None, 1));
    EXPECT_THAT(Lines(*goals), IsEmpty());

    // The spawn row's elements count too, and a removed one takes its share.
    hub.Get<RootAppendGoalSignal>().Dispatch("Ivy", None, false);
    hub.Get<RootAppendGoalSignal>().Dispatch("Ivy", None, false);
    hub.Get<RootRemoveGoalSignal>().Dispatch(MakeElement("Ivy", None, 1));
    EXPECT_THAT(Lines(*goals), ElementsAre("Ivy None 1 on"));
}

TEST_F(GoalsFlowTest, TheStartSetsTheLimitFromTheSettingsAndDependenciesOnce) {
    configs->config.GoalsMaxCount = 3;
    // Injected and run by hand like the dependencies. The 3 from the settings replaces the 4 set
    // in the constructor.
    SetGoalsMaxCountCommand limit;
    injector.Inject(limit);
    limit.Execute();
    EXPECT_EQ(goals->GoalsMaxCount(), 3);
    // Each producer is listed once, in the order of registering.
    EXPECT_THAT(goals->GetDependencies("Bubble"), ElementsAre("GeneratorBubble", "Soap"));
    EXPECT_THAT(goals->GetDependencies("Ball"), ElementsAre("Pump"));
    EXPECT_THAT(goals->GetDependencies("Popcorn"), ElementsAre("PopcornGenerator"));
}

}  // namespace
}  // namespace hv::editor
