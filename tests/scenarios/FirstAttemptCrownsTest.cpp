#include <fmt/format.h>
#include <gmock/gmock.h>

#include "contracts/events/IFirstAttemptManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"

// The first-attempt crowns of the first city, played to its last level: each level won at the first try adds a crown,
// the last level offers the largest chest that the crowns reached, and the next city starts with none.
namespace hv::drive {
namespace {

/// The first city has this many levels.
constexpr int FirstCityLevels = 20;

/// Coins in the chest of each crown.
constexpr int ChestCoins = 100;

/// Chests at one, two, three and four crowns, so that the few levels played here reach them; the chest of N crowns
/// holds N times `ChestCoins`.
void LowThresholds() {
    const std::filesystem::path folder(persistence::LocalPathConstants::JSON());
    std::filesystem::create_directories(folder);
    std::string chests;
    for (int chest = 0; chest < 4; ++chest) {
        const int type = chest == 3 ? 19 : 12 + chest;
        chests += (chest ? "," : "") + fmt::format(R"({{"Id": {0}, "Type": {1}, "CrownCountDefault": {0},
            "CrownCountForFirstLocation": {0}, "RewardItemsForFirstLocation": [{{"Id": 11, "Quantity": {2}}}],
            "RewardItemsDefault": [{{"Id": 11, "Quantity": {2}}}]}})",
                                                   chest + 1, type, ChestCoins * (chest + 1));
    }
    files::WriteNow(
        folder / "FirstAttemptConfig.json",
        R"({"Enabled": true, "FirstLocationLevels": 20, "StartLevelIndexHint": 5, "Chests": [)" + chests + "]}");
}

events::IFirstAttemptManager& Crowns(const DrivenGame& game) { return game.Require<events::IFirstAttemptManager>(); }

TEST(FirstAttemptCrowns, FirstTryWinsFillTheCitysChestsItsLastLevelPaysTheLargestAndTheNextCityStartsAtNone) {
    const ScratchFolder profile;
    {
        Driver driver(DriverOptions{.profile = profile.Path()});
        const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = FirstCityLevels - 3});
        EXPECT_TRUE(Crowns(game).IsEnable()) << "the event runs as the game is shipped";
        // The configuration that the server sent takes effect at the next start.
        LowThresholds();
    }
    Driver driver(DriverOptions{.profile = profile.Path()});
    driver.Do("ads watch");
    const StartedGame game(driver, {.rest = Opening::Rest::Settled});
    ASSERT_TRUE(Crowns(game).IsEnable());
    ASSERT_EQ(Crowns(game).TotalProgress(), FirstCityLevels);
    const int before = Crowns(game).Progress();

    // The last levels of the city; each one won at the first try is a crown. The road answers the first-attempt
    // window that a reached chest opens after a level.
    int crowns = before;
    int coins = 0;
    for (int level = FirstCityLevels - 3; level <= FirstCityLevels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        coins = Coins(driver);
        Step(driver, "road 1");
        const auto point = game.Require<map::IMapProgressManager>().FindPoint(level - 1);
        ASSERT_TRUE(point && point->State == map::MapPointStates::Passed);
        if (point->FirstCompletionAttempts == 1) ++crowns;
        if (level < FirstCityLevels) EXPECT_EQ(Crowns(game).Progress(), crowns);
    }
    ASSERT_GT(crowns, 0) << "the bot won no level at the first try";

    // The city's last level offered the largest chest reached, which paid once, and the next city has begun.
    for (int look = 0; look < 10 && Crowns(game).TotalProgress() == FirstCityLevels; ++look) {
        if (IsOpen(driver, "CHANGE_EPISODE")) driver.Execute("tap One");
        SettleOnTheMap(driver);
    }
    SettleOnTheMap(driver);
    EXPECT_EQ(Coins(driver), coins + ChestCoins * std::min(crowns, 4)) << "the chest of " << crowns << " crowns";
    EXPECT_NE(Crowns(game).TotalProgress(), FirstCityLevels) << "the next city";
    EXPECT_EQ(Crowns(game).Progress(), 0);
    EXPECT_EQ(Crowns(game).ReachedChest(), nullptr);
    EXPECT_FALSE(Crowns(game).IsRewardPending());
}

TEST(FirstAttemptCrowns, TheMapsButtonCountsAFirstTryWinOnceTheMapIsBack) {
    Driver driver;
    driver.Do("ads watch");
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = FirstCityLevels + 4});
    for (int tries = 0; tries < 8; ++tries) {
        const int level = game.Require<services::IPlayerManager>().Level();
        Step(driver, "road 1");
        SettleOnTheMap(driver);
        const auto point = game.Require<map::IMapProgressManager>().FindPoint(level);
        ASSERT_TRUE(point && point->State == map::MapPointStates::Passed);
        EXPECT_FALSE(Crowns(game).IsPendingProgressEffect()) << "the crown has flown to the button";
        EXPECT_EQ(TextOf(driver, "FirstAttempt/Progress/Label"),
                  fmt::format("{}/{}", Crowns(game).ProgressForChest(), Crowns(game).NextChestProgressData().Total));
        if (point->FirstCompletionAttempts == 1) return;
    }
    FAIL() << "the bot won no level at the first try";
}

TEST(FirstAttemptCrowns, TheButtonsWindowAskedForWithTheLevelsStartIsGoneOnceTheLevelHasStarted) {
    Driver driver;
    const StartedGame game(driver, {.reach = FirstCityLevels + 4});
    // The map's Play and the first-try button, tapped together: the start window shows, the button's waits behind it.
    auto& windows = game.Require<ui::IWindowsManager>();
    game.Require<level::IZirur2Bridge>().OpenMaxLevelStart();
    windows.Open(ui::WindowId::FIRST_ATTEMPT);
    Step(driver, "until window LEVEL_START");
    ASSERT_EQ(OpenWindows(driver), (std::vector<std::string>{"LEVEL_START", "FIRST_ATTEMPT"}));
    Step(driver, "tap LevelStartWindow/Frame/Content/Play");
    Step(driver, "until state Game");
    Step(driver, "until idle");
    EXPECT_FALSE(IsOpen(driver, "FIRST_ATTEMPT")) << "a map window over the board, whose Continue starts a level";
    EXPECT_FALSE(IsOpen(driver, "LEVEL_START"));
    EXPECT_EQ(driver.Do("bot")["window"].AsString(), "LEVEL_COMPLETE") << "the board plays, with no loading over it";
}

}  // namespace
}  // namespace hv::drive
