/*
 * Checks that the field's views and the palette's tools follow the models, and that what a user
 * does in them reaches the models. Views are built from templates under a node whose MediationRoot
 * hands them to the context, which gives them their mediators; from there a pointer event or a
 * select signal in a view runs the editor's commands, and the views are read back. The catalogue
 * and sprites come from the editor's data folder, so kinds such as Cage are not registered here.
 * Two tests need no views: one for the parting of binding names and one for the goals that follow
 * placed cubes.
 */
#include <gmock/gmock.h>

#include "editor/base/LifeCycleSignals.hpp"
#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/field/FieldMediators.hpp"
#include "editor/field/SpriteService.hpp"
#include "editor/field/ToolViews.hpp"
#include "editor/goals/GoalsModel.hpp"
#include "editor/remote/LockSignals.hpp"
#include "editor/tuning/TuningSignals.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/widgets/graphics/Image.hpp"
#include "tests/editor/field/FieldFixture.hpp"
#include "tests/support/platform/TestCanvas.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;

/// Gives the views under it the context's mediators, as the editor's root does.
struct MediationRoot final : Component, IMediationHost {
    void ViewAwake(EditorView& view) override { context->ViewAwake(view); }
    void ViewDestroyed(EditorView& view) override { context->ViewDestroyed(view); }
    // Null until the fixture fills it. Both hooks use it unchecked, so it must be set before a
    // view wakes under this root.
    FieldContext* context = nullptr;
};

/// A load that ends within its own request, as the level chains' does, while a level is open.
class LoadAtOnce final : public Command<Guid> {
public:
    // The signal goes out before the command ends. With no level open nothing is raised, and the
    // views learn of the end of the load without a LevelLoadedSignal.
    void Execute(Guid guid) override {
        if (_active->HasLevel()) Raise<LevelLoadedSignal>(guid);
    }

private:
    Inject<ActiveLevelModel> _active{this};
};

class FieldViewTest : public testing::Test {
protected:
    // The configuration is loaded first because it holds the paths of the element catalogue. The
    // mediation root comes last, but still before any view, since tests call Show only after this
    // constructor.
    FieldViewTest() {
        context.Get<ILevelEditorConfigsService>().Load({});
        context.Catalogue().LoadAll({}, {});
        context.Get<ISpriteService>().LoadAll({}, {});
        context.Field().SetSize(9, 9);
        context.Raise<UpdateFieldLayersSignal>();
        host = &canvas.Node("Editor").AddComponent<MediationRoot>();
        host->context = &context;
    }

    template <class T>
    T& Show(std::string_view name) {
        // The parent must be the node that carries MediationRoot; a view placed elsewhere would
        // not find the host that gives it a mediator.
        return Template::Load(name).Instantiate<T>(&canvas.Node("Editor"));
    }

    hv::test::TestCanvas canvas{R"({"name": "Editor", "Rect": {"anchor": "fill"}})"};
    ScratchFolder persistent;
    // Members are built in the order they are declared, so the scratch folder has to stand above
    // the context that takes its path.
    FieldContext context{persistent.Path(), Folders::Data() / "editor"};
    MediationRoot* host = nullptr;
};

UIFieldCellView& CellAt(UIFieldView& field, FieldPoint at) {
    // The views are stored column by column, with y running fastest, on a field nine cells high:
    // {0, 1} is at 0 * 9 + 1 = 1 and {1, 0} at 1 * 9 + 0 = 9. A field of another height would
    // break this index.
    return *field.CellViews()[(static_cast<size_t>(at.x) * 9) + static_cast<size_t>(at.y)];
}

