#include <gmock/gmock.h>

#include "editor/composition/LevelMetaPanel.hpp"
#include "editor/document/ActiveLevelModel.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/library/LevelsModel.hpp"
#include "platform/core/Settings.hpp"
#include "platform/text/ShortDate.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/editor/composition/EditorFixture.hpp"

namespace hv::editor::test {
namespace {

using testing::ElementsAre;

/// Writes a text into a field of the panel and ends the editing, as the designer does; what the field then shows.
std::string Type(SceneObject& panel, const char* field, const std::string& text) {
    auto& input = panel.FindDescendant(field)->FindDescendant("Field")->RequireComponent<InputField>();
    input.SetTextWithoutNotify(text);
    input.onEndEdit.Invoke(text);
    return input.GetText();
}

TEST_F(EditorTest, TheMetaPanelPutsBackWhatCannotBeReadAndAsksForTheNextDifficulty) {
    Settings::Set("locale", "en_US");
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

    const auto type = [&](const char* field, const std::string& text) { return Type(panel, field, text); };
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

// The date is the device culture's short date, shown and read back in it; a date in the month/day/year form that the
// panel showed before is still read.
TEST_F(EditorTest, TheMetaPanelShowsAndReadsTheDateInTheDevicesCulture) {
    SceneObject& panel = Show("LevelEditor/Shell/LevelMeta");
    auto& meta = panel.RequireComponent<HUDLevelMetaView>();
    std::vector<DateTime> heard;
    Tracked listener;
    Context().Signals().Get<UpdateLevelDateSignal>().AddListener(&listener, [&](DateTime d) { heard.push_back(d); });
    const DateTime saved = DateTime::Of({.year = 2026, .month = 12, .day = 30});
    const DateTime typed = DateTime::Of({.year = 2027, .month = 1, .day = 15});
    struct Case {
        const char* culture;
        const char* shown;
        const char* typed;
    };
    for (const Case& c : {Case{"en_US", "12/30/2026", "1/15/2027"}, Case{"de_DE", "30.12.2026", "15.01.2027"}}) {
        Settings::Set("locale", c.culture);
        heard.clear();
        meta.UpdateDate(saved);
        EXPECT_EQ(panel.FindDescendant("Date")->FindDescendant("Field")->RequireComponent<InputField>().GetText(),
                  c.shown)
            << c.culture;
        Type(panel, "Date", c.typed);
        // The command's answer sets what the panel shows.
        Context().Raise<LevelDateUpdatedSignal>(typed);
        EXPECT_EQ(Type(panel, "Date", "not a date"), ShortDate::Format(typed, c.culture)) << c.culture;
        Type(panel, "Date", ShortDate::Format(saved, c.culture));
        EXPECT_THAT(heard, ElementsAre(typed, saved)) << c.culture;
    }
    heard.clear();
    Type(panel, "Date", "12/30/2026");
    EXPECT_THAT(heard, ElementsAre(saved)) << "the form of earlier versions, in a culture that writes another";
}

}  // namespace
}  // namespace hv::editor::test
