#include <gtest/gtest.h>

#include "framework/components/BehaviourComponent.hpp"
#include "framework/context/Context.hpp"
#include "framework/context/EventCommandMap.hpp"
#include "framework/events/AsyncResult.hpp"
#include "framework/states/StateDispatcher.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

/// Writes its letter when it is called, then does what the test asks of it once.
struct Listener : Tracked {
    Listener(std::string& log, char letter) : log(log), letter(letter) {}

    void Hear() {
        log += letter;
        if (then) std::exchange(then, nullptr)();
    }

    std::string& log;
    char letter;
    std::function<void()> then;
};

struct Listeners {
    Listeners() {
        for (Listener* listener : {&a, &b, &c}) Add(*listener);
    }

    void Add(Listener& listener) { event.Add(&listener, &Listener::Hear); }
    void Remove(Listener& listener) { event.Remove(&listener, &Listener::Hear); }
    std::string Raise() {
        event.Invoke();
        return std::exchange(log, {});
    }

    std::string log;
    Listener a{log, 'a'}, b{log, 'b'}, c{log, 'c'}, d{log, 'd'};
    OneListener<> event;
};

TEST(OneListener, ChangesMadeByTheFirstHandlerTakeEffectByTheRules) {
    const struct {
        const char* change;
        void (*make)(Listeners&);
        const char* thisPass;
        const char* nextPass;
    } cases[] = {
        {"removes itself", [](Listeners& l) { l.Remove(l.a); }, "abc", "bc"},
        {"removes the next", [](Listeners& l) { l.Remove(l.b); }, "ac", "ac"},
        {"adds a new one", [](Listeners& l) { l.Add(l.d); }, "abc", "abcd"},
        {"adds a waiting one again", [](Listeners& l) { l.Add(l.b); }, "ac", "acb"},
        {"removes all", [](Listeners& l) { l.event.RemoveAll(); }, "a", ""},
        {"removes an owner", [](Listeners& l) { l.event.RemoveAll(&l.c); }, "ab", "ab"},
        {"leaves and raises again", [](Listeners& l) { l.Remove(l.a), l.event.Invoke(); }, "abcc", "bc"},
    };
    for (const auto& [change, make, thisPass, nextPass] : cases) {
        Listeners listeners;
        listeners.a.then = [&] { make(listeners); };
        EXPECT_EQ(listeners.Raise(), thisPass) << change;
        EXPECT_EQ(listeners.Raise(), nextPass) << change;
    }
}

TEST(OneListener, AFailureEndsThePassAndReachesTheCaller) {
    Listeners listeners;
    listeners.b.then = [] { throw std::runtime_error("no"); };
    EXPECT_THROW(listeners.event.Invoke(), std::runtime_error);
    EXPECT_EQ(listeners.Raise(), "ababc");
}

TEST(OneListener, SurvivesDeadOwnersAndItsOwnDestruction) {
    std::string log;
    auto event = std::make_unique<OneListener<int>>();
    std::optional<Listener> reborn(std::in_place, log, 'x');
    Listener last(log, 'z');
    event->Add(&*reborn, &Listener::Hear);
    reborn.emplace(log, 'y');
    EXPECT_EQ(event->Count(), 0);

    event->Add(&*reborn, &Listener::Hear);
    event->Add(&last, &Listener::Hear);
    reborn->then = [&] { event.reset(); };
    event->Invoke(1);
    EXPECT_EQ(log, "yz");
}

TEST(SafeInvoke, CallsWhatIsThereAndCanCatchWhatItThrows) {
    SafeInvoke(static_cast<OneListener<int>*>(nullptr), 1);
    SafeInvoke(Delegate<void(int)>(), 1);

    std::string caught;
    const ExceptionAction keep = [&](const std::exception& error) { caught = error.what(); };
    const Delegate<void(int, const std::string&)> failing = [](int count, const std::string& what) {
        throw std::runtime_error(what + std::to_string(count));
    };
    SafeInvoke(failing, 2, "no ", keep);
    EXPECT_EQ(caught, "no 2");
    EXPECT_THROW(SafeInvoke(failing, 3, "no "), std::runtime_error);
}

