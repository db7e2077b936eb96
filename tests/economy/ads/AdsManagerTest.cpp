#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/game/GameState.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/shell/IApplication.hpp"
#include "economy/ads/AdsManager.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Advertising.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/records/Value.hpp"
#include "standins/device/StandInAds.hpp"
#include "stubs/IAdsMapScreenBoosterManager.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IExtraMovesManager.hpp"
#include "stubs/IGameStateManager.hpp"
#include "stubs/IInventoryManager.hpp"
#include "stubs/IKestruneBankManager.hpp"
#include "stubs/ILivesManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "stubs/IStarChestManager.hpp"
#include "stubs/IZirur2Manager.hpp"
#include "tests/shell/ShellFixture.hpp"
#include "tests/support/FakeLocalData.hpp"

namespace hv::economy {
namespace {

using persistence::RewardItem;
using standins::AdOutcome;
using standins::StandInAds;
using testing::ElementsAre;
using enum AdsPlacementId;
constexpr auto Watched = RewardedVideoShownResult::Watched;
constexpr auto Skipped = RewardedVideoShownResult::Skipped;

// The default level 3 is shown as 4, one short of the 5 that MapScreen asks for, so tests that
// need that video set level to 4 first. The placements in MapScreenConfig are for the category
// NonPayed, which goes with solvent being false.
struct Player : services::IPlayerManagerStub {
    int Level() const override { return level; }
    bool IsPlayerBroad() const override { return false; }
    bool IsPlayerSolvent() const override { return solvent; }
    /// Shown as one more.
    int level = 3;
    bool solvent = false;
};
// Reports a connection at all times and drops the requests without calling their done callbacks,
// so nothing under test may wait for a server's answer. Tests raise a reconnection by invoking
// ON_CHANGE_CONNECTION_STATE themselves.
struct Network : persistence::INetworkManager {
    bool IsInternetAvailable() const override { return true; }
    void SendRequest(const std::string&, const HttpHeaders&, std::string_view, std::string, DoneCallback, bool,
                     bool) override {}
    void SendRequest(const std::string&, DoneCallback, bool) override {}
};
// Keeps started ad types and product movements in call order, so a test can tell one start from
// two.
struct Analytics : services::IAnalyticManagerStub {
    void AdsStarted(AdsProviderId, AdsPlacementId placement, AdsType type, const std::string&) override {
        started.push_back(type);
    }
    void RewardCollect(const std::vector<RewardItem>& reward, services::Locations, const std::string&, AdsPlacementId,
                       int) override {}
    void ProductMovement(const ProductMovementDTO& dto) override { movements.push_back(dto); }
    std::vector<AdsType> started;
    std::vector<ProductMovementDTO> movements;
};
struct States : game::IGameStateManagerStub {
    const game::GameState* Current() const override { return &game::GameState::Main; }
    bool IsPreviousState(const game::GameState&) const override { return false; }
};
struct Lives : map::ILivesManagerStub {
    void AddLives(int count) override { added += count; }
    int added = 0;
};
// Appends the items of successive calls to one list, so a reward granted twice shows as two
// elements and fails an ElementsAre that names one.
struct Stock : IInventoryManagerStub {
    void Add(const std::vector<RewardItem>& items, bool, const OptionalMovement&) override {
        granted.insert(granted.end(), items.begin(), items.end());
    }
    std::vector<RewardItem> granted;
};
struct Booster : IAdsMapScreenBoosterManagerStub {
    void UpdateIcon() override {}
};
struct App : shell::IApplication {};

/// The map's video as the tests need it: from level 5, ten minutes apart, three a day, two of them from the network.
constexpr const char* MapScreenConfig = R"({
  "placementsConfigs": [
    {"id": "MapScreen", "playerCategory": "NonPayed", "startLevel": 5, "presentCooldownInSeconds": 600,
     "presentsForDayLimit": 3, "providers": [{"id": "IronSource", "priority": 0, "viewsLimit": 2}],
     "rewardKind": "Coins", "rewardAmount": 25},
    {"id": "MapScreenBooster", "playerCategory": "NonPayed", "startLevel": 1, "presentsForDayLimit": 9,
     "providers": [{"id": "IronSource", "priority": 0, "viewsLimit": 9}], "rewardKind": "TrioCycle",
     "rewardAmount": 1}
  ],
  "interstitialPlacementsConfigs": [
    {"id": "LevelComplete", "playerCategory": "NonPayed", "startLevel": 1, "presentsForDayLimit": 5, "adsType": 1,
     "providers": [{"id": "IronSourceInterstitial", "priority": 0, "viewsLimit": 5}], "rewardKind": "Coins",
     "rewardAmount": 10}
  ]
})";