TEST_F(FieldViewTest, ADragOverTheCellsPaintsEachOnceAndALargeKindDimsWhatItCovers) {
    UIFieldView& field = Show<UIFieldView>("LevelEditor/Field/Field");
    ASSERT_EQ(field.CellViews().size(), 81U);
    EXPECT_EQ(CellAt(field, {0, 1}).BindedPosition(), (FieldPoint{0, 1}));
    EXPECT_EQ(CellAt(field, {1, 0}).BindedPosition(), (FieldPoint{1, 0}));

    context.Hold("Cell", ElementColor::Red);
    field.EditStateChangedSignal.Invoke(true);
    const PointerEvent event{};
    CellAt(field, {0, 0}).OnPointerDown(event);
    // The press has painted {0, 0}, and the drag then enters {0, 1} and {0, 2} and goes back over
    // {0, 1} and {0, 0}. Five events touch three different cells, so three reports are expected.
    for (const FieldPoint at : {FieldPoint{0, 1}, FieldPoint{0, 2}, FieldPoint{0, 1}, FieldPoint{0, 0}})
        CellAt(field, at).OnPointerEnter(event);
    field.EditStateChangedSignal.Invoke(false);
    CellAt(field, {1, 1}).OnPointerEnter(event);
    EXPECT_THAT(context.Results(), ElementsAre("Cell Added", "Cell Added", "Cell Added"))
        << "once a cell, and nothing after the release";
    EXPECT_EQ(CellAt(field, {0, 2}).ElementViewsCount(), 1);
    EXPECT_FALSE(CellAt(field, {0, 2}).IsBackAvailable());
    const UIFieldElementView* cube = CellAt(field, {0, 2}).GetElementView(1);
    ASSERT_NE(cube, nullptr);
    EXPECT_TRUE(static_cast<bool>(cube->Icon().GetSprite()));

    context.Hold("BigDropElement", ElementColor::None);
    // The kind covers two by two cells from its origin, so a press on {3, 4} takes x 3 to 4 and y
    // 4 to 5. {5, 5} lies just outside and must keep its back.
    CellAt(field, {3, 4}).OnPointerDown(event);
    for (const FieldPoint at : {FieldPoint{3, 4}, FieldPoint{4, 4}, FieldPoint{3, 5}, FieldPoint{4, 5}})
        EXPECT_FALSE(CellAt(field, at).IsBackAvailable()) << at.x << ", " << at.y;
    EXPECT_EQ(CellAt(field, {4, 5}).ElementViewsCount(), 0) << "drawn by its origin cell only";
    EXPECT_TRUE(CellAt(field, {5, 5}).IsBackAvailable());

    context.Raise<ChangeEditorBehaviourSignal>(EditorBehaviour::RemoveElement);
    // The placement marked its cells as handled. Sending the end of a stroke clears those marks,
    // or the removing press on {3, 4} would be skipped.
    field.EditStateChangedSignal.Invoke(false);
    CellAt(field, {3, 4}).OnPointerDown(event);
    for (const FieldPoint at : {FieldPoint{3, 4}, FieldPoint{4, 4}, FieldPoint{3, 5}, FieldPoint{4, 5}})
        EXPECT_TRUE(CellAt(field, at).IsBackAvailable()) << at.x << ", " << at.y;
}

TEST_F(FieldViewTest, HiddenLayersHideTheirElementsAndTheLayersButtonStepsThem) {
    UIFieldView& field = Show<UIFieldView>("LevelEditor/Field/Field");
    auto& layers = Show<UIFieldLayersPopUpView>("LevelEditor/Field/LayersPopUp");
    context.Hold("Cage", ElementColor::None);
    CellAt(field, {2, 2}).OnPointerDown(PointerEvent{});
    const int32_t cageLayer = context.Catalogue().GetElementByDeveloperId("Cage")->LayerId();
    ASSERT_NE(layers.LayerView(cageLayer), nullptr);
    layers.LayerView(cageLayer)->Click();
    EXPECT_FALSE(layers.LayerView(cageLayer)->IsShown());
    EXPECT_FALSE(CellAt(field, {2, 2}).GetElementView(cageLayer)->Object().ActiveSelf());

    auto& button = Show<UIFieldLayersButtonView>("LevelEditor/Field/LayersButton");
    // Hiding one layer by hand does not move the button's own value, which still starts at 7. The
    // clicks take it to 3, to 2 and back to 7, and that last step shows the cage's layer again.
    EXPECT_EQ(button.Face().VisibleLayers(), 7);
    button.Face().Click();
    EXPECT_EQ(button.Face().VisibleLayers(), 3);
    button.Face().Click();
    EXPECT_EQ(button.Face().VisibleLayers(), 2);
    button.Face().Click();
    EXPECT_EQ(button.Face().VisibleLayers(), 7);
    EXPECT_TRUE(layers.LayerView(cageLayer)->IsShown());
}

