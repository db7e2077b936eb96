/*
 * Checks how states compare and in what order a change of state is announced. The handlers log the
 * state that is current when they run, so the text shows both the order and the moment of the
 * switch.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "framework/states/StateDispatcher.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

// Comparison goes by number and climbs from the left side to its ancestors: the child, number 2,
// also equals 1, but the parent does not equal 2.
TEST(State, EqualsItsAncestorsButNotTheOtherWayRound) {
    const State parent("parent", 1), child("child", 2, &parent), twin("twin", 2);
    EXPECT_TRUE(child == parent);
    EXPECT_FALSE(parent == child);
    EXPECT_TRUE(twin == child);
    EXPECT_TRUE(child == 1);
    EXPECT_FALSE(parent == 2);
    // A null among the candidates is skipped.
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
        // The text is captured by value, since the parameter is gone by the time the handler runs.
        return [&, what] { log += fmt::format("{}@{} ", what, states.Current()->Name()); };
    };
    states.CHANGE.Add(note("CHANGE"));
    states.ENTER.Add(note("ENTER"));
    // Stop ends this EXIT pass before the next handler, so "stopped" is not logged. The listeners
    // for single states still run.
    states.EXIT.Add([&] { states.EXIT.Stop(); });
    states.EXIT.Add(note("stopped"));
    states.ExitStateHandler.AddListener(menu,
                                        [&](StateEvent& event) { log += fmt::format("to {} ", event.Next->Name()); });
    states.EnterStateHandler.AddListener(level, note("enter"));
    states.ChangeState(level);
    // This state has the number of the current one, so nothing is announced and the previous state
    // stays the menu.
    states.ChangeState(sameAsLevel);
    // Both enter handlers still see the menu as current; only CHANGE sees the level. CHANGE was
    // added first, so the order is the dispatcher's and not that of registration.
    EXPECT_EQ(log, "to level enter@menu ENTER@menu CHANGE@level ");
    EXPECT_EQ(states.Previous(), &menu);
}

}  // namespace
}  // namespace hv
