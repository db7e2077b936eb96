/*
 * Drives the spawn row's commands through a real hub and binder, then checks the models they
 * change and the order of the signals they send. A tap leads, by the active tool, to an element
 * added, an element removed or an index written. The commands and the tests work on the same model
 * objects, because the injector is given the fixture's own pointers. What the listeners hear goes
 * into three lists: journal for the row, goals and settings, behaviours and tools for the choice
 * of tool. A test that measures a later stroke empties journal first.
 */
#include <gmock/gmock.h>

#include "editor/configurations/ConfigurationsCommands.hpp"
#include "editor/configurations/ConfigurationsCommandsMappings.hpp"
#include "editor/configurations/ConfigurationsSignals.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/GoalsSignals.hpp"
#include "editor/document/SpawnSignals.hpp"
#include "editor/field/ElementsMetaService.hpp"
#include "editor/spawn/DynamicElementCommands.hpp"
#include "editor/spawn/DynamicSettingsCommands.hpp"
#include "editor/spawn/DynamicSettingsSignals.hpp"
#include "editor/spawn/SpawnCommands.hpp"
#include "editor/wiring/Wiring.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Only the traits that these tests vary are parameters; the rest of the record is the same for
// each kind.
ElementMetaPtr Kind(const std::string& id, bool dynamic, bool colorChange, int32_t initialGradation = 1) {
    return std::make_shared<ElementMeta>(id, id, ElementSize{1, 1}, id, false, 0, dynamic, 3, "", colorChange, 1,
                                         initialGradation, 1);
}

/// A spawn row of five columns with the spawn and settings commands bound as the field's table binds them, and a
/// journal of what the goals, settings and views heard.
class SpawnRowTest : public testing::Test {
protected:
    SpawnRowTest() {
        injector.Map<SignalHub>().ToValue(hub);
        injector.Map<DynamicModel>().ToValue(row);
        injector.Map<DynamicSettingsModel>().ToValue(settings);
        injector.Map<ActiveToolModel>().ToValue(tool);
        injector.Map<HandledCoordsModel>().ToValue(handled);
        injector.Map<AlternativeConfigurationsModel>().ToValue(configurations);
        injector.Map<IElementsMetaService>().ToValue(catalogue);
        // The three kinds cover the cases the commands tell apart: Fireworks starts at gradation
        // 2, ColoredBall can change colour, and Bomb is not dynamic and so cannot be painted.
        catalogue->RegisterElement(Kind("Fireworks", true, false, 2));
        catalogue->RegisterElement(Kind("ColoredBall", true, true));
        catalogue->RegisterElement(Kind("Bomb", false, false));
        row->SetSize(1, 5);

        binder.Bind<DynamicCellTapSignal>().To<HandleDynamicCellTapCommand>().Pooled().InSequence();
        binder.Bind<AddDynamicElementSignal>().To<AddDynamicElementCommand>().Pooled().InSequence();
        binder.Bind<RemoveDynamicElementSignal>().To<RemoveDynamicElementCommand>().Pooled();
        binder.Bind<ChangeDynamicEditStateSignal>().To<ChangeDynamicEditStateCommand>();
        binder.Bind<AddDynamicSettingSignal>().To<AddDynamicSettingCommand>();
        binder.Bind<RemoveDynamicSettingSignal>().To<RemoveDynamicSettingCommand>();
        binder.Bind<ChangeDynamicSettingPropertySignal>().To<ChangeDynamicSettingPropertyCommand>().Pooled();
        binder.Bind<ChangeActiveDynamicSignal>().To<ChangeActiveDynamicCommand>().Pooled();
        binder.Bind<ChangeActiveConditionSignal>().To<ChangeActiveConditionCommand>().Pooled();

        // The listeners write short text entries, so one ElementsAre can check both which signals
        // came and their order across different signals. Rewording an entry means changing the
        // expectations too.
        hub.Get<RootAppendGoalSignal>().AddListener(&listener, [this](const std::string& id, ElementColor color, bool) {
            journal.push_back("goal+ " + id + " " + std::string(NameOf(color)));
        });
        hub.Get<RootRemoveGoalSignal>().AddListener(
            &listener, [this](const ElementModelPtr& element) { journal.push_back("goal- " + element->Id); });
        hub.Get<DynamicSettingsChangedSignal>().AddListener(&listener, [this] { journal.push_back("settings"); });
        hub.Get<DynamicCellChangedSignal>().AddListener(
            &listener, [this](FieldPoint at) { journal.push_back("index " + std::to_string(at.y)); });
        hub.Get<DynamicElementAddedSignal>().AddListener(&listener, [this](FieldPoint at, const ElementModelPtr&) {
            journal.push_back("added " + std::to_string(at.y));
        });
        hub.Get<ChangeEditorBehaviourSignal>().AddListener(
            &listener, [this](EditorBehaviour behaviour) { behaviours.push_back(behaviour); });
        hub.Get<ActiveElementChangedSignal>().AddListener(
            &listener, [this](const std::string& id) { tools.push_back("element '" + id + "'"); });
        hub.Get<ActiveDynamicChangedSignal>().AddListener(
            &listener, [this](const std::string& id) { tools.push_back("dynamic '" + id + "'"); });
        hub.Get<ActiveConditionChangedSignal>().AddListener(
            &listener, [this](int32_t index) { tools.push_back("index " + std::to_string(index)); });
        hub.Get<DynamicElementRemovedSignal>().AddListener(&listener, [this](FieldPoint at, const ElementModelPtr&) {
            journal.push_back("removed " + std::to_string(at.y));
        });
    }

