/*
 * Writes lines to the console and checks which of them the hook keeps. It listens from
 * Initialize() until the first exception or until start-up reports that it is complete, whichever
 * comes first, and after that nothing changes what it holds.
 */
#include <gtest/gtest.h>

#include "contracts/shell/Initialization.hpp"
#include "devtools/logs/ConsoleLogHandlerManager.hpp"
#include "framework/injection/Injector.hpp"
#include "platform/core/Console.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::devtools {
namespace {

TEST(EngineLogHook, OnlyTheFirstExceptionBeforeStartUpIsKept) {
    test::TestRun run;
    ConsoleLogHandlerManager hook;
    hook.Initialize();
    Console::Write(LogType::Warning, "a warning");
    Console::Write(LogType::Log, "a line");
    EXPECT_FALSE(hook.HasError());
    EXPECT_TRUE(hook.IsListening());
    {
        const test::ExpectLoggedError first("first failure");
        // The second exception is announced too: it still reaches the console, though the hook has
        // stopped listening.
        const test::ExpectLoggedError second("second failure");
        Console::Write(LogType::Exception, "first failure");
        Console::Write(LogType::Exception, "second failure");
    }
    EXPECT_TRUE(hook.HasError());
    EXPECT_EQ(hook.Condition(), "first failure");
    EXPECT_FALSE(hook.IsListening());
    // Neither call may make a hook that has stopped listen again.
    hook.InitializeHandler();
    hook.Dispose();
    EXPECT_FALSE(hook.IsListening());
}

TEST(EngineLogHook, StopsListeningWhenStartUpReportsItIsComplete) {
    test::TestRun run;
    game::InitializationManager initialization;
    Injector injector;
    injector.Map<game::InitializationManager>().ToValue(initialization);
    ConsoleLogHandlerManager hook;
    // Injected before Initialize(), so that the hook has the manager whose signal is to stop it.
    injector.Inject(hook);
    hook.Initialize();
    initialization.INITIALIZED.Invoke();
    EXPECT_FALSE(hook.IsListening());
    {
        const test::ExpectLoggedError late("late failure");
        Console::Write(LogType::Exception, "late failure");
    }
    EXPECT_FALSE(hook.HasError()) << "an exception after start-up is not kept";
    initialization.INITIALIZED.Invoke();  // Raised again: nothing of the hook is subscribed any more.
    hook.Dispose();
}

}  // namespace
}  // namespace hv::devtools
