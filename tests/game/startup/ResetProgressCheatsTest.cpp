/*
 * Exercises ResetProgressCheats against a loopback game server that records requests and can be
 * told to refuse or fail each path. The fixture supplies the save through a stub and collects
 * reset events in a journal and completion values in a list. A server reset first needs a device
 * id, from the save or from a user creation, then replaces the progress, then resets three further
 * parts. A full reset adds the client's files and settings at the end, and the tests pin down when
 * that happens and when it must not.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/log/DebugLogger.hpp"
#include "game/startup/ResetProgressCheats.hpp"
#include "persistence/sync/IdentityManager.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Settings.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "stubs/ISaveManager.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::game {
namespace {

using testing::ElementsAre;

/// A game server on loopback that records each request's path and body, and answers each path as told: "ok", a
/// refusal ("refuse", HTTP 200 with status Error), or "down" (HTTP 500).
struct GameServer {
    GameServer() {
        // Runs on the server's threads, while the tests run on their own, hence the lock around
        // the shared records.
        server.Post(R"(/halvane2/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            // The part after "/halvane2/", which is the form the path constants below have and the
            // key of bodies and answers.
            const std::string path = request.matches[1];
            std::string how;
            {
                const std::lock_guard lock(mutex);
                paths.push_back(path);
                // A later request to the same path replaces the body, while paths keeps an entry
                // for each request.
                bodies[path] = request.body;
                // A path without an instruction counts as "ok".
                how = answers.contains(path) ? answers[path] : "ok";
            }
            if (how == "down") {
                response.status = 500;
            } else if (path == "v1.0.1/user/create") {
                // An existing player: refused, with the account's device id all the same.
                response.set_content(how == "ok" ? R"({"s":4,"did":77})" : R"({"s":1})", "application/json");
            } else {
                response.set_content(how == "ok" ? R"({"s":0})" : R"({"s":1})", "application/json");
            }
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        // Has to follow the binding, because the address contains the port chosen there.
        Settings::Set("server.game", "http://127.0.0.1:" + std::to_string(port));
    }
    ~GameServer() {
        server.stop();
        thread.join();
    }
    // Returns a copy made under the lock, so the caller can go through it while requests still
    // come in.
    std::vector<std::string> Paths() {
        const std::lock_guard lock(mutex);
        return paths;
    }

    httplib::Server server;
    std::mutex mutex;
    std::vector<std::string> paths;
    std::map<std::string, std::string> bodies;
    std::map<std::string, std::string> answers;
    int port = 0;
    std::thread thread;
};

struct Save : persistence::ISaveManagerStub {
    // Returns an empty save until a test fills it, and an empty save has no identity record and so
    // no device id.
    persistence::ManagerSavesDTO Load() override { return saves; }
    persistence::ManagerSavesDTO saves;
};

constexpr char Progress[] = "v1/progress/all/replace";
constexpr char CrownRush[] = "v1/reward/crownrush/userlevel/set";
constexpr char Chest[] = "v1/reward/treasurechest/userlevel/set";
constexpr char Tutorials[] = "v1/tutorial/put";
constexpr char CreateUser[] = "v1.0.1/user/create";

struct Resets : testing::Test, Tracked {
    // The save manager is mapped before the injection, which is when resets gets its dependencies.
    // The journal notes each event in order, so it shows both how many parts were reset and on
    // which side.
    Resets() {
        injector.Map<persistence::ISaveManager>().ToValue(save);
        injector.Inject(resets);
        resets.OnClientProgressResetEvent.Add(this, [this] { journal.push_back("client"); });
        resets.OnServerProgressResetEvent.Add(this, [this] { journal.push_back("server"); });
    }

    /// A save on disk whose identity record holds this device id.
    void SaveWithDeviceId(int64_t did) {
        // The file and the record serve different checks: the file is what a client reset deletes,
        // while the device id comes from the stub's dictionary. The file's text is arbitrary.
        files::Write(persistence::LocalPathConstants::ModelsStorePath(), "saved");
        persistence::IdentitySaveDTO identity;
        identity.DeviceId = did;
        save.saves.SavesDict["IdentityManager"] = identity;
    }

    // Waits until the expected number of requests has reached the server, or the time limit
    // passes. A request is recorded before it is answered, so the extra run lets the last answers
    // come back and would also reveal a request too many.
    void Finish() {
        run.RunUntil([&] { return server.Paths().size() >= expected; }, 5);
        run.RunFor(0.2);
    }

    test::TestRun run;
    GameServer server;
    Save save;
    Injector injector;
    ResetProgressCheats resets;
    std::vector<std::string> journal;
    // The progress and the three other resets; a test that also creates a user raises it to 5
    // before calling Finish.
    std::size_t expected = 4;
    std::vector<int> results;
    // Adds one entry per call, so the list's length shows how often the caller was told, and its
    // values show what.
    ResetProgressCheats::Completion Record() {
        return [this](bool ok) { results.push_back(ok); };
    }
};

TEST_F(Resets, AServerResetReplacesTheProgressThenResetsTheThreeOthersAndReportsOnce) {
    SaveWithDeviceId(12);
    resets.ResetProgressServer(Record(), "tester");
    Finish();
    const std::vector<std::string> paths = server.Paths();
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(paths[0], Progress) << "the progress goes first";
    // The order of these three is left open; only their place after the progress is fixed.
    EXPECT_THAT(std::vector(paths.begin() + 1, paths.end()),
                testing::UnorderedElementsAre(CrownRush, Chest, Tutorials));
    for (const std::string& path : paths) {
        EXPECT_THAT(server.bodies[path], testing::HasSubstr(R"("id":"tester")")) << path;
        EXPECT_THAT(server.bodies[path], testing::HasSubstr(R"("did":12)")) << path;
    }
    // The quotes belong to the expected text: the body must hold the string "{}", not a bare
    // object.
    EXPECT_THAT(server.bodies[Progress], testing::HasSubstr(R"("{}")")) << "the postcards are a text";
    // One event for each part that was reset, against a single completion for the whole.
    EXPECT_THAT(journal, ElementsAre("server", "server", "server", "server"));
    EXPECT_THAT(results, ElementsAre(true));
}

// A refusal comes with HTTP 200 and {"s":1}, so the status code alone can't tell it from success;
// the body's "s" has to be read.
TEST_F(Resets, ARefusalOfTheServerCountsAsAFailure) {
    SaveWithDeviceId(12);
    server.answers[Progress] = "refuse";
    server.answers[CrownRush] = "refuse";
    server.answers[Chest] = "refuse";
    server.answers[Tutorials] = "refuse";
    // The log is switched on with its default tag and without colours, so that the lines can be
    // matched as plain text.
    DebugLogger::SetLoggerEnabled(true);
    DebugLogger::SetColorEnabled(false);
    DebugLogger::AddTag(LogTags::Default);
    std::vector<std::string> lines;
    const Console::Subscription listening([&](const ConsoleLine& line) { lines.push_back(line.text); });
    resets.ResetProgressServer(Record(), "tester");
    Finish();
    EXPECT_TRUE(journal.empty()) << "no refusal is reported as a reset";
    EXPECT_THAT(results, ElementsAre(false));
    using testing::Contains;
    using testing::HasSubstr;
    const std::string refusal = R"({"s":1})";
    EXPECT_THAT(lines, Contains(HasSubstr("Error! Cannot reset server progress " + refusal)));
    EXPECT_THAT(lines, Contains(HasSubstr("Error! Cannot reset Crown Rush server progress")));
    EXPECT_THAT(lines, Contains(HasSubstr("Error! Cannot reset Treasure Chest server progress " + refusal)));
    EXPECT_THAT(lines, Contains(HasSubstr("Error! Cannot reset Tutorials server progress " + refusal)));
    EXPECT_THAT(lines, testing::Not(Contains(HasSubstr("Successful"))));
}

// No save is prepared, so the creation goes out first with the device id -1. The server answers
// {"s":4,"did":77}: a status other than 0, yet the 77 must be taken and sent on with the progress.
TEST_F(Resets, WithoutADeviceIdInTheSaveTheServerGivesOneEvenWhenItRefusesTheCreation) {
    resets.ResetProgressServer(Record(), "tester");
    expected = 5;
    Finish();
    const std::vector<std::string> paths = server.Paths();
    ASSERT_EQ(paths.size(), 5u);
    EXPECT_EQ(paths[0], CreateUser);
    EXPECT_THAT(server.bodies[CreateUser], testing::HasSubstr(R"("did":-1)"));
    EXPECT_THAT(server.bodies[Progress], testing::HasSubstr(R"("did":77)"));
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(Resets, AFailedDeviceIdEndsTheServerResetWithFalseAndTheFullResetKeepsTheSave) {
    // Neither answer carries a device id: "down" is an HTTP 500 and "refuse" is {"s":1}.
    for (const std::string how : {"down", "refuse"}) {
        server.answers[CreateUser] = how;
        // Cleared so that each round expects exactly one completion of its own.
        results.clear();
        resets.ResetProgressServer(Record(), "tester");
        run.RunFor(0.5);
        EXPECT_THAT(results, ElementsAre(false)) << how << ": the caller is not left waiting";
    }
    // There is a save file now but still no identity record, and the creation is still told to
    // refuse from the last round. The full reset therefore stops at the device id, with something
    // on the client left to lose.
    files::Write(persistence::LocalPathConstants::ModelsStorePath(), "saved");
    StoredSettings::SetInt("Kept", 1);
    resets.ResetProgressAll();
    run.RunFor(0.5);
    EXPECT_THAT(server.Paths(), testing::Each(CreateUser)) << "nothing reset on the server";
    EXPECT_TRUE(files::Exists(persistence::LocalPathConstants::ModelsStorePath()));
    EXPECT_TRUE(StoredSettings::HasKey("Kept"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(Resets, TheFullResetClearsTheClientOnlyAfterTheLastAnswerEvenWhenTheServerIsDown) {
    SaveWithDeviceId(12);
    StoredSettings::SetInt("Kept", 1);
    for (const char* path : {Progress, CrownRush, Chest, Tutorials}) server.answers[path] = "down";
    resets.ResetProgressAll();
    // Holds because the answers are taken in only while the test run advances, which Finish does
    // later.
    EXPECT_TRUE(files::Exists(persistence::LocalPathConstants::ModelsStorePath())) << "not before the answers";
    Finish();
    EXPECT_FALSE(files::Exists(persistence::LocalPathConstants::ModelsStorePath()));
    EXPECT_FALSE(StoredSettings::HasKey("Kept"));
    // Each of the four server resets failed, so none of them adds a "server" entry, but the client
    // is cleared all the same.
    EXPECT_THAT(journal, ElementsAre("client"));
}

TEST_F(Resets, AClientResetWithoutASaveFolderLeavesTheSettingsButStillReports) {
    StoredSettings::SetInt("Kept", 1);
    // Nothing has created the save's folder yet, and in that state the settings stay.
    resets.ResetProgressClient();
    EXPECT_TRUE(StoredSettings::HasKey("Kept"));
    files::Write(persistence::LocalPathConstants::ModelsStorePath(), "saved");
    resets.ResetProgressClient();
    // The second call has already deleted the file, so this one finds the folder without it.
    resets.ResetProgressClient();
    EXPECT_FALSE(StoredSettings::HasKey("Kept"));
    EXPECT_THAT(journal, ElementsAre("client", "client", "client")) << "a missing file in its folder is no error";
}

}  // namespace
}  // namespace hv::game