// Owns the fakes it lends to the context and keeps what the manager's events reported. The config
// file and the player's data must be set before Start and EarlyInit; level and the ad script can
// change later, inside a test.
struct Ads : shell::ShellFixture {
    Ads() {
        standins::InstallStandInAdvertising();
        localData.files[persistence::LocalPathConstants::ADS_CONFIG] = MapScreenConfig;
        // Thirty days of 86,400 seconds, so the player installed 2,592,000 seconds ago.
        player.DayInstall = TimeHelper::UtcTimestamp() - int64_t{30} * 86'400;
        // Borrowed links point at members of this fixture, while the scheduler and the manager are
        // created by the context.
        Start({Link::ToBorrowed<persistence::ILocalDataManager>(localData),
               Link::ToBorrowed<persistence::INetworkManager>(network),
               Link::ToBorrowed<services::IAnalyticManager>(analytics),
               Link::ToBorrowed<services::IPlayerManager>(player), Link::ToBorrowed<game::IGameStateManager>(states),
               Link::ToBorrowed<map::ILivesManager>(lives), Link::ToBorrowed<level::IZirur2Manager>(session),
               Link::ToBorrowed<IInventoryManager>(stock), Link::ToBorrowed<IExtraMovesManager>(extraMoves),
               Link::ToBorrowed<rewards::IStarChestManager>(starChest),
               Link::ToBorrowed<IAdsMapScreenBoosterManager>(booster), Link::ToBorrowed<IKestruneBankManager>(bank),
               Link::ToBorrowed<shell::IApplication>(app),
               Link::Create<ManageableTaskScheduler, IManageableTaskScheduler>(),
               Link::Create<AdsManager, IAdsManager>()});
        // The tests use the concrete class. The cast is to a reference, so a context that resolved
        // the interface to another class would throw here instead of leaving a null pointer.
        ads = &dynamic_cast<AdsManager&>(context->Require<IAdsManager>());
        // State is cleared first, then EarlyInit and Init follow in that order, with the config
        // file already in localData.
        ads->Reset();
        ads->EarlyInit();
        ads->Init();
        // Listening begins after Init, so results and closes hold only what presentations in the
        // test raise.
        ads->OnRewardedWindowShownEvent.Add(this,
                                            [this](RewardedVideoShownResult result) { results.push_back(result); });
        ads->OnAdsClosedCompletely.Add(this, [this] { ++closes; });
        // Gives the scheduled start of the ad network time to finish before the first test line.
        run.RunFor(0.5);
    }

    /// Plays one video of the placement to its end, and grants its reward when it was watched.
    void Watch(AdsPlacementId placement, AdOutcome outcome) {
        // The outcome is scripted before the presentation that uses it up.
        StandInAds::Script({outcome});
        ads->PresentRewardedVideoForPlacement(placement);
        // Three seconds cover the video, its close and the one-second wait for a late reward.
        run.RunFor(3);
        // Plays the part of the window that shows the video. It looks at the latest result, so a
        // test that checks grants per video in a loop clears results before each call.
        if (!results.empty() && results.back() == Watched) ads->AchieveReward(placement);
    }

    // Turns an absent refusal into "available", so that one string comparison covers both answers
    // and a failure prints the reason.
    std::string Refusal(AdsPlacementId placement) const { return ads->RefusalOf(placement).value_or("available"); }

    test::FakeLocalData localData;
    Network network;
    Analytics analytics;
    Player player;
    States states;
    Lives lives;
    level::IZirur2ManagerStub session;
    Stock stock;
    IExtraMovesManagerStub extraMoves;
    rewards::IStarChestManagerStub starChest;
    Booster booster;
    IKestruneBankManagerStub bank;
    App app;
    AdsManager* ads = nullptr;
    std::vector<RewardedVideoShownResult> results;
    int closes = 0;
};

