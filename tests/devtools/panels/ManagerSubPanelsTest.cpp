#include <gmock/gmock.h>

#include <algorithm>

#include "contracts/clans/IClanManager.hpp"
#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/economy/IKestruneMultiOfferManager.hpp"
#include "contracts/economy/IPromoPackManager.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/events/IDailyTaskManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/rewards/IDailyBonusManager.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "devtools/panels/ManagerSubPanels.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/ITimer.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "stubs/IBankAnalyticsManager.hpp"
#include "stubs/IClanManager.hpp"
#include "stubs/IDailyBonusManager.hpp"
#include "stubs/IDailyTaskManager.hpp"
#include "stubs/IKestruneBankManager.hpp"
#include "stubs/IKestruneMultiOfferManager.hpp"
#include "stubs/IMapProgressManager.hpp"
#include "stubs/IPromoPackManager.hpp"
#include "stubs/IRoyalRushManager.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "ui/input/InputService.hpp"

namespace hv::devtools {
namespace {

struct RoyalRush : events::IRoyalRushManagerStub {
    void SetLevelIndex(int index) override { levelIndex = index; }
    int LevelIndex() const override { return levelIndex; }
    int levelIndex = -1;
};

struct DailyTask : events::IDailyTaskManagerStub {
    void OnCheatComplete() override { status = "Pending"; }
    void OnCheatResetProgress() override { status = "Active"; }
    std::string TextSummary() const override { return "Status: " + status; }
    std::string status = "Active";
};

struct MapProgress : map::IMapProgressManagerStub {
    std::string ToString() const override { return "episode Amsterdam"; }
};

/// The debug panel's template, whose pages are mediated one at a time against fakes.
struct Pages : testing::Test {
    Pages() {
        injector.Map<events::IRoyalRushManager>().ToValue(royalRush);
        injector.Map<events::IDailyTaskManager>().ToValue(dailyTask);
        injector.Map<map::IMapProgressManager>().ToValue(mapProgress);
        injector.Map<ITimer>().ToValue(timer);
        panel.FindDescendant("Panel")->SetActive(true);  // As the activity button leaves it.
    }

    template <class Mediator, class View>
    std::shared_ptr<Mediator> Mediate() {
        auto mediator = std::make_shared<Mediator>();
        injector.Inject(*mediator);
        mediator->SetTarget(Handle<Component>(*panel.GetComponentInChildren<View>(Inactive::Include)));
        mediator->Mediate();
        mediator->Show();
        return mediator;
    }

