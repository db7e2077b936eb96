/*
 * Runs short pop-up chains on a task scheduler and reads back, from a journal of strings, which
 * steps ran and in what order. A chain queues steps under states; a step either moves on by itself
 * or waits until the test plays its window's part, by invoking a callback of the sequence or
 * ending a router. Tests that need managers map their fakes in the fixture's injector before they
 * inject the chain. The last test drives the enumerator of steps alone, without a task or a
 * scheduler.
 */
#include <gmock/gmock.h>

#include <type_traits>

#include "contracts/economy/Routers.hpp"
#include "framework/context/TimerManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/TaskScheduler.hpp"
#include "framework/tasks/ThreadEnvironment.hpp"
#include "map/flow/PopUpsHierarchy.hpp"
#include "stubs/IPostcardManager.hpp"
#include "stubs/IWheelOfFortuneManager.hpp"
#include "stubs/IZirur2Bridge.hpp"
#include "tests/support/framework/RunTicked.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::map {
namespace {

using S = PopUpsHierarchyState;

/// A chain of four steps: the first and third have nothing to show, the second and fourth wait for their window.
class Chain final : public PopUpsHierarchyTaskBase {
public:
    explicit Chain(IInjector& injector, std::vector<std::string>& journal)
        : PopUpsHierarchyTaskBase(injector), _journal(journal) {}

    // The call goes through a temporary Callback built from the member, so the member itself may
    // be replaced while the chain advances inside the call.
    void Abort() { Callback{Sequence()->ABORTED}(); }
    void Complete() { Callback{Sequence()->COMPLETED}(); }

private:
    // The two kinds alternate so that a hand-back from DailyBonus has to cross the silent
    // WelcomeBack before it reaches the Promo window. Nothing follows Promo, so the next hand-back
    // ends in FinishNavigation.
    void EnqueuePopUps() override {
        Enqueue(S::ForceUpdate, &Chain::Skip);
        Enqueue(S::DailyBonus, &Chain::Show);
        Enqueue(S::WelcomeBack, &Chain::Skip);
        Enqueue(S::Promo, &Chain::Show);
    }
    // The entry is the only trace of how often the chain ended; a second run of this method would
    // show as a second "finish".
    void FinishNavigation() override {
        _journal.push_back("finish");
        SetCompleted();
    }
    // The entry is written first because NavigateNext changes Current() and may run the following
    // step before it returns; the other way round the journal would name the wrong state.
    void Skip() {
        _journal.push_back("skip " + std::string(EnumName(Current())));
        NavigateNext();
    }
    // Returns without NavigateNext, which leaves the chain on this step until Abort or Complete is
    // called.
    void Show() { _journal.push_back("show " + std::string(EnumName(Current()))); }

    // Held by reference, so the journal must outlive the chain; the fixture owns it.
    std::vector<std::string>& _journal;
};

/// A chain that only asks for the next level's start window, as the after-level chain does at its end.
class LevelStartChain final : public PopUpsHierarchyTaskBase {
public:
    explicit LevelStartChain(IInjector& injector) : PopUpsHierarchyTaskBase(injector) {}
    void Ask() { ShowLevelStartNext(); }

private:
    // Nothing is queued, because the test calls Ask directly and does not hand this chain to the
    // scheduler.
    void EnqueuePopUps() override {}
};

/// The free spin's step between two steps that wait for their windows.
class WheelChain final : public PopUpsHierarchyTaskBase {
public:
    explicit WheelChain(IInjector& injector, std::vector<std::string>& journal)
        : PopUpsHierarchyTaskBase(injector), _journal(journal) {}

private:
    // ShowWheelOfFortune is the inherited step under test. The step after it exists to prove,
    // through "next", that the chain moved on.
    void EnqueuePopUps() override {
        Enqueue(S::WheelOfFortune, &WheelChain::ShowWheelOfFortune);
        Enqueue(S::RateUs, &WheelChain::Next);
    }
    // Does not navigate further, so each chain adds "next" once at most and then rests here.
    void Next() { _journal.push_back("next"); }

