/*
 * Checks what keeps callbacks from reaching dead objects: handles, delegates with an owner,
 * lifelines, events that change while they are invoked, and state that lasts for one run.
 */
#include <gtest/gtest.h>

#include "platform/core/Event.hpp"
#include "platform/core/PerRun.hpp"

namespace hv {
namespace {

struct Counter : Tracked {
    void Add(int amount) { total += amount; }
    void AddOne() { ++total; }

    int total = 0;
};

TEST(Handle, DiesWithItsObjectEvenWhenTheSlotIsReused) {
    auto first = std::make_unique<Counter>();
    const Handle<Counter> handle = first.get();
    EXPECT_EQ(handle.Get(), first.get());

    // Destroyed before the next one is created, so the new object may take over the slot; the
    // handle must not mistake it for the old one.
    first.reset();
    const Counter second;
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->AddOne(), DeadHandleError);
}

TEST(Delegate, IsIdentifiedByOwnerAndMethod) {
    using Handler = Delegate<void(int)>;
    Counter a;
    Counter b;
    EXPECT_EQ(Handler(&a, &Counter::Add), Handler(&a, &Counter::Add));
    EXPECT_NE(Handler(&a, &Counter::Add), Handler(&b, &Counter::Add));
    EXPECT_NE(Handler(&a, &Counter::Add), Handler(&a, &Counter::AddOne));

    const auto lambda = [] {};
    const Handler original(&a, lambda);
    EXPECT_EQ(original, Handler(original));
    // A lambda cannot be compared, so only a copy of the delegate equals it, not a second one made
    // from the same lambda.
    EXPECT_NE(original, Handler(&a, lambda));
}

TEST(Delegate, ARenewedLifelineSilencesOnlyEarlierCallbacks) {
    Lifeline lifeline;
    std::string calls;
    const Callback earlier(&lifeline, [&] { calls += "earlier"; });
    lifeline.Renew();
    const Callback later(&lifeline, [&] { calls += "later"; });
    earlier();
    later();
    EXPECT_EQ(calls, "later");
}

TEST(Event, AHandlerMayDestroyTheEventAndALaterOwner) {
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Counter>();
    Counter survivor;
    event->Add([&] {
        // Destroys the event in the middle of its own Invoke. The remaining handlers still run,
        // except that of the owner destroyed next.
        event.reset();
        doomed.reset();
    });
    event->Add(doomed.get(), &Counter::Add);
    event->Add(&survivor, &Counter::Add);
    event->Add(&survivor, &Counter::Add);
    event->Invoke(5);
    // The same handler was added twice and is called twice, 5 + 5.
    EXPECT_EQ(survivor.total, 10);
}

TEST(PerRun, StartsAfreshInTheNextRun) {
    static PerRun<std::vector<int>> state;
    state->push_back(1);
    EndRun();
    EXPECT_TRUE(state->empty());
}

}  // namespace
}  // namespace hv
