/*
 * Checks that events start the commands mapped to their name, with the event and the context's
 * bindings injected. Commands append a letter and the event's text to one log, so a single string
 * shows which ran, how often and in what order.
 */
#include "framework/context/EventCommandMap.hpp"

#include <gtest/gtest.h>

#include "framework/context/Context.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

template <char Letter>
struct WriteCommand : ICommand {
    // The cast throws unless the event carries exactly a std::string.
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
    // The flag makes 'a' a one-time command, and the second 'b' adds nothing. The log therefore
    // reads a1b1c1 for the first event, b2c2 for the second and, with 'c' unmapped, b3 for the
    // third.
    commands.Map("tap").Add<WriteCommand<'a'>>(true).Add<WriteCommand<'b'>>().Add<WriteCommand<'b'>>();
    commands.Map("tap").Add<WriteCommand<'c'>>();
    // The loop variable turns each literal into the std::string that the commands cast to.
    for (const std::string data : {"1", "2"}) dispatcher.DispatchEvent("tap", data);
    commands.Unmap("tap").Remove<WriteCommand<'c'>>();
    NamedEvent unheard("swipe"), heard("tap", std::string("3"));
    dispatcher.DispatchEvent(unheard);
    dispatcher.DispatchEvent(heard);
    EXPECT_EQ(log, "a1b1c1b2c2b3");
    // An event that nobody listens to is left undisposed.
    EXPECT_FALSE(unheard.IsDisposed());
    EXPECT_TRUE(heard.IsDisposed());

    commands.Dispose();
    EXPECT_FALSE(dispatcher.HasEventListener("tap"));
}

}  // namespace
}  // namespace hv
