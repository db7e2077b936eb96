#include <fmt/format.h>
#include <gmock/gmock.h>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/events/TeamEventWindowData.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/level/IZirur2Manager.hpp"
#include "contracts/map/IMapCheatsManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/wire/TeamEventRecords.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "platform/net/Http.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/scenarios/SharedServer.hpp"

// The royal rush at the map's end: its steps, and its results, the final standings, the claim and the prize. Whichever
// of the results' windows the player presses back on, the map is free once they have gone, and Play goes on to the
// next rush.
namespace hv::drive {
namespace {

constexpr int LastLevel = 2620;
constexpr int RushSeconds = 2 * 24 * 60 * 60;

/// The points of the steps won, as the rush's server adds them up: reported a step's 10 points at a time, as the
/// game reports them, and no more reports in a minute than play could win.
void Score(Driver& driver, const DrivenGame& game, int points) {
    constexpr int StepPoints = 10;
    constexpr int ReportsPerMinute = 60;
    const auto& identity = game.Require<persistence::IIdentityManager>();
    std::vector<std::string> answers;
    int sent = 0;
    for (int left = points; left > 0; left -= StepPoints, ++sent) {
        if (sent > 0 && sent % ReportsPerMinute == 0) driver.Do("wait 61");
        const persistence::RoyalRushItemsPutRequestDTO request{{identity.PlayerId(), identity.DeviceId()},
                                                               game.Require<events::IRoyalRushManager>().EventId(),
                                                               {std::min(left, StepPoints), 1, 3}};
        Http::Send(
            {.url = persistence::ServerConstants::ROYAL_RUSH_ITEMS_PUT.Url(),
             .method = HttpMethod::POST,
             .body = ToJson(request)},
            [&answers](const HttpResponse& response) {
                answers.push_back(response.status == 200 ? response.body : "HTTP " + std::to_string(response.status));
            });
    }
    for (int wait = 0; wait < 100 && std::ssize(answers) < sent; ++wait) driver.Do("wait 0.1");
    ASSERT_EQ(std::ssize(answers), sent);
    for (const std::string& answer : answers)
        ASSERT_EQ(FromJson<persistence::ResponseDTOBase>(answer).Status, persistence::RequestStatus::Success) << answer;
}

/// Passes the map's last level in a run that stands on it, which takes up the rush that runs.
void TakeUpTheRush(Driver& driver, const DrivenGame& game) {
    std::optional<map::MapPointProgress> last = game.Require<map::IMapProgressManager>().GetPoint(LastLevel - 1);
    ASSERT_TRUE(last);
    last->State = map::MapPointStates::Passed;
    game.Require<map::IMapCheatsManager>().ChangeLevel(*last);
    game.Require<events::IRoyalRushManager>().RequestActivity();
    driver.Do("wait 2");
    ASSERT_TRUE(game.Require<events::IRoyalRushManager>().IsActive());
}

TEST(RoyalRushSteps, EachStepKeepsItsNumberFromItsStartToItsWin) {
    const ScratchFolder profile;
    Driver driver({.profile = profile.Path()});
    const StartedGame game(driver, {.reach = LastLevel});
    TakeUpTheRush(driver, game);
    SettleOnTheMap(driver);

    for (const std::string step : {"Level 1", "Level 2"}) {
        SCOPED_TRACE(step);
        Step(driver, "tap Play/Button - Play/Button");
        Step(driver, "until window LEVEL_START");
        EXPECT_EQ(TextOf(driver, "LevelRoyalStartWindow/Frame/Title/TitleLabel"), step);
        Step(driver, "tap LevelRoyalStartWindow/Frame/Content/Play");
        Step(driver, "until state Game");
        Step(driver, "until idle");
        game.Require<level::IZirur2Manager>().WinLevel(false);
        Step(driver, "until window LEVEL_COMPLETE");
        EXPECT_EQ(TextOf(driver, "LevelCompleteWindow/Frame/Title/TitleLabel"), step)
            << "the step won, not the level that it plays";
        Step(driver, "tap LevelCompleteWindow/Frame/Content/Next");
        Step(driver, "until state Main");
        SettleOnTheMap(driver);
    }
    EXPECT_EQ(game.Require<events::IRoyalRushManager>().LevelIndex(), 2);
}

// A player of the group who never chose a name, the player or another profile of the server, stood in it as "Player"
// and the device's number, in English whatever the language; the server leaves the name out and the game names them
// by their place in the player's language, as in the other leaderboards.
TEST(RoyalRushSteps, NamelessPlayersOfTheGroupAreNamedByTheirPlaceInThePlayersLanguage) {
    const SharedServer server;
    for (const std::string name : {"rival", "player"}) {
        SCOPED_TRACE(name);
        Driver driver(server.Player(name));
        const StartedGame game(driver, {.reach = LastLevel});
        TakeUpTheRush(driver, game);
        if (testing::Test::HasFatalFailure()) return;
        if (name == "rival") {
            Score(driver, game, 500);
            continue;
        }
        driver.Do("language German");
        game.Require<ui::IWindowsManager>().Open(ui::WindowId::ROYALRUSH_LEADERBOARD,
                                                 std::make_shared<events::RoyalRushLeaderboardWindowData>());
        Step(driver, "until window ROYALRUSH_LEADERBOARD");
        driver.Do("wait 2");
        const auto& rows = game.Require<events::IRoyalRushManager>().Leaderboard();
        ASSERT_TRUE(rows);
        const auto rival = std::ranges::find_if(*rows, [](const auto& row) { return row.ItemsCount == 500; });
        ASSERT_NE(rival, rows->end()) << "the rival is in the player's group";
        EXPECT_EQ(rival->Name, "");
        const auto shown = [&] {
            std::vector<std::string> texts;
            const Value nodes = driver.Do("nodes");
            for (const Value& node : nodes["nodes"].Items())
                if (!TextOf(node).empty()) texts.push_back(TextOf(node));
            return texts;
        };
        // The list stands at the player's own row, at the end, which calls a nameless player "you".
        EXPECT_THAT(shown(), testing::Contains("Du"));
        // The rival leads, at the list's top.
        for (int drag = 0; drag < 3; ++drag) driver.Do("drag 270 300 270 900");
        driver.Do("wait 1");
        const std::vector<std::string> texts = shown();
        EXPECT_THAT(texts, testing::Contains("Spieler 1"));
        EXPECT_THAT(texts, testing::Not(testing::Contains(testing::StartsWith("Player "))));
    }
}

class RoyalRushResults : public testing::Test {
protected:
    /// A run at the map's end, its last level passed, that scores those points in the rush and leaves the game until
    /// the rush is over.
    void PlayTheRush(int points) {
        Driver driver({.profile = _profile.Path()});
        const StartedGame game(driver, {.reach = LastLevel});
        TakeUpTheRush(driver, game);
        if (HasFatalFailure()) return;
        Score(driver, game, points);
        driver.Do(fmt::format("skip {}", RushSeconds));
        driver.Do("wait 2");
    }

