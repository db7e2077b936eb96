/*
 * Saves the editor's alternative configurations into a level document and loads them back,
 * checking what survives the trip. The fixture binds one signal to the init and load commands and
 * another to the save command, so a test dispatches a document instead of calling commands. Save
 * gives a filled document, Reread passes it through JSON text, and Load replaces the model's
 * contents with what the text kept. Operation reports gather in a vector, which lets a test check
 * both what was left out and what was said about it.
 */
#include <gmock/gmock.h>

#include "editor/base/OperationReport.hpp"
#include "editor/configurations/AlternativeConfigurationsCommands.hpp"
#include "editor/configurations/AlternativeConfigurationsConversionCommands.hpp"
#include "editor/configurations/ConfigurationsSignals.hpp"
#include "editor/wiring/Wiring.hpp"
#include "tests/editor/configurations/ConfigurationsFixture.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;

// Declared here so that the fixture alone decides which commands run on each signal; the payload
// is the document to read or to fill.
struct LoadSignal final : Signal<LevelDocument> {};
struct SaveSignal final : Signal<LevelDocument> {};

/// The load step runs after the init step, as in the level's load chain.
class AlternativeConfigurationsConversionTest : public test::ConfigurationsTest {
protected:
    AlternativeConfigurationsConversionTest() {
        // Init puts the level's own configuration in the model before the load command reads the
        // document into it. Without the fixed order the alternatives could be loaded first and
        // then lost to the init step.
        binder.Bind<LoadSignal>()
            .To<InitAlternativeConfigurationsCommand>()
            .To<LoadAlternativeConfigurationsFromConfigCommand>()
            .InSequence();
        binder.Bind<SaveSignal>().To<SaveAlternativeConfigurationsToConfigCommand>();
        // Only the result text is kept, in order of arrival, so a test can compare the whole list
        // and notice an extra report too.
        hub.Get<ReportOperationSignal>().AddListener(
            &listener, [this](const OperationReport& report) { reports.push_back(report.Result); });
    }

    // The save command fills the document through the shared pointer, so the caller starts from an
    // empty one and reads the result from the same object after the dispatch.
    LevelDocument Save() {
        auto document = std::make_shared<LevelConfigDTO>();
        hub.Get<SaveSignal>().Dispatch(document);
        return document;
    }
    void Load(const LevelDocument& document) { hub.Get<LoadSignal>().Dispatch(document); }
    // Goes through text and builds a new document, so a later load cannot see a field that the
    // JSON does not carry.
    LevelDocument Reread(const LevelDocument& document) {
        return std::make_shared<LevelConfigDTO>(LevelConfigDTO::FromJson(document->ToJson()));
    }

    // Gives the four thresholds separate arguments and fills two of the four colour mixes. Green
    // 100 belongs to a Goals mix; Red 9 belongs to a Moves mix, which a save drops, so a reloaded
    // condition shows the loss. The condition is still disabled when it is returned, as the
    // factory makes it.
    static Condition MakeCondition(int32_t index, int32_t movesLess, int32_t goalsLess, int32_t movesMore,
                                   int32_t goalsMore) {
        Condition condition = ConditionFactory::CreateCondition(ConditionTarget::MovesAndGoals);
        condition.UpdateIndex(index);
        condition.GetProperty(ConditionKind::Moves, ConditionProperty::LessThen)->value = movesLess;
        condition.GetProperty(ConditionKind::Goals, ConditionProperty::LessThen)->value = goalsLess;
        condition.GetProperty(ConditionKind::Moves, ConditionProperty::MoreThen)->value = movesMore;
        condition.GetProperty(ConditionKind::Goals, ConditionProperty::MoreThen)->value = goalsMore;
        condition.GetProperty(ConditionKind::Moves, ConditionProperty::MoreThen)
            ->colorsSettings.SetPercentage(ElementColor::Red, 9);
        condition.GetProperty(ConditionKind::Goals, ConditionProperty::LessThen)
            ->colorsSettings.SetPercentage(ElementColor::Green, 100);
        return condition;
    }

    std::vector<std::string> reports;
};

