/*
 * Checks how AnalyticManager turns game signals into reports for the back office, the attribution
 * sender and the ads SDK. The fixture wires the facade to recording fakes but does not call Init,
 * so tests can show that window, account and focus signals are ignored until then. Three of the
 * fakes write into one shared list, which makes the order of calls across them visible. The back
 * office keeps its own lists of windows and of sent events.
 */
#include <gtest/gtest.h>

#include "clans/hub/CSClanManager.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/device/Advertising.hpp"
#include "platform/device/DeviceServices.hpp"
#include "services/analytics/AnalyticManager.hpp"
#include "stubs/IAFAnalyticManager.hpp"
#include "stubs/IApplication.hpp"
#include "stubs/IBOAnalyticManager.hpp"
#include "stubs/ICorvellaIDManager.hpp"
#include "stubs/IFireBaseAnalyticManager.hpp"
#include "stubs/IPromoPackManager.hpp"
#include "stubs/IRoyalRushManager.hpp"
#include "stubs/IWindowsManager.hpp"
#include "stubs/IZirur2AnalyticsManager.hpp"
#include "tests/services/Fakes.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::services {
namespace {

struct BackOffice : IBOAnalyticManagerStub {
    void WindowOpen(const std::string& location, const std::string& second) override {
        // Joins both parts with a bar, so a window without a detail reads "SETTINGS|" and a detail
        // that turns up unexpectedly would show.
        windows.push_back(location + "|" + second);
    }
    void LevelStart() override { sent.push_back("LevelStart"); }
    void LevelEnd(LevelEndResult result) override { sent.push_back("LevelEnd " + std::string(EnumName(result))); }
    void RoyalRushLevelStart() override { sent.push_back("RR_LevelStart"); }
    // The second argument is left out of the record, so these tests say nothing about it.
    void IconTap(const std::string& iconName, int) override { sent.push_back("IconTap " + iconName); }
    void RoyalRushLevelEnd(LevelEndResult result) override {
        sent.push_back("RR_LevelEnd " + std::string(EnumName(result)));
    }
    std::vector<std::string> windows;
    std::vector<std::string> sent;
};

/// Counts the level passes and writes down the identity, the bank icon and the sessions.
struct Attribution : IAFAnalyticManagerStub {
    void Init() override {}
    void SetInstallUID(const std::string& uid) override { calls->push_back("uid " + uid); }
    void TrackAppLaunch() override { calls->push_back("launch"); }
    // Kept as a number apart from the shared list, so a level pass does not disturb the expected
    // order of the other calls.
    void LevelPass() override { ++passes; }
    void IconBankClicked() override { calls->push_back("bank icon"); }
    void StartSession() override { calls->push_back("session start"); }
    void EndSession() override { calls->push_back("session end"); }
    int passes = 0;
    // Points at the fixture's list and is null until the fixture's constructor sets it. The
    // recording methods use it unchecked, so it must be set before the first signal.
    std::vector<std::string>* calls = nullptr;
};

struct LevelCounters : IZirur2AnalyticsManagerStub {
    // Shares the list with the attribution fake, which is how a test can see that a level's time
    // is closed before the session ends.
    void ReportLevelEndTime() override { calls->push_back("level end time"); }
    std::vector<std::string>* calls = nullptr;
};

/// The ads mediation SDK, of which the facade sets only the user id.
struct Mediation final : IAdvertising {
    void Init(const std::string&, const std::vector<AdUnit>&) override {}
    // Only this call is recorded; the other methods do nothing, and no ad is ever ready.
    void SetUserId(const std::string& userId) override { calls->push_back("ads user " + userId); }
    void Load(AdUnit) override {}
    bool IsReady(AdUnit) const override { return false; }
    void Show(AdUnit, const std::string&) override {}
    void HideBanner() override {}
    void OnApplicationPause(bool) override {}
    std::vector<std::string>* calls = nullptr;
};

struct RoyalRush : events::IRoyalRushManagerStub {
    bool IsRoyalRushGame() const override { return playing; }
    // Chooses which pair of level events is expected. Tests switch it between two levels while the
    // facade stays the same.
    bool playing = false;
};

struct Application : shell::IApplicationStub {};
struct Windows : ui::IWindowsManagerStub {};

/// No pack is on offer.
/// No link has opened the game.
struct NoDeepLinks : IFireBaseAnalyticManagerStub {
    void Init() override {}
    std::string UtmCampaign() const override { return {}; }
};

struct NoPromoPack : economy::IPromoPackManagerStub {
    // The window test opens PROMO_PACK with this answer in place and expects no entry for it.
    std::optional<economy::BankProductItem> Pack() const override { return std::nullopt; }
};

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
        injector.Map<IZirur2AnalyticsManager>().ToValue(levelCounters);
        injector.Inject(facade);
        // One assignment gives both fakes the same list. Separate lists would lose the order
        // between them.
        attribution.calls = levelCounters.calls = &calls;
        auto mediation = std::make_shared<Mediation>();
        mediation->calls = &calls;
        // The ads SDK is reached through the device services and not through the injector. The
        // object writes to a list that belongs to this fixture, so it may be used only while the
        // fixture exists.
        DeviceServices::Current().advertising = mediation;
    }

    test::TestRun run;
    BackOffice backOffice;
    Attribution attribution;
    NoDeepLinks deepLinks;
    // Both ids start at 0 and are read when the account's signal is handled, so a test sets them
    // before it invokes OnChange.
    struct Account : ICorvellaIDManagerStub {
        int64_t CorvellaID() const override { return id; }
        int64_t InternalUserId() const override { return internalId; }
        int64_t id = 0;
        int64_t internalId = 0;
    } account;
    LevelCounters levelCounters;
    std::vector<std::string> calls;
    fakes::LastLevel lastLevel;
    RoyalRush royalRush;
    Application application;
    Windows windows;
    clans::CSClanManager clans;
    NoPromoPack promoPacks;
    Injector injector;
    // Declared last and so destroyed first, while the signals and fakes it was wired to are still
    // there.
    AnalyticManager facade;
};

