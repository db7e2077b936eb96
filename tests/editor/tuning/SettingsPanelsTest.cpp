/*
 * Drives the editor's settings panels from typed text down to the models and back. Tests open a
 * panel template under a mediating root, type into fields or tap entries, then compare the shared
 * models with the text on show. Signals dispatched through the hub play the rest of the editor: a
 * level loading, goals changing, blocks being sorted. The fixture binds the command tables and
 * maps the views before a panel opens, because opening a panel is what brings its mediator and
 * those commands into play.
 */
#include <gmock/gmock.h>

#include "editor/base/LifeCycleSignals.hpp"
#include "editor/composition/ViewsMapping.hpp"
#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/GoalsSignals.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/goals/GoalsCommandsMapping.hpp"
#include "editor/goals/GoalsMediators.hpp"
#include "editor/remote/LockSignals.hpp"
#include "editor/tuning/OptionsCommandsMapping.hpp"
#include "editor/tuning/TuningConversions.hpp"
#include "editor/tuning/TuningMediators.hpp"
#include "editor/tuning/TuningSignals.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/editor/support/GoalsWorld.hpp"
#include "tests/editor/support/MediatingRoot.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;

// The text is set between focus and unfocus, so the edit is finished when this returns and a
// caller can check the field or the model on its next line.
void Type(NumberFieldView& view, const std::string& text) {
    view.Field().Focus();
    view.Field().SetText(text);
    view.Field().Unfocus();
}

/// The settings panels under a root that mediates them, with the models and tables of the editor.
class SettingsPanelsTest : public testing::Test, protected test::GoalsWorld {
protected:
    // Order matters here: the command tables and the active level are bound first, then the views
    // are mapped, and the root gets its binder last. A panel opened earlier would find no binder
    // to mediate it.
    SettingsPanelsTest() {
        goals->SetGoalsMaxCount(4);
        Catalogue("Cage", 1, 7);
        Bind<GoalsCommandsMapping>();
        Bind<OptionsCommandsMapping>();
        injector.Map<ActiveLevelModel>().ToValue(active);
        ViewsMapping(mediation).Map();
        root.AddComponent<test::MediatingRoot>().binder = &mediation;
    }
    // The views go while the binder and the injector are still alive, and only then is the binder
    // cleared. Since root is a reference, the end of the fixture's members would not destroy the
    // scene object by itself.
    ~SettingsPanelsTest() override {
        root.DestroyImmediate();
        mediation.Clear();
    }

    // The named template has to hold a T. The instance stays under the root, so a test can find
    // the other views of the same template through root afterwards.
    template <class T>
    T& Open(const char* name) {
        return *Template::Load(name).Instantiate(&root).GetComponentInChildren<T>();
    }

    std::shared_ptr<ActiveLevelModel> active = std::make_shared<ActiveLevelModel>();
    MediationBinder mediation{injector};
    SceneObject& root = SceneObject::Create("EditorRoot");
};