// The index list must be present but empty, while the other alternative lists must be absent
// altogether. Reading that document back still gives one configuration, the level's own, which
// comes from the init step and not from the lists.
TEST_F(AlternativeConfigurationsConversionTest, OnlyTheMainConfigurationSavesAnEmptyIndexListAndNoAlternatives) {
    Load(std::make_shared<LevelConfigDTO>());
    const LevelDocument saved = Save();
    const LevelOptionsConfigDTO& options = *saved->LevelOptions;
    EXPECT_THAT(*options.AlternativeColorConfigIndexes, testing::IsEmpty());
    EXPECT_FALSE(options.AlternativeColorOptions || options.AlternativeAbility ||
                 options.AlternativeLevelAbilityColors || options.AlternativeColorConfigs ||
                 options.AlternativeColorConditions);
    Load(Reread(saved));
    EXPECT_EQ(model->ConfigurationsCount(), 1);
}

TEST_F(AlternativeConfigurationsConversionTest, AttemptsSaveInOrderAndEachConditionAsALessThenAMoreRecord) {
    Load(std::make_shared<LevelConfigDTO>());
    AlternativeConfiguration& main = *model->FirstConfiguration();
    main.AddConfiguration({1, true, {}});
    main.AddConfiguration({2, false, {}});
    // Index 2 leaves a gap before it, and the condition below has index 5. Loading numbers them by
    // position, so they come back as 1 and 2.
    Condition condition = MakeCondition(2, 5, 40, 5, 90);
    condition.AddConfiguration({1, true, {}});
    condition.AddConfiguration({2, true, {}});
    condition.UpdateActivity(false);
    main.AddCondition(condition);
    main.AddCondition(MakeCondition(5, 3, 10, 0, 100));
    for (const int32_t attempts : {4, 2}) {
        AlternativeConfiguration alternative;
        alternative.ReplaceAttemptsToActivate(attempts);
        alternative.Generators.SetPercentage(ElementColor::Blue, attempts * 10);
        alternative.BoostersCount = attempts;
        model->AddConfiguration(alternative);
    }

    const LevelDocument saved = Save();
    const LevelOptionsConfigDTO& options = *saved->LevelOptions;
    // The alternatives were added as 4, then 2, yet are saved as 2, 4. The main configuration has
    // no entry here, since its data lies in the level's ordinary options.
    EXPECT_THAT(*options.AlternativeColorConfigIndexes, ElementsAre(2, 4));
    EXPECT_THAT(*options.AlternativeAbility, ElementsAre(2, 4));
    // A share of 0 is left out of the alternative's own shares, never out of a configuration or condition.
    EXPECT_THAT((*options.AlternativeColorOptions)[0], ElementsAre(ColorOptionConfigDTO{ElementColor::Blue, 20}));
    // Two conditions give two records each. The first one, with thresholds 5, 40, 5 and 90,
    // becomes {5, 40, 0} for the less-than case and {5, 90, 0} for the more-than case.
    ASSERT_EQ(options.ColorConditions->size(), 4u);
    const ColorConditionDTO& less = (*options.ColorConditions)[0];
    const ColorConditionDTO& more = (*options.ColorConditions)[1];
    EXPECT_EQ(less.typeCondition, ColorCondition::MovesEqualsAndGoalsLess);
    EXPECT_THAT(*less.valueWeight, ElementsAre(5, 40, 0));
    EXPECT_EQ(more.typeCondition, ColorCondition::MovesEqualsAndGoalsMore);
    EXPECT_THAT(*more.valueWeight, ElementsAre(5, 90, 0));
    // All seven colours are written for a condition, although only Green has a share in this mix.
    EXPECT_EQ(less.optionColor->size(), 7u);
    // Both records of a pair repeat the condition's configurations, so either one alone names
    // configurations 1 and 2.
    for (const ColorConditionDTO* record : {&less, &more}) {
        ASSERT_EQ(record->colorConfig->size(), 2u);
        EXPECT_EQ((*record->colorConfig)[1].numConfig, 2);
    }

    // Taken before the load, because the last check saves the reloaded model and expects the same
    // text. What a save drops must therefore not alter a second save.
    const std::string json = saved->ToJson();
    Load(Reread(saved));
    ASSERT_EQ(model->ConfigurationsCount(), 3);
    const Conditions& loaded = model->FirstConfiguration()->ConditionsList;
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].Index, 1);
    EXPECT_EQ(loaded[1].Index, 2);
    // Not saved: a condition loads enabled, the Moves mixes load as zeros; a disabled configuration stays disabled.
    EXPECT_TRUE(loaded[0].IsEnabled);
    EXPECT_EQ(loaded[0].GetProperty(ConditionKind::Moves, ConditionProperty::MoreThen)->colorsSettings.Fullness(), 0);
    EXPECT_EQ(loaded[0].GetProperty(ConditionKind::Goals, ConditionProperty::MoreThen)->value, 90);
    EXPECT_EQ(loaded[0].ConfigurationsList.size(), 2u);
    EXPECT_FALSE(model->FirstConfiguration()->ConfigurationsList[1].Enabled);
    // Position 0 is the main configuration, 1 the one at attempt 2 and 2 the one at attempt 4,
    // whose Blue share was set to 4 * 10 = 40.
    EXPECT_EQ(model->At(2)->Generators.GetPercentage(ElementColor::Blue), 40);
    EXPECT_EQ(Save()->ToJson(), json);
}

