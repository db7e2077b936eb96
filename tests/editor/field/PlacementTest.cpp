/*
 * Checks what strokes do to the field's cells: placing, replacing, recolouring, stepping
 * gradations, removing and switching cells on or off. The fixture registers a small catalogue
 * whose actions decide how a kind in a cell answers one placed on it, and it records where
 * elements are appended. Most tests take a kind in hand, tap or drag, and then read the cells and
 * the reports. The last two raise the region search and the validator directly and listen for
 * their answers.
 */
#include <gmock/gmock.h>

#include "tests/editor/field/FieldFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Counts the runs of the append sequence that get past its first two commands.
struct AppendProbe final : Command<FieldPoint, std::string, ElementColor, bool> {
    // Static because the probe is bound by type, which leaves the test no instance to ask. The
    // count outlives a test, so it has to be set to zero before use.
    static inline int runs = 0;
    void Execute(FieldPoint, std::string, ElementColor, bool) override { ++runs; }
};

class PlacementTest : public FieldTest {
protected:
    PlacementTest() {
        FieldContext& c = Context();
        c.Kind("Cell", 1, {1, 1}, true);
        c.Kind("Bomb", 1);
        c.Kind("Blocker", 1, {1, 1}, false, 3);
        c.Kind("Big", 1, {2, 2});
        c.Kind("Marker", 0);
        // An action belongs to the kind already in the cell and has a direction: a Bomb placed on
        // a Cell replaces it, while a Cell placed on a Bomb is ignored.
        c.Act("Cell", "Bomb", FieldAction::Replace);
        c.Act("Bomb", "Cell", FieldAction::Ignore);
        c.Act("Blocker", "Cell", FieldAction::ChangeGradation);
        c.Act("Cell", "Cell", FieldAction::Posible);
        c.Act("Cell", "Big", FieldAction::Replace);
        c.Act("Big", "Big", FieldAction::Posible);
        c.Act("Marker", "Cell", FieldAction::Posible);
        c.Act("Marker", "Big", FieldAction::Posible);
        // A large element adds one entry, its origin, and not one for each cell it covers.
        c.Signals().Get<ElementAppendedSignal>().AddListener(
            &listener, [this](FieldPoint at, const ElementModelPtr&) { appended.push_back(at); });
    }

    std::vector<FieldPoint> appended;
    Tracked listener;
};

TEST_F(PlacementTest, ADragPaintsEachCellOnce) {
    FieldContext& c = Context();
    c.Hold("Cell", ElementColor::Red);
    // Five taps touch three cells. The repeats of {0, 0} and {0, 1} are skipped, and the order is
    // that of the first touch.
    c.Stroke({{0, 0}, {0, 1}, {0, 0}, {0, 2}, {0, 1}});
    EXPECT_THAT(appended, ElementsAre(FieldPoint{0, 0}, FieldPoint{0, 1}, FieldPoint{0, 2}));
    EXPECT_EQ(c.Field().GetCell(0, 1)->ElementsList()[0]->Color, ElementColor::Red);

    // A second stroke may paint the same cells again; here it changes their colour.
    c.Hold("Cell", ElementColor::Blue);
    c.Stroke({{0, 0}, {0, 0}});
    EXPECT_EQ(c.Field().GetCell(0, 0)->ElementsList()[0]->Color, ElementColor::Blue);
    EXPECT_EQ(c.Get<HandledCoordsModel>().Count(), 0) << "the release forgets the stroke";
}