    /// The next start, through what the map's start shows before them, up to the rush's results.
    void StartUpToTheResults() {
        driver.emplace(DriverOptions{.profile = _profile.Path()});
        game.emplace(*driver);
        Step(*driver, "until state Main");
        for (int popUps = 0; popUps < 12; ++popUps) {
            driver->Do("wait 3");
            const std::string windows = driver->Do("state")["windows"].ToJson();
            const auto shows = [&](std::string_view id) { return windows.find(id) != std::string::npos; };
            if (shows("ROYALRUSH_LEADERBOARD")) return;
            if (shows("DAILY_BONUS_EVENT")) {
                driver->Do("wait 3");
                driver->Execute("tap Claim");
                driver->Do("wait 5");
            } else if (shows("EPISODE_COMPLETED") || shows("CHANGE_EPISODE")) {
                ADD_FAILURE() << "the end of the map's cities before the rush's results: " << windows;
                driver->Do("back");
            } else if (windows != "[]") {
                driver->Do("back");
            }
        }
        FAIL() << "no results at the start: " << driver->Do("state").ToJson() << " active " << Rush().IsActive()
               << " available " << Rush().IsAvailable() << " event " << Rush().EventId();
    }

    events::IRoyalRushManager& Rush() const { return game->Require<events::IRoyalRushManager>(); }
    int Coins() const { return game->Require<economy::IInventoryManager>().Coins(); }

    /// The back key, and what is open a moment later.
    std::string Back() {
        driver->Do("back");
        driver->Do("wait 1.5");
        return driver->Do("state")["windows"].ToJson();
    }

    /// Nothing holds the map's start up any more: Play opens the next rush's step.
    void ExpectTheMapFree() {
        for (int wait = 0; wait < 20 && TextOf(driver->Do("state"), "mapFlow") != "Idle"; ++wait) {
            if (driver->Do("state")["windows"].ToJson() != "[]") driver->Do("back");
            driver->Do("wait 1");
        }
        const Value state = driver->Do("state");
        EXPECT_EQ(TextOf(state, "mapFlow"), "Idle") << state.ToJson();
        Step(*driver, "tap Play/Button - Play/Button");
        Step(*driver, "until window LEVEL_START");
    }

