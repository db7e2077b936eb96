/*
 * Plays through levels, purchases and item movements and checks what the analytics and attribution
 * plugins were sent. The evidence comes from the driver's "calls" command, which answers with the
 * plugin calls made since it was last asked. Reading therefore also clears: tests ask once and
 * drop the answer before the action of interest, then ask again after it. Helpers reduce the calls
 * to short strings, so that order and repetition can be compared directly. Tests that concern a
 * restart start two drivers, one after the other, on the same profile folder.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "contracts/economy/ICoinsShopManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/ProductMovementDTO.hpp"
#include "contracts/events/IHillClimbLivesManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "framework/time/TimeHelper.hpp"
#include "level/host/Zirur2Manager.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/device/NativePlugins.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

// Matches one string that contains all the parts, in whatever order. Used inside Contains, it
// demands that a single event carries them all, not several events between them.
auto Holding(std::initializer_list<std::string> parts) {
    std::vector<testing::Matcher<std::string>> all;
    for (const std::string& part : parts) all.push_back(testing::HasSubstr(part));
    return testing::AllOfArray(all);
}

/// What the back office was sent since the last look: each event's name, its long texts and its string texts.
struct Sent {
    std::string name, longs, strings;
};
// Consumes the pending calls, so two readings in a row never show the same event twice. Some tests
// call it just to discard what came before.
std::vector<Sent> SentEvents(Driver& driver) {
    std::vector<Sent> sent;
    const Value calls = driver.Do("calls");
    for (const Value& call : calls["calls"].Items()) {
        const Value::Array& arguments = call["arguments"].Items();
        // Calls with fewer than four arguments are passed over, as the indexes up to 3 are read
        // below.
        if (!call["name"].AsString().ends_with("BackOfficeVantor.sendEvent") || arguments.size() < 4) continue;
        // An argument that is not a string becomes an empty text, in which the searches of the
        // callers find nothing.
        auto text = [](const Value& v) { return v.IsString() ? v.AsString() : std::string(); };
        sent.push_back({text(arguments[0]), text(arguments[2]), text(arguments[3])});
    }
    return sent;
}

// Keeps the order of sending and any repeats, so a step sent twice shows up as two entries.
std::vector<int> TutorialSteps(const std::vector<Sent>& sent) {
    std::vector<int> steps;
    for (const Sent& event : sent) {
        const size_t at = event.longs.find("TutorialState=");
        // stoi stops at the first character that is not a digit: "TutorialState=4bo_sep" gives 4.
        if (event.name == "Tutorials" && at != std::string::npos)
            steps.push_back(std::stoi(event.longs.substr(at + std::string_view("TutorialState=").size())));
    }
    return steps;
}

bool WindowOpened(const std::vector<Sent>& sent, const std::string& name) {
    return std::ranges::any_of(sent, [&](const Sent& event) {
        // The separator is part of the search so that the whole name has to match: a search for
        // "LEVEL" must not find "LEVEL_START".
        return event.name == "WindowOpen" && event.strings.find("name=" + name + "bo_sep") != std::string::npos;
    });
}

TEST(LevelAnalytics, ANewPlayersFunnelSendsEachStepOnceAndWindowsReportTheirOpening) {
    // Outlives both drivers below: the second one starts from what the first saved, as a restarted
    // game does.
    const ScratchFolder profile;
    {
        Driver driver({.profile = profile.Path()});
        const DrivenGame game(driver);
        EnterTheFirstLevel(driver);
        ASSERT_TRUE(driver.Do("bot")["ok"].AsBool());
        driver.Do("wait 2");
        // This reading also empties the log, so the check for LEVEL_START further down sees just
        // what followed the tap on Next.
        EXPECT_THAT(TutorialSteps(SentEvents(driver)), testing::ElementsAre(1, 2, 3, 4, 5, 6));
        driver.Do("tap Next");
        driver.Do("until window LEVEL_START");
        driver.Do("until idle");
        // This window's opening is expected to go unreported, unlike that of SETTINGS in the
        // second run.
        EXPECT_FALSE(WindowOpened(SentEvents(driver), "LEVEL_START"));
    }
    {
        Driver driver({.profile = profile.Path()});
        const StartedGame game(driver);
        driver.Do("wait 1");
        // Steps 1 to 6 went out in the first run. Later steps may be sent here, or none at all.
        for (const int step : TutorialSteps(SentEvents(driver)))
            EXPECT_GT(step, 6) << "step " << step << " was sent again";

        driver.Do("open SETTINGS");
        driver.Do("wait 1");
        const auto sent = SentEvents(driver);
        EXPECT_TRUE(WindowOpened(sent, "SETTINGS"));
        EXPECT_TRUE(std::ranges::any_of(sent, [](const Sent& event) {
            // A window opened without a card still fills the field, with the word None.
            return event.name == "WindowOpen" && event.strings.find("card_id=Nonebo_sep") != std::string::npos;
        }));
    }
}

TEST(LevelAnalytics, ALinkThatOpensTheGameGivesTheBackOfficeItsCampaign) {
    Driver driver;
    const StartedGame game(driver);
    // Drops the calls of the start, so that a tracker set then would not be counted with the
    // link's.
    driver.Do("calls");
    standins::DeepLinkSource::Feed("halvane://open?utm_source=a&utm_campaign=spring");
    driver.Do("wait 0.5");
    std::vector<std::string> trackers;
    const Value calls = driver.Do("calls");
    for (const Value& call : calls["calls"].Items()) {
        if (call["name"].AsString().ends_with("BackOfficeVantor.setTrackerId"))
            trackers.push_back(call["arguments"].Items().at(0).AsString());
    }
    // Exactly one call is expected, with the value of utm_campaign; the utm_source of the same
    // link must not be sent as a tracker.
    EXPECT_THAT(trackers, testing::ElementsAre("spring"));
}

TEST(LevelAnalytics, WinningALevelSendsItsEndItsAttemptAndThePass) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    EnterTheFirstLevel(driver);
    driver.Do("calls");
    ASSERT_TRUE(driver.Do("bot")["ok"].AsBool());
    driver.Do("wait 3");

    const Value calls = driver.Do("calls");
    std::vector<std::string> events;
    std::vector<std::string> attribution;
    for (const Value& call : calls["calls"].Items()) {
        std::string text;
        // Each argument ends in a bar, so "LevelEnd" followed by 5 reads "LevelEnd|5|". A search
        // for "LevelEnd|" at the start thus matches the full event name and not a longer one.
        for (const Value& argument : call["arguments"].Items())
            text += (argument.IsString() ? argument.AsString() : argument.ToJson()) + "|";
        const std::string& name = call["name"].AsString();
        if (name.ends_with("BackOfficeVantor.sendEvent")) events.push_back(text);
        if (name.starts_with("AttributionSdk.")) attribution.push_back(text);
    }
    const std::vector<std::string> boosters{
        "LineBooster=", "BombBooster=", "ColorBombBooster=", "Eraser=", "ColorMagnet=", "RollingPin=", "BoxOfSoda="};
    const auto levelEnd = std::ranges::find_if(events, [](const std::string& e) { return e.starts_with("LevelEnd|"); });
    // Has to stop the test here, because the iterator is dereferenced right below.
    ASSERT_NE(levelEnd, events.end()) << testing::PrintToString(events);
    EXPECT_THAT(*levelEnd, testing::HasSubstr("Result=Complete"));
    // Each booster's field has to be present in the event; its count is not checked.
    for (const std::string& booster : boosters) EXPECT_THAT(*levelEnd, testing::HasSubstr(booster));
    EXPECT_THAT(events,
                testing::Contains(Holding({"EventsLevelAttempts|", "TypeId=1", "ABGroup=None", "Completed=1"})));
    EXPECT_THAT(attribution, testing::Contains(testing::StartsWith("Level_pass|")));

    // The level files carry a version without a date: the events must send today's midnight, not garbage.
    const auto attempt =
        std::ranges::find_if(events, [](const std::string& e) { return e.starts_with("EventsLevelAttempts|"); });
    ASSERT_NE(attempt, events.end());
    for (const std::string& event : {*levelEnd, *attempt}) {
        const size_t at = event.find("LevelVerDate=");
        ASSERT_NE(at, std::string::npos) << event;
        // stoll reads the digits up to the separator that follows them.
        const long long sent = std::stoll(event.substr(at + std::string_view("LevelVerDate=").size()));
        EXPECT_EQ(sent, DateOptions::ConvertToIntTimestamp(TimeHelper::Now().Date())) << event;
    }
}

TEST(LevelAnalytics, GivingUpALevelSendsItsEndAsAQuitAndItsAttempt) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    EnterTheFirstLevel(driver);
    driver.Do("calls");
    // The level is ended through its manager instead of by taps, so no window of the HUD takes
    // part in what is checked.
    game.Require<level::Zirur2Manager>().LoseLevel(level::LevelEndResult::Quit, false, false);
    driver.Do("wait 1");

    const std::vector<std::string> events = CallsEndingWith(driver, "BackOfficeVantor.sendEvent");
    EXPECT_THAT(events, testing::Contains(Holding({"LevelEnd|", "Result=Quit"})));
    EXPECT_THAT(events, testing::Contains(Holding({"EventsLevelAttempts|", "Completed=0"})));
}

/// What the sinks were sent since the last look, by event name, with the SDK calls of a purchase named.
std::vector<std::string> PurchaseReports(Driver& driver) {
    // Turns the calls into one flat list in the order they were made, across all the sinks. Event
    // calls are listed by their first argument, the event's name, and the direct purchase calls by
    // a label of their own.
    std::vector<std::string> sent;
    const Value calls = driver.Do("calls");
    for (const Value& call : calls["calls"].Items()) {
        const std::string& name = call["name"].AsString();
        const Value::Array& arguments = call["arguments"].Items();
        const std::string first = arguments.empty()         ? ""
                                  : arguments[0].IsString() ? arguments[0].AsString()
                                                            : arguments[0].ToJson();
        if (name.ends_with(".sendEvent") || name.ends_with(".logAppEvent")) sent.push_back(first);
        // The second argument is the currency, which the tests expect to be USD.
        if (name == "SocialAppEvents.logPurchase") sent.push_back("social purchase " + arguments.at(1).AsString());
        if (name.ends_with("ZentrovaVantor.eventPurchase")) sent.push_back("traffic purchase");
        if (name.ends_with("BackOfficeVantor.purchase")) sent.push_back("back-office purchase");
        if (name.ends_with("BackOfficeVantor.sendEvent") && first == "Purchases") {
            const std::string& longs = arguments.at(2).AsString();
            const size_t at = longs.find("sequenceNumber=");
            // The general branch above has just pushed "Purchases" for this same call, so back()
            // is that entry. With "sequenceNumber=2bo_sep" in the text it becomes "Purchases
            // sequenceNumber=2". Moving this block ahead of that branch would extend the wrong
            // entry.
            sent.back() += " " + longs.substr(at, longs.find("bo_sep", at) - at);
            // Checked inside the helper, so it holds for each purchase that a test reads through
            // it.
            EXPECT_THAT(longs, testing::HasSubstr("Payer=1"));
        }
    }
    // The rewards, the item movements and the purchase-complete window are reported too, each on its own.
    std::erase_if(sent, [](const std::string& what) {
        return what == "RewardCollect" || what == "EventsProductMovement" || what == "WindowOpen";
    });
    return sent;
}

/// Buys the first coin pack from the bank on the map and closes the bank again.
void BuyFromTheBank(Driver& driver) {
    Step(driver, "tap Coins - Panel");
    Step(driver, "until window BANK");
    // Clears the log once the bank is open, so the report that follows starts with the purchase
    // itself.
    Step(driver, "calls");
    Step(driver, "tap Placeholder - BankSmall[0]/Buy");
    Step(driver, "until window SPINNER");
    Step(driver, "wait 0.5");
    Step(driver, "tap Buttons/Buy");
    // Ends with the purchase-complete window showing and the bank behind it. CloseTheBank has to
    // run before another purchase can start from the map.
    Step(driver, "until window BANK_PURCHASE_COMPLETE");
}

void CloseTheBank(Driver& driver) {
    Step(driver, "tap Continue");
    Step(driver, "wait 1");
    Step(driver, "tap BankWindow/Frame/Close");
    Step(driver, "wait 1");
    Step(driver, "until idle");
}

TEST(LevelAnalytics, PurchasesReachEverySinkInOrderAndOnlyTheFirstTwoAreDepositsAlsoAcrossARestart) {
    // Shared by both runs, so the count of purchases carries over: the first one after the restart
    // is number 2.
    const ScratchFolder profile;
    {
        Driver driver({.profile = profile.Path()});
        const StartedGame game(driver, {.reach = 3});
        BuyFromTheBank(driver);
        EXPECT_THAT(PurchaseReports(driver),
                    testing::ElementsAre("af_purchase", "1_st_deposit", "1_dep_in_3_days", "social purchase USD",
                                         "fb_mobile_initiated_checkout", "traffic purchase", "back-office purchase",
                                         "Purchases sequenceNumber=1"));
        CloseTheBank(driver);
    }
    {
        Driver driver({.profile = profile.Path()});
        const StartedGame game(driver);
        BuyFromTheBank(driver);
        EXPECT_THAT(
            PurchaseReports(driver),
            testing::ElementsAre("af_purchase", "2_nd deposit", "social purchase USD", "fb_mobile_achievement_unlocked",
                                 "traffic purchase", "back-office purchase", "Purchases sequenceNumber=2"));
        CloseTheBank(driver);
        // The third purchase carries no deposit event any more, while the sequence number goes on
        // counting.
        BuyFromTheBank(driver);
        EXPECT_THAT(PurchaseReports(driver),
                    testing::ElementsAre("af_purchase", "social purchase USD", "traffic purchase",
                                         "back-office purchase", "Purchases sequenceNumber=3"));
    }
}

// A refill of the map's lives, of the climb's and an hour of unlimited lives each report their movement with what
// the player holds after it, of the product that moved.
TEST(LevelAnalytics, EachItemMovementReportsTheBalanceThatItLeftOfItsOwnProduct) {
    Driver driver;
    const StartedGame game(driver, {.reach = 3});
    auto& lives = game.Require<map::ILivesManager>();
    auto& climbLives = game.Require<events::IHillClimbLivesManager>();
    auto& inventory = game.Require<economy::IInventoryManager>();
    auto& shop = game.Require<economy::ICoinsShopManager>();
    inventory.AddCoins(5000, true);
    // Both kinds of lives are lowered first, so that each refill has something to fill and its
    // balance differs from the one before.
    lives.AddLives(-1);
    climbLives.AddLives(-2);
    ASSERT_EQ(lives.LivesCount(), lives.MaxLivesCount() - 1);
    // Drops the movements caused by the setup above, the added coins among them.
    SentEvents(driver);

    ASSERT_TRUE(shop.TryBuyItem(economy::GeneralItemId::FillLives));
    ASSERT_TRUE(shop.TryBuyItem(economy::GeneralItemId::HillClimbLives));
    inventory.Add(economy::GeneralItemId::InfinityLives, 3600, false,
                  economy::ProductMovementDTO::Rewarded(economy::ProductMovementDTO::TriggerSourceId::GoldenTicket, "1")
                      .Of(economy::GeneralItemId::InfinityLives, 3600));
    std::vector<std::string> movements;
    for (const Sent& event : SentEvents(driver)) {
        // Coin movements are left out: they are the price of the refills, not the products whose
        // balance is checked.
        if (event.name != "EventsProductMovement" || event.strings.find("ProductType=Coin") != std::string::npos)
            continue;
        const size_t at = event.longs.find("ProductBalance=");
        ASSERT_NE(at, std::string::npos) << event.longs;
        const size_t type = event.strings.find("ProductType=");
        ASSERT_NE(type, std::string::npos) << event.strings;
        // Cuts both fields at their separators, which gives lines such as "ProductType=Lives
        // ProductBalance=5" when the balance is 5.
        movements.push_back(event.strings.substr(type, event.strings.find("bo_sep", type) - type) + " " +
                            event.longs.substr(at, event.longs.find("bo_sep", at) - at));
    }
    // The map's maximum serves for the climb as well: both refills are expected to end on the same
    // count.
    const std::string full = std::to_string(lives.MaxLivesCount());
    EXPECT_THAT(movements, testing::ElementsAre("ProductType=Lives ProductBalance=" + full,
                                                "ProductType=HillClimbLives ProductBalance=" + full,
                                                testing::StartsWith("ProductType=InfinityLives ProductBalance=3")));
}

}  // namespace
}  // namespace hv::drive