TEST_F(PlacementTest, ALargeKindMustFitAndItsCellsAreHandledOnce) {
    FieldContext& c = Context();
    c.Hold("Big", ElementColor::None);
    c.Raise<ChangeFieldEditStateSignal>(true);
    // From {8, 3} a two by two element would need x 8 and 9, but the field ends at 8. The refusal
    // still marks {8, 3} and {8, 4} as handled, so dragging on does not report the same failure
    // again.
    c.Raise<CellTapSignal>(FieldPoint{8, 3});
    EXPECT_EQ(c.Results().back(), "Out of bounds");
    EXPECT_THAT(appended, IsEmpty());
    EXPECT_TRUE(c.Get<HandledCoordsModel>().IsCoordHandled({8, 4})) << "the covered cells inside the field";
    c.Raise<ChangeFieldEditStateSignal>(false);

    c.Put({4, 4}, "Cell", ElementColor::Green);
    c.Raise<ChangeFieldEditStateSignal>(true);
    // The first tap covers {3, 3} to {4, 4}, cube included, and marks those four cells. The taps
    // on {3, 4} and {4, 4} then find handled cells and place nothing.
    for (const FieldPoint cell : {FieldPoint{3, 3}, FieldPoint{3, 4}, FieldPoint{4, 4}}) c.Raise<CellTapSignal>(cell);
    c.Raise<ChangeFieldEditStateSignal>(false);
    EXPECT_THAT(appended, ElementsAre(FieldPoint{3, 3}));
    EXPECT_THAT(c.IdsAt({4, 4}), IsEmpty()) << "the big element replaced the cube it covers";
    EXPECT_THAT(c.Results(), ElementsAre("Out of bounds", "Cell Replaced", "Big Added"));
}

TEST_F(PlacementTest, TheCatalogueDecidesWhatAPlacementDoes) {
    FieldContext& c = Context();
    c.Put({0, 0}, "Cell", ElementColor::Red);
    c.Hold("Bomb", ElementColor::None);
    c.Tap({0, 0});
    EXPECT_THAT(c.IdsAt({0, 0}), ElementsAre("Bomb"));
    EXPECT_THAT(c.Results(), ElementsAre("Cell Replaced", "Bomb Added"));
    // One report, published twice.
    EXPECT_EQ(c.Reports()[0].Id, c.Reports()[1].Id);

    c.Hold("Cell", ElementColor::Red);
    c.Tap({0, 0});
    EXPECT_EQ(c.Reports().back().Status, OperationResultStatus::Failed);
    EXPECT_EQ(c.Results().back(), "Ignored");
    EXPECT_THAT(c.IdsAt({0, 0}), ElementsAre("Bomb"));

    c.Put({1, 0}, "Blocker");
    // Each tap is a stroke of its own, since one stroke handles a cell only once. The gradation
    // goes from 1 to 2 to 3, and the third tap leaves it at the limit.
    for (int stroke = 0; stroke < 3; ++stroke) c.Tap({1, 0});
    EXPECT_EQ(c.Field().GetCell(1, 0)->ElementsList()[0]->Gradation, 3) << "up to the kind's three gradations";
    EXPECT_THAT(c.IdsAt({1, 0}), ElementsAre("Blocker")) << "a gradation step places nothing";
    EXPECT_EQ(c.Results().back(), "Blocker Gradation Changed");

    c.Put({2, 0}, "Cell", ElementColor::Green);
    c.Tap({2, 0});
    EXPECT_EQ(c.Field().GetCell(2, 0)->ElementsList()[0]->Color, ElementColor::Red);
    EXPECT_EQ(c.Results().back(), "Color Changed");
}

TEST_F(PlacementTest, AnElementInTwoRegionsAnswersOncePerPlacement) {
    FieldContext& c = Context();
    c.Kind("Square", 1, {2, 2});
    c.Act("Blocker", "Square", FieldAction::ChangeGradation);
    c.Put({3, 3}, "Blocker");
    c.Hold("Square", ElementColor::None);
    // The square would cover {2, 2} to {3, 3}, so the blocker lies both in that region and in its
    // own. Its gradation must go from 1 to 2, not to 3, and the square is not placed.
    c.Tap({2, 2});
    EXPECT_EQ(c.Field().GetCell(3, 3)->ElementsList()[0]->Gradation, 2);
    EXPECT_THAT(c.IdsAt({2, 2}), IsEmpty());
}

