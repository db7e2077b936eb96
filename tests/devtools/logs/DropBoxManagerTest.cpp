#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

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

namespace fs = std::filesystem;

struct Game : game::IGameManagerStub {
    // Null while there is no data, which is how the manager learns that the version is not known
    // yet.
    const persistence::AppDataDTO* AppData() const override { return appData ? &*appData : nullptr; }
    std::optional<persistence::AppDataDTO> appData = persistence::AppDataDTO{57};
};

struct Logs : testing::Test {
    Logs() {
        Settings::Set("server.logs", servers.Url());
        Settings::Set("logs.token", "secret-token");
        servers.Listener().RecordRequests();
        // The manager reaches this same object, so a test can change appData later and the next
        // send sees it.
        injector.Map<game::IGameManager>().ToValue(game);
        injector.Inject(manager);
        Clock::SetUtcOffset(std::chrono::hours(0));
        // Gives 03-07-24_14-05-09 in the file name: day first, and the year in two digits.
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
    // Read before the sends, as the text that the file, the request body and the server's copy
    // must all equal.
    const std::string content = DebugLogger::GetFullLogs();
    manager.SendLogsToServer();
    // Nothing has run between the two calls, so the first upload cannot have ended yet.
    manager.SendLogsToServer();
    EXPECT_FALSE(manager.CanSend());
    run.RunUntil([&] { return manager.CanSend(); }, 10);
    EXPECT_TRUE(manager.FilePath().ends_with("HV_57_03-07-24_14-05-09.txt"));
    EXPECT_EQ(files::Read(manager.FilePath()), content);
    // This also clears the record, so the later count of 1 belongs to the console's action alone.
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
    // An unknown version leaves its place empty, so two underscores meet in HV__03. Version 0 must
    // be written as 0 and not be mistaken for an unknown one.
    const struct {
        std::optional<persistence::AppDataDTO> appData;
        const char* name;
    } cases[] = {{std::nullopt, "HV__03-07-24_14-05-09.txt"},
                 {persistence::AppDataDTO{0}, "HV_0_03-07-24_14-05-09.txt"}};
    for (const auto& [appData, name] : cases) {
        game.appData = appData;
        manager.SendLogsToServer();
        run.RunUntil([&] { return manager.CanSend(); }, 10);
        EXPECT_EQ(files::Read(Folders::Persistent() / "Server" / "logs" / name), files::Read(manager.FilePath()));
        // Taken in each round, so that the second case does not count the request of the first.
        const std::vector<standins::ServerRequest> requests = servers.Listener().TakeRequests();
        ASSERT_EQ(requests.size(), 1u);
        // The doubled braces are how fmt writes a single brace; only the {} in the path is filled
        // in.
        EXPECT_EQ(*requests[0].headers.Find("Dropbox-API-Arg"),
                  fmt::format(R"({{"path": "/{}","mode": "add","autorename": true,"mute": false}})", name));
    }
}

TEST_F(Logs, WithoutATokenNothingIsSentAndTheManagerStaysReady) {
    Settings::Set("logs.token", "");
    {
        // The message has to name the setting that is empty.
        const test::ExpectLoggedError refused("logs.token");
        manager.SendLogsToServer();
    }
    EXPECT_TRUE(manager.CanSend());
    // Gives a request sent in spite of the refusal time to arrive.
    run.RunFor(0.5);
    EXPECT_TRUE(servers.Listener().TakeRequests().empty());
}

TEST_F(Logs, AfterARefusedOrLostUploadTheNextPressSendsANewFile) {
    // The two ways to fail: the server answers with a refusal, or it cannot be reached.
    const standins::Fault faults[] = {{.kind = standins::FaultKind::Fail, .status = 401},
                                      {.kind = standins::FaultKind::Down}};
    int second = 9;
    for (const standins::Fault& fault : faults) {
        servers.SetFault(fault);
        manager.SendLogsToServer();
        // A higher limit than for the other uploads, since a lost one may take longer to be given
        // up.
        run.RunUntil([&] { return manager.CanSend(); }, 30);
        ASSERT_TRUE(manager.CanSend()) << "the completion makes it ready whatever it brought";
        servers.SetFault({});
        // Drops whatever the failed attempt left in the record, so that the count below is that of
        // the next press.
        servers.Listener().TakeRequests();
        // Raised before use, so the two rounds run at seconds 10 and 11, and each new file gets a
        // name of its own.
        Clock::SetUtcNow(DateTime::Of({2024, 7, 3, 14, 5, ++second}));
        manager.SendLogsToServer();
        run.RunUntil([&] { return manager.CanSend(); }, 10);
        const std::string name = fmt::format("HV_57_03-07-24_14-05-{:02}.txt", second);
        EXPECT_TRUE(manager.FilePath().ends_with(name));
        EXPECT_EQ(servers.Listener().TakeRequests().size(), 1u);
        // The file has arrived under its new name, so the earlier failure left nothing behind that
        // blocks a send.
        EXPECT_TRUE(fs::exists(Folders::Persistent() / "Server" / "logs" / name));
    }
}

}  // namespace
}  // namespace hv::devtools
