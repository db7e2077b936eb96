/*
 * Drives the more-lives window from the map and from inside a level, and checks where the ways out
 * of it lead. The lives are emptied through ILivesManager before the window is reached, since with
 * lives left Play goes straight into the level. A refill costs 100 coins, and too few coins lead
 * to the bank. Closing the window leaves the bare map or, in a level, brings back the retry
 * window. A life gained by video or coins leads through the level-start window again.
 */
#include <gmock/gmock.h>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

struct MoreLives : GameOnTheMapAt {
    MoreLives() : GameOnTheMapAt(3) {}

    map::ILivesManager& lives = game.Require<map::ILivesManager>();
    economy::IInventoryManager& inventory = game.Require<economy::IInventoryManager>();
};

TEST_F(MoreLives, WithoutLivesARefillForCoinsFillsThemAndPlayCanGoOn) {
    // Adding the negated count brings the lives to zero whatever the start gave: with 5 lives it
    // adds -5.
    lives.AddLives(-lives.LivesCount());
    driver.Do("open MORE_LIVES");
    driver.Do("until window MORE_LIVES");
    const Value nodes = driver.Do("nodes");
    const std::string json = ToJson(nodes);
    EXPECT_THAT(json, testing::HasSubstr("Next life in"));
    EXPECT_THAT(json, testing::HasSubstr("Refill"));
    EXPECT_THAT(json, testing::Not(testing::HasSubstr("Play on")));

    // The refill needs its 100 coins. With fewer, the tap below would lead to the bank and the
    // wait for idle would end with no life gained, so the test stops here instead.
    ASSERT_GE(inventory.Coins(), 100);
    const int coins = inventory.Coins();
    driver.Do("tap Buttons/Refill");
    driver.Do("until idle");
    EXPECT_EQ(lives.LivesCount(), lives.MaxLivesCount());
    EXPECT_EQ(inventory.Coins(), coins - 100);
    EXPECT_THAT(ToJson(driver.Do("nodes")), testing::HasSubstr("Play on")) << "the window stays, ready to play";
}

TEST_F(MoreLives, TooFewCoinsLeadToTheBankAndLeavingItComesBack) {
    lives.AddLives(-lives.LivesCount());
    // Spends the whole balance, whatever it is, so that the refill cannot be paid.
    inventory.TrySpendCoins(inventory.Coins(), true);
    driver.Do("open MORE_LIVES");
    driver.Do("until window MORE_LIVES");
    driver.Do("tap Buttons/Refill");
    driver.Do("until window BANK");
    // The bank takes the window's place and does not lie over it, so the window seen after the
    // back key has been brought back.
    EXPECT_THAT(OpenWindows(driver), testing::Not(testing::Contains("MORE_LIVES")));
    driver.Do("back");
    driver.Do("until window MORE_LIVES");
    EXPECT_EQ(lives.LivesCount(), 0);
}

/// A player at the level that offers the lives' video, out of lives, who taps the open level's point and its Play.
struct OutOfLives : GameOnTheMapAt {
    // From this level on the lives' video is offered.
    OutOfLives() : GameOnTheMapAt(9) {}

    void SetUp() override {
        // The lives must be gone before Play is tapped, or the tap would start the level and
        // MORE_LIVES would never open. The reference `lives` is declared below but already bound
        // here, as gtest calls SetUp after the fixture is constructed.
        lives.AddLives(-lives.LivesCount());
        Step(driver, "tap-at " + PointOf(driver, "9"));
        Step(driver, "until window LEVEL_START");
        Step(driver, "until idle");
        Step(driver, "tap LevelStartWindow/Frame/Content/Play");
        Step(driver, "until window MORE_LIVES");
        Step(driver, "until idle");
    }

    map::ILivesManager& lives = game.Require<map::ILivesManager>();
};

TEST_F(OutOfLives, TheWindowOffersBothTheRefillAndTheVideo) {
    bool refill = false;
    bool watch = false;
    const Value nodes = driver.Do("nodes");
    for (const Value& node : nodes["nodes"].Items()) {
        const Value* path = node.Find("path");
        const Value* tappable = node.Find("tappable");
        if (!path || !path->IsString() || !tappable || !tappable->AsBool()) continue;
        // Each flag stays true once a tappable node has matched, so the order of the nodes does
        // not matter. With the video on offer the buttons stand under Buttons/Two; at level 3 the
        // refill is reached as Buttons/Refill.
        refill = refill || path->AsString().find("Buttons/Two/Refill") != std::string::npos;
        watch = watch || path->AsString().find("Buttons/Two/Watch") != std::string::npos;
    }
    EXPECT_TRUE(refill) << "a refill for coins";
    EXPECT_TRUE(watch) << "a life for a video";
}