TEST_F(PlacementTest, RemoveStrokesStepAGradationDownThenTakeTheElement) {
    FieldContext& c = Context();
    c.Put({5, 5}, "Blocker", ElementColor::None, 3);
    c.Hold("Blocker", ElementColor::None);
    c.Raise<ChangeEditorBehaviourSignal>(EditorBehaviour::RemoveElement);
    // The second touch in the same stroke does nothing, so the gradation drops from 3 to 2 only.
    // The two taps after it bring it to 1 and then remove the element.
    c.Stroke({{5, 5}, {5, 5}});
    EXPECT_EQ(c.Field().GetCell(5, 5)->ElementsList()[0]->Gradation, 2) << "once per stroke";
    c.Tap({5, 5});
    EXPECT_EQ(c.Field().GetCell(5, 5)->ElementsList()[0]->Gradation, 1);
    c.Tap({5, 5});
    EXPECT_THAT(c.IdsAt({5, 5}), IsEmpty());
    EXPECT_THAT(c.Results(), ElementsAre("Remove Successful", "Remove Successful", "Remove Successful"));

    c.Put({0, 0}, "Big");
    c.Hold("Big", ElementColor::None);
    // Taking a kind in hand switches the tool back to adding, so removal has to be chosen again
    // after Hold.
    c.Raise<ChangeEditorBehaviourSignal>(EditorBehaviour::RemoveElement);
    c.Tap({1, 1});
    EXPECT_EQ(c.Results().back(), "Not found in cell") << "a large element is found at its origin only";
}

TEST_F(PlacementTest, PlacingAKindTheCellHoldsEndsTheAppendSequence) {
    FieldContext& c = Context();
    // Binding to a signal that already has commands adds the probe after them, so it runs only
    // when the sequence gets to its end.
    c.Commands().Bind<AppendElementSignal>().To<AppendProbe>();
    AppendProbe::runs = 0;
    c.Hold("Cell", ElementColor::Red);
    c.Tap({0, 0});
    EXPECT_EQ(AppendProbe::runs, 1);
    // This is a new stroke, so the cell is not skipped as handled. The sequence starts and is then
    // ended by the append itself, which finds the same cube already there.
    c.Tap({0, 0});
    EXPECT_EQ(AppendProbe::runs, 1) << "nothing was added, so nothing after the append runs";
    EXPECT_EQ(c.Results().back(), "Cell Added");
    EXPECT_THAT(appended, ElementsAre(FieldPoint{0, 0}));
}

TEST_F(PlacementTest, TheCellToolSwitchesFreeCellsOnly) {
    FieldContext& c = Context();
    c.Put({0, 0}, "Big");
    c.Put({4, 4}, "Cell", ElementColor::Red);
    c.Put({4, 4}, "Marker");
    c.Raise<ChangeEditorBehaviourSignal>(EditorBehaviour::ChangeCell);
    EXPECT_EQ(c.Tool().ActiveElementId, "");
    c.Raise<ChangeActiveCellStateSignal>(CellState::None);
    // {1, 1} holds no element of its own but is covered by the Big at {0, 0}, so it keeps its
    // state. {4, 4} is the origin of all it holds, so it is switched off and loses both the cube
    // and the marker.
    c.Stroke({{1, 1}, {4, 4}});
    EXPECT_EQ(c.Field().GetCell(1, 1)->State(), CellState::Empty) << "under an element anchored elsewhere";
    EXPECT_EQ(c.Field().GetCell(4, 4)->State(), CellState::None);
    EXPECT_THAT(c.IdsAt({4, 4}), IsEmpty()) << "a state change clears the cell";

    // Only a random cube in hand switches a cell back on by placing on it.
    c.Hold("Bomb", ElementColor::None);
    c.Tap({4, 4});
    EXPECT_EQ(c.Field().GetCell(4, 4)->State(), CellState::None);
    c.Hold("Cell", ElementColor::Rnd);
    c.Tap({4, 4});
    EXPECT_EQ(c.Field().GetCell(4, 4)->State(), CellState::Empty);
    EXPECT_THAT(c.IdsAt({4, 4}), ElementsAre("Cell"));
}

