/*
 * Checks that spawn row columns drop a configuration index once nothing enabled in the active
 * configuration carries it. The fixture fills a one-row model with known indexes and registers the
 * editor's own command tables over it, so changing or removing a configuration or condition also
 * updates the columns.
 */
#include <gmock/gmock.h>

#include "editor/configurations/ConfigurationsCommands.hpp"
#include "editor/configurations/ConfigurationsCommandsMappings.hpp"
#include "editor/configurations/ConfigurationsSignals.hpp"
#include "editor/wiring/Wiring.hpp"
#include "tests/editor/configurations/ConfigurationsFixture.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;

// Runs the index update on its own, with no edit before it.
struct PokeSignal final : Signal<> {};

/// The configuration tables as the editor registers them, over the same row.
class ConfigurationIndexesTest : public test::ConfigurationsTest {
protected:
    ConfigurationIndexesTest() {
        injector.Map<DynamicModel>().ToValue(row);
        row->SetSize(1, 5);
        AlternativeConfiguration main;
        // Index 2 is in both the main list and the condition, while 1 is only in the main list and
        // 3 only in the condition.
        for (int index : {1, 2}) main.AddConfiguration({index, true, {}});
        Condition condition = ConditionFactory::CreateCondition(ConditionTarget::MovesAndGoals);
        condition.UpdateIndex(1);
        condition.UpdateActivity(true);
        for (int index : {2, 3}) condition.AddConfiguration({index, true, {}});
        main.AddCondition(condition);
        model->AddConfiguration(main);
        conditionsTable.Map();
        configurationsTable.Map();
        // Columns 0 to 3 hold their own number and column 4 is left at 0, the value for no
        // configuration.
        for (int column = 0; column < 4; ++column) row->GetCell({0, column})->ConfigIndex = column;
    }

    std::vector<int32_t> Indexes() {
        std::vector<int32_t> indexes;
        indexes.reserve(static_cast<size_t>(row->SizeY));
        for (int column = 0; column < row->SizeY; ++column) indexes.push_back(row->GetCell({0, column})->ConfigIndex);
        return indexes;
    }

    std::shared_ptr<DynamicModel> row = std::make_shared<DynamicModel>();
    ConditionsCommandsMapping conditionsTable{injector, binder};
    ConfigurationsCommandsMapping configurationsTable{injector, binder};
};

TEST_F(ConfigurationIndexesTest, ColumnsLoseAnIndexThatNoEnabledConfigurationCarries) {
    hub.Get<ChangeConfigurationActivitySignal>().Dispatch({MainConfigurationsList, 2, false});
    // Configuration 2 of the enabled condition still carries the index.
    EXPECT_THAT(Indexes(), ElementsAre(0, 1, 2, 3, 0));

    // The first number names condition 1, the second its configuration 2. That was the last
    // enabled carrier of 2, so column 2 falls to 0.
    hub.Get<RemoveConfigurationSignal>().Dispatch({1, 2});
    EXPECT_THAT(Indexes(), ElementsAre(0, 1, 0, 3, 0));
    // Configuration 3 is still enabled itself, but a disabled condition no longer counts.
    // Configuration 9 does not exist, and removing it harms no other column.
    hub.Get<ChangeConditionActivitySignal>().Dispatch(1, false);
    hub.Get<RemoveConfigurationSignal>().Dispatch({1, 9});
    EXPECT_THAT(Indexes(), ElementsAre(0, 1, 0, 0, 0));

    // No configuration is at position 4. An edit made in that state must leave the columns alone,
    // or index 1 would be lost for good, since returning to position 0 restores nothing.
    model->ChangeActiveIndex(4);
    hub.Get<ChangeConfigurationActivitySignal>().Dispatch({MainConfigurationsList, 1, true});
    model->ChangeActiveIndex(0);
    hub.Get<RemoveConfigurationSignal>().Dispatch({MainConfigurationsList, 7});
    EXPECT_THAT(Indexes(), ElementsAre(0, 1, 0, 0, 0));
    // An empty model is different: the update run by itself clears every column, including the 1
    // that has survived so far.
    model->Clear();
    binder.Bind<PokeSignal>().To<UpdateDynamicConfigurationIndexesCommand>();
    hub.Get<PokeSignal>().Dispatch();
    EXPECT_THAT(Indexes(), ElementsAre(0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace hv::editor
