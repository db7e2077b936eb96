#include <gmock/gmock.h>

#include "contracts/persistence/config/ConfigJson.hpp"
#include "devtools/logs/DropBoxManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/core/DevConsole.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Time.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/StandInServers.hpp"
#include "stubs/IGameManager.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::devtools {
namespace {

// The 57 given here is the version that shows up in the file name.
struct Game : game::IGameManagerStub {
    const persistence::AppDataDTO& AppData() const override { return appData; }
    persistence::AppDataDTO appData{57};
};

struct Logs : testing::Test {
    Logs() {
        Settings::Set("server.logs", servers.Url());
        Settings::Set("logs.token", "secret-token");
        servers.Listener().RecordRequests();
        injector.Map<game::IGameManager>().ToValue(game);
        injector.Inject(manager);
        Clock::SetUtcOffset(std::chrono::hours(0));
        // With no offset, this moment becomes 03-07-24_14-05-09 in the name: day, month and
        // two-digit year, then the time.
        Clock::SetUtcNow(DateTime::Of({2024, 7, 3, 14, 5, 9}));
    }

    test::TestRun run;
    standins::StandInServers servers{{Folders::Persistent() / "Server"}};
    Game game;
    Injector injector;
    DropBoxManager manager;
};

TEST_F(Logs, TheLogGoesIntoAFileNamedByVersionAndTimeAndUpOnceWhileTheFirstIsUnderWay) {
    DebugLogger::SetLoggerEnabled(true);
    DebugLogger::Log("a line for the testers", LogTags::Debug);
    const std::string content = DebugLogger::GetFullLogs();
    manager.SendLogsToServer();
    // No frame has run since the first call, so its upload is still under way and this one must be
    // dropped, not queued.
    manager.SendLogsToServer();
    EXPECT_FALSE(manager.CanSend());
    run.RunUntil([&] { return manager.CanSend(); }, 10);
    EXPECT_TRUE(manager.FilePath().ends_with("HV_57_03-07-24_14-05-09.txt"));
    EXPECT_EQ(files::Read(manager.FilePath()), content);
    // Taking the requests also empties the record, so the count after the console's action starts
    // from zero.
    const std::vector<standins::ServerRequest> requests = servers.Listener().TakeRequests();
    ASSERT_EQ(requests.size(), 1u) << "the second press did nothing";
    EXPECT_EQ(*requests[0].headers.Find("Authorization"), "Bearer secret-token");
    EXPECT_EQ(*requests[0].headers.Find("Dropbox-API-Arg"),
              R"({"path": "/HV_57_03-07-24_14-05-09.txt","mode": "add","autorename": true,"mute": false})");
    EXPECT_EQ(requests[0].body, content);
    EXPECT_EQ(files::Read(Folders::Persistent() / "Server" / "logs" / "HV_57_03-07-24_14-05-09.txt"), content);

    EXPECT_THAT(DevConsole::Names(), testing::Contains(DropBoxManager::ConsoleAction));
    ASSERT_TRUE(DevConsole::Run(DropBoxManager::ConsoleAction));
    run.RunUntil([&] { return manager.CanSend(); }, 10);
    EXPECT_EQ(servers.Listener().TakeRequests().size(), 1u) << "the console's action sends too";
}

TEST_F(Logs, WithoutATokenNothingIsSentAndTheManagerStaysReady) {
    Settings::Set("logs.token", "");
    {
        const test::ExpectLoggedError refused("logs.token");
        manager.SendLogsToServer();
    }
    EXPECT_TRUE(manager.CanSend());
    // Time for a request that was started after all to reach the server before the record is read.
    run.RunFor(0.5);
    EXPECT_TRUE(servers.Listener().TakeRequests().empty());
}

}  // namespace
}  // namespace hv::devtools
