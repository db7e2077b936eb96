/*
 * Checks how level documents turn into the goals and options models and back. Load signals fill
 * the models from a document, save signals write the models into one, and both run through the
 * command tables that the constructor binds. The document is a shared pointer, so a test reads
 * what a save wrote through the pointer it sent. Problems come back in two ways: as entries in
 * reports, while the work goes on, or through LevelSaveFailedSignal, when an id cannot be saved at
 * all.
 */
#include <gmock/gmock.h>

#include "editor/goals/GoalsCommandsMapping.hpp"
#include "editor/goals/GoalsConversions.hpp"
#include "editor/tuning/OptionsCommandsMapping.hpp"
#include "editor/tuning/TuningConversions.hpp"
#include "tests/editor/support/GoalsWorld.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr ElementColor None = ElementColor::None;

LevelGoalConfigDTO GoalRecord(ElementType type, ElementColor color, int32_t count) {
    return {LevelGoalElementDTO{type, color}, count};
}

class ConversionsTest : public testing::Test, protected test::GoalsWorld {
protected:
    ConversionsTest() {
        // The limit that the test of goals in document order runs into with its six records.
        goals->SetGoalsMaxCount(4);
        Bind<GoalsCommandsMapping>();
        Bind<OptionsCommandsMapping>();
    }

    template <class S>
    void Send(const LevelDocument& document) {
        hub.Get<S>().Dispatch(document);
    }

    /// Every load, then every save into a fresh document.
    LevelDocument RoundTrip(const LevelDocument& from) {
        Send<LoadGoalsFromConfigSignal>(from);
        Send<LoadMovesFromConfigSignal>(from);
        Send<LoadStarsScoreFromConfigSignal>(from);
        Send<LoadGeneratorsFromConfigSignal>(from);
        Send<LoadLevelAbilityFromConfigSignal>(from);
        Send<LoadPowerUpSettingsFromConfigSignal>(from);
        // Saves go into an empty document, so whatever it holds afterwards came through the models
        // and not from the source.
        auto to = std::make_shared<LevelConfigDTO>();
        Send<SaveGoalsToConfigSignal>(to);
        Send<SaveMovesToConfigSignal>(to);
        Send<SaveStarsScoreToConfigSignal>(to);
        Send<SaveGeneratorsToConfigSignal>(to);
        Send<SaveLevelAbilityToConfigSignal>(to);
        Send<SavePowerUpSettingsToConfigSignal>(to);
        return to;
    }
};

