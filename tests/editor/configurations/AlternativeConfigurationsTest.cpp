/*
 * Drives the alternative configurations through their signals and checks the model, the level's
 * main models and the signals sent back. Init builds the first configuration from the main
 * generators and ability, and later edits go to the active one. Data flows both ways between the
 * first configuration and the main models: a main panel edit is copied into it, and a change to an
 * alternative is followed by a sync back. The list is kept in order of attempts, so a changed
 * attempt can move a configuration, and the active position has to move with it.
 */
#include <gmock/gmock.h>

#include "editor/configurations/AlternativeConfigurationsCommands.hpp"
#include "editor/configurations/ConfigurationsCommands.hpp"
#include "editor/configurations/ConfigurationsSignals.hpp"
#include "editor/tuning/TuningSignals.hpp"
#include "editor/wiring/Wiring.hpp"
#include "tests/editor/configurations/ConfigurationsFixture.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;

/// The alternative configurations with their commands bound as the editor binds them.
class AlternativeConfigurationsTest : public test::ConfigurationsTest {
protected:
    AlternativeConfigurationsTest() {
        binder.Bind<AddAlternativeConfigurationSignal>().To<AddAlternativeConfigurationCommand>();
        binder.Bind<RemoveAlternativeConfigurationSignal>().To<RemoveAlternativeConfigurationCommand>();
        binder.Bind<SelectAlternativeConfigurationSignal>().To<SelectAlternativeConfigurationCommand>();
        binder.Bind<ChangeAlternativeConfigurationAttemptsSignal>().To<ChangeAlternativeConfigurationAttemptsCommand>();
        // The sync copies the first configuration to the main models, so it has to run after the
        // share is changed. In the other order the main models would lag one edit behind whenever
        // the first configuration is the active one.
        binder.Bind<ChangeAlternativeGeneratorColorPercentageSignal>()
            .To<ChangeAlternativeGeneratorColorPercentageCommand>()
            .To<SyncAlternativeConfigurationWithMainCommand>()
            .InSequence();
        // The opposite direction to the sync: an edit made in the main panel is written to the
        // first configuration.
        binder.Bind<ChangeGeneratorColorPercentageSignal>().To<CopyMainGeneratorShareCommand>();
        binder.Bind<AddConditionSignal>().To<AddConditionCommand>();
        binder.Bind<RemoveConditionSignal>().To<RemoveConditionCommand>();
        binder.Bind<ChangeConditionColorPercentageSignal>().To<ChangeConditionColorPercentageCommand>();
        binder.Bind<AddConfigurationSignal>().To<AddConfigurationCommand>();
        binder.Bind<RemoveConfigurationSignal>().To<RemoveSpecificConfigurationCommand>();
        // The three listeners only count. The counters run from the start of the fixture, so a
        // test that wants the effect of one step sets them back to 0 first.
        hub.Get<AlternativeConfigurationChangedSignal>().AddListener(&listener, [this] { ++redraws; });
        hub.Get<GeneratorsColorPercentageChangedSignal>().AddListener(
            &listener, [this](ElementColor, int32_t) { ++mainShareSignals; });
        hub.Get<LevelAbilityBoostersCountChangedSignal>().AddListener(&listener,
                                                                      [this](int32_t) { ++mainBoosterSignals; });
    }

    /// Configurations at the given attempts; the first is the level's own.
    void MakeAttempts(std::initializer_list<int32_t> attempts) {
        Init();
        // Starts at 1 because Init has already made the first configuration; three attempts need
        // two additions.
        for (size_t i = 1; i < attempts.size(); ++i) hub.Get<AddAlternativeConfigurationSignal>().Dispatch();
        int32_t position = 0;
        // Written straight into each configuration, without the attempts command and its sorting.
        // Pass the attempts in ascending order, or the list will start out of order.
        for (const int32_t attempt : attempts) model->At(position++)->ReplaceAttemptsToActivate(attempt);
    }

    int redraws = 0;
    int mainShareSignals = 0;
    int mainBoosterSignals = 0;
};

