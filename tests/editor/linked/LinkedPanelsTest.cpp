/*
 * Drives the linked-elements panel, loaded from its template, with real commands and models behind
 * it. A test clicks objects by their path or types into a row's number field; the views raise
 * signals, the commands bound in the context change the models, and the changes come back as rows,
 * ticks and highlights. Assertions therefore read both the model and the view. Each test has its
 * own context, started before the panel is instantiated.
 */
#include <gmock/gmock.h>

#include "editor/base/LifeCycleSignals.hpp"
#include "editor/composition/ViewsMapping.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/LogsModel.hpp"
#include "editor/field/ActiveToolCommands.hpp"
#include "editor/field/ElementsMetaService.hpp"
#include "editor/linked/LinkedCommandsMappings.hpp"
#include "editor/linked/LinkedSignals.hpp"
#include "editor/linked/LinkedViews.hpp"
#include "editor/linked/TeleportCommands.hpp"
#include "editor/linked/TeleportModel.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/editor/composition/EditorFixture.hpp"
#include "tests/editor/support/EditorTestContext.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;

struct LinkedModels final : ModelsMappingBase {
    using ModelsMappingBase::ModelsMappingBase;
    // Each model is one shared instance, so what a test fetches with Get is the very object the
    // commands change.
    void Map() override {
        injectionBinder.Map<FieldModel>().AsSingleton();
        injectionBinder.Map<ActiveToolModel>().AsSingleton();
        injectionBinder.Map<GroupsModel>().AsSingleton();
        injectionBinder.Map<DetonatorWallsModel>().AsSingleton();
        injectionBinder.Map<BillboardsModel>().AsSingleton();
        injectionBinder.Map<TeleportModel>().AsSingleton();
        injectionBinder.Map<SpaceRocketsModel>().AsSingleton();
        injectionBinder.Map<LogsModel>().AsSingleton();
    }
};
struct LinkedServices final : ServicesMappingBase {
    using ServicesMappingBase::ServicesMappingBase;
    void Map() override { injectionBinder.Map<IElementsMetaService>().ToSingleton<ElementsMetaService>(); }
};
/// The active tool's own commands, which the linked pickers raise.
struct ToolCommands final : CommandsMappingBase {
    using CommandsMappingBase::CommandsMappingBase;
    void Map() override {
        commandBinder.Bind<ChangeActiveElementSignal>().To<ChangeActiveElementCommand>();
        commandBinder.Bind<ChangeActiveElementToTeleportSignal>().To<ChangeActiveElementToTeleportCommand>();
    }
};

class LinkedContext final : public test::EditorTestContext {
public:
    // Torn down here while this class's part still exists; in the base destructor, virtual calls
    // would no longer reach the overrides below.
    ~LinkedContext() override { TearDown(); }

protected:
    void RaiseStartSignal() override {}
    void RegisterMappings() override {
        RegisterModelsMapping<LinkedModels>();
        RegisterServicesMapping<LinkedServices>();
        RegisterViewsMapping<ViewsMapping>();
        RegisterCommandsMapping<ToolCommands>();
        RegisterCommandsMapping<GroupsCommandsMapping>();
        RegisterCommandsMapping<DetonatorWallCommandsMapping>();
        RegisterCommandsMapping<SpaceRocketCommandsMapping>();
        RegisterCommandsMapping<BillboardCommandsMapping>();
    }
};

// Goes through focus, text and loss of focus in the order of a person's edit, so handlers at
// either end of the edit run as well as those of the text.
void Type(NumberFieldView& view, const std::string& text) {
    view.Field().Focus();
    view.Field().SetText(text);
    view.Field().Unfocus();
}

// Tries a Button first and falls back to a HUDSelectableView. A failed ASSERT returns from this
// helper only: the calling test is marked as failed but goes on.
void Click(SceneObject& root, const std::string& path) {
    SceneObject* object = root.Find(path);
    ASSERT_NE(object, nullptr) << path;
    if (auto* button = object->GetComponent<Button>()) {
        button->onClick.Invoke();
        return;
    }
    auto* selectable = object->GetComponent<HUDSelectableView>();
    ASSERT_NE(selectable, nullptr) << path;
    selectable->OnPointerClick(PointerEvent{});
}

class LinkedPanels : public testing::Test {
protected:
    // The host knows its context and the context has started before the panel appears, so the
    // views come to life with their mappings in place.
    LinkedPanels() {
        host.context = &context;
        context.Start(&hostObject);
        panel = &Template::Load("LevelEditor/Linked/Linked").Instantiate(&hostObject);
    }

    template <class T>
    T& Page(const std::string& name) {
        return *panel->Find("Pages/" + name)->GetComponent<T>();
    }

    // Members are initialised in this order, and host is added to hostObject, so it has to follow
    // it. Destruction runs backwards: the context goes before run.
    hv::test::TestRun run;
    LinkedContext context;
    SceneObject& hostObject = SceneObject::Create("Editor");
    test::ViewHost& host = hostObject.AddComponent<test::ViewHost>();
    SceneObject* panel = nullptr;
};