    test::TestRun run;
    Injector injector;
    RoyalRush royalRush;
    DailyTask dailyTask;
    MapProgress mapProgress;
    ITimer timer;
    SceneObject& panel = Template::Load("Windows/BaseHud/Development Panels/DebugPanel - Panel").Instantiate();
};

TEST_F(Pages, TheRoyalRushTakesTheTypedPositionLessOne) {
    const auto mediator = Mediate<RoyalRushDebugMediator, RoyalRushDebugView>();
    InputField& field = panel.FindDescendant("RoyalRush")->FindDescendant("Level")->RequireComponent<InputField>();
    Button& apply = panel.FindDescendant("RoyalRush")->FindDescendant("Apply")->RequireComponent<Button>();
    const struct {
        std::string text;
        int levelIndex;
    } cases[] = {{"5", 4}, {" 12 ", 11}, {"1", 0}, {"0", 0}, {"-7", 0}, {"abc", 0}, {"", 0}, {"99999999999", 0}};
    for (const auto& [text, levelIndex] : cases) {
        field.SetText(text);
        apply.Click();
        EXPECT_EQ(royalRush.levelIndex, levelIndex) << '"' << text << '"';
    }
    mediator->Hide();
    royalRush.levelIndex = -1;
    apply.Click();
    EXPECT_EQ(royalRush.levelIndex, -1) << "a hidden page does nothing";
}

TEST_F(Pages, TheMapProgressAndTheDailyTaskShowTheirSummariesFirstAtTheNextWholeSecond) {
    const auto progressPage = Mediate<MapProgressDebugMediator, MapProgressDebugView>();
    const auto taskPage = Mediate<DailyTaskDebugMediator, DailyTaskDebugView>();
    const auto& progress = *panel.GetComponentInChildren<MapProgressDebugView>(Inactive::Include);
    const auto& task = *panel.GetComponentInChildren<DailyTaskDebugView>(Inactive::Include);
    EXPECT_NE(progress.GetText(), "episode Amsterdam");
    EXPECT_NE(task.GetText(), "Status: Active") << "the template's text until the first whole second";
    timer.ONE_SECOND_TICK.Invoke();
    EXPECT_EQ(progress.GetText(), "episode Amsterdam");
    EXPECT_EQ(task.GetText(), "Status: Active");
}

TEST_F(Pages, TheDailyTaskShowsItsStateAtOnceAfterItsButtons) {
    const auto mediator = Mediate<DailyTaskDebugMediator, DailyTaskDebugView>();
    auto& view = *panel.GetComponentInChildren<DailyTaskDebugView>(Inactive::Include);
    SceneObject* complete = panel.FindDescendant("DailyTask")->FindDescendant("Complete");
    SceneObject* reset = panel.FindDescendant("DailyTask")->FindDescendant("Reset");
    ASSERT_NE(complete, nullptr);
    ASSERT_NE(reset, nullptr);
    complete->RequireComponent<Button>().Click();
    EXPECT_EQ(view.GetText(), "Status: Pending");
    reset->RequireComponent<Button>().Click();
    EXPECT_EQ(view.GetText(), "Status: Active");
    mediator->Hide();
    mediator->Show();
    complete->RequireComponent<Button>().Click();
    EXPECT_EQ(view.GetText(), "Status: Pending") << "shown again, one handler still";
}

/// What the managers of the text pages were asked, in order. Each page's text tells how many calls there have been,
/// so that a text written after a call differs from one written before it.
struct Calls {
    std::string Summary(std::string_view page) const { return fmt::format("{} after {} calls", page, made.size()); }
    void operator()(std::string call) { made.push_back(std::move(call)); }
    std::vector<std::string> made;
};

struct PromoPack : economy::IPromoPackManagerStub {
    explicit PromoPack(Calls& calls) : calls(calls) {}
    std::string ToString() const override { return calls.Summary("promo pack"); }
    void TestTimeLeft() override { calls("TestTimeLeft"); }
    void Reset() override { calls("promo Reset"); }
    void OnChangeState() override { calls("OnChangeState"); }
    std::optional<economy::BankProductItem> Pack() const override {
        if (!hasPack) return std::nullopt;
        economy::BankProductItem pack;
        pack.Id = "current";
        return pack;
    }
    Calls& calls;
    bool hasPack = true;
};

struct BankAnalytics : services::IBankAnalyticsManagerStub {
    explicit BankAnalytics(Calls& calls) : calls(calls) {}
    void Reset() override { calls("analytics Reset"); }
    Calls& calls;
};

struct Bank : economy::IKestruneBankManagerStub {
    std::vector<economy::BankProductPtr> PromoPacks() const override {
        std::vector<economy::BankProductPtr> packs;
        for (const char* id : {"first", "last"}) {
            packs.push_back(std::make_shared<economy::BankProductItem>());
            packs.back()->Id = id;
        }
        return packs;
    }
};

struct BuyRouter : economy::IBankCommonBuyRouter {
    explicit BuyRouter(Calls& calls) : calls(calls) {}
    void Navigate() override {
        calls(fmt::format("buy {} from {} {}", ProductId, EnumName(TransactionLocation),
                          IsAutoConfirm ? "confirmed" : "to confirm"));
    }
    Calls& calls;
};

struct ProgressOnMap : map::IMapProgressManagerStub {
    explicit ProgressOnMap(Calls& calls) : calls(calls) {}
    std::string ToString() const override { return calls.Summary("map progress"); }
    Calls& calls;
};

struct Clans : clans::IClanManagerStub {
    explicit Clans(Calls& calls) : calls(calls) {}
    std::string TextSummary() const override { return calls.Summary("clans"); }
    void ClearLog() override { calls("ClearLog"); }
    Calls& calls;
};

struct MultiOffer : economy::IKestruneMultiOfferManagerStub {
    explicit MultiOffer(Calls& calls) : calls(calls) {}
    std::string ToString() const override { return calls.Summary("multi-offer"); }
    void CheatRequestActivity() override { calls("CheatRequestActivity"); }
    void CheatSetTimerToNow() override { calls("CheatSetTimerToNow"); }
    void CheatAddDayInstall() override { calls("CheatAddDayInstall"); }
    Calls& calls;
};

struct Task : events::IDailyTaskManagerStub {
    explicit Task(Calls& calls) : calls(calls) {}
    std::string TextSummary() const override { return calls.Summary("daily task"); }
    void OnCheatComplete() override { calls("task OnCheatComplete"); }
    void OnCheatResetProgress() override { calls("task OnCheatResetProgress"); }
    Calls& calls;
};

struct Bonus : rewards::IDailyBonusManagerStub {
    explicit Bonus(Calls& calls) : calls(calls) {}
    std::string ToString() const override { return calls.Summary("daily bonus"); }
    void OnCheatResetProgress() override { calls("bonus OnCheatResetProgress"); }
    Calls& calls;
};

/// The debug panel's template with the pages that show a manager's text, each mediated against a fake that notes
/// what it is asked.
struct TextPages : testing::Test {
    TextPages() {
        injector.Map<economy::IPromoPackManager>().ToValue(promoPack);
        injector.Map<services::IBankAnalyticsManager>().ToValue(bankAnalytics);
        injector.Map<economy::IKestruneBankManager>().ToValue(bank);
        injector.Map<economy::IBankCommonBuyRouter>().ToValue(buyRouter);
        injector.Map<map::IMapProgressManager>().ToValue(progress);
        injector.Map<ui::InputService>().ToValue(input);
        injector.Map<clans::IClanManager>().ToValue(clans);
        injector.Map<economy::IKestruneMultiOfferManager>().ToValue(multiOffer);
        injector.Map<events::IDailyTaskManager>().ToValue(task);
        injector.Map<rewards::IDailyBonusManager>().ToValue(bonus);
        injector.Map<ITimer>().ToValue(timer);
        panel.FindDescendant("Panel")->SetActive(true);
    }

