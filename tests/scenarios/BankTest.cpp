/*
 * Drives a running game through the bank: purchases that are cancelled or paid, the short and the
 * full offer list, extra moves that lead to the bank, and videos in place of coins. Text commands
 * tap, wait and read the screen, while references to the game's managers give exact balances. The
 * tests take a snapshot, act, wait for a window or for idleness, and compare the difference. The
 * waits matter, because windows open and close over several frames and a screen read too early
 * still shows the previous state.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/storage/Folders.hpp"
#include "stubs/IAdsManager.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::drive {
namespace {

using economy::GeneralItemId;

/// The texts on screen, joined.
std::string Texts(Driver& driver) {
    // A bar follows each text, so a test can ask for a whole label: the texts "Coins" and "100"
    // give "Coins|100|", in which "|100|" is found, while "1000" would not match it. The first
    // text has no bar before it.
    std::string texts;
    const Value nodes = driver.Do("nodes");
    for (const Value& node : nodes["nodes"].Items()) {
        if (const Value* text = node.Find("text"); text && text->IsString()) texts += text->AsString() + "|";
    }
    return texts;
}

// A plain substring match over what the log hands out now, so earlier traffic has to be discarded
// before the act whose request is looked for.
bool Requested(std::string_view part) {
    return std::ranges::any_of(SentRequests(),
                               [&](const std::string& request) { return request.find(part) != std::string::npos; });
}

// Holds copied numbers and no reference to the game, so a snapshot stays as it was while play goes
// on and can be compared after that game has ended.
struct Owned {
    int coins = 0;
    int boosters = 0;
    bool unlimitedLives = false;

    static Owned Of(const DrivenGame& game) {
        const auto& inventory = game.Require<economy::IInventoryManager>();
        Owned owned{inventory.Coins(), 0, game.Require<map::ILivesManager>().IsUnlimitedLives()};
        // The seven kinds are added into one number, so a bundle with 12 of each raises it by 7 *
        // 12 = 84.
        for (GeneralItemId booster :
             {GeneralItemId::LineBooster, GeneralItemId::BombBooster, GeneralItemId::ColorBombBooster,
              GeneralItemId::Eraser, GeneralItemId::ColorMagnet, GeneralItemId::RollingPin, GeneralItemId::BoxOfSoda})
            owned.boosters += inventory.Count(booster);
        return owned;
    }
};

/// Opens the bank from the HUD's coin panel, and asks for the product as its card's button does.
void Buy(Driver& driver, const DrivenGame& game, const std::string& productId) {
    auto& router = game.Require<economy::IBankIconClickRouter>();
    // After a cancelled purchase the bank is still open and its router still runs, so a second
    // call goes straight to the product without tapping the panel under the window.
    if (!router.IsRunning()) driver.Do("tap Coins - Panel");
    driver.Do("until window BANK");
    // Casts across from the click router to the bank's own interface. As a cast to a reference it
    // throws std::bad_cast if the object does not implement both, which fails the test at this
    // point.
    dynamic_cast<economy::IBankRouter&>(router).OnBuyClicked(productId);
    // Returns while the purchase is still pending under the spinner; the caller decides what to
    // answer on the store's sheet.
    driver.Do("until window SPINNER");
}

TEST(Bank, ABundleBoughtOnTheStoreSheetArrivesWholeAndSurvivesARestart) {
    const ScratchFolder profile;
    Owned before, after;
    {
        // The inner scope ends this driver and its game before a second driver opens the same
        // profile folder. The two snapshots are declared outside it, since the restarted game is
        // measured against them.
        Driver driver({.profile = profile.Path()});
        const StartedGame game(driver, {.reach = 3});
        before = Owned::Of(game);

        // Cancelling on the sheet grants nothing and says so.
        Buy(driver, game, "bundle4");
        driver.Do("wait 0.5");
        EXPECT_THAT(Texts(driver), testing::HasSubstr("No money is taken"));
        driver.Do("tap Buttons/Cancel");
        driver.Do("until window BANK_PURCHASE_COMPLETE");
        EXPECT_THAT(Texts(driver), testing::HasSubstr("Oops!"));
        // The back key answers the outcome as its Continue does, and the bank below stays.
        driver.Do("back");
        driver.Do("until idle");
        EXPECT_THAT(Texts(driver), testing::Not(testing::HasSubstr("Oops!")));
        const Value windows = driver.Do("state")["windows"];
        // Has to be fatal: the next line indexes the first window, which an empty list does not
        // have.
        ASSERT_EQ(windows.Items().size(), 1u) << windows.ToJson();
        EXPECT_EQ(windows.Items()[0].AsString(), "BANK");
        EXPECT_EQ(Owned::Of(game).coins, before.coins);
        EXPECT_EQ(Owned::Of(game).boosters, before.boosters);

        // Drops what the cancelled attempt may have sent, so the request found at the end belongs
        // to the purchase that was paid for.
        CallLog::Take();
        Buy(driver, game, "bundle4");
        driver.Do("wait 0.5");
        driver.Do("tap Buttons/Buy");
        driver.Do("until window ACHIEVE_REWARD_OVERLAY");
        driver.Do("until window BANK_PURCHASE_COMPLETE");
        EXPECT_THAT(Texts(driver), testing::HasSubstr("Done!"));
        // A second tap while the window goes changes nothing.
        driver.Do("tap Continue");
        driver.Do("until idle");
        const Value state = driver.Do("state");
        EXPECT_EQ(state["windows"].Items().size(), 1u) << "the bank stays open for more";
        after = Owned::Of(game);
        EXPECT_EQ(after.coins, before.coins + 5500);
        EXPECT_EQ(after.boosters, before.boosters + 7 * 12);
        EXPECT_TRUE(after.unlimitedLives);
        // A lower bound and not an equality, because the time left has been running down since the
        // grant while the windows closed.
        EXPECT_GT(game.Require<map::ILivesManager>().UnlimitedLivesTimeLeft(), std::chrono::hours(23));
        EXPECT_TRUE(Requested("purchase")) << "the server hears of it";
    }
    Driver driver({.profile = profile.Path(), .seed = 2});
    // Server and store go down before the game starts, so the balances and the price below have to
    // come from the profile folder that the first game wrote.
    driver.Do("server down");
    driver.Do("store down");
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    // The store gave its prices in euros last time, in the English of the game; they show while it is down.
    EXPECT_EQ(game.Require<economy::IKestruneBankManager>().GetProduct("bundle4").value().LocalizePrice, "€54.99");
    const Owned restarted = Owned::Of(game);
    EXPECT_EQ(restarted.coins, after.coins);
    EXPECT_EQ(restarted.boosters, after.boosters);
    EXPECT_TRUE(restarted.unlimitedLives);
}

/// A new player at rest on the map by level 3.
struct BankOnTheMap : GameOnTheMapAt {
    BankOnTheMap() : GameOnTheMapAt(3) {}
};

TEST_F(BankOnTheMap, ANewPlayerSeesTwoBundlesAndTwoCoinPacksAndTheRestOnRequest) {
    auto& router = game.Require<economy::IBankIconClickRouter>();
    // The router is started directly and not by a tap on the panel, so the place of the
    // transaction is set by hand before it navigates.
    router.TransactionLocation = economy::BankTransactionLocations::Map;
    router.Navigate();
    driver.Do("until window BANK");
    driver.Do("until idle");
    const std::string shortList = Texts(driver);
    for (const char* shown : {"Day trip", "Weekend away", "|100|", "|550|", "€2.99", "More offers"})
        EXPECT_THAT(shortList, testing::HasSubstr(shown));
    EXPECT_THAT(shortList, testing::Not(testing::HasSubstr("Road trip")));

    // Gives the lower edge of the product list from the tree's text, adding the second and the
    // fourth number in the brackets: [10,200,500,300] gives 200 + 300 = 500. The first two may be
    // negative. Without a match it gives 0.
    const auto listBottom = [&] {
        const std::string tree = driver.Do("tree POPUP")["tree"].ToJson();
        std::smatch found;
        if (!std::regex_search(tree, found, std::regex(R"(Products: [^\[]*\[(-?\d+),(-?\d+),(\d+),(\d+)\])"))) return 0;
        return std::stoi(found[2].str()) + std::stoi(found[4].str());
    };
    const int shortBottom = listBottom();

    driver.Do("tap MoreOffers");
    driver.Do("until idle");
    const std::string fullList = Texts(driver);
    EXPECT_THAT(fullList, testing::HasSubstr("Day trip"));
    EXPECT_THAT(fullList, testing::Not(testing::HasSubstr("More offers")));
    EXPECT_GT(listBottom(), shortBottom + 50) << "the full list reaches down over the button's place";
    driver.Do("tap Close");
    driver.Do("until idle");
    // The window and the router's flow are separate: closing the one has to end the other, or the
    // next visit would find the router still running.
    EXPECT_FALSE(router.IsRunning());
    const Value state = driver.Do("state");
    EXPECT_TRUE(state["windows"].Items().empty());
}

TEST(Bank, ExtraMovesClimbTheirLadderAndTooFewCoinsBuyThemThroughTheBank) {
    Driver driver;
    const StartedGame game(driver, {.reach = 3});
    for (const char* line :
         {"open LEVEL_START", "until window LEVEL_START", "tap Play", "until state Game", "until idle"})
        driver.Do(line);
    const auto& inventory = game.Require<economy::IInventoryManager>();
    // Opens the out-of-moves window by command, without playing the moves away. It waits for a
    // time and not for a window, because the tap ends in bought moves or in the bank, depending on
    // the coins.
    const auto buyMoves = [&] {
        driver.Do("open NO_MORE_MOVES");
        driver.Do("until window NO_MORE_MOVES");
        driver.Do("tap PlayOn");
        driver.Do("wait 1");
    };
    std::vector<int> coins{inventory.Coins()};
    for (int i = 0; i < 2; ++i) {
        buyMoves();
        coins.push_back(inventory.Coins());
    }
    // The first entry is the balance before any purchase: 300, then 300 - 100 = 200, then 200 -
    // 160 = 40.
    EXPECT_THAT(coins, testing::ElementsAre(300, 200, 40)) << "the built-in ladder: 100, then 160";

    buyMoves();  // 240 are too many: the bank
    driver.Do("until window BANK");
    driver.Do("until idle");
    // Given before the card is tapped, so the purchase completes without a tap on the sheet's own
    // Buy button.
    driver.Do("store buy");
    driver.Do("tap Placeholder - BankSmall[1]/Buy");
    driver.Do("until window BANK_PURCHASE_COMPLETE");
    driver.Do("tap Continue");
    driver.Do("wait 1");
    // The pack's 550 coins arrive and the 240 for the extra moves are taken at once, without a
    // second tap on PlayOn: 40 + 550 - 240 = 350.
    EXPECT_EQ(inventory.Coins(), 40 + 550 - 240);
    const Value state = driver.Do("state");
    EXPECT_EQ(state["state"].AsString(), "Game");
    EXPECT_TRUE(state["windows"].Items().empty()) << "play goes on";
}

TEST(Bank, PlayingOnWithTooFewCoinsAfterARealLossOfMovesShowsTheBankOnTop) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 12});
    auto& inventory = game.Require<economy::IInventoryManager>();
    // Spends everything above 40, so the balance is 40 whatever the game started with.
    ASSERT_TRUE(inventory.TrySpendCoins(inventory.Coins() - 40, true)) << "too few for the first extra moves";
    for (const char* line : {"tap Button - Play/Button", "until window LEVEL_START", "until idle",
                             "tap LevelStartWindow/Frame/Content/Play", "until state Game", "until idle"})
        Step(driver, line);
    SpendTheMoves(driver);
    Step(driver, "until idle");
    Step(driver, "tap PlayOn");
    Step(driver, "until window BANK");
    Step(driver, "until idle");

    EXPECT_THAT(OpenWindows(driver), testing::ElementsAre("BANK")) << "the out-of-moves window waits for the bank";
    int bankTaps = 0;
    const Value nodes = driver.Do("nodes");
    for (const Value& node : nodes["nodes"].Items()) {
        // Nodes that carry no tappable flag, or a false one, are passed over; what remains must
        // lie in the bank's window or in a backdrop.
        if (const Value* tappable = node.Find("tappable"); !tappable || !tappable->AsBool()) continue;
        const std::string path = TextOf(node, "path");
        if (path.find("/BankWindow/") != std::string::npos) {
            ++bankTaps;
        } else {
            EXPECT_THAT(path, testing::HasSubstr("/Backdrop/")) << "only the bank and its backdrop take taps";
        }
    }
    // The loop above would also pass on a screen where nothing takes taps, so the bank's own
    // targets are counted too.
    EXPECT_GT(bankTaps, 3) << "the bank is on screen, and its cards take taps";
    // The tap answers with the path of what it hit, which shows that nothing lies over the card's
    // button.
    EXPECT_THAT(
        TextOf(driver.Do("tap BankWindow/Frame/Content/Products/Viewport/Rows/Placeholder - BankBig[0]/Buy"), "hit"),
        testing::HasSubstr("/BankWindow/"));
}

TEST(Bank, AVideoOnTheOutOfMovesWindowGivesTheMovesAndPlaysOn) {
    Driver driver;
    const StartedGame game(driver, {.reach = 8});
    for (const char* line : {"open LEVEL_START", "until window LEVEL_START", "tap Play", "until state Game",
                             "until idle", "ads fill", "ads watch"})
        driver.Do(line);
    // Moves and coins are read before the window opens, so both checks at the end compare with the
    // state before the video.
    const int moves = driver.Do("board")["moves"].AsInt();
    const int coins = game.Require<economy::IInventoryManager>().Coins();
    driver.Do("open NO_MORE_MOVES");
    driver.Do("until window NO_MORE_MOVES");
    // The block must hold while the window is up; otherwise finding it lifted at the end would say
    // nothing about the video.
    ASSERT_TRUE(game.Require<level::IZirur2Bridge>().IsZirur2Block());
    driver.Do("tap Watch");
    driver.Do("wait 2");
    const Value state = driver.Do("state");
    EXPECT_TRUE(state["windows"].Items().empty()) << "the window closes once the video has been watched";
    EXPECT_GT(driver.Do("board")["moves"].AsInt(), moves);
    EXPECT_EQ(game.Require<economy::IInventoryManager>().Coins(), coins) << "a video costs no coins";
    EXPECT_FALSE(game.Require<level::IZirur2Bridge>().IsZirur2Block()) << "the board takes taps again";
}

/// Videos of the bank, with 25 coins for one, as the bank window sees them.
struct BankVideos : economy::IAdsManagerStub {
    // Says yes for the bank's placement alone, so no video is on offer at another place.
    bool IsPlacementAvailable(economy::AdsPlacementId id) const override {
        return id == economy::AdsPlacementId::OnBank;
    }
    std::vector<persistence::RewardItem> GetPendingRewards(economy::AdsPlacementId) const override {
        return {{GeneralItemId::Coin, 25}};
    }
    void SendAvailabilityAnalytics(economy::AdsPlacementId) override {}
};

TEST_F(BankOnTheMap, TheVideoCardLeavesTheBankEndsItsFlowAndPlaysTheVideo) {
    BankVideos videos;
    // Bound before the bank is opened, so its video card takes the amount from here and shows the
    // "|25|" looked for below.
    game.FindContext()->Injector().Map<economy::IAdsManager>().ToValue(videos);
    driver.Do("tap Coins - Panel");
    driver.Do("until window BANK");
    driver.Do("until idle");
    EXPECT_THAT(Texts(driver), testing::HasSubstr("|25|"));
    driver.Do("tap Watch");
    driver.Do("wait 0.5");
    EXPECT_FALSE(game.Require<economy::IBankIconClickRouter>().IsRunning()) << "its caller is not left waiting";
    // The video's router took the bank's placement; the managers that it reaches were bound at the start.
    EXPECT_EQ(game.Require<economy::IAdsOfferCommonRouter>().Placement, economy::AdsPlacementId::OnBank);
}

}  // namespace
}  // namespace hv::drive