TEST_F(FieldViewTest, ALoadThatEndsWithinItsRequestShowsTheFieldAndAFailedOneSaysNoLevelIsOpen) {
    context.Commands().Bind<LoadLevelSignal>().To<LoadAtOnce>();
    UIFieldView& field = Show<UIFieldView>("LevelEditor/Field/Field");
    // An open level has to be set before the load is requested, because LoadAtOnce asks for it
    // while the request is still being raised.
    context.Get<ActiveLevelModel>().LevelGUID = "level-1";
    context.Raise<LoadLevelSignal>(Guid("level-1"));
    EXPECT_EQ(field.CellViews().size(), 81U);
    EXPECT_FALSE(field.IsLoadingShown());
    EXPECT_FALSE(field.IsHintShown());

    // With the level cleared, LoadAtOnce raises nothing. The field must still take down its
    // loading veil and drop the 81 cells of the level before.
    context.Get<ActiveLevelModel>().Clear();
    context.Raise<LoadLevelSignal>(Guid("gone"));
    EXPECT_TRUE(field.CellViews().empty());
    EXPECT_FALSE(field.IsLoadingShown());
    EXPECT_TRUE(field.IsHintShown());
}

TEST(PaletteBlocks, ABindingNamesItsKindsPartedBySlashDotOrSemicolonWithBlanksAround) {
    const std::string ids = "Teleport / Wall;Detonator . Log";
    for (const char* id : {"Teleport", "Wall", "Detonator", "Log"}) EXPECT_TRUE(BindingNames(ids, id)) << id;
    // A name has to match as a whole and in the same case: "Tele" is only the start of one, "wall"
    // differs in case, and "Wall;Detonator" spans a separator. An empty id matches nothing.
    for (const char* id : {"Tele", "wall", "", "Wall;Detonator"}) EXPECT_FALSE(BindingNames(ids, id)) << id;
}

TEST_F(FieldViewTest, TheLinkedKindsLeaveTheirGroupForABlockOfTheirOwnAtThePalettesTop) {
    auto& tools = Show<HUDToolsView>("LevelEditor/Field/Tools");
    context.Raise<LevelEditorReadySignal>();
    auto& palette = *tools.Object().GetComponentInChildren<HUDAvailableElementsView>();
    HUDMultiCellElementsView* linked = palette.CustomView("Teleport / Wall / Detonator; Billboard / Log");
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->Object().SiblingIndex(), 0);
    for (const char* id : {"Teleport", "Wall", "Detonator", "Billboard", "Log"}) {
        EXPECT_EQ(palette.GetView(id), nullptr) << id << " has no ordinary entry";
        EXPECT_NE(linked->GetView(id), nullptr) << id;
    }
    linked->GetView("Wall")->SelectSignal.Invoke();
    EXPECT_EQ(context.Tool().ActiveElementId, "Wall");
    EXPECT_TRUE(linked->GetView("Wall")->IsSelected());
    // The block and the ordinary palette share one active kind, so a choice in the palette has to
    // clear the selection in the block.
    palette.GetView("Cage")->SelectSignal.Invoke();
    EXPECT_FALSE(linked->GetView("Wall")->IsSelected());
}

TEST_F(FieldViewTest, TheToolsVeilFollowsSyncAndStaysUpWhileTheLevelBlocksAreSorted) {
    auto& tools = Show<HUDToolsView>("LevelEditor/Field/Tools");
    EXPECT_TRUE(tools.IsLoadingShown());
    context.Raise<LevelEditorReadySignal>();
    EXPECT_FALSE(tools.IsLoadingShown());
    context.Raise<SyncLevelEditorSignal>();
    EXPECT_TRUE(tools.IsLoadingShown());
    // The veil is lowered first, so that the next one can come only from the sorting and not be
    // left over from the sync.
    context.Raise<LevelEditorReadySignal>();
    context.Raise<SortingBlockLevelsStartedSignal>(int64_t{60});
    EXPECT_TRUE(tools.IsLoadingShown());
    context.Raise<LevelEditorReadySignal>();
    EXPECT_TRUE(tools.IsLoadingShown()) << "the end of another chain leaves a sorting's veil up";
    context.Raise<SortingBlockLevelsCompletedSignal>();
    EXPECT_FALSE(tools.IsLoadingShown());
}