// Walks one placement through its gates: level, cooldown, provider limit and day window. With
// level 3 the player counts as 4 and is refused; with level 4 as 5 and is let through.
TEST_F(Ads, TheMapVideoKeepsToItsLevelCooldownAndProviderLimit) {
    EXPECT_EQ(Refusal(MapScreen), "CDN config start level is higher than player's levels");
    player.level = 4;  // Shown as level 5.
    EXPECT_EQ(Refusal(MapScreen), "available");

    Watch(MapScreen, AdOutcome::Watch);
    EXPECT_THAT(results, ElementsAre(Watched));
    EXPECT_THAT(stock.granted, ElementsAre(RewardItem{GeneralItemId::Coin, 25}));
    EXPECT_EQ(Refusal(MapScreen), "not time to show");
    Clock::Skip(std::chrono::seconds(590));  // The video itself took some seconds.
    EXPECT_EQ(Refusal(MapScreen), "not time to show");
    // The skips now add up to the full 600 seconds of cooldown, so the second video may play.
    Clock::Skip(std::chrono::seconds(10));
    Watch(MapScreen, AdOutcome::Watch);
    // One second past the cooldown, so the refusal that follows can't be the cooldown's. It comes
    // from viewsLimit 2, although presentsForDayLimit would allow a third.
    Clock::Skip(std::chrono::seconds(601));
    EXPECT_EQ(Refusal(MapScreen), "show counts are reached limits") << "one provider allows two, below the day's three";

    // The skips so far make 590 + 10 + 601 = 1,201 seconds, and 85,170 more bring them to 86,371.
    // That is 29 seconds short of a day, and the few seconds spent in RunFor do not close the gap.
    Clock::Skip(std::chrono::seconds(86'400 - 1'230));
    run.RunFor(1.5);
    EXPECT_EQ(Refusal(MapScreen), "show counts are reached limits") << "until a day after the first video";
    // Brings the skips to 86,401 seconds, just past a day since the first video. A window counted
    // from the second video would still be closed, as that one came 600 seconds later.
    Clock::Skip(std::chrono::seconds(30));
    // Lets the manager's scheduled work notice that the day is over before the placement is asked
    // again.
    run.RunFor(1.5);
    EXPECT_EQ(Refusal(MapScreen), "available") << "the day window opened with the first video";
}

// Five ways for a video to end, each with one result and one close. A reward that comes shortly
// after the close still counts; a later one, a skip and a failed show all end as Skipped and grant
// nothing.
TEST_F(Ads, OnlyARewardWithinASecondOfTheCloseCounts) {
    player.level = 4;
    const struct {
        AdOutcome outcome;
        RewardedVideoShownResult result;
    } cases[] = {{AdOutcome::Watch, Watched},
                 {AdOutcome::RewardAfterClose, Watched},
                 {AdOutcome::RewardLate, Skipped},
                 {AdOutcome::Skip, Skipped},
                 {AdOutcome::ShowFailed, Skipped}};
    for (const auto& [outcome, result] : cases) {
        results.clear();
        closes = 0;
        stock.granted.clear();
        // Clears the views and the cooldown of the case before. Without it the second case would
        // meet the 600-second cooldown and never play.
        ads->Reset();
        Watch(MapScreen, outcome);
        EXPECT_THAT(results, ElementsAre(result)) << static_cast<int>(outcome);
        EXPECT_EQ(closes, 1) << static_cast<int>(outcome);
        EXPECT_EQ(stock.granted.size(), result == Watched ? 1u : 0u) << static_cast<int>(outcome);
        // Whatever the outcome, the manager must be free again, or the next presentation would be
        // refused.
        EXPECT_FALSE(ads->IsPlaying());
    }
}

TEST_F(Ads, APresentationThatCannotStartStillEndsForItsCaller) {
    // The refusal is reported later and not from inside this call. A caller that adds its listener
    // after the call still hears it, and gets both the result and the close.
    ads->PresentRewardedVideoForPlacement(MapScreen);  // Below its level.
    EXPECT_TRUE(results.empty()) << "the caller listens once the call has returned";
    run.RunFor(0.1);
    EXPECT_THAT(results, ElementsAre(Skipped));
    EXPECT_EQ(closes, 1);
}

// Two connection events in a row start the network's setup again. Listeners added twice would give
// two results, two closes or 50 coins; listeners lost would give none.
TEST_F(Ads, AReconnectionNeitherDoublesNorLosesTheNetworksAnswers) {
    player.level = 4;
    network.ON_CHANGE_CONNECTION_STATE.Invoke(true);
    network.ON_CHANGE_CONNECTION_STATE.Invoke(true);
    run.RunFor(0.5);
    Watch(MapScreen, AdOutcome::Watch);
    EXPECT_THAT(results, ElementsAre(Watched));
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(stock.granted, ElementsAre(RewardItem{GeneralItemId::Coin, 25}));
}

// The traffic analytics start the same plug-in with the game's id "107"; a start under another id would take the
// game's purchases and videos elsewhere, whichever start came last.
TEST_F(Ads, TheTrafficPluginStartsUnderTheGamesOneIdAlsoAfterAReconnection) {
    // Recording begins after the fixture has started the manager, so the list holds only what the
    // reconnection causes.
    CallLog::Start();
    network.ON_CHANGE_CONNECTION_STATE.Invoke(true);
    run.RunFor(0.5);
    std::vector<std::string> starts;
    for (const RecordedCall& call : CallLog::Take()) {
        // Matches the end of the name, so whatever stands before the class in the plug-in call
        // does not matter.
        if (call.kind == CallKind::Plugin && call.name.ends_with("ZentrovaVantor.initialize"))
            starts.push_back(Value(call.arguments).ToJson());
    }
    // The arguments are compared as JSON: one start, with an array holding the single string
    // "107".
    EXPECT_THAT(starts, ElementsAre(R"(["107"])"));
}

