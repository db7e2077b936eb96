#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <regex>
#include <string>

#include "contracts/economy/ICoinsShopManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/level/IZirur2Manager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"

// The climb as a player meets it: ten levels won in a row up to the top, and the back key over its windows.
namespace hv::drive {
namespace {

using economy::GeneralItemId;
using events::HillClimbSkin;

constexpr const char* HillClimbIcon = "IconInner - HillClimb";

bool Shows(Driver& driver, std::string_view part) {
    const Value nodes = driver.Do("nodes");
    return std::ranges::any_of(nodes["nodes"].Items(),
                               [&](const Value& node) { return TextOf(node, "path").find(part) != std::string::npos; });
}

void Enter(Driver& driver) {
    Step(driver, std::string("tap ") + HillClimbIcon);
    Step(driver, "until state HillClimb");
    Step(driver, "until idle");
    // The first way in tells the rules; closed, they leave the climb as every later way in finds it.
    if (IsOpen(driver, "HILL_CLIMB_RULES")) {
        Step(driver, "tap HillClimbRulesWindow/Frame/Close");
        Step(driver, "until idle");
    }
}

/// Waits for the window, closing the advert that a won level may bring first as a player would.
void UntilPastTheAdvert(Driver& driver, std::string_view window) {
    for (int second = 0; second < 30 && !IsOpen(driver, window); ++second) {
        const Value nodes = driver.Do("nodes");
        for (const Value& node : nodes["nodes"].Items()) {
            if (node["tappable"].AsBool() && TextOf(node, "path").ends_with("AdVideo/Close")) {
                driver.Do("tap AdVideo/Close");
                break;
            }
        }
        driver.Do("wait 1");
    }
    Step(driver, "until window " + std::string(window));
}

/// Back on the world map: whatever it shows first the player closes; the rating's question takes no back key.
void SettleBackOnTheMap(Driver& driver) {
    SettleOnTheMap(driver);
    for (int press = 0; press < 6 && !OpenWindows(driver).empty(); ++press) {
        driver.Do(IsOpen(driver, "RATE_US") ? "tap RateUsWindow/Frame/Close" : "back");
        driver.Do("wait 1");
    }
    Step(driver, "until idle");
}

/// The counts of the reward's items that are counted, coins among them with `coins`; unlimited lives are a time.
std::map<GeneralItemId, int> Owned(const DrivenGame& game, bool coins = true) {
    const auto& inventory = game.Require<economy::IInventoryManager>();
    std::map<GeneralItemId, int> owned;
    for (const persistence::RewardItem& item : game.Require<events::IHillClimbManager>().RewardItems()) {
        if (item.Id == GeneralItemId::InfinityLives || (item.Id == GeneralItemId::Coin && !coins)) continue;
        owned[item.Id] = item.Id == GeneralItemId::Coin ? inventory.Coins() : inventory.Count(item.Id);
    }
    return owned;
}

/// Where the climb's marker stands on the screen; nothing while there is none.
std::optional<Box> MarkerBox(Driver& driver) {
    const std::vector<Box> boxes = BoxesOf(driver.Do("tree")["tree"].ToJson(), "MapPlayerIcon: ");
    if (boxes.empty()) return std::nullopt;
    return boxes.front();
}

float Distance(const Box& a, const Box& b) {
    return std::hypot((a.left + a.right - b.left - b.right) / 2, (a.top + a.bottom - b.top - b.bottom) / 2);
}

/// Plays the climb's next level from its start window and wins it, up to the tap on the complete window's Next; the
/// window names the step that the win reached, when one is given.
void WinTheNextLevel(Driver& driver, const DrivenGame& game, std::optional<int> step = std::nullopt) {
    Step(driver, "wait 1");
    Step(driver, "tap HillClimbLevelStartWindow/Frame/Content/Play");
    Step(driver, "until state Game");
    Step(driver, "wait 3");
    game.Require<level::IZirur2Manager>().WinLevel(false);
    Step(driver, "until window HILL_CLIMB_LEVEL_COMPLETE");
    Step(driver, "wait 1");
    if (step)
        EXPECT_EQ(TextOf(driver, "HillClimbLevelCompleteWindow/Frame/Content/Step"),
                  fmt::format("Step {} of 10", *step));
    Step(driver, "tap HillClimbLevelCompleteWindow/Frame/Content/Next");
}

TEST(HillClimbPlay, TenWinsReachTheTopWhichPaysOnceAndShowsItsChestOnTheClimb) {
    const ScratchFolder profile;
    std::map<GeneralItemId, int> before, after;
    {
        Driver driver(DriverOptions{.profile = profile.Path()});
        const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 35});
        auto& climb = game.Require<events::IHillClimbManager>();
        ASSERT_TRUE(climb.IsEventActive()) << "a profile at the event's level finds it running";
        before = Owned(game);
        ASSERT_FALSE(before.empty()) << "the top has a reward";
        ASSERT_FALSE(climb.IsEventIntroduced());
        // The first way in tells the rules over the climb, whose Continue opens the first step's start.
        Step(driver, std::string("tap ") + HillClimbIcon);
        Step(driver, "until state HillClimb");
        Step(driver, "until window HILL_CLIMB_RULES");
        EXPECT_FALSE(IsOpen(driver, "HILL_CLIMB_LEVEL_START")) << "entering from the world map opens no level start";
        Step(driver, "wait 1");
        Step(driver, "tap HillClimbRulesWindow/Frame/Content/Continue");
        Step(driver, "until window HILL_CLIMB_LEVEL_START");
        EXPECT_TRUE(climb.IsEventIntroduced());
        EXPECT_FALSE(IsOpen(driver, "HILL_CLIMB_RULES"));

