/*
 * Tests the bridges between the game and its back office and advertising plug-ins. In one
 * direction a test calls the bridge and compares the recorded plug-in calls; in the other it hands
 * a component the text that a plug-in would send and looks at the events that come out. Reading
 * the recorded calls also empties them, so a test takes them once after its setup to leave only
 * what it is about. Some outcomes arrive a frame later, which is why the run is stepped before
 * those checks.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backoffice/bridge/UserApps.hpp"
#include "contracts/backoffice/BackOffice.hpp"
#include "contracts/backoffice/CorvellaSettings.hpp"
#include "contracts/backoffice/LevelAttemptInfo.hpp"
#include "contracts/backoffice/Zentrova.hpp"
#include "platform/core/Console.hpp"
#include "platform/device/Store.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/scene/SceneObject.hpp"
#include "standins/device/StandInAds.hpp"
#include "standins/device/StandIns.hpp"
#include "tests/backoffice/bridge/BridgeFixture.hpp"

namespace hv::test {
namespace {

using namespace backoffice;
using testing::ElementsAre;

TEST_F(Bridges, BackOfficeDropsCallsUntilItOpensAndThenSendsTheThreeMaps) {
    CustomParams params;
    params.PutDouble("price", 4.99);
    params.PutInt("n", -5);
    params.PutString("Place", "gameWindow");
    params.PutString("Action", "click");
    // Put a second time, a key takes the new value but keeps its first position: the event below
    // has Place=loginWindow ahead of Action.
    params.PutString("Place", "loginWindow");
    // Not queued: the call ends in an error line and does not turn up among the plug-in calls
    // below.
    BackOffice::SendEvent("Early", params);
    EXPECT_THAT(log, testing::Contains("[BackOffice][SendEvent] Error: before sending an event, you need to call the "
                                       "method \"AppOpen\""));

    bool initialized = false;
    BackOffice::Initialize().Add([&](bool success) { initialized = success; });
    BackOffice::SetStore(AndroidStore::AmazonAppStore);
    BackOffice::InitSDK();
    // Too late to have an effect. The store has to be chosen before InitSDK, and a later choice
    // only logs an error.
    BackOffice::SetStore(AndroidStore::NotSpecified);
    BackOffice::SendEvent("Late", params);
    // Without parameters the three maps go out as null, whereas a given but empty map would be an
    // empty text.
    BackOffice::SendEvent("Bare");
    BackOffice::Purchase(1.5, "USD", "coins", std::nullopt, std::nullopt, "shop");
    EXPECT_THAT(
        PluginCalls(),
        ElementsAre(
            "initSDK[]",
            R"(sendEvent["Late","price=4.99bo_sep\n","n=-5bo_sep\n","Place=loginWindowbo_sep\nAction=clickbo_sep\n"])",
            R"(sendEvent["Bare",null,null,null])", R"(purchase[1.5,"USD","coins","",null,"shop"])"));
    // Calls already reach the plug-in at this point, but the success is announced only in the next
    // frame.
    EXPECT_FALSE(initialized);
    run.Step();
    EXPECT_TRUE(initialized);
    BackOffice::AppOpen("app", "player", std::nullopt, false);
    EXPECT_THAT(PluginCalls().back(), testing::HasSubstr(R"(,2,null,false])"));
    EXPECT_THAT(log, testing::Contains("[BackOffice][Store] Error: The library is already initialized."));
}

TEST_F(Bridges, BackOfficeReadsItsInitialisationTextLeniently) {
    BackOffice::InitSDK();
    // Lets the outcome of InitSDK itself pass before the handler is added, so the list below holds
    // just the four texts.
    run.Step();
    std::vector<bool> results;
    BackOffice::Initialize().Add([&](bool success) { results.push_back(success); });
    BackOffice component;
    // Spaces around the word and its case do not matter, but only the word counts: "1" is read as
    // false, and so is an empty text.
    for (const char* text : {" TRUE ", "1", "", "false"}) component.receiveInitialize(text);
    EXPECT_THAT(results, ElementsAre(true, false, false, false));
}

TEST_F(Bridges, APluginsMessagesHaveOneReceiverOfAKindUntilItGoes) {
    BackOffice::InitSDK();
    run.Step();
    SceneObject* first = Scene::Find(BackOffice::ObjectName);
    ASSERT_NE(first, nullptr);
    SceneObject::Create("Second").AddComponent<BackOffice>();
    // The second component notices the first one during this frame and removes its own object, so
    // the object must not be looked for before the step.
    run.Step();
    EXPECT_THAT(log, testing::Contains("[BackOffice][Awake] Warning! Duplicate object for BackOffice!"));
    EXPECT_EQ(Scene::Find("Second"), nullptr) << "the second destroys itself";
    EXPECT_EQ(Scene::Find(BackOffice::ObjectName), first);

    first->Destroy();
    run.Step();
    // Forgets the warning about the second object, which would otherwise fail the last check.
    log.clear();
    SceneObject::Create("Third").AddComponent<BackOffice>();
    run.Step();
    EXPECT_NE(Scene::Find("Third"), nullptr) << "with the first gone, the next one receives";
    EXPECT_THAT(log, testing::Not(testing::Contains(testing::HasSubstr("Duplicate"))));
}

TEST_F(Bridges, FaqNeedsItsOwnStartAndTokensStayOutOfTheCallLog) {
    BackOffice::InitSDK();
    BackOffice::ShowFAQ();
    BackOffice::InitFAQ();
    BackOffice::ShowFAQ();
    BackOffice::SetCorvellaId(5, "secret-token");
    BackOffice::SetCorvellaId(0, std::nullopt);
    // The first ShowFAQ came before InitFAQ and left no call. A token is recorded as "***", while
    // a missing one stays null, so the log still tells a sign-in from a sign-out.
    EXPECT_THAT(PluginCalls(), ElementsAre("initSDK[]", "initSupport[]", "showFAQ[]", R"(setCorvellaId[5,"***"])",
                                           "setCorvellaId[0,null]"));
}

TEST_F(Bridges, LevelAttemptsSendWhatIsSetAndTheDateOnlyAfterThreeDays) {
    LevelAttemptInfo attempt;
    CustomParams params = attempt.toCustomParams();
    EXPECT_EQ(params.MapLong().size(), 22u);
    EXPECT_EQ(params.MapString().size(), 1u);
    EXPECT_EQ(params.MapDouble().size(), 1u);

    // Zero is a value like others and is sent; it is not taken for "not set".
    attempt.Crown = 0;
    // Three days are 3 x 86,400 = 259,200 seconds. The limit itself is still left out, and one
    // second more is sent.
    attempt.LevelVerDate = DateTime::FromUnixSeconds(259'200);
    EXPECT_TRUE(attempt.toCustomParams().ContainsInt("Crown"));
    EXPECT_FALSE(attempt.toCustomParams().ContainsInt("LevelVerDate"));
    attempt.LevelVerDate = DateTime::FromUnixSeconds(259'201);
    EXPECT_EQ(attempt.toCustomParams().GetInt("LevelVerDate"), 259'201);

    CustomParams cut;
    // This is 2^32 + 1; only the low 32 bits are kept, which leaves 1.
    cut.PutLong("big", 4'294'967'297);
    cut.PutBool("b", true);
    EXPECT_EQ(cut.GetInt("big"), 1);
    EXPECT_TRUE(cut.GetBool("b"));
    // Whole numbers and booleans share one map, so this replaces the true stored above. A 2 does
    // not read as true.
    cut.PutLong("b", 2);
    EXPECT_FALSE(cut.GetBool("b"));
}

TEST_F(Bridges, AdsPlayACachedVideoToItsRewardAndReadTheirMessagesStrictly) {
    std::vector<std::string> events;
    Zentrova::VideoReceiveReward().Add([&](const std::string& placement) { events.push_back("reward " + placement); });
    Zentrova::VideoDidFailToLoad().Add([&](const std::string& placement, AdError error) {
        events.push_back(fmt::format("fail {} {}", placement, int(error)));
    });
    Zentrova::FailedRequestMotivatedRewards().Add(
        [&](AdError error) { events.push_back(fmt::format("rewards failed {}", int(error))); });

    EXPECT_FALSE(Zentrova::IsReadyVideo("rewardedVideo"));
    Zentrova::Initialize("107");
    Zentrova::CacheVideo("rewardedVideo");
    EXPECT_TRUE(Zentrova::IsReadyVideo("rewardedVideo"));
    standins::StandInAds::Script({standins::AdOutcome::Watch});  // Without it, the video plays on screen.
    Zentrova::ShowVideo("rewardedVideo");
    run.RunFor(1);
    EXPECT_THAT(events, ElementsAre("reward rewardedVideo"));

    Zentrova component;
    // The message is the placement, a line break and the error number. The next one lacks the
    // number and is ignored, as the final list of events shows with its single failure.
    component.videoDidFailToLoadEvent("rewardedVideo\n1");
    component.videoDidFailToLoadEvent("rewardedVideo");
    std::vector<MotivatedRewardInfo> granted;
    // The handler returns true for the rewards it took. The plug-in is then told to remove both
    // ids in one call, joined by a line break.
    Zentrova::ReceiveMotivatedRewards().push_back([&](const auto& rewards) {
        granted = rewards;
        return true;
    });
    CallLog::Take();
    component.receiveMotivatedRewardsEvent("r1&arg=Game&arg=50\nr2&arg=Other&arg=5\n");
    EXPECT_EQ(granted.size(), 2u);
    EXPECT_THAT(PluginCalls(), ElementsAre(R"(removeMotivatedRewards["r1\nr2"])"));
    granted.clear();
    // One amount that is not a number rejects the whole message: the valid r1 is not granted
    // either, and a failure is reported instead.
    component.receiveMotivatedRewardsEvent("r1&arg=Game&arg=50\nr2&arg=Other&arg=many");
    EXPECT_TRUE(granted.empty());
    EXPECT_THAT(events, ElementsAre("reward rewardedVideo", "fail rewardedVideo 1", "rewards failed 4"));
}

TEST_F(Bridges, AdsForwardOnlyPurchasesWhoseReceiptHasAnOrder) {
    Zentrova::Initialize("107");
    CallLog::Take();
    // A receipt is nested JSON: Payload holds a text, and the json field within that text is a
    // text again, so the order is found only after unpacking each layer.
    const auto purchase = [](std::string json) {
        const Value payload = Value(Value::Object{{"json", json}, {"signature", "sig"}});
        return StorePurchase{.product = {.localizedPrice = 4.99, .isoCurrencyCode = "EUR"},
                             .receipt = Value(Value::Object{{"Payload", payload.ToJson()}}).ToJson()};
    };
    const StorePurchase noOrder = purchase(R"({"productId":"coins"})");
    Zentrova::PurchaseEvent(&noOrder);
    EXPECT_THAT(log, testing::Contains("[Zentrova][PurchaseEventAndroid] Error: Can't parse receipt!"));
    const StorePurchase withOrder = purchase(R"({"orderId":"GPA.1"})");
    Zentrova::PurchaseEvent(&withOrder);
    // The only purchase recorded is the second one, so the first was not forwarded. The inner JSON
    // and its signature are passed on as they came.
    EXPECT_THAT(PluginCalls(), ElementsAre(R"(eventPurchase[4.99,"EUR","{\"orderId\":\"GPA.1\"}","sig"])"));
}

TEST(UserApps, QuoteTheServersPackageIdInStoreAddresses) {
    EXPECT_EQ(MarketUrl("com.corvella.halvane"), "market://details?id=com.corvella.halvane");
    // Escaping &, = and the space keeps the whole id inside the one parameter; unescaped, "x&y=1
    // z" would end the id at x and add a second parameter y.
    EXPECT_EQ(StorePageUrl("x&y=1 z"), "https://play.google.com/store/apps/details?id=x%26y%3D1%20z");
}

TEST_F(Bridges, TheAccountSettingsAreShipped) {
    EXPECT_EQ(CorvellaSettings::Instance().ApplicationId(), 1);
    EXPECT_TRUE(CorvellaSettings::Instance().IsGooglePlayAuthEnabled());
}

}  // namespace
}  // namespace hv::test