    /// One press-and-drag over the columns.
    void Stroke(std::initializer_list<int32_t> columns) {
        // The edit state opens before the taps and closes after them. Cells handled within a
        // stroke are skipped when the drag comes back to them, so a test that needs the same
        // column handled twice must use two strokes.
        hub.Get<ChangeDynamicEditStateSignal>().Dispatch(true);
        for (const int32_t column : columns) hub.Get<DynamicCellTapSignal>().Dispatch({0, column});
        hub.Get<ChangeDynamicEditStateSignal>().Dispatch(false);
    }
    void Choose(const std::string& id) { hub.Get<ChangeActiveDynamicSignal>().Dispatch(id); }
    // Gives null when the column has no element on the spawn layer. The column must exist, since
    // the cell is used without a check.
    ElementModelPtr At(int32_t column) { return row->GetCell({0, column})->GetElement(DynamicCellModel::Layer); }

    test::TestRun run;
    Injector injector;
    SignalHub hub;
    // Holds on to the injector and the hub, so it must stay declared after both: members are
    // constructed in the order of declaration.
    CommandBinder binder{injector, hub};
    std::shared_ptr<DynamicModel> row = std::make_shared<DynamicModel>();
    std::shared_ptr<DynamicSettingsModel> settings = std::make_shared<DynamicSettingsModel>();
    std::shared_ptr<ActiveToolModel> tool = std::make_shared<ActiveToolModel>();
    std::shared_ptr<HandledCoordsModel> handled = std::make_shared<HandledCoordsModel>();
    std::shared_ptr<AlternativeConfigurationsModel> configurations = std::make_shared<AlternativeConfigurationsModel>();
    std::shared_ptr<ElementsMetaService> catalogue = std::make_shared<ElementsMetaService>();
    Tracked listener;
    std::vector<std::string> journal;
    std::vector<EditorBehaviour> behaviours;
    std::vector<std::string> tools;
};

TEST_F(SpawnRowTest, AStrokePaintsEachCellOnceWithTheKindsColourAndGradation) {
    Choose("Fireworks");
    // Four taps reach two columns, and the repeats of 1 and 0 add nothing. The first cell of the
    // kind also creates its settings, hence "settings" once, before "added 0"; the second cell
    // finds them there and only adds its goal.
    Stroke({0, 1, 1, 0});
    EXPECT_THAT(journal, ElementsAre("goal+ Fireworks None", "settings", "added 0", "goal+ Fireworks None", "added 1"));
    EXPECT_EQ(At(0)->Gradation, 2);
    EXPECT_EQ(At(0)->Color, ElementColor::None);
    EXPECT_EQ(settings->Get("Fireworks")->Properties().size(), 3u);

    Choose("ColoredBall");
    Stroke({2});
    // A kind that can change colour is painted as Rnd, where Fireworks, which cannot, got None.
    EXPECT_EQ(At(2)->Color, ElementColor::Rnd);
    // A kind that is not a spawn element is refused.
    Choose("Bomb");
    Stroke({3});
    EXPECT_EQ(At(3), nullptr);
}

TEST_F(SpawnRowTest, PaintingOverAnotherKindGivesBackItsGoalAndItsSettingsWhenItWasTheLast) {
    Choose("Fireworks");
    Stroke({0});
    Choose("ColoredBall");
    journal.clear();
    Stroke({0});
    // The old element leaves completely before the new one arrives. Fireworks gives back its goal
    // and its cell, and as column 0 was its last cell its settings go too, which is the first
    // "settings"; the second comes from the settings made for ColoredBall.
    EXPECT_THAT(journal, ElementsAre("goal- Fireworks", "removed 0", "settings", "goal+ ColoredBall Rnd", "settings",
                                     "added 0"));
    EXPECT_FALSE(settings->IsExists("Fireworks"));
}