        for (int win = 1; win <= 10; ++win) {
            SCOPED_TRACE("win " + std::to_string(win));
            // After a win the climb opens the next level's start by itself.
            UntilPastTheAdvert(driver, "HILL_CLIMB_LEVEL_START");
            WinTheNextLevel(driver, game, win);
            if (win < 10) {
                Step(driver, "until state HillClimb");
                EXPECT_EQ(climb.Level(), win);
                EXPECT_EQ(Owned(game), before) << "only the top pays";
            }
        }
        UntilPastTheAdvert(driver, "REWARDS");
        EXPECT_EQ(TextOf(driver.Do("state"), "state"), "HillClimb") << "the chest opens over the climb, not the board";
        EXPECT_TRUE(climb.IsRewardReceived());
        EXPECT_EQ(climb.Level(), 9) << "the ladder shows its last step as passed";
        const std::string chest =
            climb.Skin() == HillClimbSkin::Atlantis ? "TreasureChest_HillClimbAtlantis" : "TreasureChest_HillClimb";
        Step(driver, "wait 2");
        const std::string tree = ToJson(driver.Do("tree"));
        EXPECT_NE(tree.find(chest), std::string::npos) << "the themed chest";
        if (climb.Skin() != HillClimbSkin::Atlantis) {
            EXPECT_EQ(tree.find("TreasureChest_HillClimbAtlantis"), std::string::npos);
        }
        bool rewardsLooked = false;
        for (int tap = 0; tap < 10 && IsOpen(driver, "REWARDS"); ++tap) {
            const Value nodes = driver.Do("nodes");
            for (const Value& node : nodes["nodes"].Items()) {
                const std::string path = TextOf(node, "path");
                if (!node["tappable"].AsBool() ||
                    !(path.ends_with("Controls/Open") || path.ends_with("Controls/Claim")))
                    continue;
                if (path.ends_with("Controls/Claim") && !std::exchange(rewardsLooked, true)) {
                    // The top's five rewards stand in two rows between the chest and Claim, clear of its button, once
                    // they have all come out (Claim takes them while they come).
                    Step(driver, "wait 6");
                    const std::string window = ToJson(driver.Do("tree StarChestRewardWindow"));
                    const std::vector<Box> items = BoxesOf(window, "Count: Text ");
                    const std::vector<Box> claim = BoxesOf(window, "Claim: Image, ButtonLabel ");
                    EXPECT_EQ(items.size(), climb.RewardItems().size());
                    ASSERT_EQ(claim.size(), 1u);
                    for (const Box& item : items)
                        EXPECT_LT(item.bottom + 10, claim.front().top) << "a count over Claim";
                }
                driver.Do("tap " + path);
                break;
            }
            driver.Do("wait 1");
        }
        EXPECT_TRUE(rewardsLooked);
        // Claimed, the chest leaves the player on the climb, where its coins fly to the climb's counter.
        EXPECT_FALSE(IsOpen(driver, "REWARDS"));
        Step(driver, "until idle");
        EXPECT_EQ(TextOf(driver.Do("state"), "state"), "HillClimb");
        EXPECT_EQ(TextOf(driver, "BaseHud - HillClimb/TopArea/Top/Coins/Coins - Panel/Amount"),
                  fmt::format("{}", game.Require<economy::IInventoryManager>().Coins()))
            << "the coins have flown to the climb's counter";
        // The back button counts down as the event's icon does: whole days from three days on, a clock below.
        const std::optional<std::string> timer = TextOf(driver, "BaseHud - HillClimb/TopArea/Bottom/Back/Timer");
        ASSERT_TRUE(timer);
        EXPECT_EQ(climb.GetRemainingHours() >= 72, timer->find(':') == std::string::npos) << *timer;
        Step(driver, "back");
        Step(driver, "until state Main");
        SettleBackOnTheMap(driver);
        after = Owned(game);
        for (const persistence::RewardItem& item : climb.RewardItems()) {
            if (!after.contains(item.Id)) continue;
            EXPECT_EQ(after[item.Id], before[item.Id] + item.Quantity) << "item " << static_cast<int>(item.Id);
        }
        EXPECT_TRUE(game.Require<map::ILivesManager>().IsUnlimitedLives()) << "the reward's unlimited lives";

