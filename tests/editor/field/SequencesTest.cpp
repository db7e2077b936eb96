/*
 * Checks the command sequences behind single signals: the variants that barrels and clays show,
 * the choice of a kind and colour, the limits of gradations and the switching of layers. Elements
 * are mostly set up with Put, which runs no commands, and then one signal is raised, so any change
 * seen comes from that signal's sequence. The small catalogue puts its kinds on layers 1 to 5,
 * which lets several of them share a cell.
 */
#include <gmock/gmock.h>

#include "editor/field/FieldStateCommands.hpp"
#include "tests/editor/field/FieldFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;

class SequencesTest : public FieldTest {
protected:
    SequencesTest() {
        FieldContext& c = Context();
        c.Kind("Cell", 1, {1, 1}, true);
        c.Kind("Bomb", 1);
        // Kind returns the registered kind, so the action can be added at once. It lets a Barrel
        // take a Bomb, while a Cell gets no such entry.
        c.Kind("Barrel", 2, {1, 1}, false, 1).AddAction("Bomb", FieldAction::Posible);
        c.Kind("Teleport", 3);
        c.Kind("ClayEmpty", 4);
        c.Kind("Cage", 5, {1, 1}, false, 3);
    }

    // The element must be in the cell, because the result of the search is used unchecked.
    int32_t VariantOf(FieldPoint at, const std::string& id) {
        return Context().Field().GetCell(at)->FindElement(id)->Variant;
    }
    // Raises the append itself and not a tap, so neither the active tool nor the cells already
    // handled in a stroke play a part.
    void Append(FieldPoint at, const std::string& id) {
        Context().Raise<AppendElementSignal>(at, id, ElementColor::None, false);
    }
    void Remove(FieldPoint at, const std::string& id) { Context().Raise<RemoveElementSignal>(at, id); }
};

TEST_F(SequencesTest, ABarrelTakesAPowerUpAndShowsIt) {
    FieldContext& c = Context();
    int appended = 0;
    Tracked listener;
    c.Signals().Get<ElementAppendedSignal>().AddListener(&listener,
                                                         [&](FieldPoint, const ElementModelPtr&) { ++appended; });
    c.Put({0, 0}, "Barrel");
    Append({0, 0}, "Bomb");
    EXPECT_EQ(appended, 1) << "the barrel takes the bomb, and the append adds nothing more";
    EXPECT_THAT(c.IdsAt({0, 0}), ElementsAre("Bomb", "Barrel"));
    // The barrel's variant is 2 while it holds the bomb and 1 once the bomb is removed. A barrel
    // that was only given a cube stays at 0.
    EXPECT_EQ(VariantOf({0, 0}, "Barrel"), 2);

    Remove({0, 0}, "Bomb");
    EXPECT_EQ(VariantOf({0, 0}, "Barrel"), 1);
    Append({0, 1}, "Bomb");
    Append({0, 2}, "Barrel");
    Append({0, 2}, "Cell");
    EXPECT_EQ(VariantOf({0, 2}, "Barrel"), 0) << "only a power-up fills a barrel";
}

TEST_F(SequencesTest, AClayShowsWhetherItCoversSomething) {
    FieldContext& c = Context();
    // Each row lists what the cell holds first, what is then appended, and the variant the clay
    // must end with. A cube gives 2 whether it comes before or after the clay; a teleport gives 0,
    // even with a cube there too.
    const struct {
        std::vector<std::string> before;
        std::string placed;
        int32_t variant;
    } cases[] = {
        {{}, "ClayEmpty", 0},       {{"Cell"}, "ClayEmpty", 2},     {{"Cell", "Teleport"}, "ClayEmpty", 0},
        {{"ClayEmpty"}, "Cell", 2}, {{"ClayEmpty"}, "Teleport", 0},
    };
    int row = 0;
    for (const auto& [before, placed, variant] : cases) {
        // Each row gets a column of its own, x 0 to 4, so no case sees the elements of another and
        // {7, 0} is still free below.
        const FieldPoint at{row++, 0};
        for (const std::string& id : before) c.Put(at, id);
        Append(at, placed);
        EXPECT_EQ(VariantOf(at, "ClayEmpty"), variant) << placed << " after " << before.size();
    }
    c.Put({7, 0}, "ClayEmpty");
    c.Put({7, 0}, "Cell");
    c.Put({7, 0}, "Cage");
    // The cube stays under the clay, yet taking the cage away sets the variant to 1 and not to the
    // 2 that appending a cube gives.
    Remove({7, 0}, "Cage");
    EXPECT_EQ(VariantOf({7, 0}, "ClayEmpty"), 1) << "whatever else stays under it";
    Remove({7, 0}, "ClayEmpty");
    EXPECT_THAT(c.IdsAt({7, 0}), ElementsAre("Cell"));
}