    /// A rush has been taken up again in the same run, without a restart, and its step is the level that Play opens.
    void ExpectARushTakenUp() const {
        EXPECT_TRUE(Rush().IsActive());
        EXPECT_FALSE(Rush().IsPendingEventRewards());
        EXPECT_EQ(game->Require<level::IZirur2Bridge>().GameType(), level::Zirur2GameType::RoyalRush);
    }

    /// Before the runs, which keep their state in it.
    const ScratchFolder _profile;
    std::optional<Driver> driver;
    std::optional<DrivenGame> game;
};

TEST_F(RoyalRushResults, TheClaimedPrizeFreesTheMapAndBackLeavesEachOfItsWindowsWaiting) {
    PlayTheRush(3000);
    StartUpToTheResults();
    ASSERT_TRUE(Rush().IsPendingEventRewards());
    EXPECT_THAT(Back(), testing::HasSubstr("ROYALRUSH_LEADERBOARD")) << "the results wait for their claim";
    const int coins = Coins();

    Step(*driver, "tap TournamentRoyalRushWindow/Frame/Content/Claim");
    driver->Do("wait 2");
    EXPECT_THAT(Back(), testing::HasSubstr("REWARDS")) << "the closed chest waits to be opened";
    Step(*driver, "tap StarChestRewardWindow/Controls/Open");
    driver->Do("wait 6");
    EXPECT_THAT(Back(), testing::HasSubstr("REWARDS")) << "the open chest waits for its claim";
    Step(*driver, "tap StarChestRewardWindow/Controls/Claim");
    driver->Do("wait 0.5");
    Back();  // While the prize flies to the counters.

    ExpectTheMapFree();
    EXPECT_FALSE(Rush().IsPendingEventRewards());
    EXPECT_GT(Coins(), coins);
    ExpectARushTakenUp();
}

TEST_F(RoyalRushResults, AClaimWithoutTheServerSaysSoAndLeavesThePrizeForLater) {
    PlayTheRush(3000);
    StartUpToTheResults();
    Step(*driver, "server down");
    driver->Do("wait 10");
    Step(*driver, "tap TournamentRoyalRushWindow/Frame/Content/Claim");
    driver->Do("wait 2");
    EXPECT_THAT(Back(), testing::HasSubstr("CONFIRMATION")) << "the notice waits for its button";
    Step(*driver, "tap ConfirmationPopup/Frame/Content/Confirm");

    ExpectTheMapFree();
    EXPECT_TRUE(Rush().IsPendingEventRewards());
}

TEST_F(RoyalRushResults, ResultsWithoutAPrizeEndAtTheirContinue) {
    PlayTheRush(1);
    StartUpToTheResults();
    EXPECT_FALSE(Rush().Rewards()) << "the last place wins nothing";
    EXPECT_THAT(Back(), testing::HasSubstr("ROYALRUSH_LEADERBOARD"));
    Step(*driver, "tap TournamentRoyalRushWindow/Frame/Content/Claim");
    driver->Do("wait 2");
    Back();  // On the next rush's start, which the results lead to.

    ExpectTheMapFree();
    ExpectARushTakenUp();
}

// A server that answers what cannot be read is as far away as one that does not answer: the icon of a rush that ended
// meanwhile says so, and the results come once the server is back.
TEST_F(RoyalRushResults, ARushThatEndedWhileTheServerBabbledSaysSoAtItsIconAndShowsItsResultsOnceItIsBack) {
    Driver run({.profile = _profile.Path()});
    const StartedGame started(run, {.reach = LastLevel});
    TakeUpTheRush(run, started);
    if (HasFatalFailure()) return;
    Score(run, started, 3000);
    // The steps won, as the rush's standings tell them.
    started.Require<events::IRoyalRushManager>().TryGetLeaderboards();
    run.Do("wait 3");
    Step(run, "server garbage");
    run.Do(fmt::format("skip {}", RushSeconds));
    run.Do("wait 10");
    Step(run, "tap Button - RoyalRush");
    Step(run, "until window CONFIRMATION");
    run.Do("wait 1");
    Step(run, "tap ConfirmationPopup/Frame/Content/Confirm");
    run.Do("wait 1");

    Step(run, "server up");
    run.Do("wait 15");
    Step(run, "tap Button - RoyalRush");
    Step(run, "until window ROYALRUSH_LEADERBOARD");
    EXPECT_TRUE(started.Require<events::IRoyalRushManager>().IsPendingEventRewards());
}

}  // namespace
}  // namespace hv::drive