    std::vector<std::string>& _journal;
};

struct Wheel final : rewards::IWheelOfFortuneManagerStub {
    bool IsFreeSpinAvailable() const override { return isFreeSpin; }
    bool isFreeSpin = true;
};

/// A router that only tells of its start; the test ends it.
template <class Contract>
struct Router final : Contract {
    Router(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    // The qualified call runs the base router's own start before the entry is written; without it
    // the override would replace that part.
    void Navigate() override {
        economy::AbstractRouter::Navigate();
        std::string line = name;
        // The branch is compiled for the bank router alone, as the other contract need not have a
        // TransactionLocation. The bank therefore logs "bank at Map" and the wheel plain "wheel".
        if constexpr (std::is_same_v<Contract, economy::IBankIconClickRouter>)
            line += std::string(" at ") + std::string(EnumName(this->TransactionLocation));
        journal.push_back(line);
    }
    // May be called again after the step has ended, which is how the test finds out whether the
    // step still listens.
    void Done(bool result) { this->OnDoneEvent.Invoke(result); }
    std::string name;
    std::vector<std::string>& journal;
};

struct Postcards final : rewards::IPostcardManagerStub {};
struct Bridge final : level::IZirur2BridgeStub {
    // Counts the request and sets no window on the sequence, so the test has to do that itself to
    // stand for an open window.
    void OpenMaxLevelStart() override { ++opened; }
    int opened = 0;
};

/// A nested sequence that finds nothing to show.
class Empty final : public AbstractCallbacksHierarchyPopUpsOpenTask {
public:
    explicit Empty(std::shared_ptr<ui::SequenceData> root)
        : AbstractCallbacksHierarchyPopUpsOpenTask(std::move(root)) {}

private:
    // Opens no window and touches no callback; the base class alone has to move the root on.
    bool OnStartSequence() override { return true; }
    bool OnSequenceAborted(ui::WindowId) override { return true; }
    bool OnSequenceCompleted(ui::WindowId) override { return true; }
};

struct PopUpsHierarchy : testing::Test {
    void Pass(int count = 1) { hv::test::RunTicked(run, tick, count); }

