#include <fmt/format.h>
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
#include "standins/composition/StandInServers.hpp"
#include "stubs/IGameManager.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::devtools {
namespace {

struct Game : game::IGameManagerStub {
    const persistence::AppDataDTO* AppData() const override { return appData ? &*appData : nullptr; }
    std::optional<persistence::AppDataDTO> appData = persistence::AppDataDTO{57};
};

struct Logs : testing::Test {
    Logs() {
        Settings::Set("server.logs", servers.Url());
        Settings::Set("logs.token", "secret-token");
        servers.Listener().RecordRequests();
        injector.Map<game::IGameManager>().ToValue(game);
        injector.Inject(manager);
        Clock::SetUtcOffset(std::chrono::hours(0));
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
    manager.SendLogsToServer();
    EXPECT_FALSE(manager.CanSend());
    EXPECT_EQ(manager.Status(), "Sending HV_57_03-07-24_14-05-09.txt...");
    run.RunUntil([&] { return manager.CanSend(); }, 10);
    EXPECT_EQ(manager.Status(), "Sent as HV_57_03-07-24_14-05-09.txt");
    EXPECT_TRUE(manager.FilePath().ends_with("HV_57_03-07-24_14-05-09.txt"));
    EXPECT_EQ(files::Read(manager.FilePath()), content);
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

TEST_F(Logs, BeforeTheGameKnowsItsVersionTheNameLeavesItEmptyAndVersionZeroIsAVersion) {
    const struct {
        std::optional<persistence::AppDataDTO> appData;
        const char* name;
    } cases[] = {{std::nullopt, "HV__03-07-24_14-05-09.txt"},
                 {persistence::AppDataDTO{0}, "HV_0_03-07-24_14-05-09.txt"}};
    for (const auto& [appData, name] : cases) {
        game.appData = appData;
        manager.SendLogsToServer();
        EXPECT_EQ(manager.Status(), fmt::format("Sending {}...", name));
        run.RunUntil([&] { return manager.CanSend(); }, 10);
        EXPECT_EQ(files::Read(Folders::Persistent() / "Server" / "logs" / name), files::Read(manager.FilePath()));
        const std::vector<standins::ServerRequest> requests = servers.Listener().TakeRequests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(*requests[0].headers.Find("Dropbox-API-Arg"),
                  fmt::format(R"({{"path": "/{}","mode": "add","autorename": true,"mute": false}})", name));
    }
}

TEST_F(Logs, WithoutATokenNothingIsSentAndTheManagerStaysReady) {
    Settings::Set("logs.token", "");
    {
        const test::ExpectLoggedError refused("logs.token");
        manager.SendLogsToServer();
    }
    EXPECT_TRUE(manager.CanSend());
    EXPECT_EQ(manager.Status(), "Not sent: the setting logs.token is not set");
    run.RunFor(0.5);
    EXPECT_TRUE(servers.Listener().TakeRequests().empty());
}

TEST_F(Logs, ARefusedOrLostUploadSaysWhyAndLetsTheTesterTryAgain) {
    const struct {
        standins::Fault fault;
        const char* status;
    } cases[] = {{{.kind = standins::FaultKind::Fail, .status = 401}, "Not sent: the log store answered 401"},
                 {{.kind = standins::FaultKind::Down}, "Not sent: "}};
    struct Listener : Tracked {};
    Listener panel;
    for (const auto& [fault, status] : cases) {
        servers.SetFault(fault);
        int changes = 0;
        manager.STATUS_CHANGED.Add(&panel, [&changes] { ++changes; });
        {
            const test::ExpectLoggedError failed("The logs were not sent");
            manager.SendLogsToServer();
            run.RunUntil([&] { return manager.CanSend(); }, 30);
        }
        EXPECT_THAT(manager.Status(), testing::StartsWith(status));
        EXPECT_GT(manager.Status().size(), std::string_view("Not sent: ").size()) << "it says why";
        EXPECT_EQ(changes, 2) << "sending, then the outcome";
        EXPECT_TRUE(manager.CanSend());
        manager.STATUS_CHANGED.RemoveAll(&panel);
    }
}

}  // namespace
}  // namespace hv::devtools