    template <class Mediator, class View>
    std::shared_ptr<ui::DebugSubPanelMediator<>> Mediate(SceneObject& page) {
        auto mediator = std::make_shared<Mediator>();
        injector.Inject(*mediator);
        mediator->SetTarget(Handle<Component>(page.RequireComponent<View>()));
        mediator->Mediate();
        return mediator;
    }

    /// Clicks the page's button of that name, as a tester or a script by its path does.
    static void Click(SceneObject& page, const std::string& button) {
        SceneObject* object = page.FindDescendant(button);
        ASSERT_NE(object, nullptr) << "no button " << button;
        object->RequireComponent<Button>().Click();
    }

    /// The names of the page's buttons, in their order on the page.
    static std::vector<std::string> ButtonsOf(SceneObject& page) {
        std::vector<std::string> names;
        if (const SceneObject* buttons = page.FindDescendant("Buttons")) {
            for (const SceneObject* object : buttons->Children())
                if (object->GetComponent<Button>()) names.push_back(object->Name());
        }
        return names;
    }

    test::TestRun run;
    Injector injector;
    Calls calls;
    PromoPack promoPack{calls};
    BankAnalytics bankAnalytics{calls};
    Bank bank;
    BuyRouter buyRouter{calls};
    ProgressOnMap progress{calls};
    ui::InputService input;
    Clans clans{calls};
    MultiOffer multiOffer{calls};
    Task task{calls};
    Bonus bonus{calls};
    ITimer timer;
    SceneObject& panel = Template::Load("Windows/BaseHud/Development Panels/DebugPanel - Panel").Instantiate();
};

/// One page as a tester meets it: when its text is written and what each of its buttons asks of the managers.
TEST_F(TextPages, EachPageWritesItsManagersTextOnItsOwnTimerAndEachButtonAsksOnlyForItsOwnOperation) {
    enum class Timer { Second, Frame };
    struct Press {
        std::string button;
        std::vector<std::string> calls;
        bool rewrites = false;
    };
    const struct {
        const char* page;
        std::shared_ptr<ui::DebugSubPanelMediator<>> (TextPages::*mediate)(SceneObject&);
        std::function<std::string()> text;
        Timer timer;
        std::vector<Press> buttons;
    } rows[] = {
        {"PromoPack",
         &TextPages::Mediate<PromoPackDebugMediator, PromoPackDebugView>,
         [&] { return calls.Summary("promo pack"); },
         Timer::Second,
         {{"BuyPromo", {"buy current from Map to confirm"}},
          {"Buy", {"buy first from Map to confirm"}},
          {"TimeLeft", {"TestTimeLeft"}},
          {"ResetPromo", {"analytics Reset", "promo Reset", "OnChangeState"}}}},
        {"MapProgress",
         &TextPages::Mediate<MapProgressDebugMediator, MapProgressDebugView>,
         [&] { return calls.Summary("map progress"); },
         Timer::Second,
         {}},
        {"InputService",
         &TextPages::Mediate<InputServiceDebugMediator, InputServiceDebugView>,
         [&] { return input.ToString(); },
         Timer::Frame,
         {}},
        {"ClanSystem",
         &TextPages::Mediate<ClanSystemDebugMediator, ClanSystemDebugView>,
         [&] { return calls.Summary("clans"); },
         Timer::Frame,
         {{"ClearLog", {"ClearLog"}}}},
        {"MultiOffer",
         &TextPages::Mediate<MultiOfferDebugMediator, MultiOfferDebugView>,
         [&] { return calls.Summary("multi-offer"); },
         Timer::Second,
         {{"RequestActivity", {"CheatRequestActivity"}},
          {"ResetTimer", {"CheatSetTimerToNow"}},
          {"AddDayInstall", {"CheatAddDayInstall"}}}},
        {"DailyTask",
         &TextPages::Mediate<DailyTaskDebugMediator, DailyTaskDebugView>,
         [&] { return calls.Summary("daily task"); },
         Timer::Second,
         {{"Complete", {"task OnCheatComplete"}, true}, {"Reset", {"task OnCheatResetProgress"}, true}}},
        {"DailyBonus",
         &TextPages::Mediate<DailyBonusDebugMediator, DailyBonusDebugView>,
         [&] { return calls.Summary("daily bonus"); },
         Timer::Second,
         {{"Reset", {"bonus OnCheatResetProgress"}, true}}},
    };
    const std::string stale = "stale";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.page);
        SceneObject& page = *panel.FindDescendant(row.page);
        auto& view = page.RequireComponent<TextDebugView>();
        const auto mediator = (this->*row.mediate)(page);
        OneListener<>& own = row.timer == Timer::Second ? timer.ONE_SECOND_TICK : timer.TICK;
        OneListener<>& other = row.timer == Timer::Second ? timer.TICK : timer.ONE_SECOND_TICK;
        calls.made.clear();