TEST_F(SettingsPanelsTest, TypedSharesReachTheModelAndTheTotalTellsWhetherTheyMakeAHundred) {
    auto& panel = Open<HUDGeneratorsView>("LevelEditor/Tuning/Generators");
    // 30 + 30 + 40 makes 100, and the percent sign is optional: "30" and "30%" give the same
    // share.
    for (const auto& [color, text] :
         {std::pair{ElementColor::Blue, "30"}, {ElementColor::Green, "30%"}, {ElementColor::Red, "40"}})
        Type(*panel.EntryOf(color), text);
    EXPECT_EQ(generators->Fullness(), 100);
    EXPECT_EQ(panel.Total()->GetText(), "100%");
    const Color full = panel.Total()->color;

    // The sum becomes 100 + 10 = 110. A single share within its range is taken even so, and the
    // excess shows only in the total and its colour.
    Type(*panel.EntryOf(ElementColor::Yellow), "10");
    EXPECT_EQ(panel.Total()->GetText(), "110%");
    EXPECT_NE(panel.Total()->color, full);
    EXPECT_GT(panel.Total()->color.r, panel.Total()->color.g);

    // One share may not pass 100, so 101 is refused: the model keeps 0 and the field falls back to
    // that stored value.
    Type(*panel.EntryOf(ElementColor::Orange), "101");
    EXPECT_EQ(generators->GetPercentage(ElementColor::Orange), 0);
    EXPECT_EQ(panel.EntryOf(ElementColor::Orange)->Field().GetText(), "0%");

    // A loaded level refills the panel.
    auto level = std::make_shared<LevelConfigDTO>();
    level->LevelOptions.emplace().ColorOption = std::vector<ColorOptionConfigDTO>{{ElementColor::Purple, 100}};
    // The level names Purple alone, so the load also has to reset the 30 typed for Blue, or old
    // shares would add to the new ones.
    hub.Get<LoadGeneratorsFromConfigSignal>().Dispatch(level);
    EXPECT_EQ(panel.EntryOf(ElementColor::Purple)->Field().GetText(), "100%");
    EXPECT_EQ(panel.EntryOf(ElementColor::Blue)->Field().GetText(), "0%");
}

TEST_F(SettingsPanelsTest, MovesStarsAndTheAbilityCountTakeWholeNumbersAsTyped) {
    // This template also holds the star and ability views, which is why those two are looked up
    // from the root instead of being opened.
    auto& moves = Open<HUDMovesView>("LevelEditor/Tuning/Options");
    auto& stars = *root.GetComponentInChildren<HUDStarsScoreView>();
    auto& abilityPanel = *root.GetComponentInChildren<HUDLevelAbilityView>();
    Type(moves.Moves(), "-4");
    Type(*stars.Stars()[1], "3000");
    // Stars()[0] is star 1. The refused text leaves its score at 0, and the field shows that score
    // again.
    Type(*stars.Stars()[0], "abc");
    Type(abilityPanel.BoostersCount(), "12a");
    Type(abilityPanel.BoostersCount(), "0");
    EXPECT_EQ(options->Moves(), -4);
    EXPECT_THAT(options->StarsScore(), ElementsAre(0, 3000, 0));
    EXPECT_EQ(stars.Stars()[0]->Field().GetText(), "0");
    EXPECT_EQ(ability->BoostersCount(), 0);
    EXPECT_EQ(moves.Moves().Field().GetText(), "-4");
}

TEST_F(SettingsPanelsTest, TheVeilCoversTheColumnWhileALevelLoadsAndWhileBlocksAreSorted) {
    auto& column = Open<HUDOptionsView>("LevelEditor/Tuning/Options");
    EXPECT_TRUE(column.IsLoadingShown());
    EXPECT_EQ(column.Caption(), HUDOptionsView::NoLevelCaption) << "nothing loads before a level is chosen";
    // The caption follows the active level, not the GUID in the signal: with this set a load shows
    // the loading caption, while after Clear the same signal gives the no-level caption.
    active->LevelGUID = "a";
    hub.Get<LoadLevelSignal>().Dispatch(Guid{"a"});
    EXPECT_EQ(column.Caption(), HUDOptionsView::LoadingCaption);
    hub.Get<LevelLoadedSignal>().Dispatch(Guid{});
    EXPECT_FALSE(column.IsLoadingShown());

    // A working copy that cannot be read leaves no level open: the column says so, and waits for nothing.
    active->Clear();
    hub.Get<LoadLevelSignal>().Dispatch(Guid{"b"});
    EXPECT_TRUE(column.IsLoadingShown());
    EXPECT_EQ(column.Caption(), HUDOptionsView::NoLevelCaption);

    // Sorting outranks loading. A load that starts and ends in the meantime neither lifts the veil
    // nor changes the sorting caption; the completed signal does.
    hub.Get<SortingBlockLevelsStartedSignal>().Dispatch(0);
    hub.Get<LoadLevelSignal>().Dispatch(Guid{});
    hub.Get<LevelLoadedSignal>().Dispatch(Guid{});
    EXPECT_TRUE(column.IsLoadingShown());
    EXPECT_EQ(column.Caption(), HUDOptionsView::SortingCaption);
    hub.Get<SortingBlockLevelsCompletedSignal>().Dispatch();
    EXPECT_FALSE(column.IsLoadingShown());
}

