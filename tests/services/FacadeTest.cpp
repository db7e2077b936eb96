/*
 * Checks which reports AnalyticManager passes on to the analytics services behind it. The fixture
 * maps a fake for each service and injects them into the facade; a test then raises the windows'
 * OPEN event or calls the level methods and reads what the fakes have recorded. Window reports and
 * level reports are kept in separate lists, each in the order of arrival. Init has to run before
 * an opened window is reported.
 */
#include <gtest/gtest.h>

#include "contracts/economy/Routers.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "framework/injection/Injector.hpp"
#include "game/pending/InactiveClans.hpp"
#include "game/pending/InactiveEvents.hpp"
#include "services/analytics/AnalyticManager.hpp"
#include "stubs/IAFAnalyticManager.hpp"
#include "stubs/IApplication.hpp"
#include "stubs/IBOAnalyticManager.hpp"
#include "stubs/ICorvellaIDManager.hpp"
#include "stubs/IFireBaseAnalyticManager.hpp"
#include "stubs/IPromoPackManager.hpp"
#include "stubs/IRoyalRushManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "tests/services/Fakes.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::services {
namespace {

// Keeps each report as a line of text, so that a test can compare names, arguments and order in
// one go.
struct BackOffice : IBOAnalyticManagerStub {
    void WindowOpen(const std::string& location, const std::string& second) override {
        // The bar is written even when the second part is empty, so a window without details reads
        // "SETTINGS|" and one with them "POSTCARD_DETAILS|amsterdam-1".
        windows.push_back(location + "|" + second);
    }
    void LevelStart() override { sent.push_back("LevelStart"); }
    void LevelEnd(LevelEndResult result) override { sent.push_back("LevelEnd " + std::string(EnumName(result))); }
    void RoyalRushLevelStart() override { sent.push_back("RR_LevelStart"); }
    // The RR_ prefix tells these from the ordinary level reports, which go into the same list.
    void RoyalRushLevelEnd(LevelEndResult result) override {
        sent.push_back("RR_LevelEnd " + std::string(EnumName(result)));
    }
    std::vector<std::string> windows;
    std::vector<std::string> sent;
};

/// Counts the level passes and takes every other report silently.
struct Attribution : IAFAnalyticManagerStub {
    void Init() override {}
    void SetInstallUID(const std::string&) override {}
    void TrackAppLaunch() override {}
    void LevelPass() override { ++passes; }
    int passes = 0;
};

// A test sets playing to switch between an ordinary game and a royal-rush one, even after the
// facade has been injected.
struct RoyalRush : events::IRoyalRushManagerStub {
    bool IsRoyalRushGame() const override { return playing; }
    bool playing = false;
};

struct Application : shell::IApplicationStub {};
// Adds nothing to the stub: the tests need only its OPEN event, which they raise themselves.
struct Windows : ui::IWindowsManagerStub {};

/// No pack is on offer.
/// No link has opened the game.
struct NoDeepLinks : IFireBaseAnalyticManagerStub {
    void Init() override {}
    std::string UtmCampaign() const override { return {}; }
};

// An empty optional means that no pack is on offer.
struct NoPromoPack : economy::IPromoPackManagerStub {
    std::optional<economy::BankProductItem> Pack() const override { return std::nullopt; }
};

// The members are built before the constructor's body runs, so each fake exists by the time it is
// mapped.
struct Facade : testing::Test {
    Facade() {
        injector.Map<IBOAnalyticManager>().ToValue(backOffice);
        injector.Map<IAFAnalyticManager>().ToValue(attribution);
        injector.Map<IFireBaseAnalyticManager>().ToValue(deepLinks);
        injector.Map<ICorvellaIDManager>().ToValue(account);
        injector.Map<level::ILastLevelResultManager>().ToValue(lastLevel);
        injector.Map<events::IRoyalRushManager>().ToValue(royalRush);
        injector.Map<shell::IApplication>().ToValue(application);
        injector.Map<ui::IWindowsManager>().ToValue(windows);
        injector.Map<clans::IClanManager>().ToValue(clans);
        injector.Map<economy::IPromoPackManager>().ToValue(promoPacks);
        // Comes last, once every mapping that the facade draws on has been made.
        injector.Inject(facade);
    }