// Of five condition records one condition remains, and of two alternatives only the first. The
// report list is compared as a whole: one entry stands for the short record and one for the second
// alternative, so the unpaired record at the end goes without a report.
TEST_F(AlternativeConfigurationsConversionTest, RecordsTheEditorDidNotWriteAreLeftOutWithAReport) {
    auto document = std::make_shared<LevelConfigDTO>();
    LevelOptionsConfigDTO& options = document->LevelOptions.emplace();
    ColorConditionDTO twiceLess;
    twiceLess.typeCondition = ColorCondition::MovesEqualsAndGoalsLess;
    twiceLess.valueWeight = std::vector<int32_t>{7, 30, 0};
    ColorConditionDTO shortMore;
    shortMore.typeCondition = ColorCondition::MovesEqualsAndGoalsMore;
    // One threshold where two are needed. This record pairs with the third one, and the whole pair
    // is dropped.
    shortMore.valueWeight = std::vector<int32_t>{7};
    // Two records of type 4 make one condition whose more-than case is off; a third record has no partner.
    options.ColorConditions = std::vector<ColorConditionDTO>{twiceLess, twiceLess, twiceLess, shortMore, twiceLess};
    options.AlternativeColorConfigIndexes = std::vector<int32_t>{3, 5};
    options.AlternativeColorOptions = std::vector<std::vector<ColorOptionConfigDTO>>{{}, {}};
    options.AlternativeLevelAbilityColors = options.AlternativeColorOptions;
    // The alternative lists run in parallel and are matched by position. With one entry here
    // against two indexes, the alternative at attempt 3 is complete and the one at attempt 5 is
    // not.
    options.AlternativeAbility = std::vector<int32_t>{1};
    options.AlternativeColorConfigs = std::vector<std::vector<ColorConfigurationDTO>>{{}, {}};
    options.AlternativeColorConditions = std::vector<std::vector<ColorConditionDTO>>{{}, {}};

    Load(document);
    const Conditions& conditions = model->FirstConfiguration()->ConditionsList;
    ASSERT_EQ(conditions.size(), 1u);
    // With no more-than record in the pair, Moves 0 and Goals 100 are the values a newly created
    // condition has.
    EXPECT_EQ(conditions[0].GetProperty(ConditionKind::Moves, ConditionProperty::MoreThen)->value, 0);
    EXPECT_EQ(conditions[0].GetProperty(ConditionKind::Goals, ConditionProperty::MoreThen)->value, 100);
    EXPECT_EQ(conditions[0].GetProperty(ConditionKind::Goals, ConditionProperty::LessThen)->value, 30);
    EXPECT_THAT(model->AvailableConfigurationAttempts(), ElementsAre(1, 3));
    EXPECT_THAT(reports, ElementsAre("A colour condition has fewer than two thresholds",
                                     "Alternative configuration 2 is missing from the alternative lists"));
}

}  // namespace
}  // namespace hv::editor
