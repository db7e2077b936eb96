/*
 * Checks the analytics the game sends to its back office, by calling the manager and reading what
 * arrived at a recording SDK. The fixture maps stubs with fixed answers, a few shared fakes and a
 * real bank analytics object into an injector, then injects the manager under test. A test changes
 * the stubs' public fields, calls one manager method and looks at the last event, the call log or
 * the attempt records. The later tests skip the manager and use the parameter builder directly on
 * the same level counters. Key names, value types and odd spellings are part of what is checked,
 * since the reports depend on them.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "framework/injection/Injector.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Console.hpp"
#include "services/analytics/BankAnalyticsManager.hpp"
#include "services/backoffice/BOAnalyticManager.hpp"
#include "services/backoffice/BackOfficeParamsWrapper.hpp"
#include "stubs/IABTestManager.hpp"
#include "stubs/IAdsManager.hpp"
#include "stubs/IBackOfficeSdk.hpp"
#include "stubs/ICDNManager.hpp"
#include "stubs/ICrownRushManager.hpp"
#include "stubs/IDailyTaskManager.hpp"
#include "stubs/IGameStateManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/IKestruneBankManager.hpp"
#include "stubs/IKestruneMultiOfferManager.hpp"
#include "stubs/IKestruneTopScoresManager.hpp"
#include "stubs/ILivesManager.hpp"
#include "stubs/IMapProgressManager.hpp"
#include "stubs/IOneTimeOfferManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IZirur2AnalyticsManager.hpp"
#include "tests/services/Fakes.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::services {
namespace {

using economy::GeneralItemId;

/// What the back office was handed.
struct RecordingSdk : backoffice::IBackOfficeSdkStub {
    // The third text and the flag are dropped, so the log line pins only the application id and
    // the user id.
    void AppOpen(const std::string& appId, const std::string& userId, const std::string&, bool) override {
        calls.push_back("AppOpen " + appId + " " + userId);
    }
    void InitFAQ() override { calls.push_back("InitFAQ"); }
    std::string InstallUID() const override { return "install-7"; }
    void SetTrackerId(const std::string& id) override { calls.push_back("TrackerId " + id); }
    void SetPushToken(const std::string& token) override { calls.push_back("PushToken " + token); }
    void SetProduction(bool isProduction) override { production = isProduction; }
    // An event goes into both lists: `calls` keeps its order among the direct SDK calls, `events`
    // keeps its parameters.
    void SendEvent(const std::string& name, const backoffice::CustomParams& params) override {
        calls.push_back(name);
        events.emplace_back(name, params);
    }
    // Attempts stay out of `calls`, so a test that compares the whole call log is not disturbed by
    // them.
    void LevelAttempt(const backoffice::LevelAttemptInfo& info) override { attempts.push_back(info); }
    // Only the product id is logged; price, currency and the remaining texts do not show up in any
    // expectation.
    void Purchase(double price, const std::string& currency, const std::string& productId, const std::string&,
                  const std::string&, const std::string&) override {
        calls.push_back("Purchase " + productId);
    }

    // Needs at least one sent event, as `back()` on an empty vector is undefined. The reference
    // points into `events`, and a further event may move the elements, so tests call this again
    // after each send instead of keeping an old reference.
    const backoffice::CustomParams& Last() const { return events.back().second; }

    std::vector<std::string> calls;
    std::vector<std::pair<std::string, backoffice::CustomParams>> events;
    std::vector<backoffice::LevelAttemptInfo> attempts;
    bool production = false;
};

struct Player : IPlayerManagerStub {
    // The reports carry this number plus one: the tests below expect `user_level` and `level` to
    // be 5.
    int Level() const override { return 4; }
    bool IsPlayerBroad() const override { return isBroad; }
    // Chooses the user segment in the advert events: false is expected as `UserSegment=1`, true as
    // `UserSegment=2`.
    bool isBroad = false;
    std::string PlayerId() const override { return "player-1"; }
};

struct LevelCounters : IZirur2AnalyticsManagerStub {
    // Hands out the field itself, so amounts a test puts into `mediator` are what the manager
    // reads, and a reset by the manager is visible to the test.
    backoffice::LevelAttemptInfo& LevelAttemptInfoMediator() override { return mediator; }
    void ResetLevelAttempts() override { mediator = {}; }
    backoffice::LevelAttemptInfo mediator;
};

struct Owned : economy::IInventoryManagerStub {
    int Coins() const override { return 250; }
    const OrderedMap<GeneralItemId, economy::BoosterModel>& Inventory() const override { return boosters; }
    // Three line boosters are owned but none is used, which lets the lost level test tell the two
    // apart: it expects 0 for `LineBooster`.
    OrderedMap<GeneralItemId, economy::BoosterModel> boosters{
        {GeneralItemId::LineBooster, {GeneralItemId::LineBooster, 3}}};
};

struct Cdn : persistence::ICDNManagerStub {};

/// What the advertising manager tells of the player: depositor 3, 5 hours since a rewarded video, 2 skipped offers.
struct Adverts : economy::IAdsManagerStub {
    int PlayerDepositorCategoryOnlyForAnalytics() const override { return 3; }
    int HoursSinceLastRewardedVideoWatched() const override { return 5; }
    int ExtraMovesSkippedCumulative() const override { return 2; }
    // The bank gets a name that differs from its enum name, so a test can see which of the two an
    // event took: "Bank Exit" for an available advert, "Bank" for a shown one.
    std::string GetPlacementForAnalytics(economy::AdsPlacementId placement) const override {
        return placement == economy::AdsPlacementId::Bank ? "Bank Exit" : std::string(EnumName(placement));
    }
};

/// A catalogue of one pack.
struct Catalogue : economy::IKestruneBankManagerStub {
    // Knows "pack1" only; any other id gives no product. The two store ids differ, so an event
    // that took the wrong one would fail the comparison.
    std::optional<economy::BankProductItem> GetProduct(const std::string& productId) const override {
        if (productId != "pack1") return std::nullopt;
        economy::BankProductItem pack;
        pack.Id = "pack1";
        pack.GPlayId = "com.corvella.halvane.pack1";
        pack.AppStoreId = "com.corvella.halvane.ios.pack1";
        return pack;
    }
};
/// Unlimited lives that end at `end`, which is over unless a test says otherwise.
struct Lives : map::ILivesManagerStub {
    // The comparison is strict: at the very moment of `end` the unlimited lives are already over.
    bool IsUnlimitedLives() const override { return end > TimeHelper::UtcNow(); }
    DateTime UnlimitedLivesEndTime() const override { return end; }
    DateTime end;
};
struct MapProgress : map::IMapProgressManagerStub {
    // With no episodes the level has no place on the map, which the reports spell "Episode not
    // found".
    std::vector<map::MapEpisodeProgress> Episodes() const override { return {}; }
};
struct States : game::IGameStateManagerStub {
    // Gives the address of a shared state object; the window event is expected to send it as
    // "Main".
    const game::GameState* Current() const override { return &game::GameState::Main; }
};
struct Tests : persistence::IABTestManagerStub {};

/// Offers that are not on.
struct NoMultiOffer : economy::IKestruneMultiOfferManagerStub {
    // The number still reaches the reports while the offer is off: the window name "MULTI_OFFER"
    // becomes "MULTI_OFFER_0".
    int PackId() const override { return 0; }
    bool IsActive() const override { return false; }
};
struct NoOneTimeOffer : economy::IOneTimeOfferManagerStub {
    bool IsActive() const override { return false; }
};
/// Events that are not running.
struct NoCrownRush : events::ICrownRushManagerStub {
    bool IsActive() const override { return false; }
    int CurrentLevel() const override { return 0; }
    int PreviousLevel() const override { return 0; }
};
struct NoDailyTask : events::IDailyTaskManagerStub {
    // While this is false the reports send -1 as the daily task. The id below is 0, so sending it
    // by mistake would be noticed.
    bool IsEnableByConfig() const override { return false; }
    int DailyTaskId() const override { return 0; }
};

/// A league that is not running.
struct NoTopScores : events::IKestruneTopScoresManagerStub {
    bool IsActive() const override { return false; }
    int PendingCupTicketsCount() const override { return 0; }
};

// Builds the whole set anew for each test, so counters, recorded events and switches never carry
// over from one test to the next.
struct BackOffice : testing::Test {
    BackOffice() {
        // The mappings come before `Inject`, so that the manager can be given these objects. A new
        // dependency of the manager needs its own line here and a member below.
        injector.Map<backoffice::IBackOfficeSdk>().ToValue(sdk);
        injector.Map<IPlayerManager>().ToValue(player);
        injector.Map<IZirur2AnalyticsManager>().ToValue(counters);
        injector.Map<economy::IInventoryManager>().ToValue(inventory);
        injector.Map<persistence::ICDNManager>().ToValue(cdn);
        injector.Map<game::IGameStateManager>().ToValue(states);
        injector.Map<persistence::IABTestManager>().ToValue(tests);
        injector.Map<IBankAnalyticsManager>().ToValue(bank);
        injector.Map<level::ILastLevelResultManager>().ToValue(lastLevel);
        injector.Map<level::IZirur2Bridge>().ToValue(bridge);
        injector.Map<map::ILivesManager>().ToValue(lives);
        injector.Map<map::IMapProgressManager>().ToValue(mapProgress);
        injector.Map<events::ICrownRushManager>().ToValue(crownRush);
        injector.Map<events::IHillClimbManager>().ToValue(hillClimb);
        injector.Map<events::IKestruneTopScoresManager>().ToValue(topScores);
        injector.Map<events::ITopTeamManager>().ToValue(topTeam);
        injector.Map<events::IRoyalRushManager>().ToValue(royalRush);
        injector.Map<economy::IKestruneMultiOfferManager>().ToValue(multiOffer);
        injector.Map<economy::IOneTimeOfferManager>().ToValue(oneTimeOffer);
        injector.Map<events::IDailyTaskManager>().ToValue(dailyTask);
        injector.Map<economy::IKestruneBankManager>().ToValue(catalogue);
        injector.Map<economy::IAdsManager>().ToValue(adverts);
        injector.Inject(manager);
        // Set after the injection, yet the events are expected to carry 12: the revision has to be
        // read when an event is sent, not when the manager is wired.
        cdn.CDNRevision = 12;
    }

    // Members are built from top to bottom and destroyed in reverse. The run therefore exists
    // before everything else and goes last, and the manager goes before the injector and the stubs
    // it works with.
    test::TestRun run;
    RecordingSdk sdk;
    Player player;
    LevelCounters counters;
    Owned inventory;
    Cdn cdn;
    States states;
    Tests tests;
    // The real class, not a stub, so its own behaviour takes part in these tests.
    BankAnalyticsManager bank;
    fakes::LastLevel lastLevel;
    fakes::Bridge bridge;
    Lives lives;
    MapProgress mapProgress;
    NoCrownRush crownRush;
    fakes::NoHillClimb hillClimb;
    NoTopScores topScores;
    fakes::NoTopTeam topTeam;
    fakes::NoRoyalRush royalRush;
    NoMultiOffer multiOffer;
    NoOneTimeOffer oneTimeOffer;
    NoDailyTask dailyTask;
    Catalogue catalogue;
    Adverts adverts;
    Injector injector;
    BOAnalyticManager manager;
};

// `Init` alone announces nothing. The SDK's start signal carries a success flag: false leaves the
// log and the listeners untouched, true sends the opening, then the FAQ call, and passes the
// install id on.
TEST_F(BackOffice, AnnouncesTheApplicationOnlyOnceItsSdkHasStarted) {
    std::vector<std::string> installIds;
    // Subscribed before `Init`, so an id handed out too early would be caught by the empty check
    // below.
    manager.OnInstallUIDRecieve.Add(&manager, [&](const std::string& id) { installIds.push_back(id); });
    manager.Init();
    EXPECT_TRUE(sdk.production);

    sdk.Initialize.Invoke(false);
    EXPECT_TRUE(sdk.calls.empty());
    EXPECT_TRUE(installIds.empty());

    sdk.Initialize.Invoke(true);
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"AppOpen Halvane player-1", "InitFAQ"}));
    EXPECT_EQ(installIds, std::vector<std::string>{"install-7"});

    manager.SetPushToken("");
    // The campaign reaches the SDK as its tracker id, hence the "TrackerId" entry in the log.
    manager.SetCampaign("spring");
    EXPECT_EQ(sdk.calls.back(), "TrackerId spring");
}

TEST_F(BackOffice, UnlimitedLivesAreTheWholeSecondsToTheirEnd) {
    // The fraction is cut, not rounded: 90.7 seconds must give 90, where rounding would give 91.
    lives.end = TimeHelper::UtcNow() + FromSeconds(90.7);
    manager.LevelStart();
    EXPECT_EQ(sdk.Last().MapLong().at("InfinityLives"), 90);
    // The edge case: the end equals the present moment, so no time is left and the event still
    // carries the key, with 0.
    lives.end = TimeHelper::UtcNow();
    manager.LevelStart();
    EXPECT_EQ(sdk.Last().MapLong().at("InfinityLives"), 0) << "over at its end";
}

TEST_F(BackOffice, ALostLevelReportsNoStarsAndEveryBooster) {
    // Stars and score are filled on purpose. The zeros expected below then prove that a loss
    // withholds them, not that they were empty anyway.
    lastLevel.Result().StarsInThisTry = 3;
    lastLevel.Result().Score = 900;
    lastLevel.Result().Attempts = 2;
    counters.Counters.AbilitiesUsed[GeneralItemId::Eraser] = 2;
    counters.Counters.SumTiles25 = 7;
    // The value -1 stands for a closeness that was not reached. A loss passes it on as it is; a
    // win replaces it with 0, as the last test of this suite shows.
    counters.Counters.SumTiles50 = -1;

    manager.LevelEnd(LevelEndResult::Fail);
    const auto& params = sdk.Last();
    EXPECT_EQ(sdk.events.back().first, "LevelEnd");
    EXPECT_EQ(params.MapString().at("Result"), "Fail");
    EXPECT_EQ(params.MapLong().at("starsNumber"), 0);
    EXPECT_EQ(params.MapLong().at("Score"), 0);
    EXPECT_EQ(params.MapLong().at("attempt"), 2) << "no 1 is added outside the royal rush";
    EXPECT_EQ(params.MapLong().at("Payer"), 0);
    EXPECT_EQ(params.MapLong().at("cdnRevision"), 12);
    // The closeness sums are whole numbers in the counters but travel in the map of real numbers,
    // so looking them up in `MapLong` would not find them.
    EXPECT_EQ(params.MapDouble().at("SumTiles25"), 7);
    EXPECT_EQ(params.MapDouble().at("SumTiles50"), -1) << "a lost level sends what was recorded";
    EXPECT_EQ(params.MapDouble().at("TopTeam"), 0) << "a real number here";
    EXPECT_EQ(params.MapString().at("locationName"), "Episode not found");
    // `at` throws on a missing key, so the loop also proves that boosters nobody used are sent,
    // with 0. The counts are those used in the level, not those owned.
    for (const char* booster :
         {"LineBooster", "BombBooster", "ColorBombBooster", "Eraser", "ColorMagnet", "RollingPin", "BoxOfSoda"}) {
        // The name is turned into a `std::string` because comparing two character pointers would
        // compare addresses, not letters.
        EXPECT_EQ(params.MapLong().at(booster), std::string(booster) == "Eraser" ? 2 : 0) << booster;
    }
}

TEST_F(BackOffice, TheAttemptRecordFollowsTheLevelsEnd) {
    // Taken before any level has started or ended, so it shows the defaults: no test group, type
    // 1, version 1, a fixed date in 2018 and not completed.
    manager.LevelAttempts();
    ASSERT_EQ(sdk.attempts.size(), 1u);
    EXPECT_EQ(sdk.attempts[0].ABGroup, "None");
    EXPECT_EQ(sdk.attempts[0].TypeId, 1);
    EXPECT_EQ(sdk.attempts[0].LevelVer, 1);
    EXPECT_EQ(sdk.attempts[0].LevelVerDate, DateTime::Of({.year = 2018, .month = 7, .day = 31}));
    EXPECT_FALSE(sdk.attempts[0].Completed);

    // With an active test the group is its id and its group letter joined by an underscore: 5 and
    // "B" give "5_B".
    tests.ActiveABTest = persistence::ActiveABTestDTO{.Id = 5, .Group = "B", .WasLoaded = true};
    manager.LevelStart();
    // The start writes the version into the shared counters. `value_or` keeps the test from
    // reading an empty optional if it did not, and the copy keeps the date for the comparison
    // further down.
    const auto started = counters.Counters.FileChangeData.value_or(engine::FileChangeData{});
    EXPECT_EQ(started.Version, 1) << "the start gives the level a version of today";
    manager.LevelEnd(LevelEndResult::Complete);
    // Filled in after the level's end, just before the record is taken. The record's gold is the
    // sum of both: 40 + 10 = 50.
    counters.mediator.CoinsSpent = 40;
    counters.mediator.GoldValue = 10;
    manager.LevelAttempts();
    EXPECT_EQ(sdk.attempts[1].ABGroup, "5_B");
    EXPECT_TRUE(sdk.attempts[1].Completed);
    EXPECT_EQ(sdk.attempts[1].GoldValue, 50);
    // The record holds the day alone, so the time of day is cut from the start's date before
    // comparing.
    EXPECT_EQ(sdk.attempts[1].LevelVerDate, started.Date.Date());
    EXPECT_EQ(counters.mediator.CoinsSpent, 0) << "the next attempt starts afresh";
}

TEST_F(BackOffice, ALevelFileWithAVersionButNoDateSendsTheDateOfAMissingRecord) {
    // Only the version is given, which leaves the date at its default value. That is the
    // half-filled record the two paths below treat differently.
    counters.Counters.FileChangeData = engine::FileChangeData{.Version = 3};
    manager.LevelAttempts();
    EXPECT_EQ(sdk.attempts[0].LevelVer, 3);
    EXPECT_EQ(sdk.attempts[0].LevelVerDate, DateTime::Of({.year = 2018, .month = 7, .day = 31}));

    // The start fills the missing date with today but must keep version 3. Without it the attempt
    // above fell back to the fixed date; the attempt after it reads today.
    manager.LevelStart();
    const auto& sent = sdk.Last().MapLong();
    EXPECT_EQ(sent.at("LevelVer"), 3);
    // The event carries the day as an integer timestamp, while the attempt record carries a date
    // object.
    EXPECT_EQ(sent.at("LevelVerDate"), DateOptions::ConvertToIntTimestamp(TimeHelper::Now().Date()))
        << "today, as for a level without a record, not the zero date's overflow";
    manager.LevelAttempts();
    EXPECT_EQ(sdk.attempts[1].LevelVerDate, TimeHelper::Now().Date()) << "the attempt reads the date the start gave";
}

TEST_F(BackOffice, APaymentNamesTheStoresProductAndAnUnknownProductSendsNothing) {
    manager.RealPayment({.paymentId = "T1", .purchasePrice = 4.99, .purchaseName = "pack1", .currencyISOCode = "EUR"});
    // One payment makes two entries in this order: the SDK's own purchase call, then the
    // "Purchases" event. Both carry the Google Play id that the catalogue gives for "pack1", not
    // the short name.
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"Purchase com.corvella.halvane.pack1", "Purchases"}));
    EXPECT_EQ(sdk.Last().MapString().at("bundle"), "com.corvella.halvane.pack1");

    // Emptied so that the check below concerns the second payment only. The catalogue does not
    // know "lost", so neither the purchase call nor the event may go out.
    sdk.calls.clear();
    manager.RealPayment({.paymentId = "T2", .purchasePrice = 1, .purchaseName = "lost", .currencyISOCode = "EUR"});
    EXPECT_TRUE(sdk.calls.empty());
}

TEST_F(BackOffice, AWindowWithoutAPostcardSendsNone) {
    // The second argument is the postcard's id; an empty one is sent as the word "None".
    manager.WindowOpen("SETTINGS", "");
    const auto& params = sdk.Last();
    EXPECT_EQ(params.MapString().at("name"), "SETTINGS");
    EXPECT_EQ(params.MapString().at("card_id"), "None");
    EXPECT_EQ(params.MapString().at("HVEvent_ID"), "None");
    EXPECT_EQ(params.MapString().at("Map"), "Main");
    // The player stub stands at level 4, and the event sends 4 + 1.
    EXPECT_EQ(params.MapLong().at("user_level"), 5);
    EXPECT_EQ(params.MapLong().at("DailyTaskID"), -1);
    manager.WindowOpen("DailyTask", "");
    EXPECT_EQ(sdk.Last().MapLong().at("DailyTaskID"), -1) << "daily tasks are switched off";

    // This window's name is extended by the offer's pack number, 0 from the stub, while a given
    // card id passes through unchanged.
    manager.WindowOpen("MULTI_OFFER", "17");
    EXPECT_EQ(sdk.Last().MapString().at("name"), "MULTI_OFFER_0");
    EXPECT_EQ(sdk.Last().MapString().at("card_id"), "17");
}

TEST_F(BackOffice, RoyalRushResultsAreNumbers) {
    // The royal rush sends its result as a number under the same key where an ordinary level end
    // sends a word. Quitting and closing the application are negative, so both stay distinct from
    // a loss, which is 0.
    const std::pair<LevelEndResult, int> cases[] = {{LevelEndResult::Fail, 0},
                                                    {LevelEndResult::Complete, 1},
                                                    {LevelEndResult::Quit, -1},
                                                    {LevelEndResult::AppClose, -2}};
    for (const auto& [result, number] : cases) {
        manager.RoyalRushLevelEnd(result);
        EXPECT_EQ(sdk.Last().MapLong().at("Result"), number);
        EXPECT_FALSE(sdk.Last().MapLong().contains("Payer")) << "the royal rush does not say who pays";
    }
}

// The flag follows the window that is opened, not the state of the event: the event is equally
// inactive in both calls, yet only the second sends 1.
TEST_F(BackOffice, OnlyTheFinishWindowSaysTheRoyalRushIsOver) {
    manager.RoyalRushWindowOpen(RoyalRushLocations::RoyalRushIntro);
    EXPECT_EQ(sdk.Last().MapLong().at("EventFinished"), 0) << "the inactive event ended long ago";
    EXPECT_EQ(sdk.Last().MapLong().at("level"), 5);
    // The event id is looked up among the real numbers, unlike the level beside it.
    EXPECT_EQ(sdk.Last().MapDouble().at("HBEvent_ID"), 0);
    manager.RoyalRushWindowOpen(RoyalRushLocations::RoyalRushFinish);
    EXPECT_EQ(sdk.Last().MapLong().at("EventFinished"), 1);
}

TEST_F(BackOffice, ACoinPurchaseKeysThePriceWithItsTrailingBlank) {
    // This count becomes the suffix of the purchase id as it stands: 2 gives "ExtraMoves_2", with
    // no 1 added.
    counters.Counters.NoMoreLivesShowForLevelSequence = 2;
    manager.InAppPurchase("ExtraMoves", 1, 900);
    const auto& params = sdk.Last();
    EXPECT_EQ(params.MapString().at("purchaseId"), "ExtraMoves_2");
    // The blank belongs to the key. If it were trimmed where the event is built, `at` would throw
    // here.
    EXPECT_EQ(params.MapLong().at("purchasePrice "), 900);
    EXPECT_EQ(params.MapLong().at("ColorConfig"), 0) << "not in a level";
}

TEST_F(BackOffice, SignInClanAndLeaderboardEventsKeepTheirOwnKeys) {
    // An empty error is replaced by "None" in this event, and the flag is sent as 1. The sign-in
    // event after it leaves an empty error empty.
    manager.FacebookLoginFail("", true, "SETTINGS");
    EXPECT_EQ(sdk.Last().MapString().at("error"), "None");
    EXPECT_EQ(sdk.Last().MapLong().at("cancel"), 1);
    manager.CorvellaLogin("SETTINGS", "open", "");
    EXPECT_EQ(sdk.Last().MapString().at("error"), "") << "sent as it came";
    EXPECT_FALSE(sdk.Last().MapLong().contains("Payer"));

    // The join request is given "open" as well but sends no `type`; leaving a team does send it.
    // Making the two alike would change the reports.
    manager.ClanSystemRequestToJoin(9, 100, "open", 12);
    EXPECT_FALSE(sdk.Last().MapString().contains("type"));
    manager.ClanSystemLeaveTeam(9, 100, "open", 1, 12);
    EXPECT_EQ(sdk.Last().MapString().at("type"), "open");
    EXPECT_EQ(sdk.Last().MapLong().at("TeamId"), 9);

    // The fields are non-zero and differ from one another, so a value that is replaced, shifted or
    // mixed up shows. Group 4 is sent as 5, the intro sends 0 tickets instead of 6, and the team
    // rules send place 0 instead of 2.
    const LeaderboardWindowInfo info{.eventId = 3, .leaderboardPlace = 2, .groupId = 4, .tickets = 6, .teamID = "c1"};
    manager.TopScoreWindowOpen(TopScoresLocations::GoldenTicketName, info);
    EXPECT_FALSE(sdk.Last().MapLong().contains("groupId"));
    manager.TopScoreWindowOpen(TopScoresLocations::GoldenTicketIntro, info);
    EXPECT_EQ(sdk.Last().MapLong().at("groupId"), 5);
    EXPECT_EQ(sdk.Last().MapLong().at("Tickets"), 0);
    manager.TopTeamWindowOpen(TopTeamLocations::TopTeamRules, info);
    EXPECT_EQ(sdk.Last().MapLong().at("leaderboardPlace"), 0);
    EXPECT_EQ(sdk.Last().MapString().at("TeamId"), "c1") << "a text here, unlike the clan events";

    // This level end sends its result as a word, like the ordinary one, but leaves the unlimited
    // lives out.
    manager.HCLevelEnd(LevelEndResult::Quit);
    EXPECT_FALSE(sdk.Last().MapLong().contains("InfinityLives"));
    EXPECT_EQ(sdk.Last().MapString().at("Result"), "Quit");
}

// The three events of a shown advert differ in their name, in when they send the hours since the last rewarded video
// and in their console line; the skipped offers go only with an interstitial.
TEST_F(BackOffice, AShownAdvertsEventsSendTheNumbersOfItsType) {
    using economy::AdsPlacementId;
    using economy::AdsProviderId;
    using economy::AdsType;
    std::vector<std::string> console;
    // Collects console lines for as long as this object lives, so it must stay in scope for the
    // whole test.
    const Console::Subscription listening{[&](const ConsoleLine& line) { console.push_back(line.text); }};
    using Send = void (BOAnalyticManager::*)(AdsProviderId, AdsPlacementId, AdsType, const std::string&);
    // Holds a pointer to the sending method, so one loop can run the same checks on all three
    // events.
    struct Event {
        const char* name;
        Send send;
        const char* line;
    };
    // The first two lines follow one pattern; the click's line has its own wording and names no
    // placement.
    const Event events[] = {
        {"AdsStarted", &BOAnalyticManager::AdsStarted, ">>> analytics send event AdsStarted placementId == Bank"},
        {"AdsComplete", &BOAnalyticManager::AdsComplete, ">>> analytics send event AdsComplete placementId == Bank"},
        {"AdsClick", &BOAnalyticManager::AdsClick, ">>> OnAdsClicked Compleat"}};
    // One row per advert type. `rwTimeStarted` is the number of hours expected from `AdsStarted`,
    // `rwTimeLater` the one expected from the other two events.
    struct Case {
        AdsType type;
        int typeNumber;
        int rwTimeStarted, rwTimeLater, skipped;
    };
    // A rewarded video sends 0 hours throughout and an interstitial 5 throughout. A banner sends 0
    // when it starts and 5 afterwards. Only the interstitial sends the 2 skipped offers.
    const Case cases[] = {
        {AdsType::RewardedVideo, 1, 0, 0, 0}, {AdsType::Interstitial, 2, 5, 5, 2}, {AdsType::Banner, 3, 0, 5, 0}};
    player.isBroad = true;
    for (const Case& c : cases) {
        for (const Event& event : events) {
            SCOPED_TRACE(fmt::format("{} of a {}", event.name, EnumName(c.type)));
            // Cleared for each event, so the comparison at the end of the loop means exactly one
            // line was written by this send.
            console.clear();
            (manager.*event.send)(AdsProviderId::IronSourceInterstitial, AdsPlacementId::Bank, c.type, "");
            ASSERT_EQ(sdk.events.back().first, event.name);
            // The view compares the letters of the name; comparing the bare pointers would compare
            // addresses.
            const int rwTime = std::string_view(event.name) == "AdsStarted" ? c.rwTimeStarted : c.rwTimeLater;
            // Comparing the whole text fixes the order of the keys and rules out extra ones, which
            // lookups by key would not do.
            EXPECT_EQ(sdk.Last().LongMap(),
                      fmt::format("Payer=0bo_sep\ncdnRevision=12bo_sep\nuser_level=5bo_sep\nUserSegment=2bo_sep\n"
                                  "Type={}bo_sep\nRWTime={}bo_sep\nDepositor=3bo_sep\nCountAvaliables={}bo_sep\n",
                                  c.typeNumber, rwTime, c.skipped));
            // An empty advert id is sent as "0", and the placement appears under its enum name.
            EXPECT_EQ(sdk.Last().StringMap(), "AdNetwork=IronSourcebo_sep\nAdPlacement=Bankbo_sep\nAdsID=0bo_sep\n");
            EXPECT_EQ(console, std::vector<std::string>{event.line});
        }
    }
}

// Unlike the events of a shown advert, this one is given no type, so it sends the 5 hours and the
// 2 skipped offers without a condition. `Depositor` also comes before `RWTime` here, and the text
// comparison holds that order.
TEST_F(BackOffice, AnAvailableAdvertSendsItsPlacementsAnalyticsNameAndAlwaysTheHoursAndSkippedOffers) {
    manager.AdsAvailable(economy::AdsProviderId::Zentrova, economy::AdsPlacementId::Bank, "ad-9");
    ASSERT_EQ(sdk.events.back().first, "AdsAvailable");
    EXPECT_EQ(sdk.Last().LongMap(),
              "Payer=0bo_sep\ncdnRevision=12bo_sep\nuser_level=5bo_sep\nUserSegment=1bo_sep\n"
              "Depositor=3bo_sep\nRWTime=5bo_sep\nCountAvaliables=2bo_sep\n");
    EXPECT_EQ(sdk.Last().StringMap(), "AdNetwork=Zentrovabo_sep\nAdPlacement=Bank Exitbo_sep\nAdsID=ad-9bo_sep\n");
}

// The same fixture under another name, so that the tests of the parameter builder are listed as a
// suite of their own.
struct Builder : BackOffice {};

TEST_F(Builder, MovesUsedCountsTheExtraPacks) {
    struct Case {
        int start, packs, left, expected;
    };
    // The result is a percentage of the starting moves, and a pack counts as 5 moves. With 20
    // moves, one pack and none left, 25 of 20 were used: 125. More moves left than there were
    // gives 0, not a negative number. 1 of 8 is 12.5, cut to 12. A start of 0 gives 0 instead of a
    // division by zero.
    for (const auto& [start, packs, left, expected] :
         {Case{20, 0, 5, 75}, Case{20, 1, 0, 125}, Case{20, 0, 30, 0}, Case{8, 0, 7, 12}, Case{0, 0, 0, 0}}) {
        counters.Counters.StartMoves = start;
        counters.Counters.UsedStep5 = packs;
        counters.Counters.MovesLeft = left;
        EXPECT_EQ(BackOfficeParamsWrapper::GetMovesUsed(counters), expected) << start << " " << packs << " " << left;
    }
}

TEST_F(Builder, LocationsAndBundlesAreSpelledForTheReports) {
    BackOfficeParamsWrapper params;
    params.AddLocation(Locations::PromoPack, counters);
    EXPECT_EQ(params.EventParams().MapString().at("locationName"), "Map");
    // The location's suffix is the number of packs used plus one: 2 gives "NoMoreMoves_3". Setting
    // it on the same builder replaces the earlier "Map".
    counters.Counters.UsedStep5 = 2;
    params.AddLocation(Locations::NoMoreMoves, counters);
    EXPECT_EQ(params.EventParams().MapString().at("locationName"), "NoMoreMoves_3") << "a text may be set again";

    params.AddPurchaseBundle("coins_small");
    EXPECT_EQ(params.EventParams().MapString().at("bundle"), "com.corvella.halvane.coins_small");
    BackOfficeParamsWrapper again;
    // The application's prefix is in the middle here, and the name still stays as it is:
    // containing the prefix anywhere is enough to keep it from being added again.
    again.AddPurchaseBundle("x.com.corvella.halvane.y");
    EXPECT_EQ(again.EventParams().MapString().at("bundle"), "x.com.corvella.halvane.y");

    // `AddParam` can be chained. For a number the first value wins, the opposite of the location
    // text set twice above.
    params.AddParam("n", 1).AddParam("n", 2);
    EXPECT_EQ(params.EventParams().MapLong().at("n"), 1) << "a number is added once";
    // A new builder starts empty, so nothing added to `params` or `again` is shared between
    // builders.
    EXPECT_EQ(BackOfficeParamsWrapper().EventParams().Size(), 0u);
}

TEST_F(Builder, AWonLevelFillsTheClosenessNeverReached) {
    counters.Counters.SumTiles25 = 4;
    counters.Counters.SumTiles50 = counters.Counters.SumTiles75 = counters.Counters.SumTiles100 = -1;
    BackOfficeParamsWrapper params;
    // Writes to the counters as well as to the parameters: each -1 becomes 0 in both, while a
    // value that was reached, here 4, is kept. A caller must expect the counters to be changed.
    params.AddDetailedCloseness(counters, LevelEndResult::Complete);
    EXPECT_EQ(params.EventParams().MapDouble().at("SumTiles25"), 4);
    EXPECT_EQ(params.EventParams().MapDouble().at("SumTiles100"), 0) << "no goals are left on an empty board";
    EXPECT_EQ(counters.Counters.SumTiles50, 0);
}

}  // namespace
}  // namespace hv::services
