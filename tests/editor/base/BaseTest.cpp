#include <gmock/gmock.h>

#include "editor/base/LevelEditorConfig.hpp"
#include "editor/base/LifeCycleCommands.hpp"
#include "editor/base/LifeCycleSignals.hpp"
#include "editor/base/OperationCommands.hpp"
#include "platform/core/Time.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/editor/composition/EditorFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;

std::string LoadedGoalsMax(ComposedContext& context) {
    bool called = false;
    context.Get<ILevelEditorConfigsService>().Load([&] { called = true; });
    EXPECT_TRUE(called);
    return std::to_string(context.Get<ILevelEditorConfigsService>().GetLevelEditorConfig().GoalsMaxCount);
}

TEST_F(EditorTest, TheProfilesSettingsLieOverTheShippedOnes) {
    Write(shipped.Path() / "LevelEditorConfig.json", R"({"GoalsMaxCount": 4, "FieldWidth": 9, "Unknown": 1})");
    EXPECT_EQ(LoadedGoalsMax(Context()), "4");
    Write(persistent.Path() / "LevelEditorConfig.json", R"({"FieldWidth": 7})");
    EXPECT_EQ(LoadedGoalsMax(Context()), "0");

    // Each reader has a copy of its own.
    auto& configs = Context().Get<ILevelEditorConfigsService>();
    LevelEditorConfigDTO copy = configs.GetLevelEditorConfig();
    EXPECT_EQ(copy.FieldWidth, 7);
    copy.FieldWidth = 12;
    EXPECT_EQ(configs.GetLevelEditorConfig().FieldWidth, 7);
}

TEST_F(EditorTest, MissingOrMalformedSettingsGiveTheEmptyRecordAndOneErrorLine) {
    for (const bool malformed : {false, true}) {
        if (malformed) Write(persistent.Path() / "LevelEditorConfig.json", "{\"GoalsMaxCount\": ");
        Reopen();
        hv::test::ExpectLoggedError error("Cannot load level editor config: ");
        EXPECT_EQ(LoadedGoalsMax(Context()), "0");
        EXPECT_EQ(error.Count(), 1);
        EXPECT_TRUE(Context().Get<ILevelEditorConfigsService>().GetLevelEditorConfig().SpecifyTargetColor.empty());
    }
}

TEST_F(EditorTest, ReportsAreStoredAsCopiesInTheOrderTheyCame) {
    struct Heard : Tracked {
        std::vector<std::string> ids;
    } heard;
    ComposedContext& context = Context();
    context.Signals().Get<OperationReportedSignal>().AddListener(
        &heard, [&](const OperationReport& report) { heard.ids.push_back(report.Id); });
    const OperationReport first(OperationResultStatus::Failed, "Save level", "Disk full");
    const OperationReport second("Create level");
    context.Raise<ReportOperationSignal>(first);
    context.Raise<ReportOperationSignal>(second);
    EXPECT_THAT(heard.ids, ElementsAre(first.Id, second.Id));
    EXPECT_NE(first.Id, second.Id);

    std::vector<OperationReport> reports = context.Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Result, "Disk full");
    reports[0].Result = "changed";
    EXPECT_EQ(context.Reports()[0].Result, "Disk full");
}

/// Holds its chain until the wait is over, then notes the moment.
struct NoteTime final : Command<> {
    void Execute() override { times->push_back(Time::Now()); }
    Inject<std::vector<double>> times{this};
};
struct WaitSignal final : Signal<> {};

TEST_F(EditorTest, AWaitEndsOnTheFirstFrameAfterTwoSeconds) {
    ComposedContext& context = Context();
    auto times = std::make_shared<std::vector<double>>();
    context.InjectionBinder().Map<std::vector<double>>().ToValue(times);
    context.Commands().Bind<WaitSignal>().To<NoteTime>().To<AsyncWaitCommand>().To<NoteTime>().InSequence();
    context.Raise<WaitSignal>();
    for (int frame = 0; frame < 5 && times->size() < 2; ++frame) {
        run.RunFor(0.7);
        context.Raise<UpdateSignal>();
    }
    ASSERT_EQ(times->size(), 2u);
    EXPECT_GT((*times)[1] - (*times)[0], AsyncWaitCommand::WaitSeconds);
    EXPECT_LT((*times)[1] - (*times)[0], AsyncWaitCommand::WaitSeconds + 0.75);
}

}  // namespace
}  // namespace hv::editor::test
