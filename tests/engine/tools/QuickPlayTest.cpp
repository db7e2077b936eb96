/*
 * Plays the quick-play game from outside, with mouse clicks at screen points, and reads the result
 * from the texts in its scene. PlayToTheEnd taps what the bot ranks best until the result card is
 * up, and PressContinue then leads to the next level or another try. The last test uses headless
 * boards instead of the screen.
 */
#include "tools/board/QuickPlay.hpp"

#include <gtest/gtest.h>

#include "engine/config/LevelConfig.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tools/board/BoardWatcher.hpp"
#include "tools/board/Bot.hpp"

namespace hv::tools {
namespace {

using engine::Zirur2Events;
using test::TestRun;

// Needs a live QuickPlay with a descendant of this name, since both lookups are dereferenced at
// once.
SceneObject& Node(std::string_view name) { return *Scene::Find("QuickPlay")->FindDescendant(name); }
std::string TextOf(std::string_view name) { return Node(name).GetComponentInChildren<Text>()->GetText(); }

void Click(TestRun& run, Vec2 point) {
    InputFeed::MouseDown(point);
    InputFeed::MouseUp(point);
    run.RunFor(0.1);
}

/// Taps like a player until the card comes up.
void PlayToTheEnd(TestRun& run) {
    // The limit keeps a game that never ends from hanging the test; the check of the verdict then
    // fails instead.
    for (int taps = 0; taps < 200 && !Node("Result").ActiveSelf(); ++taps) {
        const auto best = RankTaps(BoardSnapshot::Take());
        // With no tap to make, time still passes below, and the board is ranked afresh.
        if (!best.empty()) Click(run, ScreenPointOf(best.front()));
        run.RunFor(1);
    }
    run.RunFor(1);
}

void PressContinue(TestRun& run) {
    // The button belongs to the interface, so its place is converted by CameraUI, not by
    // ScreenPointOf as for cells.
    Click(run, Scene::Find("CameraUI")->GetComponent<Camera>()->WorldToScreenPoint(Node("Continue").Position()));
}

TEST(QuickPlay, AWinLeadsToTheNextLevelAndALossToAnotherTry) {
    TestRun run;
    QuickPlay game(run);
    PlayToTheEnd(run);
    ASSERT_EQ(TextOf("Verdict"), "Well done!");
    PressContinue(run);
    EXPECT_EQ(TextOf("Status"), "Level 2   ·   0 points");

    const int moves = Zirur2Events::Instance().CountMove();
    // Brings the counter to exactly 1: with 20 moves it would add -19. The retry must bring back
    // the full number.
    Zirur2Events::Instance().AddMove(1 - moves);
    PlayToTheEnd(run);
    ASSERT_EQ(TextOf("Verdict"), "Out of moves");
    PressContinue(run);
    EXPECT_EQ(TextOf("Status"), "Level 2   ·   0 points");
    EXPECT_EQ(Zirur2Events::Instance().CountMove(), moves);
}

TEST(QuickPlay, TheBotCanWinEveryLevel) {
    constexpr int Attempts = 12;
    TestRun run;
    for (const std::string& name : Resources::List(ResourceKind::Level, "QuickPlay/")) {
        const auto level = engine::LevelConfig::Read(*Resources::Read(ResourceKind::Level, name));
        bool isWon = false;
        for (int attempt = 0; attempt < Attempts && !isWon; ++attempt) {
            HeadlessBoard board(run, level);
            board.PlayWithBot();
            isWon = board.GetOutcome() == Outcome::won;
        }
        EXPECT_TRUE(isWon) << name;
    }
}

}  // namespace
}  // namespace hv::tools