    test::TestRun run;
    TickManager tick;
    // The timer is built on the tick manager and the scheduler on the timer, so these members must
    // stay in this order.
    TimerManager timer{tick};
    TaskScheduler scheduler{timer, ThreadEnvironment()};
    Injector injector;
    std::vector<std::string> journal;
};

TEST_F(PopUpsHierarchy, StepsWithNothingToShowPassWithinOneCallAndAWindowHoldsTheChainUntilItHandsBack) {
    const auto chain = std::make_shared<Chain>(injector, journal);
    scheduler.RunTask(chain);
    Pass(2);
    EXPECT_THAT(journal, testing::ElementsAre("skip ForceUpdate", "show DailyBonus"));
    chain->Abort();
    EXPECT_THAT(journal, testing::ElementsAre("skip ForceUpdate", "show DailyBonus", "skip WelcomeBack", "show Promo"));
    chain->Abort();
    EXPECT_EQ(journal.back(), "finish");
    Pass(2);
    EXPECT_EQ(chain->State(), TaskState::Completed);
    // The task is already complete here; its callback must still be callable and must not reach
    // FinishNavigation again.
    chain->Abort();
    EXPECT_EQ(std::ranges::count(journal, "finish"), 1) << "a late window changes nothing";
}

// COMPLETED differs from ABORTED: it goes from DailyBonus straight to the finish, so WelcomeBack
// and Promo leave no entry. The second call must not add another "finish".
TEST_F(PopUpsHierarchy, AWindowThatEndsTheChainSkipsTheStepsAfterIt) {
    const auto chain = std::make_shared<Chain>(injector, journal);
    scheduler.RunTask(chain);
    Pass(2);
    chain->Complete();
    chain->Complete();
    EXPECT_THAT(journal, testing::ElementsAre("skip ForceUpdate", "show DailyBonus", "finish"));
}

TEST_F(PopUpsHierarchy, ANestedSequenceWithNothingToShowMovesTheRootOnInItsFirstStep) {
    auto root = std::make_shared<ui::SequenceData>();
    int aborted = 0;
    // The nested task reports to its root through this callback, so the count shows that the root
    // is moved on exactly once.
    root->ABORTED = [&] { ++aborted; };
    const auto nested = std::make_shared<Empty>(root);
    scheduler.RunTask(nested);
    Pass(2);
    EXPECT_EQ(aborted, 1);
    EXPECT_EQ(nested->State(), TaskState::Completed);
    const auto orphan = std::make_shared<Empty>(nullptr);
    scheduler.RunTask(orphan);
    Pass(2);
    EXPECT_EQ(orphan->State(), TaskState::Completed) << "a missing root is tolerated";
}

TEST_F(PopUpsHierarchy, ANewPostcardHoldsBackTheLevelStartOnceAndAnOpenOneIsNotOpenedAgain) {
    // Both fakes are declared before the chain and so outlive it.
    Postcards postcards;
    Bridge bridge;
    injector.Map<rewards::IPostcardManager>().ToValue(postcards);
    injector.Map<level::IZirur2Bridge>().ToValue(bridge);
    LevelStartChain chain(injector);
    injector.Inject(chain);
    // The flag works once: the first Ask clears it and opens nothing, the second finds it clear
    // and opens the level start.
    postcards.IsNewPostcardAchieved = true;
    chain.Ask();
    EXPECT_EQ(bridge.opened, 0);
    EXPECT_FALSE(postcards.IsNewPostcardAchieved);
    chain.Ask();
    EXPECT_EQ(bridge.opened, 1);
    // With LEVEL_START as the sequence's window, the third Ask must leave the count at one.
    chain.Sequence()->SetWindow(ui::WindowId::LEVEL_START);
    chain.Ask();
    EXPECT_EQ(bridge.opened, 1);
}

TEST_F(PopUpsHierarchy, AFreeSpinGoesThroughTheBankToTheWheelAndTheChainMovesOnWhenEitherEnds) {
    Wheel wheel;
    Router<economy::IBankIconClickRouter> bank("bank", journal);
    Router<economy::IWheelOfFortuneCommonRouter> spin("wheel", journal);
    injector.Map<rewards::IWheelOfFortuneManager>().ToValue(wheel);
    injector.Map<economy::IBankIconClickRouter>().ToValue(bank);
    injector.Map<economy::IWheelOfFortuneCommonRouter>().ToValue(spin);
    // Each run gets an empty journal and a new chain, injected before it is scheduled because its
    // first step already needs the wheel manager and the routers.
    const auto start = [&] {
        journal.clear();
        const auto chain = std::make_shared<WheelChain>(injector, journal);
        injector.Inject(*chain);
        scheduler.RunTask(chain);
        Pass(2);
        return chain;
    };

    wheel.isFreeSpin = false;
    start();
    EXPECT_THAT(journal, testing::ElementsAre("next")) << "no free spin: nothing opens";

    wheel.isFreeSpin = true;
    start();
    EXPECT_THAT(journal, testing::ElementsAre("bank at Map"));
    bank.Done(false);
    EXPECT_THAT(journal, testing::ElementsAre("bank at Map", "next")) << "a bank left without a spin ends the step";
    // A listener left on the bank would now open the wheel and add a third entry.
    bank.Done(true);
    EXPECT_EQ(journal.size(), 2u) << "the step no longer listens to the bank";

    start();
    // The bank's result picks the way: true leads on to the wheel, false goes to the next step.
    bank.Done(true);
    EXPECT_THAT(journal, testing::ElementsAre("bank at Map", "wheel"));
    bank.Done(true);
    EXPECT_EQ(journal.size(), 2u);
    spin.Done(false);
    EXPECT_THAT(journal, testing::ElementsAre("bank at Map", "wheel", "next")) << "the wheel's end, spun or not";
    spin.Done(true);
    EXPECT_EQ(journal.size(), 3u);
}

TEST(PopUpsHierarchyEnumerator, ARunConsumesACopyOfTheDefinition) {
    PopUpsHierarchyEnumerator enumerator;
    std::vector<int> ran;
    enumerator.Enqueue(S::RateUs, [&] { ran.push_back(1); });
    // A step without an action is allowed; it adds nothing to the list and does not stop the run.
    enumerator.Enqueue(S::Promo, nullptr);
    enumerator.Enqueue(S::TopTeam, [&] { ran.push_back(3); });
    for (int run = 0; run < 2; ++run) {
        enumerator.Reset();
        // The body is empty because MoveNext itself runs the action of the step it reaches.
        while (enumerator.MoveNext()) {
        }
    }
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 1, 3}));
    // After the end, Current still names the last step.
    EXPECT_EQ(enumerator.Current(), S::TopTeam);
    // Dispose drops the definition too, so a Reset afterwards has nothing to copy and the first
    // MoveNext fails.
    enumerator.Dispose();
    enumerator.Reset();
    EXPECT_FALSE(enumerator.MoveNext());
}

}  // namespace
}  // namespace hv::map