TEST_F(SequencesTest, ChoosingAKindSetsItsBehaviourAndColour) {
    FieldContext& c = Context();
    // Only the kind is sent, so the colour seen is the one the choice sets: Rnd for a kind that
    // can change colour, None for Cage, which cannot.
    c.Raise<ChangeActiveElementSignal>(std::string("Cell"));
    EXPECT_EQ(c.Tool().ActiveBehaviour, EditorBehaviour::AddElement);
    EXPECT_EQ(c.Tool().ActiveElementColor, ElementColor::Rnd);
    c.Raise<ChangeActiveElementSignal>(std::string("Cage"));
    EXPECT_EQ(c.Tool().ActiveElementColor, ElementColor::None);

    std::vector<std::string> heard;
    Tracked listener;
    c.Signals().Get<ActiveElementChangedSignal>().AddListener(&listener,
                                                              [&](const std::string& id) { heard.push_back(id); });
    // The listener was added after the earlier choices, so the empty id is the only one heard:
    // switching to cells lets go of the kind in hand.
    c.Raise<ChangeEditorBehaviourSignal>(EditorBehaviour::ChangeCell);
    EXPECT_THAT(heard, ElementsAre(""));
    EXPECT_EQ(c.Tool().ActiveBehaviour, EditorBehaviour::ChangeCell);
    c.Raise<ChangeActiveElementSignal>(std::string("Unknown"));
    EXPECT_EQ(c.Tool().ActiveBehaviour, EditorBehaviour::ChangeCell) << "an unknown kind changes nothing else";
}

// The editor's road is a colour, then a kind, then a stroke: the stroke paints in the colour chosen first.
TEST_F(SequencesTest, AColourChosenBeforeTheKindStaysWhenTheKindComesInIt) {
    FieldContext& c = Context();
    c.Kind("Painted", 0, {1, 1}, true).SetAvailableColors({ElementColor::Blue, ElementColor::Red});
    // The colour is sent before the kind, the reverse of what Hold does, because the test is about
    // whether the choice of a kind keeps it.
    c.Raise<ChangeActiveElementColorSignal>(ElementColor::Red);
    c.Raise<ChangeActiveElementSignal>(std::string("Painted"));
    EXPECT_EQ(c.Tool().ActiveElementColor, ElementColor::Red);
    c.Stroke({{0, 0}, {0, 1}});
    for (const FieldPoint at : {FieldPoint{0, 0}, FieldPoint{0, 1}}) {
        const ElementModelPtr painted = c.Field().GetCell(at)->FindElement("Painted");
        ASSERT_NE(painted, nullptr);
        EXPECT_EQ(painted->Color, ElementColor::Red);
    }
    // A colour the kind does not come in gives way to any colour, as choosing the kind alone does.
    c.Raise<ChangeActiveElementColorSignal>(ElementColor::Yellow);
    c.Raise<ChangeActiveElementSignal>(std::string("Painted"));
    EXPECT_EQ(c.Tool().ActiveElementColor, ElementColor::Rnd);
}

TEST_F(SequencesTest, GradationsStepWithinTheirKindsLimits) {
    FieldContext& c = Context();
    c.Put({0, 0}, "Cage", ElementColor::None, 3);
    // Cage has three gradations and this one is already at 3, so adding cannot raise it. The
    // ChangeCell behaviour that follows steps neither up nor down.
    c.Raise<ChangeElementGradationSignal>(FieldPoint{0, 0}, std::string("Cage"), ElementColor::None,
                                          EditorBehaviour::AddElement);
    EXPECT_EQ(c.Field().GetCell(0, 0)->FindElement("Cage")->Gradation, 3);
    c.Raise<ChangeElementGradationSignal>(FieldPoint{0, 0}, std::string("Cage"), ElementColor::None,
                                          EditorBehaviour::ChangeCell);
    EXPECT_EQ(c.Field().GetCell(0, 0)->FindElement("Cage")->Gradation, 3);
    c.Put({0, 1}, "Cage");
    // Put gives gradation 1 by default, and there is no step below it, so removing takes the whole
    // element and leaves the cell empty.
    c.Raise<ChangeElementGradationSignal>(FieldPoint{0, 1}, std::string("Cage"), ElementColor::None,
                                          EditorBehaviour::RemoveElement);
    EXPECT_TRUE(c.Field().GetCell(0, 1)->IsEmpty());
}

TEST_F(SequencesTest, TheLayersButtonStepsThroughTheSwitchableLayers) {
    // From the highest switchable layer, 7, the step goes to the lowest, 3, then to 2, where all
    // of them are hidden, and then back to 7. A value in between, such as 5, moves down by one.
    // Without switchable layers there is no next value.
    const struct {
        int32_t visible;
        int32_t shown;
    } cases[] = {{7, 3}, {3, 2}, {2, 7}, {5, 4}};
    for (const auto& [visible, shown] : cases) {
        EXPECT_EQ(NextVisibleLayers({3, 4, 5, 6, 7}, visible), shown) << visible;
    }
    EXPECT_EQ(NextVisibleLayers({}, 7), std::nullopt);

    FieldContext& c = Context();
    c.Raise<UpdateFieldLayersSignal>();
    EXPECT_EQ(c.Get<FieldLayersModel>().Layers().size(), 5U) << "the catalogue's five layers";
    // The signal carries the value before the step: 7 leads to 3, so layer 3 stays shown and layer
    // 4 is hidden. Updating the layers afterwards shows layer 4 again.
    c.Raise<ChangeDefaultFieldLayersStateSignal>(7);
    EXPECT_TRUE(c.Get<FieldLayersModel>().GetLayerState(3));
    EXPECT_FALSE(c.Get<FieldLayersModel>().GetLayerState(4));
    EXPECT_TRUE(c.Get<FieldLayersModel>().GetLayerState(1)) << "a layer that is not switchable keeps its state";
    c.Raise<UpdateFieldLayersSignal>();
    EXPECT_TRUE(c.Get<FieldLayersModel>().GetLayerState(4));
}

}  // namespace
}  // namespace hv::editor::test
