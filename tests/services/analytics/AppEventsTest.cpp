/*
 * Checks what three analytics senders pass on: the campaign read from a deep link, the purchase
 * events of a social SDK and the calls of the traffic plug-in. Each test builds its own TestRun
 * and puts a fake or a recorder where the native side would be, then compares the recorded names
 * and arguments literally. The social and traffic tests also send a purchase before the sender is
 * ready, to show that it is dropped and not sent later.
 */
#include <gtest/gtest.h>

#include "contracts/backoffice/Zentrova.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/device/Store.hpp"
#include "platform/net/CallLog.hpp"
#include "platform/records/Value.hpp"
#include "services/analytics/AppEventSinks.hpp"
#include "standins/device/DesktopStore.hpp"
#include "standins/device/NativePlugins.hpp"
#include "stubs/IIdentityManager.hpp"
#include "stubs/IPlayerManager.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::services {
namespace {

TEST(DeepLinks, TheCampaignIsTakenFromTheQueryAsItStands) {
    test::TestRun run;
    standins::InstallNativePlugins();
    FireBaseAnalyticManager links;
    Tracked watcher;
    int raised = 0;
    // Subscribed before Init, so that no link handled from then on can be missed by the counter.
    links.compaignNameRecieved.Add(&watcher, [&] { ++raised; });
    links.Init();

    struct Case {
        const char* link;
        const char* campaign;
        int events;
    };
    // The rows share one manager and depend on their order, because the last campaign stays when a
    // link brings none. After "b" from the second row, the upper-case key matches nothing, so the
    // third row still expects "b" and 0 events. The second row has the key twice, which raises two
    // events and leaves the later value. Escapes and the part after "#" are kept as they are.
    for (const auto& [link, campaign, events] : {
             Case{"halvane://open?utm_source=a&utm_campaign=spring&x=1", "spring", 1},
             Case{"halvane://open?utm_campaign=a&utm_campaign=b", "b", 2},
             Case{"halvane://open?UTM_CAMPAIGN=loud", "b", 0},
             Case{"halvane://open?utm_campaign=sp%20ring#top", "sp%20ring#top", 1},
             Case{"halvane://open", "sp%20ring#top", 0},
         }) {
        raised = 0;
        standins::DeepLinkSource::Feed(link);
        EXPECT_EQ(raised, 0) << "the link is handled on the main thread";
        // Feed alone must not raise the event; this step lets the main thread take the link up.
        run.Step();
        EXPECT_EQ(links.UtmCampaign(), campaign) << link;
        EXPECT_EQ(raised, events) << link;
    }
}

/// A social network SDK that is ready, and records what it is told.
struct ReadySocialSdk : IPlugin {
    Value Call(const PluginCall& call) override {
        if (call.method == "isInitialized") return Value(true);
        // The first argument is taken as the event's name, so any method other than the two named
        // here must be called with at least one argument. Purchases are left out to keep the list
        // to the named events.
        if (call.method != "logPurchase") names.push_back(call.arguments.at(0).AsString());
        return {};
    }
    std::vector<std::string> names;
};

TEST(SocialAppEvents, OnlyTheFirstTwoPurchasesAreCheckouts) {
    test::TestRun run;
    auto sdk = std::make_shared<ReadySocialSdk>();
    FBAnalyticManager events;
    // The SDK is not installed yet. If this deposit were kept for later, its event would show up
    // as an extra name in the list below.
    events.Deposit("coins", "T", "USD", 4.99f, "1", 1);
    Plugins::Install(FBAnalyticManager::PluginClass, sdk);
    // Purchase 1 gives the checkout event, purchase 2 the achievement event and purchase 3 no
    // named event.
    for (int purchase = 1; purchase <= 3; ++purchase) events.Deposit("coins", "T", "USD", 4.99f, "1", purchase);
    EXPECT_EQ(sdk->names, (std::vector<std::string>{"fb_mobile_initiated_checkout", "fb_mobile_achievement_unlocked"}));
}

/// The traffic plug-in's calls since the last look, as "<method><arguments>".
std::vector<std::string> TrafficCalls() {
    std::vector<std::string> calls;
    // Take empties the log, so each look returns only what is new. Calls of other plug-ins are
    // skipped by the class path.
    for (const RecordedCall& call : CallLog::Take()) {
        if (call.kind == CallKind::Plugin && call.name.starts_with(backoffice::Zentrova::AndroidClassPath))
            calls.push_back(call.name.substr(call.name.rfind('.') + 1) + Value(call.arguments).ToJson());
    }
    return calls;
}

// The traffic service hears of the player and of a purchase through its plug-in's bridge, and a purchase of the
// desktop's store carries the order that the bridge asks for.
TEST(TrafficAnalytics, GoesThroughThePluginsBridgeAndSendsAStorePurchaseWithItsOrder) {
    test::TestRun run;
    CallLog::Start();
    struct Identity : persistence::IIdentityManagerStub {
        std::string PlayerId() const override { return "p-17"; }
    } identity;
    Injector injector;
    injector.Map<persistence::IIdentityManager>().ToValue(identity);
    ZentrovaAnalyticManager traffic;
    injector.Inject(traffic);

    // The receipt is built from the same product and order ids as the purchase, so "coins" and
    // "T-9" can be found again in the order text that eventPurchase carries.
    const StorePurchase purchase{.product = {.localizedPrice = 4.99, .isoCurrencyCode = "EUR"},
                                 .transactionId = "T-9",
                                 .receipt = standins::DesktopStore::ReceiptOf("coins", "T-9")};
    traffic.Purchase(purchase);
    EXPECT_TRUE(TrafficCalls().empty()) << "nothing goes out before the bridge is open";

    traffic.Init();
    // The same purchase again, now after Init. The expected list holds a single eventPurchase,
    // which shows that the earlier one was not queued.
    traffic.Purchase(purchase);
    EXPECT_EQ(TrafficCalls(),
              (std::vector<std::string>{R"(initialize["107"])", R"(setAppUserId["p-17"])",
                                        R"(eventPurchase[4.99,"EUR","{\"orderId\":\"T-9\",\"productId\":\"coins\"}",)"
                                        R"("stand-in store, no money taken"])"}));
}

}  // namespace
}  // namespace hv::services
