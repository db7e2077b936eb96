/*
 * Checks how spawn columns and spawn settings travel between a level document and the editor's
 * models, in both directions. A test dispatches a document on the load signal, looks at the row
 * and settings models, then saves into a blank document and compares the fields. Problems on the
 * way are collected as text in reports, in the order they are raised. The two directions share the
 * same models, so a save writes whatever the last load and the test's own edits left there.
 */
#include <gmock/gmock.h>

#include "editor/base/OperationReport.hpp"
#include "editor/document/SpawnSignals.hpp"
#include "editor/field/ElementsMetaService.hpp"
#include "editor/spawn/DynamicSettingsSignals.hpp"
#include "editor/spawn/DynamicsConversionCommands.hpp"
#include "editor/wiring/Wiring.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::editor {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Load and save carry the same payload, so they need separate signal types for the binder to give
// them different command chains.
struct LoadSignal final : Signal<LevelDocument> {};
struct SaveSignal final : Signal<LevelDocument> {};

// An empty optional means that the column has no element list at all, which differs from a list
// holding Cell.
DynamicOptionConfigDTO Column(int32_t column, int32_t index, std::optional<std::vector<ElementType>> elements) {
    return {column, index, std::move(elements)};
}

/// A field of four columns and the catalogue's spawn elements, with the four conversions bound as the level's load
/// and save chains run them.
class DynamicsConversionTest : public testing::Test {
protected:
    DynamicsConversionTest() {
        injector.Map<SignalHub>().ToValue(hub);
        injector.Map<DynamicModel>().ToValue(row);
        injector.Map<FieldModel>().ToValue(field);
        injector.Map<DynamicSettingsModel>().ToValue(settings);
        injector.Map<IElementsMetaService>().ToValue(catalogue);
        // The two entries differ in id and in colorChange. On load, Fireworks then gets the colour
        // None and ColoredBall gets Rnd.
        for (const auto& [id, colorChange] : {std::pair{"Fireworks", false}, std::pair{"ColoredBall", true}})
            catalogue->RegisterElement(std::make_shared<ElementMeta>(id, id, ElementSize{1, 1}, id, false, 0, true, 3,
                                                                     "", colorChange, 1, 1, 1));
        // The second number is the column count: a load gives the row SizeY 4, so the valid spawn
        // columns are 0 to 3.
        field->SetSize(9, 4);
        binder.Bind<LoadSignal>()
            .To<LoadDynamicsFromConfigCommand>()
            .To<LoadDynamicSettingsFromConfigCommand>()
            .InSequence();
        // The order matters when a save fails: if the row command stops the chain, the settings
        // command after it must not write its part.
        binder.Bind<SaveSignal>()
            .To<SaveDynamicsToConfigCommand>()
            .To<SaveDynamicSettingsToConfigCommand>()
            .InSequence();
        hub.Get<ReportOperationSignal>().AddListener(&listener, [this](const OperationReport& report) {
            reports.push_back(report.Description + ": " + report.Result);
        });
        hub.Get<DynamicSettingsChangedSignal>().AddListener(&listener, [this] { ++settingsChanges; });
        // Save failures go into the same list as the operation reports, so an empty list rules out
        // both.
        hub.Get<LevelSaveFailedSignal>().AddListener(
            &listener, [this](const std::string& id) { reports.push_back("Save stopped at " + id); });
    }

    LevelDocument Document(std::vector<DynamicOptionConfigDTO> columns) {
        auto document = std::make_shared<LevelConfigDTO>();
        // emplace() creates the options even for an empty column list, so callers can set further
        // option fields on the result without a check.
        document->LevelOptions.emplace().DynamicOption = std::move(columns);
        return document;
    }
    // Starts from a blank document, so any field found in the result was put there by a save
    // command.
    LevelDocument Save() {
        auto document = std::make_shared<LevelConfigDTO>();
        hub.Get<SaveSignal>().Dispatch(document);
        return document;
    }
    // Gives element, colour and configuration index, such as "ColoredBall/Rnd 2", or "- 3" for a
    // cell with index 3 and no element. The cell is dereferenced unchecked, so the row must
    // already have been sized to include the column.
    std::string Describe(int32_t column) {
        const DynamicCellModel& cell = *row->GetCell({0, column});
        const ElementModelPtr element = cell.GetElement(DynamicCellModel::Layer);
        return (element ? element->Id + "/" + std::string(NameOf(element->Color)) : "-") + " " +
               std::to_string(cell.ConfigIndex);
    }

    test::TestRun run;
    Injector injector;
    SignalHub hub;
    CommandBinder binder{injector, hub};
    std::shared_ptr<DynamicModel> row = std::make_shared<DynamicModel>();
    std::shared_ptr<FieldModel> field = std::make_shared<FieldModel>();
    std::shared_ptr<DynamicSettingsModel> settings = std::make_shared<DynamicSettingsModel>();
    std::shared_ptr<ElementsMetaService> catalogue = std::make_shared<ElementsMetaService>();
    Tracked listener;
    std::vector<std::string> reports;
    int settingsChanges = 0;
};

