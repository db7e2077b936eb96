/*
 * Checks what a listener list does when its handlers change it, throw, die or destroy it in the
 * middle of a pass. Each listener writes one letter to a shared log, so the order of calls reads
 * as a word. The last tests cover calling through null or empty targets, catching what a target
 * throws, and a result that is complete when made.
 */
#include <gtest/gtest.h>

#include "framework/events/AsyncResult.hpp"
#include "framework/events/OneListener.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

/// Writes its letter when it is called, then does what the test asks of it once.
struct Listener : Tracked {
    Listener(std::string& log, char letter) : log(log), letter(letter) {}

    void Hear() {
        log += letter;
        // The action is cleared before it is called, so a handler that raises the event again, or
        // throws, does not repeat it on the next call.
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
        // Emptying the log here lets the next pass be read on its own.
        return std::exchange(log, {});
    }

    // The listeners keep references to the log, so it is declared before them and outlives them.
    std::string log;
    Listener a{log, 'a'}, b{log, 'b'}, c{log, 'c'}, d{log, 'd'};
    OneListener<> event;
};

TEST(OneListener, ChangesMadeByTheFirstHandlerTakeEffectByTheRules) {
    // Each change is made by 'a' during the first pass, and the second pass shows the list that
    // remains. A handler added during a pass waits for the next one; adding 'b' again moves it to
    // the end, so "ac" is followed by "acb". In the last case the inner raise calls 'b' and 'c',
    // then the outer pass goes on with 'c': "abcc".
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
    // Invoke was called directly, so the "ab" of the failed pass is still in the log. The full
    // "abc" after it shows that the failure left the list intact.
    EXPECT_EQ(listeners.Raise(), "ababc");
}

TEST(OneListener, SurvivesDeadOwnersAndItsOwnDestruction) {
    std::string log;
    auto event = std::make_unique<OneListener<int>>();
    std::optional<Listener> reborn(std::in_place, log, 'x');
    Listener last(log, 'z');
    event->Add(&*reborn, &Listener::Hear);
    // The new listener sits at the address of the old one. An entry matched by address alone would
    // now call an object that was never added.
    reborn.emplace(log, 'y');
    EXPECT_EQ(event->Count(), 0);

    event->Add(&*reborn, &Listener::Hear);
    event->Add(&last, &Listener::Hear);
    // The event is destroyed by its own handler, yet the running pass still reaches 'z'.
    reborn->then = [&] { event.reset(); };
    event->Invoke(1);
    EXPECT_EQ(log, "yz");
}

TEST(SafeInvoke, CallsWhatIsThereAndCanCatchWhatItThrows) {
    // A null event and an empty delegate are both skipped silently.
    SafeInvoke(static_cast<OneListener<int>*>(nullptr), 1);
    SafeInvoke(Delegate<void(int)>(), 1);

    std::string caught;
    const ExceptionAction keep = [&](const std::exception& error) { caught = error.what(); };
    const Delegate<void(int, const std::string&)> failing = [](int count, const std::string& what) {
        throw std::runtime_error(what + std::to_string(count));
    };
    // With a trailing handler the exception ends there; without one, as below, it reaches the
    // caller.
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

}  // namespace
}  // namespace hv