TEST_F(OutOfLives, ClosingTheWindowLeavesThePlayerOnTheMap) {
    EXPECT_THAT(OpenWindows(driver), testing::ElementsAre("MORE_LIVES")) << "the level-start window made way";
    Step(driver, "tap MoreLivesWindow/Frame/Close");
    Step(driver, "until idle");
    // Idle alone could be reached just before a window opens by itself; the three seconds give
    // such a window time to show.
    Step(driver, "wait 3");
    EXPECT_THAT(OpenWindows(driver), testing::IsEmpty()) << "no window came back by itself";
    EXPECT_EQ(TextOf(driver.Do("state"), "mapFlow"), "Idle");
    EXPECT_EQ(lives.LivesCount(), 0);

    // The map takes taps again, and the same tap leads the same way.
    Step(driver, "tap-at " + PointOf(driver, "9"));
    Step(driver, "until window LEVEL_START");
}

TEST_F(MoreLives, InALevelClosingTheWindowGoesBackToTheRetryWindowWhoseCloseLeadsOut) {
    Step(driver, "tap Button - Play/Button");
    Step(driver, "until window LEVEL_START");
    Step(driver, "until idle");
    Step(driver, "tap LevelStartWindow/Frame/Content/Play");
    Step(driver, "until state Game");
    Step(driver, "until idle");
    Step(driver, "lesson");
    Step(driver, "until idle");
    // Emptied only now: without lives, the Play tapped above would have opened the more-lives
    // window and not the level. It is the Retry below that must find none left.
    lives.AddLives(-lives.LivesCount());
    Step(driver, "tap Footer/Settings");
    Step(driver, "until window LEVEL_SETTINGS");
    Step(driver, "tap LevelSettingsPopup/Frame/Content/Quit");
    Step(driver, "until window LEVEL_QUIT");
    Step(driver, "until idle");
    // The first giving up is warned of, the second is taken.
    for (int tap = 0; tap < 2 && IsOpen(driver, "LEVEL_QUIT"); ++tap) {
        // The window is asked for again before each tap, so the loop ends early if one tap is
        // enough, and the wait lets the window close or change before that question.
        Step(driver, "tap LevelQuitWindow/Frame/Content/Body/Quit");
        Step(driver, "wait 1");
        Step(driver, "until idle");
    }
    Step(driver, "until window LEVEL_RETRY");
    Step(driver, "until idle");
    Step(driver, "tap LevelRetryWindow/Frame/Content/Retry");
    Step(driver, "until window MORE_LIVES");
    Step(driver, "until idle");
    // Here the close has a window to go back to, unlike on the map, where it leaves none open.
    Step(driver, "tap MoreLivesWindow/Frame/Close");
    Step(driver, "until window LEVEL_RETRY");
    Step(driver, "until idle");
    EXPECT_THAT(OpenWindows(driver), testing::ElementsAre("LEVEL_RETRY"));
    Step(driver, "tap LevelRetryWindow/Frame/Close");
    Step(driver, "until state Main");
    // Back on the map, the level's start window is offered once, as after every level, and closes for good.
    Step(driver, "until window LEVEL_START");
    Step(driver, "until idle");
    Step(driver, "tap LevelStartWindow/Frame/Close");
    Step(driver, "until idle");
    Step(driver, "wait 3");
    EXPECT_THAT(OpenWindows(driver), testing::IsEmpty());
}

/// A way to a life in the more-lives window: its name, and the button that takes it.
struct WayToALife {
    const char* name;
    const char* button;
};

// SetUp comes from OutOfLives, so each way starts afresh with no lives and the more-lives window
// open.
struct OutOfLivesGainingALife : OutOfLives, testing::WithParamInterface<WayToALife> {};

TEST_P(OutOfLivesGainingALife, LeadsThroughTheStartWindowIntoTheLevel) {
    // Set before the tap, as the video is asked for by the tap itself. The way by coins shows no
    // video.
    Step(driver, "ads watch");
    Step(driver, std::string("tap ") + GetParam().button);
    // The video's end settles before its life is given.
    Step(driver, "wait 2");
    Step(driver, "until idle");
    // At least one, not an exact count, because the two ways differ: the refill fills the lives
    // up, the video is offered for one.
    EXPECT_GE(lives.LivesCount(), 1);
    ASSERT_THAT(OpenWindows(driver), testing::ElementsAre("MORE_LIVES")) << "the window is there, ready to play";
    EXPECT_THAT(ToJson(driver.Do("tree MoreLivesWindow/Frame/Content/Mascot")), testing::HasSubstr("Character"))
        << "with its mascot";
    Step(driver, "tap Buttons/PlayOn");
    Step(driver, "until window LEVEL_START");
    Step(driver, "until idle");
    Step(driver, "tap LevelStartWindow/Frame/Content/Play");
    Step(driver, "until state Game");
}

// The names become the ends of the test names, as in .../Video and .../Coins, so they must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(ForAVideoOrForCoins, OutOfLivesGainingALife,
                         testing::Values(WayToALife{"Video", "Buttons/Two/Watch"},
                                         WayToALife{"Coins", "Buttons/Two/Refill"}),
                         [](const testing::TestParamInfo<WayToALife>& way) { return way.param.name; });

}  // namespace
}  // namespace hv::drive