TEST_F(ConversionsTest, ANewLevelsSettingsComeBackAsTheyWere) {
    auto level = std::make_shared<LevelConfigDTO>();
    level->Goals = std::vector{GoalRecord(ElementType::Cell, ElementColor::Red, 20)};
    level->Moves = MovesConfigDTO{50, 0, 0};
    level->StarsScores = std::vector{10000, 20000, 30000};
    LevelOptionsConfigDTO& options = level->LevelOptions.emplace();
    options.Ability = 10;
    options.LevelAbilityColors = std::vector<ColorOptionConfigDTO>{
        {ElementColor::Blue, 25}, {ElementColor::Green, 25}, {ElementColor::Red, 25}, {ElementColor::Yellow, 25}};
    options.PowerUp = std::vector<PowerUpConfigDTO>{{ElementType::LineHor, 50}, {ElementType::LineVert, 50}};

    const LevelDocument saved = RoundTrip(level);
    EXPECT_EQ(saved->Moves->Basic, 50);
    EXPECT_THAT(*saved->StarsScores, ElementsAre(10000, 20000, 30000));
    EXPECT_EQ(saved->LevelOptions->Ability, 10);
    // The options reference still points into the source document, which the round trip leaves in
    // place, so this compares saved with loaded colours.
    EXPECT_EQ(*saved->LevelOptions->LevelAbilityColors, *options.LevelAbilityColors);
    ASSERT_EQ(saved->LevelOptions->PowerUp->size(), 2U);
    EXPECT_EQ((*saved->LevelOptions->PowerUp)[0].type, ElementType::LineHor);
    EXPECT_EQ((*saved->LevelOptions->PowerUp)[1].percent, 50);
    ASSERT_EQ(saved->Goals->size(), 1U);
    EXPECT_EQ((*saved->Goals)[0].Count, 20);
    // The source gave no generator shares. The save still writes the list, but empty, so value()
    // finds one.
    EXPECT_THAT(saved->LevelOptions->ColorOption.value(), IsEmpty());
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(ConversionsTest, GoalsLoadUnderTheLimitInDocumentOrderWithTheirIconVariants) {
    auto level = std::make_shared<LevelConfigDTO>();
    level->Goals =
        std::vector{GoalRecord(ElementType::Birdhouse, None, 3),   GoalRecord(ElementType::Log, None, 2),
                    GoalRecord(ElementType::DropElement, None, 5), GoalRecord(ElementType::BigDropElement, None, 2),
                    GoalRecord(ElementType::Cage, None, 1),        GoalRecord(ElementType::Ivy, None, 4)};
    Send<LoadGoalsFromConfigSignal>(level);
    const std::vector<Goal> loaded = goals->Goals();
    // The limit does not drop records: all six are in the model, and those beyond it are merely
    // inactive.
    ASSERT_EQ(loaded.size(), 6U);
    EXPECT_EQ(loaded[0].Variant, 1);
    EXPECT_EQ(loaded[1].Variant, 8);
    // The count is 4 while five goals are saved below, so it is not simply the number of active
    // records. The sixth, Ivy, finds no room and stays inactive.
    EXPECT_EQ(goals->GetGoalsCount(), 4);
    EXPECT_TRUE(loaded[3].IsActive);
    EXPECT_FALSE(loaded[5].IsActive);

    auto saved = std::make_shared<LevelConfigDTO>();
    Send<SaveGoalsToConfigSignal>(saved);
    // Inactive goals are not written: six were loaded and five come out, still in document order
    // with BigDropElement fourth.
    ASSERT_EQ(saved->Goals->size(), 5U);
    EXPECT_EQ((*saved->Goals)[3].Element->Type, ElementType::BigDropElement);
}

TEST_F(ConversionsTest, ADocumentWithoutOptionsLoadsTheDefaultsAndOddStarListsAsZeros) {
    auto level = std::make_shared<LevelConfigDTO>();
    level->StarsScores = std::vector{100, 200};
    level->Moves = MovesConfigDTO{30, 4, 9};
    const LevelDocument saved = RoundTrip(level);
    // A list that does not have three scores is not padded: 100 and 200 are given up and three
    // zeros are saved.
    EXPECT_THAT(*saved->StarsScores, ElementsAre(0, 0, 0));
    EXPECT_EQ(saved->Moves->Basic, 30);
    // Only Basic passes through the model, so the 4 and 9 of the source come back as 0.
    EXPECT_EQ(saved->Moves->Lower, 0);
    EXPECT_EQ(saved->Moves->Upper, 0);
    // Without level options the ability falls back to 100 boosters and no fullness, and the
    // power-ups to two settings with LineHor first.
    EXPECT_EQ(ability->BoostersCount(), 100);
    EXPECT_EQ(ability->Fullness(), 0);
    ASSERT_EQ(powerUps->Settings().size(), 2U);
    EXPECT_EQ(powerUps->Settings()[0].first, "LineHor");
    EXPECT_THAT(saved->Goals.value(), IsEmpty());

    // No moves at all load as 0.
    Send<LoadMovesFromConfigSignal>(std::make_shared<LevelConfigDTO>());
    // The round trip left 30 in the model, so 0 shows that a document without moves overwrites the
    // old value instead of keeping it.
    EXPECT_EQ(options->Moves(), 0);
}

TEST_F(ConversionsTest, AnAbilityWithoutColoursIsOffWhateverItsCount) {
    auto level = std::make_shared<LevelConfigDTO>();
    level->LevelOptions.emplace().Ability = 7;
    // The colour list is present but empty, which counts the same as having none.
    level->LevelOptions->LevelAbilityColors.emplace();
    Send<LoadLevelAbilityFromConfigSignal>(level);
    // The 7 of the document is ignored and the count is the default of 100.
    EXPECT_EQ(ability->BoostersCount(), 100);
}

TEST_F(ConversionsTest, OnlySharesAboveNoneAreWrittenInColourOrder) {
    generators->SetPercentage(ElementColor::Red, 40);
    generators->SetPercentage(ElementColor::Blue, 60);
    // A negative share is left out of the save, just like the colours that were never set.
    generators->SetPercentage(ElementColor::Green, -5);
    auto saved = std::make_shared<LevelConfigDTO>();
    Send<SaveGeneratorsToConfigSignal>(saved);
    // Red was set before Blue, yet Blue is written first: the order comes from the colours, not
    // from the calls.
    EXPECT_THAT(*saved->LevelOptions->ColorOption,
                ElementsAre(ColorOptionConfigDTO{ElementColor::Blue, 60}, ColorOptionConfigDTO{ElementColor::Red, 40}));
}

TEST_F(ConversionsTest, PowerUpChancesThatMissAHundredAreReportedAndSavedAllTheSame) {
    // Loading an empty document fills in the default power-ups, which the next line needs in order
    // to find LineHor.
    Send<LoadPowerUpSettingsFromConfigSignal>(std::make_shared<LevelConfigDTO>());
    // LineVert keeps its default of 50, so the chances add up to 110 and the save has something to
    // report.
    powerUps->Get("LineHor")->SetProperty("Percent", 60);
    auto saved = std::make_shared<LevelConfigDTO>();
    Send<SavePowerUpSettingsToConfigSignal>(saved);
    // The report does not stop the save: the 60 is in the document.
    EXPECT_EQ((*saved->LevelOptions->PowerUp)[0].percent, 60);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Status, OperationResultStatus::Failed);
    EXPECT_EQ(reports[0].Description, "Save To Config");
    EXPECT_EQ(reports[0].Result, "Sum of rockets directions not equal to 100");

    reports.clear();
    // Back to 50 and 50, a sum of 100, so the same save raises no report.
    powerUps->Get("LineHor")->SetProperty("Percent", 50);
    Send<SavePowerUpSettingsToConfigSignal>(saved);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(ConversionsTest, AnIdThatNamesNoElementTypeStopsTheSaveAndLeavesTheDocumentAlone) {
    goals->Add("SuperCube", None, 3, 1);
    // Only active goals are written, so the goal must be active for the save to meet its id.
    goals->Activate("SuperCube", None);
    powerUps->Add("Rainbow", std::make_shared<PowerUpSetting>());
    auto saved = std::make_shared<LevelConfigDTO>();
    // A goal already in the document shows whether a failed save changes it.
    saved->Goals = std::vector{GoalRecord(ElementType::Cage, None, 1)};
    std::vector<std::string> stopped;
    const Tracked owner;
    hub.Get<LevelSaveFailedSignal>().AddListener(&owner, [&](const std::string& id) { stopped.push_back(id); });

    // In the save chain a failure stops the steps after it; the save itself reports the id.
    binder.Bind<SaveLevelComponentsSignal>()
        .To<SaveGoalsToConfigCommand>()
        .To<SavePowerUpSettingsToConfigCommand>()
        .InSequence();
    hub.Get<SaveLevelComponentsSignal>().Dispatch(saved);
    // The power-ups hold a bad id too, so "Rainbow" would be listed as well if the chain had gone
    // on past the goals.
    EXPECT_THAT(stopped, testing::ElementsAre("SuperCube"));
    EXPECT_EQ((*saved->Goals)[0].Element->Type, ElementType::Cage);

    Send<SavePowerUpSettingsToConfigSignal>(saved);
    // Sent on its own, the power-up save does run and stops at its own id.
    EXPECT_THAT(stopped, testing::ElementsAre("SuperCube", "Rainbow"));
    // The ids are checked before anything is written: even the empty options block is not created.
    EXPECT_FALSE(saved->LevelOptions.has_value());
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(ConversionsTest, UnknownAndRepeatedTypesAreSkippedOnLoadWithAReport) {
    auto level = std::make_shared<LevelConfigDTO>();
    level->Goals =
        std::vector{GoalRecord(static_cast<ElementType>(99), None, 1), GoalRecord(ElementType::Cage, None, 2)};
    // One good entry, one unknown type and one repeat of LineHor. The first LineHor wins, so its
    // percentage stays 70 and the later 30 is dropped.
    level->LevelOptions.emplace().PowerUp = std::vector<PowerUpConfigDTO>{
        {ElementType::LineHor, 70}, {static_cast<ElementType>(99), 10}, {ElementType::LineHor, 30}};
    Send<LoadGoalsFromConfigSignal>(level);
    Send<LoadPowerUpSettingsFromConfigSignal>(level);
    ASSERT_EQ(goals->Goals().size(), 1U);
    EXPECT_EQ(goals->Goals()[0].Id, "Cage");
    ASSERT_EQ(powerUps->Settings().size(), 1U);
    EXPECT_EQ(powerUps->Get("LineHor")->GetProperty("Percent"), 70);
    // One report for the unknown goal, one for the unknown power-up and one for the repeated
    // LineHor.
    EXPECT_EQ(reports.size(), 3U);
    for (const OperationReport& report : reports) EXPECT_EQ(report.Description, "Load level");
}

}  // namespace
}  // namespace hv::editor