    // Declared first, so it is set up before the other members and torn down after them.
    test::TestRun run;
    BackOffice backOffice;
    Attribution attribution;
    NoDeepLinks deepLinks;
    struct Account : ICorvellaIDManagerStub {
        int64_t CorvellaID() const override { return 0; }
        int64_t InternalUserId() const override { return 0; }
    } account;
    fakes::LastLevel lastLevel;
    RoyalRush royalRush;
    Application application;
    Windows windows;
    clans::InactiveClanManager clans;
    NoPromoPack promoPacks;
    Injector injector;
    // Declared last and therefore destroyed first, while the fakes and the injector still exist.
    AnalyticManager facade;
};

// Opens windows without data first, then those whose report depends on the data that comes with
// them.
TEST_F(Facade, NamesTheWindowsThatTheReportsFollow) {
    windows.OPEN.Invoke(ui::WindowId::SETTINGS, nullptr);
    EXPECT_TRUE(backOffice.windows.empty()) << "nothing is reported before Init";

    facade.Init();
    for (const auto id : {ui::WindowId::SETTINGS, ui::WindowId::LEVEL_START, ui::WindowId::DAYLY_TASK,
                          ui::WindowId::DAILY_BONUS_EVENT, ui::WindowId::PROMO_PACK}) {
        windows.OPEN.Invoke(id, nullptr);
    }
    // Five windows were opened and three are reported: LEVEL_START and PROMO_PACK leave no line,
    // and DAILY_BONUS_EVENT goes out under another name, DailyRewardBonus.
    EXPECT_EQ(backOffice.windows, (std::vector<std::string>{"SETTINGS|", "DAYLY_TASK|", "DailyRewardBonus|"}));

    // Emptied so that the comparison at the end covers only the windows opened from here on.
    backOffice.windows.clear();
    // Builds fresh data for each call, so that the confirmations do not share one type.
    const auto confirmation = [](system::ConfirmationWindowType type) {
        auto data = std::make_shared<system::ConfirmationWindowData>();
        data->WindowType = type;
        return data;
    };
    windows.OPEN.Invoke(ui::WindowId::CONFIRMATION, confirmation(system::ConfirmationWindowType::NoInternetConnection));
    windows.OPEN.Invoke(ui::WindowId::CONFIRMATION, confirmation(system::ConfirmationWindowType::Waiting));
    windows.OPEN.Invoke(ui::WindowId::CONFIRMATION, confirmation(system::ConfirmationWindowType::ForceUpdateReward));
    // The postcard's id becomes the second part of its report.
    auto postcard = std::make_shared<rewards::PostcardDetailsWindowData>();
    postcard->Meta.Id = "amsterdam-1";
    windows.OPEN.Invoke(ui::WindowId::POSTCARD_DETAILS, postcard);
    auto purchase = std::make_shared<economy::BankPurchaseCompleteWindowData>();
    windows.OPEN.Invoke(ui::WindowId::BANK_PURCHASE_COMPLETE, purchase);
    // The same object is sent twice with only this flag changed. The first opening gives
    // FAILED_PURCHASE and the second SUCCESSFUL_PURCHASE, so the outcome is read when the window
    // opens.
    purchase->IsSuccessful = true;
    windows.OPEN.Invoke(ui::WindowId::BANK_PURCHASE_COMPLETE, purchase);
    // The window is right but its data is a postcard's; the facade has to notice the kind before
    // it reads a purchase from it.
    windows.OPEN.Invoke(ui::WindowId::BANK_PURCHASE_COMPLETE, postcard);
    // A confirmation without data has no type to name, so it must pass without a report or a
    // crash.
    windows.OPEN.Invoke(ui::WindowId::CONFIRMATION, nullptr);
    // Eight openings leave five lines: the waiting confirmation, the postcard sent as a purchase
    // and the null data add none.
    EXPECT_EQ(backOffice.windows,
              (std::vector<std::string>{"NO_INTERNET|", "FORCE_UPDATE_REWARD|", "POSTCARD_DETAILS|amsterdam-1",
                                        "FAILED_PURCHASE|", "SUCCESSFUL_PURCHASE|"}))
        << "a waiting confirmation and data of another kind report nothing";
}

// Plays an ordinary level and then a royal-rush one through the same facade, so the choice has to
// be made anew for each level.
TEST_F(Facade, ARoyalRushGameSendsItsOwnLevelStartAndEndAndNoPass) {
    facade.Init();
    facade.LevelStart("7");
    facade.LevelEnd(7, LevelEndResult::Complete);
    // The ordinary win counts as a pass; this sets the number that the royal-rush win must leave
    // as it is.
    EXPECT_EQ(attribution.passes, 1);

    royalRush.playing = true;
    facade.LevelStart("8");
    facade.LevelEnd(8, LevelEndResult::Complete);
    // The exact list also shows that the royal-rush game did not send the ordinary start and end
    // besides its own.
    EXPECT_EQ(backOffice.sent,
              (std::vector<std::string>{"LevelStart", "LevelEnd Complete", "RR_LevelStart", "RR_LevelEnd Complete"}));
    EXPECT_EQ(attribution.passes, 1) << "a royal-rush win is no level pass";
}

}  // namespace
}  // namespace hv::services