TEST_F(SettingsPanelsTest, PowerUpChancesShowOneBlockEachAndTypedValuesReachTheirSetting) {
    auto& panel = Open<HUDAvailablePowerUpSettingsView>("LevelEditor/Tuning/PowerUps");
    // A level without power-up settings still gives two blocks, LineHor and then LineVert, and
    // LineVert starts at 50 percent.
    hub.Get<LoadPowerUpSettingsFromConfigSignal>().Dispatch(std::make_shared<LevelConfigDTO>());
    ASSERT_EQ(panel.Shown().size(), 2U);
    EXPECT_EQ(panel.Shown()[0]->BindedId(), "LineHor");
    auto& vertical = *panel.Shown()[1]->Object().GetComponentInChildren<HUDPowerUpPropertyView>();
    EXPECT_EQ(vertical.BindedId(), "Percent");
    // 7.5 is no whole number, so the field returns to 50 and the later 30 is the first edit to be
    // stored.
    Type(vertical, "7.5");
    EXPECT_EQ(vertical.Field().GetText(), "50");
    Type(vertical, "30");
    EXPECT_EQ(powerUps->Get("LineVert")->GetProperty("Percent"), 30);

    // A second load rebuilds the blocks rather than adding to them.
    hub.Get<LoadPowerUpSettingsFromConfigSignal>().Dispatch(std::make_shared<LevelConfigDTO>());
    EXPECT_EQ(panel.Shown().size(), 2U);
}

TEST_F(SettingsPanelsTest, TheGoalsPanelShowsActiveGoalsAndThePopUpSwitchesThem) {
    // The local name active is the goals panel and hides the fixture's level model of the same
    // name.
    auto& active = Open<HUDActiveGoalsView>("LevelEditor/Goals/ActiveGoals");
    auto& popUp = Open<UIAvailableGoalsPopUpView>("LevelEditor/Goals/AvailableGoalsPopUp");
    // Three goals make two pop-up entries, because DropElement and BigDropElement share one.
    goals->Add("Cage", ElementColor::None, 3, 1);
    goals->Add("DropElement", ElementColor::None, 5, 1);
    goals->Add("BigDropElement", ElementColor::None, 2, 1);
    hub.Get<GoalsChangedSignal>().Dispatch();
    EXPECT_TRUE(active.Shown().empty());
    ASSERT_EQ(popUp.Shown().size(), 2U);

    // The second entry is the merged one, so switching it on shows 5 + 2 = 7.
    popUp.Shown()[1]->Tap();
    ASSERT_EQ(active.Shown().size(), 1U);
    HUDActiveGoalView& drops = *active.Shown()[0];
    EXPECT_EQ(drops.Field().GetText(), "7");
    EXPECT_TRUE(popUp.Shown()[1]->IsSelected());

    // Typing into the merged entry sets the drop goal only; the entry shows the sum again.
    Type(*active.Shown()[0], "10");
    // DropElement takes the 10 and BigDropElement keeps its 2, hence 12. The refused 1000 leaves
    // that sum in the field.
    EXPECT_EQ(goals->GetCount("DropElement", ElementColor::None), 10);
    EXPECT_EQ(active.Shown()[0]->Field().GetText(), "12");
    Type(*active.Shown()[0], "1000");
    EXPECT_EQ(active.Shown()[0]->Field().GetText(), "12");

    popUp.Shown()[1]->Tap();
    EXPECT_TRUE(active.Shown().empty());
    EXPECT_FALSE(popUp.Shown()[1]->IsSelected());

    // The panel's button opens the pop-up.
    EXPECT_FALSE(popUp.IsShown());
    active.ChooseGoalsSignal.Invoke();
    EXPECT_TRUE(popUp.IsShown());
}

}  // namespace
}  // namespace hv::editor