TEST_F(LinkedPanels, TheWallsPageAddsWallsAndItsRowsSetCountColourAndTheTool) {
    Click(*panel, "Tabs/Walls");
    Click(*panel, "Pages/Walls/Buttons/Add");
    Click(*panel, "Pages/Walls/Buttons/Add");
    auto& walls = Page<HUDDetonatorWallsView>("Walls");
    ASSERT_EQ(walls.BindedViews().size(), 2U);
    HUDWallView& second = *walls.ViewAt(2);

    // The checks come after the loop, so they prove that a zero, a negative number and a word do
    // not keep the 12 from reaching the model and staying in the field.
    for (const char* text : {"0", "-3", "abc", "12"}) Type(second.Count(), text);
    auto& model = context.Get<DetonatorWallsModel>();
    EXPECT_EQ(model.GetWall(2)->ElementsCount, 12);
    EXPECT_EQ(second.Count().Field().GetText(), "12");

    second.PickerIcon().OnPointerClick(PointerEvent{});
    SceneObject* red = second.Object().Find("Colors/Red");
    ASSERT_NE(red, nullptr);
    red->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(model.GetWall(2)->Color, ElementColor::Red);
    EXPECT_FALSE(second.Object().Find("Colors")->ActiveSelf()) << "the picker closes";

    second.OnPointerClick(PointerEvent{});
    EXPECT_EQ(context.Get<ActiveToolModel>().ActiveElementId, "Wall");
    EXPECT_TRUE(second.IsSelected());
    EXPECT_FALSE(walls.ViewAt(1)->IsSelected());

    // Wall 2 is both the last added and the selected one, so this step holds whichever of the two
    // the button goes by.
    Click(*panel, "Pages/Walls/Buttons/Remove");
    EXPECT_EQ(walls.BindedViews().size(), 1U);
    EXPECT_FALSE(model.IsWallExists(2));
}

TEST_F(LinkedPanels, AGroupRowTicksColoursOnlyAsTheGroupChanges) {
    Click(*panel, "Tabs/Groups");
    Click(*panel, "Pages/Groups/Buttons/Add");
    auto& groups = Page<HUDGroupsView>("Groups");
    HUDGroupView& row = *groups.ViewAt(1);
    EXPECT_TRUE(row.Object().ActiveInHierarchy());
    EXPECT_EQ(row.Object().Parent(), panel->Find("Pages/Groups/List/Rows"));
    // Each call flips one colour: green goes on, blue goes on, green goes off again, which leaves
    // blue alone in the model and in the row's ticks.
    row.Toggle(ElementColor::Green);
    row.Toggle(ElementColor::Blue);
    row.Toggle(ElementColor::Green);
    EXPECT_THAT(context.Get<GroupsModel>().GetGroup(1)->Colors(), ElementsAre(ElementColor::Blue));
    EXPECT_TRUE(row.IsColorOn(ElementColor::Blue));
    EXPECT_FALSE(row.IsColorOn(ElementColor::Green));

    Click(*panel, "Pages/Groups/Buttons/Delete");
    EXPECT_TRUE(groups.BindedViews().empty());
    EXPECT_FALSE(context.Get<GroupsModel>().IsAnyGroupsExists());
}

TEST_F(LinkedPanels, TheTeleportAndRocketButtonsShowTheActiveTool) {
    // No tab is opened first: Click calls the component itself and does not depend on what is
    // visible.
    Click(*panel, "Pages/Teleports/Exit");
    auto& special = Page<HUDSpecialElementsView>("Teleports");
    EXPECT_EQ(context.Get<TeleportModel>().ActiveMode, TeleportMode::Out);
    EXPECT_EQ(context.Get<ActiveToolModel>().ActiveElementId, "Teleport");
    EXPECT_TRUE(special.TeleportOut().IsSelected());
    EXPECT_FALSE(special.TeleportIn().IsSelected());

    Click(*panel, "Tabs/Rockets");
    Click(*panel, "Pages/Rockets/Kinds/Left");
    auto& rockets = Page<HUDSpaceRocketsView>("Rockets");
    EXPECT_EQ(context.Get<ActiveToolModel>().ActiveElementId, "SpaceRocketHorReverse");
    EXPECT_TRUE(rockets.KindButton(2).IsSelected());
    EXPECT_FALSE(special.TeleportOut().IsSelected()) << "another tool unlights both teleport buttons";

    auto& model = context.Get<SpaceRocketsModel>();
    // Pushed as 3 and then 1, while the rows are expected as 1, 3: their order follows the index,
    // and the unused 2 gets no row. The model is changed directly, with no command to announce it,
    // so the signal is dispatched by hand.
    model.PushElement({0, 0}, 3, Direction::Left, 0);
    model.PushElement({0, 2}, 1, Direction::Top, 0);
    context.Signals().Get<SpaceRocketsChangedSignal>().Dispatch();
    std::vector<int> rows;
    for (const auto& [index, view] : rockets.BindedViews()) rows.push_back(view->BindedIndex());
    EXPECT_THAT(rows, ElementsAre(1, 3));
    Type(rockets.ViewAt(3)->Count(), "7");
    // Text that is no number must leave the 7 in place, and row 1 must still show its own 0.
    Type(rockets.ViewAt(3)->Count(), "x");
    EXPECT_EQ(model.GetCount({0, 0}), 7);
    EXPECT_EQ(rockets.ViewAt(1)->Count().Field().GetText(), "0");
}

}  // namespace
}  // namespace hv::editor
