#include <gmock/gmock.h>

#include "contracts/map/ILivesManager.hpp"
#include "contracts/tutorials/IMapTutorialManager.hpp"
#include "economy/windows/RateUsManager.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::drive {
namespace {

TEST(RoadCommands, ARoadFromANewProfileWinsItsLevelAndFramesSayHowLongTheyTook) {
    Driver driver;
    const DrivenGame game(driver);
    EXPECT_THAT(driver.Execute("road 1")["error"].AsString(), testing::HasSubstr("until state Main"));
    driver.Do("until state Main");
    driver.Do("frames");

    const Value road = driver.Do("road 1");
    EXPECT_EQ(road["won"].AsInt(), 1);
    EXPECT_EQ(road["level"].AsInt(), 2);

    const Value frames = driver.Do("frames");
    EXPECT_GT(frames["frames"].AsInt(), 600) << "a level takes more than ten seconds of play";
    // Going into the level shows the loading screen.
    EXPECT_GT(frames["loadingFrames"].AsInt(), 0);
    EXPECT_LT(frames["loadingFrames"].AsInt(), frames["frames"].AsInt());
    // By the wall clock, less the waits for the loopback servers, and by the processor's time.
    for (const Value* times : {&frames, &frames["processor"]}) {
        const Value& took = *times;
        EXPECT_GT(took["p50"].AsDouble(), 0);
        EXPECT_LE(took["p50"].AsDouble(), took["p99"].AsDouble());
        EXPECT_LE(took["p99"].AsDouble(), took["worst"].AsDouble());
        EXPECT_LE(took["worstOutsideLoading"].AsDouble(), took["worst"].AsDouble());
        EXPECT_GE(took["overBudgetOutsideLoading"].AsInt(), 0);
    }
    // The frames that took the most of the processor, with where the game was.
    const auto& slowest = frames["slowestOutsideLoading"].Items();
    ASSERT_EQ(slowest.size(), 5u);
    EXPECT_THAT(slowest[0]["at"].AsString(), testing::MatchesRegex("(the map|a level) at level [12].*"));
    EXPECT_EQ(slowest[0]["processorMs"].AsDouble(), frames["processor"]["worstOutsideLoading"].AsDouble());
    // Each answer covers the frames since the one before.
    driver.Do("wait 0.5");
    EXPECT_EQ(driver.Do("frames")["frames"].AsInt(), 30);
}

TEST(RoadCommands, ARoadAfterARestartClaimsTheDaysBonusClosesTheStarterPackAndGoesOn) {
    const ScratchFolder profile;
    ReachInAnEarlierRun(profile.Path(), 21);
    Driver driver({.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::None});

    const Value road = driver.Do("road 1");
    EXPECT_EQ(road["won"].AsInt(), 1);
    EXPECT_THAT(driver.Do("state")["windows"].ToJson(), testing::Not(testing::HasSubstr("QUIT")));
}

TEST(RoadCommands, ARoadPastLevelThirtyClosesRateUsByItsCloseButtonAndGoesOn) {
    Driver driver;
    const StartedGame game(driver, {.reach = 30});

    const Value road = driver.Do("road 5");
    EXPECT_EQ(road["won"].AsInt(), 5);
    EXPECT_EQ(road["level"].AsInt(), 35);
    // It was shown, and left unanswered, as its close button leaves it.
    using economy::RateUsManager;
    EXPECT_TRUE(StoredSettings::HasKey(RateUsManager::RATE_US_KEY));
    EXPECT_FALSE(StoredSettings::HasKey(RateUsManager::RATE_US_LIKE));
    EXPECT_FALSE(StoredSettings::HasKey(RateUsManager::RATE_US_DISLIKE));
    EXPECT_THAT(driver.Do("state")["windows"].ToJson(), testing::Not(testing::HasSubstr("RATE_US")));
}

TEST(RoadCommands, ARoadThroughTheTeamLessonClosesItsJoinWindowAndFollowsItToTheTeams) {
    Driver driver;
    const StartedGame game(driver, {.reach = 24});

    // Back on the map after level 25, the lesson opens its "Join a Team", which the back key cannot close.
    EXPECT_EQ(driver.Do("road 2")["won"].AsInt(), 2);
    ASSERT_THAT(driver.Do("state")["windows"].ToJson(), testing::HasSubstr("CLAN_JOIN_TUTORIAL"));

    EXPECT_EQ(driver.Do("road 1")["won"].AsInt(), 1);
    EXPECT_NE(game.Require<tutorials::IMapTutorialManager>().GetCurrentTutorial(), tutorials::TutorialIDS::Team)
        << "the lesson was told to its end";
    EXPECT_THAT(driver.Do("state")["windows"].ToJson(), testing::Not(testing::HasSubstr("CLAN")));
}

TEST(RoadCommands, ARoadOutOfLivesWaitsAwayForALifeAndPlaysOn) {
    Driver driver;
    const StartedGame game(driver, {.reach = 12});
    auto& lives = game.Require<map::ILivesManager>();
    lives.AddLives(-lives.LivesCount());
    ASSERT_TRUE(lives.IsNoLives());

    const Value road = driver.Do("road 1");
    EXPECT_EQ(road["won"].AsInt(), 1);
    EXPECT_THAT(driver.Do("state")["windows"].ToJson(), testing::Not(testing::HasSubstr("MORE_LIVES")));
}

}  // namespace
}  // namespace hv::drive
