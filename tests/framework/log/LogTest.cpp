/*
 * Checks the loggers by what they keep and what they print. The fixture collects each console
 * line, so a test can compare the printed text with the stored entries. The production log, the
 * console logger, the developer log and a plugged-in logger are covered in turn.
 */
#include <gmock/gmock.h>

#include <thread>

#include "framework/log/DebugLogger.hpp"
#include "framework/log/EngineDebug.hpp"
#include "framework/log/Loggers.hpp"
#include "platform/core/Time.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {
namespace {

using testing::ElementsAre;

struct LogTest : testing::Test {
    test::TestRun run;
    std::vector<std::string> console;
    // Declared after the vector it fills, so the subscription ends before the vector is destroyed.
    Console::Subscription listening{[this](const ConsoleLine& line) { console.push_back(line.text); }};
};

TEST_F(LogTest, TheProductionLogKeepsTheLastThousandProblemsOfAllThreads) {
    Log::Info(Channel::Core, "dropped");
    EXPECT_TRUE(Log::Current()->Entries().empty());
    {
        // The threads join when the block ends, so all 1,800 warnings are written before the
        // entries are read.
        std::vector<std::jthread> writers;
        for (const char letter : {'a', 'b', 'c'}) {
            writers.emplace_back([letter] {
                // Forty equal letters make a torn or mixed entry visible.
                for (int i = 0; i < 600; ++i) Log::Warning(Channel::Core, std::string(40, letter));
            });
        }
    }
    // A line written straight to the console is kept too, even as information, which Log::Info had
    // dropped.
    Console::Info("from the console");
    const std::vector<LogData> entries = Log::Current()->Entries();
    ASSERT_EQ(entries.size(), 1000u);
    EXPECT_EQ(entries.back().Data, "from the console");
    const auto isWhole = [](const LogData& entry) { return entry.Data == std::string(40, entry.Data.at(0)); };
    // The remaining entry is the console line, whose letters differ. The limit of 1,000 thus holds
    // it and the last 999 warnings.
    EXPECT_EQ(std::ranges::count_if(entries, isWhole), 999);
}

TEST_F(LogTest, TheConsoleLoggerPrintsOnlyItsOwnEnabledChannels) {
    Log::SetLoggerDebugType(LoggerDebugType::Vantor);
    // The board's chosen channels are kept for the board's host; the console logger does not read them.
    Log::Settings() = {.Header = "H", .IsUseTimeFormat = true, .Channels = {Channel::Core}};
    Log::Current()->EnableChannel(Channel::Audio);
    // Enabling a blank channel must not let the messages without a channel through.
    Log::Current()->EnableChannel(LogChannel());
    Clock::Skip(std::chrono::milliseconds(250));
    Log::Info(Channel::Core, "hidden");
    Log::Info(Channel::Audio, "shown");
    Log::Error("no channel, not shown");
    Log::Exception(std::runtime_error("no channel, not shown"));
    {
        test::ExpectLoggedError printed("stacktrace: broke");
        Log::Exception(Channel::Audio, std::runtime_error("broke"));
        // The exception is printed as one error, not once as a message and again as a trace.
        EXPECT_EQ(printed.Count(), 1);
    }
    Log::Settings().IsUseTimeFormat = false;
    Log::Warning(Channel::Audio, "late");
    EXPECT_THAT(console, ElementsAre("H 12:00:00.25 <b>[Audio]</b>: shown",
                                     "H 12:00:00.25 <b>[Audio]</b>:  stacktrace: broke", "H <b>[Audio]</b>: late"));
    const std::vector<LogData> entries = Log::Current()->Entries();
    // Only what was printed is stored; the hidden lines leave no entry.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries.at(0).Channel.Name, "Audio");
    EXPECT_EQ(entries.at(1).Type, LogType::Exception);
    EXPECT_TRUE(Log::IsChannelContains({Channel::Core, Channel::Audio}));
    EXPECT_FALSE(Log::IsChannelContains({Channel::Core, LogChannel()}));
}

TEST_F(LogTest, TheDeveloperLogKeepsTheLinesOfDisabledTagsOffTheConsole) {
    DebugLogger::Log("while off", LogTags::Save);
    DebugLogger::SetLoggerEnabled(true);
    DebugLogger::SetColorEnabled(true);
    // Adding a tag twice counts once, so the single RemoveTag below is enough to disable it.
    DebugLogger::AddTag(LogTags::Save);
    DebugLogger::AddTag(LogTags::Save);
    // Each line of a message gets its own colour tags, so "a\nb" is wrapped twice.
    DebugLogger::Log("a\nb", LogTags::Save, LogColor::Crimson);
    DebugLogger::RemoveTag(LogTags::Save);
    DebugLogger::Log("kept", LogTags::Save);
    EXPECT_THAT(console, ElementsAre("[Save] <color=#DC143C>a</color>\n<color=#DC143C>b</color>\n\n"));
    // The full log has the newest message first, and keeps it although its tag was disabled.
    EXPECT_THAT(DebugLogger::GetFullLogs(), testing::StartsWith("[Save] kept\n\n"));
}

TEST_F(LogTest, EngineDebugIsSilentUntilALoggerIsPluggedIn) {
    struct Lines : ILogger {
        void LogDebug(std::string_view message) override { lines.emplace_back(message); }
        void LogError(std::string_view message) override { lines.push_back("error " + std::string(message)); }

        std::vector<std::string> lines;
    };
    // Without a logger the call has no effect; it neither throws nor prints.
    EngineDebug::Error(Channel::Core, "unheard");
    const auto lines = std::make_shared<Lines>();
    EngineDebug::SetLogger(lines);
    EngineDebug::Info(Channel::Start, "started");
    EngineDebug::Exception(std::out_of_range("too far"));
    // Information arrives through LogDebug and exceptions through LogError. The pattern allows for
    // a prefix, as the spelling of the exception's type name may vary.
    EXPECT_THAT(lines->lines, ElementsAre("started", testing::MatchesRegex("error .*out_of_range: too far")));
    EXPECT_TRUE(console.empty());
}

}  // namespace
}  // namespace hv