        // Back in the climb in the same run: the chest stands open and nothing is left to play.
        Enter(driver);
        Step(driver, "wait 2");
        EXPECT_FALSE(Shows(driver, "Button - Play")) << "no Play at the top";
        const std::string chestTree = ToJson(driver.Do("tree HillClimb/Chest"));
        EXPECT_THAT(chestTree, testing::HasSubstr("\"  Open [")) << "the open chest";
        EXPECT_THAT(chestTree, testing::HasSubstr("Closed (inactive)"));
        EXPECT_FALSE(IsOpen(driver, "HILL_CLIMB_LEVEL_START"));
        Step(driver, "back");
        Step(driver, "until state Main");
        SettleBackOnTheMap(driver);
        EXPECT_EQ(Owned(game), after) << "the top pays once";
    }
    Driver driver(DriverOptions{.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::Settled});
    EXPECT_TRUE(game.Require<events::IHillClimbManager>().IsRewardReceived());
    EXPECT_FALSE(game.Require<events::IHillClimbManager>().IsIconAvailable());
    EXPECT_FALSE(Shows(driver, HillClimbIcon)) << "after a restart the icon is gone";
    // The start may pay the day's bonus in coins: the climb's boosters tell whether the top paid again.
    std::map<GeneralItemId, int> boosters = after;
    boosters.erase(GeneralItemId::Coin);
    EXPECT_EQ(Owned(game, false), boosters) << "nothing is paid again after the restart";
}

/// Opens and claims the rewards window that is open, as a player would.
void ClaimTheRewards(Driver& driver) {
    for (int tap = 0; tap < 10 && IsOpen(driver, "REWARDS"); ++tap) {
        const Value nodes = driver.Do("nodes");
        for (const Value& node : nodes["nodes"].Items()) {
            const std::string path = TextOf(node, "path");
            if (node["tappable"].AsBool() && (path.ends_with("Controls/Open") || path.ends_with("Controls/Claim"))) {
                driver.Do("tap " + path);
                break;
            }
        }
        driver.Do("wait 1");
    }
}

