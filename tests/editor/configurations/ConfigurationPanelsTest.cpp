/*
 * Works the configuration panels through their view signals and compares what they show with the
 * model. A view signal changes the model, and the change comes back to the views as a redraw. Most
 * tests use the alternatives pop-up, a plain test covers the merging of available configurations,
 * and the last one follows a choice into the active tool.
 */
#include <gmock/gmock.h>

#include "editor/configurations/AlternativeConfigurationsCommands.hpp"
#include "editor/configurations/ConfigurationMediators.hpp"
#include "editor/configurations/ConfigurationViews.hpp"
#include "editor/configurations/ConfigurationsSignals.hpp"
#include "editor/document/ActiveToolModel.hpp"
#include "tests/editor/spawn/PanelsFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;

class ConfigurationPanelsTest : public PanelsTest {
protected:
    ConfigurationPanelsTest() {
        // Shown before the init command runs, so the panels first meet an empty model and must
        // draw the first configuration when it arrives.
        Show("LevelEditor/Configurations/AlternativesPopUp");
        struct Init final : Signal<> {};
        Context().Commands().Bind<Init>().To<InitAlternativeConfigurationsCommand>();
        Context().Raise<Init>();
    }
    AlternativeConfigurationsModel& Model() { return Context().Get<AlternativeConfigurationsModel>(); }

    // Lists the titles in display order with " *" after the selected one, so one comparison covers
    // order, text and selection.
    std::vector<std::string> PickerTitles() {
        std::vector<std::string> titles;
        for (const auto* view : Find<UIAlternativeConfigurationPickerView>("Picker")->ItemViews())
            titles.push_back(view->Title() + (view->IsSelected() ? " *" : ""));
        return titles;
    }
};

TEST_F(ConfigurationPanelsTest, ThePickerTitlesConfigurationsByAttemptAndKeepsTheActiveOneSelected) {
    auto& picker = *Find<UIAlternativeConfigurationPickerView>("Picker");
    picker.AddConfigurationSignal.Invoke();
    picker.AddConfigurationSignal.Invoke();
    // Changing the model directly redraws nothing; the picker shows 3 and 7 only after the
    // selection change below.
    Model().At(1)->ReplaceAttemptsToActivate(3);
    Model().At(2)->ReplaceAttemptsToActivate(7);
    picker.ChangeConfigurationSignal.Invoke(1);
    EXPECT_THAT(PickerTitles(), ElementsAre("Main", "3\nAttempt *", "7\nAttempt"));

    // The new attempt is 7 + 1 = 8, counted from the highest and not from the active 3, and the
    // selection stays where it was.
    picker.AddConfigurationSignal.Invoke();
    EXPECT_THAT(PickerTitles(), ElementsAre("Main", "3\nAttempt *", "7\nAttempt", "8\nAttempt"));
    // A second configuration at attempt 1 is "Main" too.
    Model().At(3)->ReplaceAttemptsToActivate(1);
    // Raised by hand because the attempt was written past the commands. The title depends on the
    // attempt and not on the position, so the last item changes its name.
    Context().Raise<AlternativeConfigurationChangedSignal>();
    EXPECT_EQ(PickerTitles().back(), "Main");
}

TEST_F(ConfigurationPanelsTest, TheAttemptsFieldTakesWholeNumbersOnly) {
    auto& common = *Find<UIAlternativeConfigurationCommonView>("Common");
    EXPECT_EQ(common.ShownText(), "1");
    // Text that is not a number leaves the model as it was, and the field goes back to the stored
    // value.
    common.EndEdit("two");
    EXPECT_EQ(common.ShownText(), "1");
    EXPECT_EQ(Model().Active()->AttemptsToActivate, 1);
    // A negative number is still a whole number and is stored as typed.
    common.EndEdit("-2");
    EXPECT_EQ(Model().Active()->AttemptsToActivate, -2);
    EXPECT_EQ(common.ShownText(), "-2");
}