TEST_F(FieldViewTest, TheToolsChooseTheKindColourBehaviourAndCellState) {
    auto& tools = Show<HUDToolsView>("LevelEditor/Field/Tools");
    context.Raise<LevelEditorReadySignal>();
    EXPECT_FALSE(tools.IsLoadingShown());
    auto& palette = *tools.Object().GetComponentInChildren<HUDAvailableElementsView>();
    auto& favourites = *tools.Object().GetComponentInChildren<HUDFavoritesView>();
    EXPECT_NE(favourites.GetView("Cell"), nullptr);
    EXPECT_NE(favourites.GetView("Bomb"), nullptr);
    EXPECT_EQ(palette.GetView("Bomb"), nullptr) << "favourites stay out of the palette";
    ASSERT_NE(palette.GetView("Cage"), nullptr);
    EXPECT_TRUE(favourites.GetView("Cell")->IsSelected()) << "the cube is in hand at start";

    palette.GetView("ColoredBall")->SelectSignal.Invoke();
    EXPECT_EQ(context.Tool().ActiveElementId, "ColoredBall");
    EXPECT_TRUE(palette.GetView("ColoredBall")->IsSelected());
    EXPECT_FALSE(favourites.GetView("Cell")->IsSelected());
    auto& colors = *tools.Object().GetComponentInChildren<HUDActiveToolColorView>();
    ASSERT_EQ(colors.Swatches().size(), 7U);
    // The swatch at index 5 stands for red. The list is read afresh at each use because choosing
    // another kind can empty it, as Cage does below.
    colors.Swatches()[5]->SelectSignal.Invoke();
    EXPECT_EQ(context.Tool().ActiveElementColor, ElementColor::Red);
    EXPECT_TRUE(colors.Swatches()[5]->IsSelected());

    palette.GetView("Cage")->SelectSignal.Invoke();
    EXPECT_TRUE(colors.Swatches().empty()) << "a colourless kind shows the warning";

    auto& behaviour = *tools.Object().GetComponentInChildren<HUDActiveBehaviourView>();
    auto& cells = *tools.Object().GetComponentInChildren<HUDCellStateView>();
    behaviour.Remove().SelectSignal.Invoke();
    EXPECT_EQ(context.Tool().ActiveBehaviour, EditorBehaviour::RemoveElement);
    // Choosing a cell state also switches the behaviour to ChangeCell. That deselects both the add
    // and remove buttons and empties the active id, so no kind stays marked in the palette.
    cells.Empty().SelectSignal.Invoke();
    EXPECT_EQ(context.Tool().ActiveBehaviour, EditorBehaviour::ChangeCell);
    EXPECT_EQ(context.Tool().ActiveCellState, CellState::Empty);
    EXPECT_FALSE(behaviour.Add().IsSelected());
    EXPECT_FALSE(behaviour.Remove().IsSelected());
    EXPECT_TRUE(cells.Empty().IsSelected());
    EXPECT_EQ(palette.ActiveId(), "");
}

}  // namespace
}  // namespace hv::editor::test

namespace hv::editor::test {
namespace {

// Follows the goals of cubes through placing, recolouring and removing, using the context alone,
// without a canvas or views.
TEST(FieldGoals, PlacedRecolouredAndRemovedCubesKeepTheirColoursGoals) {
    hv::test::TestRun run;
    ScratchFolder persistent;
    FieldContext context(persistent.Path(), Folders::Data() / "editor");
    context.Get<ILevelEditorConfigsService>().Load({});
    context.Catalogue().LoadAll({}, {});
    context.Get<GoalsModel>().SetGoalsMaxCount(4);
    context.Field().SetSize(9, 9);
    // Counts a missing goal as 0, so a colour can be asked for before its first cube is placed.
    const auto count = [&](ElementColor color) {
        const Goal* goal = context.Get<GoalsModel>().Get("Cell", color);
        return goal ? goal->Count : 0;
    };
    context.Hold("Cell", ElementColor::Red);
    context.Stroke({{0, 0}, {0, 1}, {0, 2}, {0, 1}});
    EXPECT_EQ(count(ElementColor::Red), 3) << "once a cell of the stroke";
    context.Tap({0, 0});
    EXPECT_EQ(count(ElementColor::Red), 3) << "a cube the cell holds adds nothing";

    context.Hold("Cell", ElementColor::Blue);
    // Recolouring moves one cube between goals: red goes from 3 to 2 and blue from 0 to 1.
    context.Tap({0, 2});
    EXPECT_EQ(count(ElementColor::Red), 2);
    EXPECT_EQ(count(ElementColor::Blue), 1);

    context.Raise<ChangeEditorBehaviourSignal>(EditorBehaviour::RemoveElement);
    context.Tap({0, 2});
    // The goal itself is asked for, not the count, because count would give 0 both for a goal that
    // is gone and for one left at zero.
    EXPECT_EQ(context.Get<GoalsModel>().Get("Cell", ElementColor::Blue), nullptr) << "the last blue cube went";
}

}  // namespace
}  // namespace hv::editor::test