TEST(HillClimbPlay, ATopChestLeftUnclaimedWhenTheGameClosesComesBackAtTheNextStartAndPaysOnce) {
    const ScratchFolder profile;
    std::map<GeneralItemId, int> granted;
    {
        Driver driver(DriverOptions{.profile = profile.Path()});
        const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 35});
        Enter(driver);
        for (int win = 1; win <= 10; ++win) {
            SCOPED_TRACE("win " + std::to_string(win));
            if (win == 1) Step(driver, "tap Button - Play/Button");
            UntilPastTheAdvert(driver, "HILL_CLIMB_LEVEL_START");
            WinTheNextLevel(driver, game);
        }
        UntilPastTheAdvert(driver, "REWARDS");
        granted = Owned(game, false);
        ASSERT_TRUE(game.Require<events::IHillClimbManager>().HasRewardToShow());
        EXPECT_TRUE(driver.Do("close")["quitting"].AsBool());
    }
    Driver driver(DriverOptions{.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    // The day's bonus of a returning player may come first.
    for (int second = 0; second < 60 && !IsOpen(driver, "REWARDS"); ++second) {
        if (IsOpen(driver, "DAILY_BONUS_EVENT")) driver.Execute("tap Claim");
        driver.Do("wait 1");
    }
    ASSERT_TRUE(IsOpen(driver, "REWARDS")) << "the chest that was won shows again";
    ClaimTheRewards(driver);
    SettleBackOnTheMap(driver);
    EXPECT_FALSE(game.Require<events::IHillClimbManager>().HasRewardToShow());
    EXPECT_EQ(Owned(game, false), granted) << "shown again, not paid again";
    EXPECT_EQ(game.Require<ui::IWindowsManager>().TotalOpened(), 0);
}

TEST(HillClimbPlay, ATapOnItsIconWhileTheLaunchsWindowsFollowOneAnotherIsNotDoneLater) {
    const ScratchFolder profile;
    {
        Driver driver(DriverOptions{.profile = profile.Path()});
        const StartedGame game(driver, {.reach = 35});
    }
    Driver driver(DriverOptions{.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    // The day's bonus of a returning player opens the launch's windows; its coins fly to the HUD, whose icons show.
    for (int look = 0; look < 120 && !IsOpen(driver, "ACHIEVE_REWARD"); ++look) {
        if (IsOpen(driver, "DAILY_BONUS_EVENT")) driver.Execute("tap Claim");
        driver.Do("wait 0.25");
    }
    ASSERT_TRUE(IsOpen(driver, "ACHIEVE_REWARD"));
    bool tapped = false;
    for (int look = 0; look < 100 && !tapped && IsOpen(driver, "ACHIEVE_REWARD"); ++look) {
        tapped = driver.Execute(std::string("tap ") + HillClimbIcon)["ok"].AsBool();
        if (!tapped) driver.Do("wait 0.1");
    }
    ASSERT_TRUE(tapped) << "the icon shows while the coins fly" << driver.Do("state").ToJson();

    // The launch's windows go on as they would have; the player closes each, and the climb is not entered.
    for (int look = 0; look < 40; ++look) {
        EXPECT_NE(driver.Do("state")["state"].AsString(), "HillClimb") << "the tap was done later";
        EXPECT_FALSE(IsOpen(driver, "HILL_CLIMB_RULES"));
        if (!OpenWindows(driver).empty() && !IsOpen(driver, "ACHIEVE_REWARD")) driver.Do("back");
        driver.Do("wait 0.5");
    }
    Step(driver, "until idle");
    driver.Do("wait 3");
    EXPECT_EQ(driver.Do("state")["state"].AsString(), "Main");
}

// Back from a won level the climb shows an advert first, then the marker jumps to the next point in 0.7 s, and only
// once it has landed does the next level's start open.
TEST(HillClimbPlay, AfterAWinComeTheAdvertThenTheMarkersJumpThenTheNextLevelsStart) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 35});
    Enter(driver);
    const std::optional<Box> start = MarkerBox(driver);
    ASSERT_TRUE(start) << "the marker stands on the first point";
    Step(driver, "tap Button - Play/Button");
    Step(driver, "until window HILL_CLIMB_LEVEL_START");
    WinTheNextLevel(driver, game);
    Step(driver, "until state HillClimb");

    constexpr double Beat = 0.05;
    std::vector<std::pair<double, Box>> marker;
    double advertClosed = -1;
    double levelStart = -1;
    for (double time = 0; time < 40 && levelStart < 0; time += Beat) {
        const Value nodes = driver.Do("nodes");
        for (const Value& node : nodes["nodes"].Items()) {
            if (node["tappable"].AsBool() && TextOf(node, "path").ends_with("AdVideo/Close")) {
                ASSERT_TRUE(marker.empty() || Distance(marker.back().second, *start) < 12)
                    << "the marker waits for the advert";
                driver.Do("tap AdVideo/Close");
                advertClosed = time;
                break;
            }
        }
        if (const std::optional<Box> box = MarkerBox(driver)) marker.emplace_back(time, *box);
        if (IsOpen(driver, "HILL_CLIMB_LEVEL_START")) levelStart = time;
        driver.Do("wait " + std::to_string(Beat));
    }
    ASSERT_GE(advertClosed, 0) << "an advert after the win";
    ASSERT_GE(levelStart, 0) << "the next level's start";
    ASSERT_FALSE(marker.empty());
    // The marker bobs a little where it stands; a jump is what takes it further.
    const Box landed = marker.back().second;
    EXPECT_GT(Distance(landed, *start), 40) << "the marker stands on the next point";
    const auto left = std::ranges::find_if(marker, [&](const auto& at) { return Distance(at.second, *start) > 12; });
    const auto arrived = std::ranges::find_if(marker, [&](const auto& at) { return Distance(at.second, landed) < 12; });
    ASSERT_NE(left, marker.end());
    EXPECT_GT(left->first, advertClosed) << "the jump follows the advert";
    EXPECT_NEAR(arrived->first - left->first, 0.7, 0.15) << "a jump of 0.7 s";
    EXPECT_GT(levelStart, arrived->first) << "the start opens once the marker has landed";
}