TEST_F(ConfigurationPanelsTest, ANewConditionShowsItsFieldsInOrderAndDimsWhileOff) {
    Find<UIAvailableConditionsView>("Right")->CreateConditionSignal.Invoke(ConditionTarget::MovesAndGoals);
    const auto& views = Find<UIAvailableConditionsView>("Right")->ConditionViews();
    ASSERT_EQ(views.size(), 1u);
    // The same view is used to the end of the test, so later changes have to update it in place
    // and not replace it.
    UIConditionView& condition = *views[0];
    EXPECT_THAT(condition.Titles(), ElementsAre("Moves MoreThen 0", "Moves LessThen 0", "Goals done MoreThen 100",
                                                "Goals done LessThen 0"));
    EXPECT_FLOAT_EQ(condition.Opacity(), 0.4f);
    EXPECT_FALSE(condition.IsInteractable());

    // The view only sends the wish; the model takes the change, and the opacity follows from
    // there.
    condition.ActivityChangedSignal.Invoke(true);
    EXPECT_TRUE(Model().Active()->ConditionsList[0].IsEnabled);
    EXPECT_FLOAT_EQ(condition.Opacity(), 1.f);

    // A configuration added to the condition is drawn in it, not in the main list.
    condition.ConfigurationsList()->AddSignal.Invoke();
    ASSERT_EQ(condition.ConfigurationsList()->Rows().size(), 1u);
    // A new configuration starts disabled, which a row shows at half opacity.
    EXPECT_FLOAT_EQ(condition.ConfigurationsList()->Rows()[0]->Opacity(), 0.5f);
    EXPECT_TRUE(Find<UIActiveConfigurationsView>("ActiveConfigurations")->Rows().empty());
}

TEST(AvailableConfigurationsTest, MainConfigurationsComeFirstAndAConditionAddsOnlyNewIndexes) {
    AlternativeConfigurationsModel model;
    AlternativeConfiguration main;
    main.AddConfiguration({1, true, {}});
    main.AddConfiguration({2, true, {}});
    main.AddConfiguration({4, false, {}});
    Condition condition = ConditionFactory::CreateCondition(ConditionTarget::MovesAndGoals);
    // The factory makes conditions disabled, and a disabled one would offer none of its
    // configurations.
    condition.UpdateActivity(true);
    Configuration fromCondition{1, true, {}};
    // Index 1 is also in the main list, where Red is 0. The share of 100 reveals which of the two
    // was taken.
    fromCondition.Generators.SetPercentage(ElementColor::Red, 100);
    condition.AddConfiguration(fromCondition);
    condition.AddConfiguration({3, true, {}});
    main.AddCondition(condition);
    model.AddConfiguration(main);

    std::vector<Configuration> available = AvailableConfigurations(model);
    std::vector<int32_t> indexes;
    indexes.reserve(available.size());
    for (const Configuration& configuration : available) indexes.push_back(configuration.Index);
    // The main list gives 1 and 2, as 4 is disabled; the condition adds only 3, because 1 is
    // already there.
    EXPECT_THAT(indexes, ElementsAre(1, 2, 3));
    EXPECT_EQ(available[0].Generators.GetPercentage(ElementColor::Red), 0);

    // Without the condition, 3 drops out and two are left.
    model.At(0)->ConditionsList[0].UpdateActivity(false);
    EXPECT_EQ(AvailableConfigurations(model).size(), 2u);
    // There is no configuration at position 1, so the result is empty.
    model.ChangeActiveIndex(1);
    EXPECT_TRUE(AvailableConfigurations(model).empty());
}

TEST_F(PanelsTest, ChoosingAnOfferedConfigurationMakesItTheSpawnRowsTool) {
    Show("LevelEditor/Configurations/AvailableConfigurations");
    auto& model = Context().Get<AlternativeConfigurationsModel>();
    AlternativeConfiguration main;
    // This test uses the base fixture, where no init command runs, so it supplies the first
    // configuration itself.
    model.AddConfiguration(main);
    // The three are numbered 1 to 3 and start disabled, so the panel offers none of them yet.
    for (int i = 0; i < 3; ++i) Context().Raise<AddConfigurationSignal>(AddConfigurationDTO{});
    auto& panel = *Find<HUDAvailableConfigurationsView>(".");
    EXPECT_TRUE(panel.Entries().empty());

    Context().Raise<ChangeConfigurationActivitySignal>(ChangeConfigurationActivityDTO{MainConfigurationsList, 3, true});
    ASSERT_EQ(panel.Entries().size(), 1u);
    // Entries are looked up by configuration index, not by position: the only entry is found under
    // 3. The signal carries the chosen entry itself.
    panel.Entries().at(3)->SelectSignal.Invoke(*panel.Entries().at(3));
    EXPECT_EQ(Context().Get<ActiveToolModel>().ActiveConditionIndex, 3);
    EXPECT_TRUE(panel.Entries().at(3)->IsSelected());
}

}  // namespace
}  // namespace hv::editor::test