// The second call arrives while the first video plays. It must raise no Skipped result of its own,
// which the first caller would take for the end of its video.
TEST_F(Ads, ASecondPresentationDuringAVideoChangesNothing) {
    player.level = 4;
    StandInAds::Script({AdOutcome::Watch});
    ads->PresentRewardedVideoForPlacement(MapScreen);
    ads->PresentRewardedVideoForPlacement(MapScreen);
    run.RunFor(3);
    EXPECT_THAT(results, ElementsAre(Watched)) << "the refused one raises nothing";
    EXPECT_EQ(closes, 1);
}

TEST_F(Ads, WithoutFillNoPlacementIsOffered) {
    player.level = 4;
    StandInAds::SetFill(false);
    EXPECT_EQ(Refusal(MapScreen), "providers for placement unavailable");
    // The fill is set through a static call and not on the fixture, so it is put back for tests
    // that run later in the process.
    StandInAds::SetFill(true);
}

// Four videos for a cycle of three: indexes 0, 1, 2 and then 0 again. The offer is read before the
// video, because watching moves the cycle on and the grant must match what was offered.
TEST_F(Ads, TheBoosterVideoGrantsTheItemItOffered) {
    const GeneralItemId cycle[] = {GeneralItemId::LineBooster, GeneralItemId::BombBooster,
                                   GeneralItemId::ColorBombBooster};
    for (int video = 0; video < 4; ++video) {
        const GeneralItemId offered = ads->GetPendingRewards(MapScreenBooster).front().Id;
        EXPECT_EQ(offered, cycle[video % 3]);
        stock.granted.clear();
        results.clear();
        Watch(MapScreenBooster, AdOutcome::Watch);
        ASSERT_THAT(stock.granted, ElementsAre(RewardItem{offered, 1}));
    }
}

// The server's record names only Zentrova. After the merge the placement must still have entries
// for all three providers, and the IronSource entry goes from 0 to 1 with the video watched here.
TEST_F(Ads, AServerListWithoutSomeProvidersCountsThemFromZero) {
    player.level = 4;
    persistence::AdDTO record{.Id = MapScreen, .ViewsCount = {{AdsProviderId::Zentrova, 1}}};
    ads->ApplyServerSaveDTO(std::vector{record}, false);
    Watch(MapScreen, AdOutcome::Watch);
    // MapScreen is the first placement in the config, hence front.
    const AdsPlacement& placement = ads->Placements().front();
    ASSERT_EQ(placement.ViewsCount.size(), 3u);
    EXPECT_EQ(placement.ViewsCount[1].id, AdsProviderId::IronSource);
    EXPECT_EQ(placement.ViewsCount[1].count, 1);
}

// An interstitial brings no reward signal of its own, so being shown is enough for Watched. The
// movement it causes must name Interstitial as its source.
TEST_F(Ads, AnInterstitialCountsAsWatchedWhenShown) {
    run.RunFor(1);  // It loads once the network has started.
    Watch(LevelComplete, AdOutcome::Watch);
    EXPECT_THAT(results, ElementsAre(Watched));
    ASSERT_FALSE(analytics.movements.empty());
    EXPECT_EQ(analytics.movements.front().triggerSourceId, ProductMovementDTO::TriggerSourceId::Interstitial);
}

// Using a life with none in stock adds nothing. After one is received, two uses add one life in
// all and leave the stock at 0, not at -1.
TEST_F(Ads, AdLivesAreNeverOverdrawn) {
    ads->UseAdsLife();
    EXPECT_EQ(lives.added, 0);
    ads->ReceiveAdsLife();
    ads->UseAdsLife();
    ads->UseAdsLife();
    EXPECT_EQ(lives.added, 1);
    EXPECT_EQ(ads->GetAdLives(), 0);
}

// The first call comes while the banner is disabled and starts nothing. Of the two calls after
// enabling, only one reaches analytics.
TEST_F(Ads, TheBannerShowsOnceAndOnlyWhenEnabled) {
    ads->ShowBanner(true);
    EXPECT_TRUE(analytics.started.empty());
    ads->IsEnableShowBanner = true;
    ads->ShowBanner(true);
    ads->ShowBanner(true);
    EXPECT_THAT(analytics.started, ElementsAre(AdsType::Banner));
}

}  // namespace
}  // namespace hv::economy
