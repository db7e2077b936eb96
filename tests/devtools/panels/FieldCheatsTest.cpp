#include <gmock/gmock.h>

#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "devtools/panels/FieldCheats.hpp"
#include "engine/config/LevelCommonOptions.hpp"
#include "engine/config/LevelConfigService.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::devtools {
namespace {

using drive::Step;

/// A level in play, of a run that carries the testers' panels, with the board cheats open.
struct BoardCheats : testing::Test {
    BoardCheats() {
        for (const char* line :
             {"tap Button - Play/Button", "until window LEVEL_START", "until idle",
              "tap LevelStartWindow/Frame/Content/Play", "until state Game", "until idle", "lesson", "until idle"})
            Step(driver, line);
        // A first try warns what losing it would cost, in a bubble that the first tap takes away.
        driver.Execute("tap Bubble - PreLevelFromUnderTopHUD/Container/TapArea");
        Step(driver, "wait 1");
        Step(driver, "tap GameCheats - Panel/Activity");
        Step(driver, "wait 1");
    }
    int Moves() { return driver.Do("board")["moves"].AsInt(); }
    std::string PowerUp() { return drive::TextOf(driver, "PowerUp/Name").value_or("none"); }
    /// The cells that hold something other than a cube or a blocker.
    std::vector<std::string> Specials() {
        std::vector<std::string> types;
        const Value board = driver.Do("board");
        for (const Value& cell : board["cells"].Items()) {
            const Value* type = cell.Find("type");
            if (type && type->AsString() != "Cell" && type->AsString() != "StaticBlocker")
                types.push_back(type->AsString());
        }
        return types;
    }

    drive::Driver driver{{.settings = {"devtools.panels=true"}}};
    drive::StartedGame game{driver, {.reach = 11}};
};

TEST_F(BoardCheats, ShowTheLevelsThresholdsAndScoreAndHoldTheBoardWhileOpen) {
    const auto thresholds = engine::Zirur2Events::Instance().LevelConfigService().GetStarsScores();
    ASSERT_EQ(thresholds.size(), 3u) << "the eleventh level's thresholds";
    EXPECT_LT(thresholds[0], thresholds[1]);
    EXPECT_LT(thresholds[1], thresholds[2]);
    EXPECT_EQ(drive::TextOf(driver, "Panel/StarScores"), "stars score\n" + std::to_string(thresholds[0]) + " | " +
                                                             std::to_string(thresholds[1]) + " | " +
                                                             std::to_string(thresholds[2]));
    EXPECT_EQ(drive::TextOf(driver, "Panel/Score"), "current score\n0");
    EXPECT_EQ(drive::TextOf(driver, "Panel/Version"), "version\n1");
    EXPECT_EQ(drive::TextOf(driver, "Panel/Date"), "date\n") << "the level's file gives its version alone";

    const int moves = Moves();
    Step(driver, "tap-cell 0 0");
    Step(driver, "wait 1");
    EXPECT_EQ(Moves(), moves) << "the open panel holds the board";
    Step(driver, "tap GameCheats - Panel/Activity");
    Step(driver, "wait 1");
    Step(driver, "tap-cell 0 0");
    Step(driver, "wait 1");
    EXPECT_EQ(Moves(), moves - 1);
}

TEST(LevelFileCaptions, WhatTheRecordLacksStaysEmpty) {
    const DateTime day = DateTime::Of({.year = 2026, .month = 3, .day = 7});
    const struct {
        std::optional<engine::FileChangeData> change;
        const char* version;
        const char* date;
    } cases[] = {
        {std::nullopt, "version\n", "date\n"},
        {engine::FileChangeData{.Version = 4, .Date = day}, "version\n4", "date\n3/7/2026"},
        {engine::FileChangeData{.Version = 4}, "version\n4", "date\n"},
        {engine::FileChangeData{.Date = day}, "version\n", "date\n3/7/2026"},
    };
    for (const auto& [change, version, date] : cases) {
        const auto [shownVersion, shownDate] = LevelFileCaptions(change);
        EXPECT_EQ(shownVersion, version);
        EXPECT_EQ(shownDate, date);
    }
}

TEST_F(BoardCheats, SkipLeavesOneMoveAndDropPutsTheChosenPowerUpOnTheBoard) {
    Step(driver, "tap Skip");
    EXPECT_EQ(Moves(), 1);
    Step(driver, "tap Previous");
    EXPECT_EQ(PowerUp(), "RadialBomb") << "previous from the first kind steps forward";
    Step(driver, "tap Next");
    Step(driver, "tap Next");
    EXPECT_EQ(PowerUp(), "LinePowerUp") << "next from the last kind goes round";
    Step(driver, "tap Next");
    EXPECT_THAT(Specials(), testing::IsEmpty());
    Step(driver, "tap Spawn");
    Step(driver, "wait 2");
    EXPECT_THAT(Specials(), testing::ElementsAre("Bomb")) << "one cube turned into the radial bomb";
    EXPECT_EQ(Moves(), 1);
}

TEST_F(BoardCheats, TheDifficultyViewTakesThePanelsPlaceAndHoldsTheBoardUntilItTooCloses) {
    const int moves = Moves();
    Step(driver, "tap DDA - Panel/Activity");
    Step(driver, "wait 1");
    EXPECT_FALSE(Scene::FindComponent<FieldCheatsView>()->IsCheatPanelShown()) << "the board cheats made way";
    Step(driver, "tap-cell 0 0");
    Step(driver, "wait 1");
    EXPECT_EQ(Moves(), moves) << "the board cheats closing did not free the board under the difficulty view";
    Step(driver, "tap DDA - Panel/Activity");
    Step(driver, "wait 1");
    Step(driver, "tap-cell 0 0");
    Step(driver, "wait 1");
    EXPECT_EQ(Moves(), moves - 1);
}

TEST_F(BoardCheats, AWinWithoutAnyScoreRecordsThreeStars) {
    ASSERT_EQ(driver.Do("board")["score"].AsInt(), 0);
    Step(driver, "tap Win");
    Step(driver, "until window LEVEL_COMPLETE");
    EXPECT_EQ(game.Require<level::ILastLevelResultManager>().Stars(), 3);
    Step(driver, "tap Next");
    Step(driver, "until state Main");
    Step(driver, "until idle");
    EXPECT_EQ(game.Require<map::IMapProgressManager>().GetPoint(10)->StarsCount, 3) << "as the map keeps it";
}

TEST(BoardCheatsUnderABubble, WinWinsWhileTheFirstTryBubbleStillShows) {
    drive::Driver driver{{.settings = {"devtools.panels=true"}}};
    drive::StartedGame game{driver, {.reach = 11}};
    for (const char* line : {"tap Button - Play/Button", "until window LEVEL_START", "until idle",
                             "tap LevelStartWindow/Frame/Content/Play", "until state Game", "until idle", "lesson",
                             "until idle", "tap GameCheats - Panel/Activity", "wait 0.5"})
        Step(driver, line);
    ASSERT_TRUE(drive::Has(driver, "Bubble - PreLevelFromUnderTopHUD/Container/TapArea")) << "the bubble still shows";
    EXPECT_EQ(driver.Do("tap Win")["hit"].AsString(), "Halvane/ROOT/HUD/GameCheats - Panel/Panel/Win");
    Step(driver, "until window LEVEL_COMPLETE");
}

}  // namespace
}  // namespace hv::devtools
