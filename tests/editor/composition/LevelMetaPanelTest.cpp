#include <gmock/gmock.h>

#include "editor/composition/LevelMetaPanel.hpp"
#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/library/LevelsModel.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/editor/composition/EditorFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;

TEST_F(EditorTest, TheMetaPanelPutsBackWhatCannotBeReadAndAsksForTheNextDifficulty) {
    SceneObject& panel = Show("LevelEditor/Shell/LevelMeta");
    auto& meta = panel.RequireComponent<HUDLevelMetaView>();
    meta.UpdateView("LEVEL 3.12", LevelDifficulty::Hard, DateTime::Of({.year = 2026, .month = 12, .day = 30}), 3, 0);
    struct Heard : Tracked {
        std::vector<std::string> lines;
    } heard;
    auto& signals = Context().Signals();
    signals.Get<UpdateLevelVersionSignal>().AddListener(
        &heard, [&](int v) { heard.lines.push_back("version " + std::to_string(v)); });
    signals.Get<UpdateLevelAttemptsSignal>().AddListener(
        &heard, [&](int a) { heard.lines.push_back("attempts " + std::to_string(a)); });
    signals.Get<UpdateLevelDateSignal>().AddListener(
        &heard, [&](DateTime d) { heard.lines.push_back("date " + FormatShortDate(d)); });
    signals.Get<ChangeLevelDifficultySignal>().AddListener(
        &heard, [&](LevelDifficulty d) { heard.lines.push_back("difficulty " + NameOf(d)); });

    const auto type = [&](const char* field, const std::string& text) {
        auto& input = panel.FindDescendant(field)->FindDescendant("Field")->RequireComponent<InputField>();
        input.SetTextWithoutNotify(text);
        input.onEndEdit.Invoke(text);
        return input.GetText();
    };
    EXPECT_EQ(type("Version", "abc"), "3");
    EXPECT_EQ(type("Attempts", "5"), "5");
    EXPECT_EQ(type("Attempts", "x"), "5");
    EXPECT_EQ(type("Date", "2/30/2027"), "12/30/2026");
    type("Date", "1/15/2027");
    panel.FindDescendant("Difficulty")->RequireComponent<Button>().onClick.Invoke();
    EXPECT_THAT(heard.lines, ElementsAre("attempts 5", "date 1/15/2027", "difficulty Hard"));
    EXPECT_EQ(panel.FindDescendant("LevelName")->RequireComponent<Text>().GetText(), "LEVEL 3.12");

    // Another level opens: the attempts that a test play will use stay, and the field shows them.
    Context().Get<ActiveLevelModel>().Attempts = 5;
    auto& library = Context().Get<LevelsModel>();
    library.AddBlock(std::make_shared<BlockModel>("sandbox", "Sandbox", 1));
    const LevelPtr level = library.AddLevel("other");
    ASSERT_TRUE(level);
    Context().Raise<LevelLoadedSignal>(Guid("other"));
    EXPECT_EQ(type("Attempts", "x"), "5");
    EXPECT_EQ(panel.FindDescendant("LevelName")->RequireComponent<Text>().GetText(), "LEVEL 1.1");

    // A level whose working copy cannot be read leaves no level open, and the name before does not stay.
    Context().Raise<SelectLevelSignal>(Guid("unreadable"));
    EXPECT_FALSE(Context().Get<ActiveLevelModel>().HasLevel());
    EXPECT_EQ(panel.FindDescendant("LevelName")->RequireComponent<Text>().GetText(), "No level");
}

}  // namespace
}  // namespace hv::editor::test