// Continue in the rules shows the loading screen and then enters the climb, also when the rules window goes under
// the loading screen: by a back key pressed meanwhile, or closed by the windows.
TEST(HillClimbPlay, ContinueInTheRulesEntersTheClimbThoughTheWindowGoesUnderTheLoadingScreen) {
    for (const bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey ? "the back key" : "closed by the windows");
        Driver driver;
        const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 35});
        Step(driver, "open HILL_CLIMB_RULES");
        Step(driver, "until window HILL_CLIMB_RULES");
        Step(driver, "until idle");
        Step(driver, "tap HillClimbRulesWindow/Frame/Content/Continue");
        Step(driver, "wait 0.1");
        if (byBackKey) {
            Step(driver, "back");
        } else {
            game.Require<ui::IWindowsManager>().CloseAll();
        }
        Step(driver, "until state HillClimb");
        Step(driver, "until idle");
        EXPECT_FALSE(IsOpen(driver, "HILL_CLIMB_RULES"));
        EXPECT_FALSE(Has(driver, "LoadingScreen/Frame/Content/Loading/Word")) << "the loading screen has gone";
        EXPECT_TRUE(Has(driver, "BaseHud - HillClimb/TopArea/Bottom/Play/Button - Play/Button"));
    }
}

// A tap on a step that is not open yet says so in a hint that leaves every point of the map and its chest in sight.
TEST(HillClimbPlay, TheHintOfALockedPointCoversNoPointNorTheChestAtEitherSizeInEveryLanguage) {
    struct Rect {
        int x, y, w, h;
        bool Overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    };
    const auto rectOf = [](const Value& node) {
        const auto& r = node["rect"].Items();
        return Rect{r[0].AsInt(), r[1].AsInt(), r[2].AsInt(), r[3].AsInt()};
    };
    for (const Vec2i size : {Vec2i{540, 960}, Vec2i{1080, 1920}}) {
        Driver driver(DriverOptions{.size = size});
        const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 35});
        Enter(driver);
        for (const char* language : {"English", "German", "French", "Italian", "Spanish", "Russian", "Japanese",
                                     "Korean", "ChineseSimplified", "ChineseTraditional"}) {
            SCOPED_TRACE(fmt::format("{}x{} in {}", size.x, size.y, language));
            Step(driver, std::string("language ") + language);
            Step(driver, "until idle");
            Step(driver, "tap Point10");
            Step(driver, "wait 0.4");
            std::vector<Rect> points;
            std::optional<Rect> hint, chest;
            const Value nodes = driver.Do("nodes");
            for (const Value& node : nodes["nodes"].Items()) {
                const std::string path = TextOf(node, "path");
                if (std::regex_search(path, std::regex("HillClimb/Points/Point[0-9]+$")))
                    points.push_back(rectOf(node));
                if (path.ends_with("HillClimb/Chest")) chest = rectOf(node);
                if (path.ends_with("FieldHint/Container/Title")) hint = rectOf(node);
            }
            ASSERT_EQ(points.size(), 10u);
            ASSERT_TRUE(hint) << "no hint";
            ASSERT_TRUE(chest) << "no chest";
            for (std::size_t n = 0; n < points.size(); ++n)
                EXPECT_FALSE(hint->Overlaps(points[n])) << "over the point " << n + 1;
            EXPECT_FALSE(hint->Overlaps(*chest)) << "over the chest";
            EXPECT_TRUE(hint->x >= 0 && hint->x + hint->w <= size.x) << "off the screen";
            Step(driver, "wait 2");  // until the hint has gone
        }
    }
}