TEST_F(PlacementTest, SearchesListOverlappingRegionsOfTheKindsLayer) {
    FieldContext& c = Context();
    c.Put({1, 1}, "Big");
    c.Put({3, 3}, "Cell", ElementColor::Red);
    c.Put({2, 2}, "Marker");
    const auto search = [&](FieldPoint at, const std::string& id) {
        RegionMap found;
        // The listener writes to a local variable, so it is added for one signal only and relies
        // on the answer coming before Raise returns.
        c.Signals().Get<IntersectedCellsFoundSignal>().AddOnce(&listener, [&](const RegionMap& map) { found = map; });
        c.Raise<SearchIntersectedCellsSignal>(at, id);
        return found;
    };
    const RegionMap atTwo = search({2, 2}, "Big");
    std::vector<FieldPoint> keys;
    for (const auto& [origin, _] : atTwo) keys.push_back(origin);
    // A Big at {2, 2} would cover {2, 2} to {3, 3}, which meets the Big at {1, 1} and the cube at
    // {3, 3}. The key {2, 2} is the searched region itself, listed last; the marker there is on
    // another layer and adds nothing.
    EXPECT_THAT(keys, ElementsAre(FieldPoint{1, 1}, FieldPoint{3, 3}, FieldPoint{2, 2}));
    EXPECT_THAT(*atTwo.Find(FieldPoint{2, 2}),
                ElementsAre(FieldPoint{2, 2}, FieldPoint{2, 3}, FieldPoint{3, 2}, FieldPoint{3, 3}));

    EXPECT_EQ(search({0, 0}, "Cell").size(), 1U);
    const RegionMap atOrigin = search({1, 1}, "Big");
    // The searched region and the element found have the same origin, so they share one entry of
    // four cells.
    ASSERT_EQ(atOrigin.size(), 1U);
    EXPECT_EQ(atOrigin.begin()->second.size(), 4U);
}

TEST_F(PlacementTest, TheValidatorReportsTheFirstProblem) {
    FieldContext& c = Context();
    c.Put({0, 1}, "Cell", ElementColor::Red);
    c.Put({1, 1}, "Cell", ElementColor::Red);
    c.Field().GetCell(1, 1)->SetState(CellState::None);
    c.Act("Big", "Cell", FieldAction::Posible);
    std::string description;
    bool valid = true;
    c.Signals().Get<FieldActionAvailabilityChangedSignal>().AddListener(
        &listener, [&](FieldAction, bool ok, const std::string& text, const RegionMap&) {
            valid = ok;
            description = text;
        });
    // The region {0, 0} to {1, 1} holds both a cube at {0, 1} and a disabled cell at {1, 1}, yet
    // only the conflict is reported. Posible is Big's own entry for Cell; Cell's entry for Big is
    // Replace and would have agreed.
    c.Raise<ValidateFieldActionSignal>(FieldPoint{0, 0}, std::string("Big"), FieldAction::Replace);
    EXPECT_FALSE(valid);
    EXPECT_EQ(description, "Actions conflict: target Replace, conflicted Posible\n");
    // From {1, 0} the region still includes the disabled {1, 1}. The action asked for now agrees
    // with Big's entry, so the disabled cell is what gets reported.
    c.Raise<ValidateFieldActionSignal>(FieldPoint{1, 0}, std::string("Big"), FieldAction::Posible);
    EXPECT_EQ(description, "Disabled cell found\n");
    c.Raise<ValidateFieldActionSignal>(FieldPoint{8, 8}, std::string("Big"), FieldAction::Posible);
    EXPECT_EQ(description, "Selected cell is out of field bounds\n");
}

}  // namespace
}  // namespace hv::editor::test