TEST_F(AlternativeConfigurationsTest, ALoadStartsFromTheMainModelsAndAnAddedOneCopiesTheActive) {
    generators->SetPercentage(ElementColor::Red, 60);
    // These values are set before Init because the first configuration is copied from the main
    // models at that moment.
    ability->SetPercentage(ElementColor::Blue, 30);
    ability->SetBoostersCount(12);
    Init();
    ASSERT_EQ(model->ConfigurationsCount(), 1);
    EXPECT_EQ(model->Active()->AttemptsToActivate, 1);
    EXPECT_EQ(model->Active()->Generators.GetPercentage(ElementColor::Red), 60);
    EXPECT_EQ(model->Active()->BoostersCount, 12);
    EXPECT_EQ(redraws, 1);

    hub.Get<AddConditionSignal>().Dispatch(ConditionTarget::MovesAndGoals);
    // The new configuration takes the attempt after the highest one in the list, so 3 here must
    // give 4 and not the 2 that counting configurations would give.
    model->At(0)->ReplaceAttemptsToActivate(3);
    hub.Get<AddAlternativeConfigurationSignal>().Dispatch();
    ASSERT_EQ(model->ConfigurationsCount(), 2);
    // Adding does not select: the source stays active until a select signal names the copy.
    EXPECT_EQ(model->ActiveIndex(), 0);
    const AlternativeConfiguration& copy = *model->At(1);
    EXPECT_EQ(copy.AttemptsToActivate, 4);
    EXPECT_EQ(copy.LevelAbility.GetPercentage(ElementColor::Blue), 30);
    ASSERT_EQ(copy.ConditionsList.size(), 1u);

    // The copy is deep: a share changed in it leaves the source and the main models alone.
    hub.Get<SelectAlternativeConfigurationSignal>().Dispatch(1);
    // The leading 1 is the index of the condition, not its position; the copied condition kept its
    // number.
    hub.Get<ChangeConditionColorPercentageSignal>().Dispatch(
        {1, ConditionKind::Goals, ConditionProperty::LessThen, ElementColor::Green, 40});
    hub.Get<ChangeAlternativeGeneratorColorPercentageSignal>().Dispatch(ElementColor::Red, 10);
    EXPECT_EQ(model->At(1)->Generators.GetPercentage(ElementColor::Red), 10);
    EXPECT_EQ(model->At(0)->Generators.GetPercentage(ElementColor::Red), 60);
    EXPECT_EQ(model->At(0)
                  ->ConditionsList[0]
                  .GetProperty(ConditionKind::Goals, ConditionProperty::LessThen)
                  ->colorsSettings.GetPercentage(ElementColor::Green),
              0);
    // The sync ran after the edit of the copy, yet it reads the first configuration, so the main
    // share is still 60 and not 10.
    EXPECT_EQ(generators->GetPercentage(ElementColor::Red), 60);
    // The main panels hear every colour of both tables and the boosters count.
    EXPECT_EQ(mainShareSignals, 7);
    // Counted over the whole test, 7 share signals and 1 booster signal amount to a single pass
    // over the seven colours.
    EXPECT_EQ(mainBoosterSignals, 1);
}

TEST_F(AlternativeConfigurationsTest, RemovingTakesTheActiveAndNeverTheFirst) {
    MakeAttempts({1, 2, 3});
    // Position 0 is active after the setup, and the level must keep its own configuration, so this
    // removal does nothing.
    hub.Get<RemoveAlternativeConfigurationSignal>().Dispatch();
    EXPECT_EQ(model->ConfigurationsCount(), 3);

    hub.Get<SelectAlternativeConfigurationSignal>().Dispatch(2);
    hub.Get<RemoveAlternativeConfigurationSignal>().Dispatch();
    EXPECT_THAT(model->AvailableConfigurationAttempts(), ElementsAre(1, 2));
    // The removed configuration was the last, at position 2. The selection falls back to 1, since
    // 2 would now lie past the end.
    EXPECT_EQ(model->ActiveIndex(), 1);
}

TEST_F(AlternativeConfigurationsTest, TheActivePositionFollowsTheConfigurationWhoseAttemptChanged) {
    MakeAttempts({1, 2, 3});
    // The Yellow share marks this configuration, so it can be recognised after sorting, when
    // attempts and positions no longer tell it apart.
    model->At(2)->Generators.SetPercentage(ElementColor::Yellow, 77);
    hub.Get<SelectAlternativeConfigurationSignal>().Dispatch(2);
    redraws = 0;

    // Attempts 1, 2, 3 become 1, 2, 1 and are sorted to 1, 1, 2. The moved configuration comes
    // after the one that already had attempt 1, so it lands at position 1 and the first
    // configuration stays the level's own.
    hub.Get<ChangeAlternativeConfigurationAttemptsSignal>().Dispatch(1);
    EXPECT_THAT(model->AvailableConfigurationAttempts(), ElementsAre(1, 1, 2));
    EXPECT_EQ(model->ActiveIndex(), 1);
    EXPECT_EQ(model->Active()->Generators.GetPercentage(ElementColor::Yellow), 77);
    EXPECT_EQ(redraws, 1);

    // Sorted to the front, it becomes the level's own set-up in the main models.
    hub.Get<ChangeAlternativeConfigurationAttemptsSignal>().Dispatch(0);
    EXPECT_EQ(model->ActiveIndex(), 0);
    EXPECT_EQ(generators->GetPercentage(ElementColor::Yellow), 77);
}

