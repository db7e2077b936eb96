/*
 * Shows two spawn templates under the fixture's host, changes them through signals and models, and
 * reads back what the views display. The constructor puts one dynamic kind and a row of four
 * columns into the context before a test shows its panel. Views and tests meet in that one
 * context, so a value typed into a view can be checked in the model behind it.
 */
#include <gmock/gmock.h>

#include "editor/document/ActiveToolModel.hpp"
#include "editor/document/DynamicModel.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/document/SpawnSignals.hpp"
#include "editor/spawn/DynamicSettingsModel.hpp"
#include "editor/spawn/DynamicSettingsSignals.hpp"
#include "editor/spawn/SpawnViews.hpp"
#include "tests/editor/spawn/PanelsFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;

class SpawnPanelsTest : public PanelsTest {
protected:
    SpawnPanelsTest() {
        Context().Get<IElementsMetaService>().RegisterElement(std::make_shared<ElementMeta>(
            "Fireworks", "Fireworks", ElementSize{1, 1}, "F", false, 0, true, 3, "", false, 1, 1, 1));
        Context().Get<DynamicModel>().SetSize(1, 4);
    }

    // Ends the edit state after its single tap, so a later call for the same column is handled as
    // a new stroke.
    void Paint(int32_t column) {
        Context().Raise<ChangeActiveDynamicSignal>(std::string("Fireworks"));
        Context().Raise<DynamicCellTapSignal>(FieldPoint{0, column});
        Context().Raise<ChangeDynamicEditStateSignal>(false);
    }
};

TEST_F(SpawnPanelsTest, TheSettingsPanelShowsEachSettingAndTakesTypedNumbers) {
    Show("LevelEditor/Spawn/AvailableDynamicSettings");
    auto& panel = *Find<HUDAvailableDynamicSettingsView>(".");
    Paint(0);
    ASSERT_EQ(panel.Count(), 1);
    HUDDynamicSettingView& setting = *panel.SettingView("Fireworks");
    std::vector<std::string> names;
    for (const auto& [name, view] : setting.PropertyViews()) names.push_back(name + " " + view->ShownText());
    EXPECT_THAT(names, ElementsAre("Frequency 0", "MaxCount 0", "Total 0"));

    setting.PropertyView("Total")->EndEdit("2.5");
    EXPECT_EQ(Context().Get<DynamicSettingsModel>().Get("Fireworks")->GetProperty("Total"), 2.5f);
    EXPECT_EQ(setting.PropertyView("Total")->ShownText(), "2.5");
    // Text that is not a number is refused, and the view goes back to the last accepted value,
    // 2.5.
    setting.PropertyView("Total")->EndEdit("many");
    EXPECT_EQ(setting.PropertyView("Total")->ShownText(), "2.5");

    // Column 0 holds the only Fireworks cell, so removing it also takes the kind's setting view
    // away and the count falls from 1 to 0.
    Context().Get<ActiveToolModel>().ActiveBehaviour = EditorBehaviour::RemoveElement;
    Paint(0);
    EXPECT_EQ(panel.Count(), 0);
}

TEST_F(SpawnPanelsTest, TheRowHasACellPerColumnThatShowsItsElementAndIndex) {
    Show("LevelEditor/Spawn/DynamicRow");
    auto& row = *Find<UIDynamicView>("Cells");
    Context().Raise<LevelLoadedSignal>(Guid("first"));
    ASSERT_EQ(row.Cells().size(), 4u);
    Paint(2);
    EXPECT_TRUE(row.Cells()[2]->HasElement());
    // With no dynamic id chosen, a tap writes the active index instead of an element: cell 1 shows
    // 3, while the untapped cell 0 shows no index.
    Context().Get<ActiveToolModel>().ActiveDynamicId.clear();
    Context().Get<ActiveToolModel>().ActiveConditionIndex = 3;
    Context().Raise<DynamicCellTapSignal>(FieldPoint{0, 1});
    EXPECT_EQ(row.Cells()[1]->ConfigIndexText(), "3");
    EXPECT_EQ(row.Cells()[0]->ConfigIndexText(), "");
    Context().Raise<LoadLevelSignal>(Guid("second"));
    EXPECT_TRUE(row.Cells().empty());
}

}  // namespace
}  // namespace hv::editor::test