TEST_F(SpawnRowTest, PaintingACellWithTheKindItHoldsKeepsItsSettings) {
    Choose("Fireworks");
    Stroke({0});
    // A value other than the initial one shows whether the settings survive: had they been dropped
    // and made again, Total would no longer be 7.
    hub.Get<ChangeDynamicSettingPropertySignal>().Dispatch({"Fireworks", "Total", 7});
    const ElementModelPtr before = At(0);
    journal.clear();
    Stroke({0});
    EXPECT_THAT(journal, IsEmpty());
    // Compares pointers, so an equal element put in place of the old one would fail here.
    EXPECT_EQ(At(0), before);
    EXPECT_EQ(settings->Get("Fireworks")->GetProperty("Total"), 7.f);
}

TEST_F(SpawnRowTest, RemovingTakesOnlyTheChosenKindAndDropsSettingsWithTheLastCell) {
    Choose("Fireworks");
    Stroke({0, 1});
    Choose("ColoredBall");
    Stroke({2});
    // An index on a cell that is about to lose its element shows that removal leaves the index
    // alone.
    row->GetCell({0, 0})->ConfigIndex = 2;
    // The tool is set straight in the model rather than with Choose, which would also send out the
    // signals of a tool change.
    tool->ActiveBehaviour = EditorBehaviour::RemoveElement;
    tool->ActiveDynamicId = "Fireworks";
    journal.clear();
    Stroke({2, 0});
    // Column 2 holds ColoredBall and is passed over. Column 0 is cleared, but column 1 still holds
    // Fireworks, so no "settings" entry appears.
    EXPECT_THAT(journal, ElementsAre("goal- Fireworks", "removed 0"));
    EXPECT_NE(At(2), nullptr);
    EXPECT_EQ(row->GetCell({0, 0})->ConfigIndex, 2);
    journal.clear();
    Stroke({1});
    // Column 1 was the last Fireworks cell, so the settings go as well. Here they go before the
    // goal and the cell, unlike in a paint-over, where "settings" follows "removed 0".
    EXPECT_THAT(journal, ElementsAre("settings", "goal- Fireworks", "removed 1"));

    // With no spawn element chosen the remove tool clears the index and leaves the element.
    tool->ActiveDynamicId.clear();
    row->GetCell({0, 2})->ConfigIndex = 3;
    journal.clear();
    Stroke({2});
    EXPECT_THAT(journal, ElementsAre("index 2"));
    EXPECT_NE(At(2), nullptr);

    // The stroke tool for cells of the field is not one the row answers to, so a tap changes
    // nothing and sends nothing the journal hears.
    tool->ActiveBehaviour = EditorBehaviour::ChangeCell;
    journal.clear();
    Stroke({2});
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(SpawnRowTest, ChoosingAToolPutsTheOthersDown) {
    // Set by hand so that the choice of a spawn element has something to clear.
    tool->ActiveElementId = "Bomb";
    Choose("Fireworks");
    EXPECT_EQ(tool->ActiveElementId, "");
    EXPECT_EQ(tool->ActiveDynamicId, "Fireworks");
    Stroke({1});
    hub.Get<ChangeActiveConditionSignal>().Dispatch(3);
    // One entry comes from choosing Fireworks and one from choosing index 3; both tools work under
    // AddElement.
    EXPECT_THAT(behaviours, ElementsAre(EditorBehaviour::AddElement, EditorBehaviour::AddElement));
    // Each choice announces all three tools in the same order, element, dynamic and index, with
    // the ones put down as empty or 0. Views can therefore follow their own signal without knowing
    // which tool was picked.
    EXPECT_THAT(tools,
                ElementsAre("element ''", "dynamic 'Fireworks'", "index 0", "element ''", "dynamic ''", "index 3"));
    // The index tool writes the number and keeps the cell's element.
    Stroke({1});
    // Column 1 was painted with Fireworks before the index was chosen, so the second stroke meets
    // an occupied cell: the index becomes 3 and the element stays.
    EXPECT_EQ(tool->ActiveDynamicId, "");
    EXPECT_EQ(row->GetCell({0, 1})->ConfigIndex, 3);
    EXPECT_EQ(At(1)->Id, "Fireworks");
}

}  // namespace
}  // namespace hv::editor