TEST(AsyncResult, IsCompleteFromTheStart) {
    const AsyncResult<> failed(std::string("gone"), true);
    EXPECT_TRUE(failed.IsCompleted());
    EXPECT_TRUE(failed.IsError());
    EXPECT_EQ(std::any_cast<std::string>(failed.Result()), "gone");
}

TEST(State, EqualsItsAncestorsButNotTheOtherWayRound) {
    const State parent("parent", 1), child("child", 2, &parent), twin("twin", 2);
    EXPECT_TRUE(child == parent);
    EXPECT_FALSE(parent == child);
    EXPECT_TRUE(twin == child);
    EXPECT_TRUE(child == 1);
    EXPECT_FALSE(parent == 2);
    EXPECT_TRUE(child.Any({nullptr, &parent}));
    EXPECT_FALSE(twin.Any({nullptr, &parent}));
}

TEST(StateDispatcher, TellsExitThenEnterThenChange) {
    test::TestRun run;
    const State menu("menu", 1), level("level", 2), sameAsLevel("other", 2);
    StateDispatcher states;
    states.ChangeState(menu);

    std::string log;
    const auto note = [&](const char* what) {
        return [&, what] { log += fmt::format("{}@{} ", what, states.Current()->Name()); };
    };
    states.CHANGE.Add(note("CHANGE"));
    states.ENTER.Add(note("ENTER"));
    states.EXIT.Add([&] { states.EXIT.Stop(); });
    states.EXIT.Add(note("stopped"));
    states.ExitStateHandler.AddListener(menu,
                                        [&](StateEvent& event) { log += fmt::format("to {} ", event.Next->Name()); });
    states.EnterStateHandler.AddListener(level, note("enter"));
    states.ChangeState(level);
    states.ChangeState(sameAsLevel);
    EXPECT_EQ(log, "to level enter@menu ENTER@menu CHANGE@level ");
    EXPECT_EQ(states.Previous(), &menu);
}

template <char Letter>
struct WriteCommand : ICommand {
    void Execute() override { *log += Letter + std::any_cast<std::string>(event->Data()); }

    Inject<std::string> log{this};
    Inject<NamedEvent> event{this};
};

TEST(EventCommandMap, RunsInjectedCommandsAndDropsOneTimeOnes) {
    test::TestRun run;
    std::string log;
    Context context;
    context.Injector().Map<std::string>().ToValue(log);
    const auto published = std::make_shared<EventDispatcher>();
    context.Install(std::make_shared<EventDispatcherExtension>(published));
    context.Initialize();
    IEventDispatcher& dispatcher = context.Require<IEventDispatcher>();
    EXPECT_EQ(&dispatcher, context.Get<EventDispatcher>());

    EventCommandMap commands(context, dispatcher);
    commands.Map("tap").Add<WriteCommand<'a'>>(true).Add<WriteCommand<'b'>>().Add<WriteCommand<'b'>>();
    commands.Map("tap").Add<WriteCommand<'c'>>();
    for (const std::string data : {"1", "2"}) dispatcher.DispatchEvent("tap", data);
    commands.Unmap("tap").Remove<WriteCommand<'c'>>();
    NamedEvent unheard("swipe"), heard("tap", std::string("3"));
    dispatcher.DispatchEvent(unheard);
    dispatcher.DispatchEvent(heard);
    EXPECT_EQ(log, "a1b1c1b2c2b3");
    EXPECT_FALSE(unheard.IsDisposed());
    EXPECT_TRUE(heard.IsDisposed());

    commands.Dispose();
    EXPECT_FALSE(dispatcher.HasEventListener("tap"));
}

struct CountingView : BehaviourWithModel<Observable> {
    void OnModelChanged(Observable&) override { ++redraws; }

    int redraws = 0;
};

TEST(BehaviourWithModel, ObservesOneModelFromItsStartOn) {
    test::TestRun run;
    const auto first = std::make_shared<Observable>(), second = std::make_shared<Observable>();
    auto& view = SceneObject::Create("View").AddComponent<CountingView>();
    view.SetModel(first);
    first->SetChanged();
    EXPECT_EQ(view.redraws, 0);

    run.Step();
    first->SetChangedAndCommit();
    EXPECT_EQ(view.redraws, 2);
    EXPECT_FALSE(first->IsChanged);

    view.SetModel(second);
    first->SetChanged();
    EXPECT_EQ(view.redraws, 3);
}

}  // namespace
}  // namespace hv