TEST(HillClimbPlay, TheBackKeyClosesTheTopWindowFirstAndLeavesTheClimbOnlyWhenNoneIsOpen) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 35});
    Enter(driver);
    // A purchase turned down on the store's sheet: its outcome is a dialog over the bank.
    Step(driver, "tap Coins - Panel");
    Step(driver, "until window BANK");
    dynamic_cast<economy::IBankRouter&>(game.Require<economy::IBankIconClickRouter>()).OnBuyClicked("bundle4");
    Step(driver, "until window SPINNER");
    Step(driver, "wait 0.5");
    Step(driver, "tap Buttons/Cancel");
    Step(driver, "until window BANK_PURCHASE_COMPLETE");
    Step(driver, "wait 1");

    const auto windows = [&] { return driver.Do("state")["windows"].ToJson(); };
    const auto state = [&] { return TextOf(driver.Do("state"), "state"); };
    Step(driver, "back");
    Step(driver, "wait 1");
    Step(driver, "until idle");
    EXPECT_EQ(windows().find("BANK_PURCHASE_COMPLETE"), std::string::npos) << "the dialog goes first";
    EXPECT_NE(windows().find("BANK"), std::string::npos) << "the bank beneath stays: " << windows();
    EXPECT_EQ(state(), "HillClimb");

    // Each press closes what is on top (leaving the bank may offer a video first), never the climb beneath.
    for (int press = 0; press < 5 && windows() != "[]"; ++press) {
        Step(driver, "back");
        Step(driver, "wait 1");
        Step(driver, "until idle");
        EXPECT_EQ(state(), "HillClimb") << "press " << press << " with " << windows();
    }
    EXPECT_EQ(windows(), "[]");

    Step(driver, "back");
    Step(driver, "until state Main");
}

TEST(HillClimbPlay, WithoutLivesPlayOffersMoreLivesWhoseRefillCostsTheShopPriceAndFillsThem) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 35});
    Enter(driver);
    auto& lives = game.Require<events::IHillClimbLivesManager>();
    const int mapLives = driver.Do("state")["lives"].AsInt();
    lives.AddLives(-lives.LivesCount());
    ASSERT_TRUE(lives.IsNoLives());
    auto& inventory = game.Require<economy::IInventoryManager>();
    const int price = game.Require<economy::ICoinsShopManager>().GetItemPrice(GeneralItemId::HillClimbLives);
    ASSERT_GT(price, 0) << "the shop sells the climb's lives";
    if (inventory.Coins() < price) inventory.AddCoins(price, true);
    const int coins = inventory.Coins();

    Step(driver, "tap Button - Play/Button");
    Step(driver, "until window HILL_CLIMB_LEVEL_START");
    Step(driver, "wait 1");
    Step(driver, "tap HillClimbLevelStartWindow/Frame/Content/Play");
    Step(driver, "until window MORE_HILL_CLIMB_LIVES");
    EXPECT_NE(TextOf(driver.Do("state"), "state"), "Game") << "no level starts without a life";
    Step(driver, "wait 1");
    Step(driver, "tap MoreHillClimbLivesWindow/Frame/Content/Refill");
    Step(driver, "wait 1");
    EXPECT_EQ(inventory.Coins(), coins - price);
    EXPECT_TRUE(lives.IsFullLives());
    EXPECT_EQ(driver.Do("state")["lives"].AsInt(), mapLives) << "the world map's lives are not the climb's";
}

}  // namespace
}  // namespace hv::drive