// Only the first configuration mirrors the main panel; the one at attempt 2 keeps its own share of
// 0.
TEST_F(AlternativeConfigurationsTest, AMainPanelEditReachesTheFirstConfiguration) {
    MakeAttempts({1, 2});
    hub.Get<ChangeGeneratorColorPercentageSignal>().Dispatch(ElementColor::Purple, 25);
    EXPECT_EQ(model->At(0)->Generators.GetPercentage(ElementColor::Purple), 25);
    EXPECT_EQ(model->At(1)->Generators.GetPercentage(ElementColor::Purple), 0);
}

TEST_F(AlternativeConfigurationsTest, ConditionsAndConfigurationsAreNumberedOneAboveTheHighestOfTheirList) {
    Init();
    // A reference into the active configuration, so this test must not add or remove alternatives
    // while using it.
    auto& conditions = model->Active()->ConditionsList;
    // The numbers go 1, 2; without 2 the next is again 2; without 1 the next is 3. The list ends
    // as 2, 3, so a number freed at the top is used again while one freed below is not.
    for (int i = 0; i < 2; ++i) hub.Get<AddConditionSignal>().Dispatch(ConditionTarget::MovesAndGoals);
    hub.Get<RemoveConditionSignal>().Dispatch(2);
    hub.Get<AddConditionSignal>().Dispatch(ConditionTarget::MovesAndGoals);
    hub.Get<RemoveConditionSignal>().Dispatch(1);
    hub.Get<AddConditionSignal>().Dispatch(ConditionTarget::MovesAndGoals);
    ASSERT_EQ(conditions.size(), 2u);
    EXPECT_EQ(conditions[0].Index, 2);
    EXPECT_EQ(conditions[1].Index, 3);
    EXPECT_FALSE(conditions[1].IsEnabled);

    // An empty argument means the main list. It gets 1 to 4, loses 2 and 3, and the next number is
    // 4 + 1 = 5, not the count plus one.
    for (int i = 0; i < 4; ++i) hub.Get<AddConfigurationSignal>().Dispatch({});
    for (int index : {2, 3}) hub.Get<RemoveConfigurationSignal>().Dispatch({MainConfigurationsList, index});
    hub.Get<AddConfigurationSignal>().Dispatch({});
    // Goes to condition 2, whose list is empty, so numbering starts at 1 there whatever the main
    // list holds.
    hub.Get<AddConfigurationSignal>().Dispatch({2});
    std::vector<int32_t> main;
    for (const Configuration& configuration : model->Active()->ConfigurationsList) main.push_back(configuration.Index);
    EXPECT_THAT(main, ElementsAre(1, 4, 5));
    ASSERT_EQ(conditions[0].ConfigurationsList.size(), 1u);
    EXPECT_EQ(conditions[0].ConfigurationsList[0].Index, 1);
    EXPECT_FALSE(conditions[0].ConfigurationsList[0].Enabled);
}

TEST(ConditionFactoryTest, AMovesAndGoalsConditionStartsSwitchedOff) {
    const Condition condition = ConditionFactory::CreateCondition(ConditionTarget::MovesAndGoals);
    std::vector<std::string> fields;
    // The order of this walk is part of the check: Moves before Goals, and MoreThen before
    // LessThen in each. The condition panel shows its fields in the same order.
    for (const auto& [kind, properties] : condition.Properties)
        for (const auto& [property, model] : properties) {
            fields.push_back(std::string(NameOf(kind)) + " " + NameOf(property) + " " + std::to_string(model.value));
            EXPECT_EQ(model.colorsSettings.Fullness(), 0);
            EXPECT_EQ(model.colorsSettings.ColorsPercentage().size(), 7u);
        }
    EXPECT_THAT(fields, ElementsAre("Moves MoreThen 0", "Moves LessThen 0", "Goals MoreThen 100", "Goals LessThen 0"));
    EXPECT_FALSE(condition.IsEnabled);
    // An index of 0 means not numbered yet; the add command gives the number from the list the
    // condition joins.
    EXPECT_EQ(condition.Index, 0);
    // A target outside the enum gives a condition without properties instead of failing, so
    // GetProperty has nothing to find in it.
    EXPECT_TRUE(ConditionFactory::CreateCondition(static_cast<ConditionTarget>(9)).Properties.empty());
}

}  // namespace
}  // namespace hv::editor