TEST_F(DynamicsConversionTest, TheRowHasACellPerColumnAndRoundTripsItsElementsAndIndexes) {
    hub.Get<LoadSignal>().Dispatch(
        Document({Column(0, 0, std::vector{ElementType::Fireworks}), Column(1, 3, std::vector{ElementType::Cell}),
                  Column(2, 2, std::vector{ElementType::ColoredBall})}));
    EXPECT_EQ(row->SizeX, 1);
    EXPECT_EQ(row->SizeY, 4);
    EXPECT_EQ(Describe(0), "Fireworks/None 0");
    // Cell in the document places no element, but the index given with it is kept.
    EXPECT_EQ(Describe(1), "- 3");
    EXPECT_EQ(Describe(2), "ColoredBall/Rnd 2");
    EXPECT_EQ(Describe(3), "- 0");

    const LevelDocument document = Save();
    // This is a reference into the document, so the named pointer above has to stay alive while it
    // is used.
    const std::vector<DynamicOptionConfigDTO>& saved = *document->LevelOptions->DynamicOption;
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_THAT(*saved[0].elements, ElementsAre(ElementType::Fireworks));
    // Columns 1 and 3 are both empty in the row but are saved differently: column 1 with index 3
    // is written as Cell, column 3 with index 0 gets no element list.
    EXPECT_THAT(*saved[1].elements, ElementsAre(ElementType::Cell));
    EXPECT_EQ(saved[1].configurationNumber, 3);
    EXPECT_FALSE(saved[3].elements.has_value());

    // Loading an empty list must clear the elements and indexes left from the first load.
    hub.Get<LoadSignal>().Dispatch(Document({}));
    for (int column = 0; column < 4; ++column) EXPECT_EQ(Describe(column), "- 0");
    EXPECT_TRUE(reports.empty());
}

TEST_F(DynamicsConversionTest, EntriesTheRowCannotHoldAreLeftOutWithAReport) {
    hub.Get<LoadSignal>().Dispatch(
        Document({Column(7, 1, std::vector{ElementType::Fireworks}),
                  Column(1, 0, std::vector{ElementType::Fireworks, ElementType::ColoredBall}),
                  Column(2, 0, std::vector{static_cast<ElementType>(99)})}));
    // Of the two elements listed for column 1 the first is kept, and the surplus is reported.
    EXPECT_EQ(Describe(1), "Fireworks/None 0");
    EXPECT_EQ(Describe(2), "- 0");
    EXPECT_THAT(reports, ElementsAre("Load level: Spawn column 7 lies off the field",
                                     "Load level: Spawn column 1 holds more than one element",
                                     "Load level: Spawn column 2 names unknown element 99"));
}

TEST_F(DynamicsConversionTest, SettingsKeepDefaultsForValuesBelowOneAndSaveWholeNumbers) {
    auto document = Document({});
    // After type and colour the numbers are maximum count, frequency and total. For Fireworks 3,
    // 0, -1 becomes MaxCount 3, with the other two left at 0. The second ColoredBall entry is a
    // duplicate, so its 1, 1, 1 is dropped and the first entry's values stand.
    document->LevelOptions->ObstacleSettings =
        std::vector<DynamicSettingConfigDTO>{{ElementType::Fireworks, ElementColor::Rnd, 3, 0, -1},
                                             {ElementType::ColoredBall, ElementColor::Rnd, -2, 4, 5},
                                             {ElementType::ColoredBall, ElementColor::Rnd, 1, 1, 1}};
    hub.Get<LoadSignal>().Dispatch(document);
    EXPECT_THAT(settings->Get("Fireworks")->Properties(),
                ElementsAre(Pair("Frequency", 0.f), Pair("MaxCount", 3.f), Pair("Total", 0.f)));
    EXPECT_THAT(settings->Get("ColoredBall")->Properties(),
                ElementsAre(Pair("Frequency", 4.f), Pair("MaxCount", 0.f), Pair("Total", 5.f)));
    EXPECT_THAT(reports, ElementsAre("Load level: Spawn settings list ColoredBall more than once"));

    // Saving cuts the fraction off towards zero: 7.9 becomes 7, not 8, and -2.5 becomes -2, not
    // -3. The negative value is written as it is, although a load would replace it with the
    // default.
    settings->Get("Fireworks")->SetProperty("Total", 7.9f);
    settings->Get("Fireworks")->SetProperty("Frequency", -2.5f);
    settings->Add("Ball", DynamicSettingFactory::CreateSettingByDeveloperId("Ball"));
    const LevelDocument written = Save();
    const std::vector<DynamicSettingConfigDTO>& saved = *written->LevelOptions->ObstacleSettings;
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].totalCount, 7);
    EXPECT_EQ(saved[0].frequency, -2);
    EXPECT_EQ(saved[1].totalCount, 5);
    // Ball has no Total of its own, so the missing property is saved as 0.
    EXPECT_EQ(saved[2].totalCount, 0);
    EXPECT_EQ(saved[2].color, ElementColor::Rnd);

    // A level without settings empties the model and still tells the panel.
    settingsChanges = 0;
    hub.Get<LoadSignal>().Dispatch(std::make_shared<LevelConfigDTO>());
    EXPECT_TRUE(settings->Settings().empty());
    EXPECT_EQ(settingsChanges, 1);
}

TEST_F(DynamicsConversionTest, AnIdThatNamesNoElementTypeStopsTheSaveAndWritesNothing) {
    // No load has run in this test, so the row needs its size before a cell can be fetched.
    row->SetSize(1, 4);
    row->GetCell({0, 0})->AddElement(MakeElement("SuperCube", ElementColor::None, 0), DynamicCellModel::Layer);
    // This setting could be saved by itself; its absence from the document shows that the failure
    // in the row stopped the whole chain.
    settings->Add("Fireworks", DynamicSettingFactory::CreateSettingByDeveloperId("Fireworks"));
    const LevelDocument saved = Save();
    // Testing LevelOptions first avoids reading an empty optional, and lets the check pass whether
    // or not the save created the options.
    EXPECT_FALSE(saved->LevelOptions && saved->LevelOptions->DynamicOption);
    EXPECT_FALSE(saved->LevelOptions && saved->LevelOptions->ObstacleSettings);
    EXPECT_THAT(reports, ElementsAre("Save stopped at SuperCube"));
}

}  // namespace
}  // namespace hv::editor