        view.SetText(stale);
        mediator->Show();
        EXPECT_EQ(view.GetText(), stale) << "as the page shows: its last text until the next refresh";
        view.SetText(stale);
        other.Invoke();
        EXPECT_EQ(view.GetText(), stale) << "at the other timer";
        own.Invoke();
        EXPECT_EQ(view.GetText(), row.text()) << "at its own timer";

        std::vector<std::string> names(row.buttons.size());
        std::ranges::transform(row.buttons, names.begin(), &Press::button);
        EXPECT_EQ(ButtonsOf(page), names) << "the page holds its own buttons, and no other";
        for (const Press& press : row.buttons) {
            calls.made.clear();
            view.SetText(stale);
            Click(page, press.button);
            EXPECT_EQ(calls.made, press.calls) << press.button;
            EXPECT_EQ(view.GetText(), press.rewrites ? row.text() : stale) << "after " << press.button;
        }

        mediator->Hide();
        calls.made.clear();
        view.SetText(stale);
        for (const Press& press : row.buttons) Click(page, press.button);
        timer.TICK.Invoke();
        timer.ONE_SECOND_TICK.Invoke();
        EXPECT_TRUE(calls.made.empty()) << "a hidden page asks nothing";
        EXPECT_EQ(view.GetText(), stale) << "and writes nothing";

        mediator->Show();
        mediator->Hide();
        mediator->Show();
        calls.made.clear();
        for (const Press& press : row.buttons) Click(page, press.button);
        std::vector<std::string> once;
        for (const Press& press : row.buttons) once.insert(once.end(), press.calls.begin(), press.calls.end());
        EXPECT_EQ(calls.made, once) << "shown again, each click asks once";
        mediator->Hide();
        mediator->UnMediate();
    }
}

TEST_F(TextPages, ThePromoBuyButtonsStartNoPurchaseWhileOneRunsNorWithoutAPack) {
    SceneObject& page = *panel.FindDescendant("PromoPack");
    const auto mediator = Mediate<PromoPackDebugMediator, PromoPackDebugView>(page);
    mediator->Show();
    promoPack.hasPack = false;
    Click(page, "BuyPromo");
    EXPECT_TRUE(calls.made.empty()) << "no current pack, nothing to buy";
    buyRouter.ProductId = "running";
    buyRouter.AbstractRouter::Navigate();  // Another purchase is under way.
    promoPack.hasPack = true;
    Click(page, "BuyPromo");
    Click(page, "Buy");
    EXPECT_TRUE(calls.made.empty());
    EXPECT_EQ(buyRouter.ProductId, "running") << "the running flow keeps its settings";
    mediator->Hide();
}

}  // namespace
}  // namespace hv::devtools
