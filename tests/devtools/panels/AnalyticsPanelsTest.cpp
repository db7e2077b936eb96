/*
 * Runs the analytics test panel and the version label on their templates, with stubs mapped in an
 * injector as the managers they depend on. Both go through one order: map the dependencies, inject
 * the mediator, set its target view, then mediate. From there a button click or a game event
 * passes through the mediator to a recording stub or a text. After UnMediate the same trigger must
 * leave the result as it was.
 */
#include <gmock/gmock.h>

#include "contracts/game/IGameManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "devtools/panels/AnalyticsPanels.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/core/Settings.hpp"
#include "platform/device/Store.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "stubs/IAnalyticManager.hpp"
#include "stubs/IGameManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "ui/windows/BasePopUpBlurManager.hpp"

namespace hv::devtools {
namespace {

// Keeps the payments in the order of the calls, so a test can count presses and look into the
// first one. The store purchase passed along is ignored.
struct Analytics final : services::IAnalyticManagerStub {
    void RealPayment(const services::PaymentInfo& payment, const StorePurchase&) override {
        payments.push_back(payment);
    }
    std::vector<services::PaymentInfo> payments;
};

struct Windows final : ui::IWindowsManagerStub {};

struct AnalyticsCheats : testing::Test {
    // The body runs once the members below are built, so the panel exists when it becomes the
    // target. Injection precedes Mediate so that the mediator has its managers before it starts to
    // work.
    AnalyticsCheats() {
        injector.Map<services::IAnalyticManager>().ToValue(analytics);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Inject(*mediator);
        mediator->SetTarget(Handle<Component>(panel.RequireComponent<AnalyticsCheatsView>()));
        mediator->Mediate();
    }
    // The name must exist in the template, since the search result is dereferenced unchecked.
    Button& ButtonAt(std::string_view name) { return panel.FindDescendant(name)->RequireComponent<Button>(); }

    test::TestRun run;
    // The stubs stand above the injector and the mediator and are therefore destroyed after them.
    Analytics analytics;
    Windows windows;
    Injector injector;
    std::shared_ptr<AnalyticCheatsMediator> mediator = std::make_shared<AnalyticCheatsMediator>();
    SceneObject& panel = Template::Load("Windows/BaseHud/Development Panels/AnalyticsCheats - Panel").Instantiate();
};

TEST_F(AnalyticsCheats, EachPressSendsOneTestPaymentUntilThePanelIsLetGo) {
    ButtonAt("Activity").Click();
    EXPECT_TRUE(panel.FindDescendant("Panel")->ActiveSelf()) << "the first press shows it";
    for (int press = 0; press < 3; ++press) ButtonAt("FirstDeposit").Click();
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(analytics.payments.size(), 3u);
    const services::PaymentInfo& payment = analytics.payments.front();
    EXPECT_EQ(payment.paymentId, "test");
    EXPECT_EQ(payment.purchasePrice, 0);
    EXPECT_DOUBLE_EQ(payment.absolutePriceInDollar, 1.99);
    EXPECT_EQ(payment.purchaseName, "test");
    EXPECT_EQ(payment.currencyISOCode, "USD");
    EXPECT_EQ(payment.location, services::Locations::Bank);
    EXPECT_EQ(panel.FindDescendant("Status")->RequireComponent<Text>().GetText(),
              "A test payment of 1.99 USD sent (3 so far)")
        << "each press says that it sent one";

    mediator->UnMediate();
    ButtonAt("FirstDeposit").Click();
    EXPECT_EQ(analytics.payments.size(), 3u) << "no mediator hears the button any more";
}

TEST_F(AnalyticsCheats, TheFurtherTestHandlersRaiseOnlyTheirOwnEvent) {
    AnalyticsCheatsView& view = panel.RequireComponent<AnalyticsCheatsView>();
    std::vector<std::string> raised;
    // A subscription is made under a Tracked owner, which this fixture is not, so a local one is
    // used. The list it fills is declared before it and lives longer.
    struct Listener : Tracked {};
    Listener listener;
    const auto listen = [&](OneListener<>& event, std::string name) {
        event.Add(&listener, [&raised, name = std::move(name)] { raised.push_back(name); });
    };
    listen(view.OnLevel200, "OnLevel200");
    listen(view.OnCompleteTutorial, "OnCompleteTutorial");
    listen(view.OnSecondDeposit, "OnSecondDeposit");
    listen(view.OnLevel50, "OnLevel50");
    listen(view.OnLevel7Retention, "OnLevel7Retention");
    listen(view.OnDay30Retention, "OnDay30Retention");

    // The handlers' names do not match the events they raise: in call order they give
    // Level7Retention, Level50, SecondDeposit and CompleteTutorial. OnLevel200 and
    // OnDay30Retention are listened to as well, so that a stray raise would show up as an extra
    // entry.
    view.OnSkipTutorialClicked();
    view.OnCurrencySub();
    view.OnCurrencyAdd();
    view.OnCurrencyRight();
    EXPECT_THAT(raised,
                testing::ElementsAre("OnLevel7Retention", "OnLevel50", "OnSecondDeposit", "OnCompleteTutorial"));
    EXPECT_TRUE(analytics.payments.empty()) << "the mediator listens to none of them";
}

// Hands out the address of its own member, so a test can change the bundle and the mediator finds
// the new value at the next event.
struct Game final : game::IGameManagerStub {
    const persistence::AppDataDTO* AppData() const override { return &appData; }
    persistence::AppDataDTO appData;
};

TEST(VersionLabel, ShowsTheBuildsVersionAndTheDataBundleAtOnceAndAfterEachEarlyStart) {
    test::TestRun run;
    // The first part of the label; the bundle is appended after a dot, so "2.0" with bundle 37
    // reads "ver. 2.0.37".
    Settings::Set("version", "2.0");
    Game game;
    Injector injector;
    injector.Map<game::IGameManager>().ToValue(game);
    ui::BasePopUpBlurManager blur;
    injector.Map<ui::BasePopUpBlurManager>().ToValue(blur);
    auto mediator = std::make_shared<VersionMediator>();
    injector.Inject(*mediator);
    SceneObject& label = Template::Load("Windows/BaseHud/Development Panels/Version - Panel").Instantiate();
    mediator->SetTarget(Handle<Component>(label.RequireComponent<VersionView>()));
    mediator->Mediate();
    const auto text = [&] { return label.FindDescendant("Version")->RequireComponent<Text>().GetText(); };
    EXPECT_EQ(text(), "ver. 2.0.0") << "without app data, bundle 0";
    game.appData.BundleVersion = 37;
    game.OnEarlyInitEvent.Invoke(game);
    EXPECT_EQ(text(), "ver. 2.0.37");
    mediator->UnMediate();
    // The bundle changes and the event fires just as before, so a label that stays at 37 shows
    // that the subscription is gone.
    game.appData.BundleVersion = 38;
    game.OnEarlyInitEvent.Invoke(game);
    EXPECT_EQ(text(), "ver. 2.0.37") << "released with the panel";
}

}  // namespace
}  // namespace hv::devtools