TEST_F(Facade, NamesTheWindowsThatTheReportsFollow) {
    windows.OPEN.Invoke(ui::WindowId::SETTINGS, nullptr);
    EXPECT_TRUE(backOffice.windows.empty()) << "nothing is reported before Init";

    facade.Init();
    // Five windows open and three are reported. LEVEL_START and PROMO_PACK leave no entry, and
    // DAILY_BONUS_EVENT goes out under the name DailyRewardBonus.
    for (const auto id : {ui::WindowId::SETTINGS, ui::WindowId::LEVEL_START, ui::WindowId::DAYLY_TASK,
                          ui::WindowId::DAILY_BONUS_EVENT, ui::WindowId::PROMO_PACK}) {
        windows.OPEN.Invoke(id, nullptr);
    }
    EXPECT_EQ(backOffice.windows, (std::vector<std::string>{"SETTINGS|", "DAYLY_TASK|", "DailyRewardBonus|"}));

    backOffice.windows.clear();
    // Builds the data a confirmation is opened with. For this window the type inside the data
    // decides the name, or that nothing is reported.
    const auto confirmation = [](system::ConfirmationWindowType type) {
        auto data = std::make_shared<system::ConfirmationWindowData>();
        data->WindowType = type;
        return data;
    };
    windows.OPEN.Invoke(ui::WindowId::CONFIRMATION, confirmation(system::ConfirmationWindowType::NoInternetConnection));
    windows.OPEN.Invoke(ui::WindowId::CONFIRMATION, confirmation(system::ConfirmationWindowType::Waiting));
    windows.OPEN.Invoke(ui::WindowId::CONFIRMATION, confirmation(system::ConfirmationWindowType::ForceUpdateReward));
    auto postcard = std::make_shared<rewards::PostcardDetailsWindowData>();
    postcard->Meta.Id = "amsterdam-1";
    windows.OPEN.Invoke(ui::WindowId::POSTCARD_DETAILS, postcard);
    auto purchase = std::make_shared<economy::BankPurchaseCompleteWindowData>();
    // IsSuccessful has not been touched yet, and its default gives FAILED_PURCHASE. The same
    // object is then changed and sent again, so the flag has to be read anew at each opening.
    windows.OPEN.Invoke(ui::WindowId::BANK_PURCHASE_COMPLETE, purchase);
    purchase->IsSuccessful = true;
    windows.OPEN.Invoke(ui::WindowId::BANK_PURCHASE_COMPLETE, purchase);
    // The data belongs to a postcard and not to a purchase. The facade must notice the wrong kind
    // and report nothing, as it must for the null data in the next line.
    windows.OPEN.Invoke(ui::WindowId::BANK_PURCHASE_COMPLETE, postcard);
    windows.OPEN.Invoke(ui::WindowId::CONFIRMATION, nullptr);
    EXPECT_EQ(backOffice.windows,
              (std::vector<std::string>{"NO_INTERNET|", "FORCE_UPDATE_REWARD|", "POSTCARD_DETAILS|amsterdam-1",
                                        "FAILED_PURCHASE|", "SUCCESSFUL_PURCHASE|"}))
        << "a waiting confirmation and data of another kind report nothing";
}

TEST_F(Facade, ARoyalRushGameSendsItsOwnLevelStartAndEndAndNoPass) {
    facade.Init();
    facade.LevelStart("7");
    facade.LevelEnd(7, LevelEndResult::Complete);
    EXPECT_EQ(attribution.passes, 1);

    // The back office's list is not cleared here, so the final check covers both levels in order:
    // the plain pair for level 7 and the RR_ pair for level 8.
    royalRush.playing = true;
    facade.LevelStart("8");
    facade.LevelEnd(8, LevelEndResult::Complete);
    EXPECT_EQ(backOffice.sent,
              (std::vector<std::string>{"LevelStart", "LevelEnd Complete", "RR_LevelStart", "RR_LevelEnd Complete"}));
    EXPECT_EQ(attribution.passes, 1) << "a royal-rush win is no level pass";
}

TEST_F(Facade, HandsTheAccountOnAndEndsALevelsTimeBeforeTheSession) {
    account.OnChange.Invoke();
    application.FOCUS.Invoke(false);
    EXPECT_TRUE(calls.empty()) << "before Init nothing is heard";

    facade.Init();
    account.id = 12;
    account.internalId = 34;
    account.OnChange.Invoke();
    // Losing the focus closes the level's time first and the session second. Getting it back
    // starts a session and adds nothing else.
    application.FOCUS.Invoke(false);
    application.FOCUS.Invoke(true);
    // "Bank" goes to the attribution sender as a method of its own, while "Shop" goes to the back
    // office by name. Neither appears in the other's list.
    facade.IconTap("Bank", 0);
    facade.IconTap("Shop", 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"uid 12,34", "ads user 12,34", "launch", "level end time", "session end",
                                               "session start", "bank icon"}));
    EXPECT_EQ(backOffice.sent, std::vector<std::string>{"IconTap Shop"}) << "the bank icon is the attribution's only";
}

}  // namespace
}  // namespace hv::services
