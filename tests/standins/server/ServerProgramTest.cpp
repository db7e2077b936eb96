/*
 * Drives a running server from outside, by requests over loopback and by the files in its data
 * folder. The tests cover what is hard to see from within: credentials given as settings, reads
 * while another connection holds the write lock, a second program opening the live database, and a
 * client whose answer is lost before a restart. Helpers here read device ids out of answers, look
 * into the database through plain SQLite, and stand between client and server to swallow answers.
 * Two of them run threads beside the test, which share their lists under a mutex.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <mutex>
#include <set>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/wire/UserRecords.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Strings.hpp"
#include "platform/net/Http.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/records/Value.hpp"
#include "standins/server/Database.hpp"
#include "tests/standins/ServerProgram.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

// The route takes the file's name from the argument header, not from the URL; `/HV_1.txt` ends up
// as `logs/HV_1.txt` in the data folder.
constexpr char Upload[] = "/2/files/upload";
constexpr char UploadArgument[] = R"(Dropbox-API-Arg: {"path": "/HV_1.txt", "mode": "add"})";
constexpr char Tune[] = "/standin/clans/tune";

TEST(ServerProgram, TakesTheLogStoresAndTheOperatorsCredentialsAsSettings) {
    const ServerProgram server({"logs.token=tester's", "operator.token=operator's"});
    EXPECT_EQ(server.Post(Upload, {"Authorization: Bearer tester's", UploadArgument}, "a log"), 200);
    EXPECT_EQ(files::Read(server.Data() / "logs" / "HV_1.txt"), "a log");
    // Each credential opens its own route only: the operator's is refused here, and the tester's
    // at the tuning route below.
    EXPECT_EQ(server.Post(Upload, {"Authorization: Bearer operator's", UploadArgument}, "a log"), 401);
    EXPECT_EQ(server.Post(Tune, {"Authorization: Bearer operator's"}, R"({"cpu": 0.5})"), 200);
    EXPECT_EQ(server.Post(Tune, {"Authorization: Bearer tester's"}, R"({"cpu": 0.5})"), 401);
}

TEST(ServerProgram, WithoutCredentialsRefusesTheTestersAndTheOperatorsRequests) {
    const ServerProgram server({});
    // `Bearer ` with nothing after it is tried besides no header at all, because a plain
    // comparison could take it for a token that was never set.
    EXPECT_EQ(server.Post(Upload, {"Authorization: Bearer ", UploadArgument}, "a log"), 401);
    EXPECT_EQ(server.Post(Tune, {}, R"({"cpu": 0.5})"), 401);
    EXPECT_EQ(server.Post(Tune, {"Authorization: Bearer "}, R"({"cpu": 0.5})"), 401);
}

// Gives -1 for an empty answer and for one whose `did` is missing or no integer, so callers need
// only test for a value above 0.
int64_t DeviceOf(const std::string& answer) {
    const Value record = Value::ParseJson(answer.empty() ? "{}" : answer);
    const Value* device = record.Find("did");
    return device && device->IsInteger() ? device->AsInt64() : -1;
}

TEST(ServerProgram, AnswersWhatOnlyReadsWhileAWriteHoldsTheDatabase) {
    using namespace persistence::ServerConstants;
    const ServerProgram server({});
    const std::string mine = std::string(ServerSecret::Header) + ": 0123456789abcdef0123456789abcdef";
    const int64_t device = DeviceOf(server.Ask(USER_CREATE_V2.FullPath(), {mine}, R"({"id": "reader"})"));
    ASSERT_GT(device, 0);
    const std::string player = R"({"id": "reader", "did": )" + std::to_string(device) + "}";
    // The player's own writes are done before the database is held; the request under the lock
    // only reads.
    ASSERT_EQ(server.Post(COMPLETE_LEVEL.FullPath(), {mine}, player), 200);

    // Another writer holds the database for as long as this test likes.
    standins::Database holder(server.Data() / "server.db");
    // `BEGIN IMMEDIATE` takes the write lock at once, where a plain `BEGIN` would wait for the
    // first write. A progress request that tried to write would now be held up.
    holder.Run("BEGIN IMMEDIATE");
    const Value progress = Value::ParseJson(server.Ask(GET_ALL_PROGRESS.FullPath(), {mine}, player));
    const Value* status = progress.Find("s");
    EXPECT_TRUE(status && status->AsInt() == 0) << progress.ToJson();
    holder.Run("ROLLBACK");
}

/// The inode of the file at `path`, or 0 when there is none.
ino_t InodeOf(const fs::path& path) {
    // A log that was deleted and made again under the same name shows as a different inode, which
    // a check of the path alone would miss.
    struct stat status{};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

/// The first column of each row of `statement`, read as another program reads a server's folder: as the sqlite3 shell
/// does, through SQLite, opened to read and write and closed after.
std::vector<std::string> ReadAsAnotherProgram(const fs::path& database, const char* statement) {
    std::vector<std::string> rows;
    sqlite3* connection = nullptr;
    // Without the create flag a missing database is an error, and gives no rows, instead of
    // leaving a new empty file behind.
    if (sqlite3_open_v2(database.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(connection, 2000);
        // It captures nothing, so that it converts to the C callback that SQLite takes; the list
        // comes in by the first argument. Returning anything but 0 would stop the statement.
        const auto add = [](void* rows, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(rows)->emplace_back(values[0] ? values[0] : "");
            return 0;
        };
        // The result is not checked: a statement that fails gives fewer rows or none, so callers
        // compare the rows themselves.
        sqlite3_exec(connection, statement, add, &rows, nullptr);
    }
    // Called after a failed open too, since SQLite may hand back a connection then as well. When
    // the last connection to a database with a write-ahead log closes, SQLite folds the log in and
    // deletes it; this close must not do that under a running server.
    sqlite3_close(connection);
    return rows;
}

TEST(ServerProgram, AnotherProgramThatReadsItsDatabaseWhileItAnswersTakesNothingThatItAnswered) {
    using namespace persistence::ServerConstants;
    ServerProgram server({});
    const fs::path database = server.Data() / "server.db";
    const fs::path log = database.string() + "-wal";
    // The log must exist before the first look, or the comparisons below would have nothing to
    // hold on to.
    const ino_t logInode = InodeOf(log);
    ASSERT_NE(logInode, 0U);

    // New players come one after another while another program looks into the database ten times.
    std::mutex mutex;
    std::vector<std::string> answered;
    std::atomic<bool> isLooking = true;
    std::thread players([&] {
        for (int player = 1; isLooking; ++player) {
            const std::string secret = fmt::format("{}: {:032x}", ServerSecret::Header, player);
            const std::string id = "looked-at-" + std::to_string(player);
            // Only a player whose device id came back counts as answered; after a failure the next
            // number is tried. Each number also makes its own secret, as 32 hex digits, so every
            // player belongs to another profile.
            if (DeviceOf(server.Ask(USER_CREATE_V2.FullPath(), {secret}, R"({"id": ")" + id + R"("})")) <= 0) continue;
            const std::lock_guard lock(mutex);
            answered.push_back(id);
        }
    });
    const auto answers = [&] {
        const std::lock_guard lock(mutex);
        return answered.size();
    };
    for (int look = 1; look <= 10; ++look) {
        const size_t before = answers();
        // Waits up to 5 s (1000 times 5 ms) for two more answers, so that the server has written
        // between one look and the next. Ten looks with two answers each give the 20 that are
        // asked for at the end.
        for (int wait = 0; wait < 1000 && answers() < before + 2; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // `count(*)` gives exactly one row, whatever the count; no row means that the other
        // program could not read.
        EXPECT_EQ(ReadAsAnotherProgram(database, "SELECT count(*) FROM players").size(), 1U) << "look " << look;
        // Were the log deleted, the server would go on writing to a file that no later reader can
        // find by its name.
        EXPECT_EQ(InodeOf(log), logInode) << "the log into which the server writes, after look " << look;
        EXPECT_TRUE(fs::exists(database.string() + "-shm")) << "after look " << look;
    }
    // Must come before the join, as the thread loops until it sees this. After the join the list
    // is read without the lock, since nobody else touches it.
    isLooking = false;
    players.join();
    EXPECT_GE(answered.size(), 20U);

    // The server is gone before the rows are read, so they come from the files it left and not
    // from its memory.
    server.Kill();
    const std::vector<std::string> rows = ReadAsAnotherProgram(database, "SELECT player FROM players");
    const std::set<std::string> kept(rows.begin(), rows.end());
    // Counts in one direction only: a player that was stored but not answered is no loss.
    const auto lost = std::ranges::count_if(answered, [&](const std::string& id) { return !kept.contains(id); });
    EXPECT_EQ(lost, 0) << "answered players lost, of " << answered.size();
    EXPECT_EQ(ReadAsAnotherProgram(database, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
}

/// A loopback address in front of a server that passes every request on and loses every answer: the server carries
/// out the request, and its client sees the connection close with nothing said.
class AnswerLosingProxy {
public:
    explicit AnswerLosingProxy(const ServerProgram& server) : _server(server) {
        _listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port was left at 0, so `bind` takes a free one and `getsockname`, which must come
        // after it, tells which.
        if (::bind(_listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(_listening, 4) != 0 ||
            ::getsockname(_listening, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("The proxy cannot listen");
        _port = ntohs(address.sin_port);
        // Started last, once the socket and the port that it and `Url` rely on are set.
        _thread = std::thread([this] { Serve(); });
    }
    // The shutdown makes the waiting `accept4` fail, which ends the thread's loop; the socket is
    // closed only after the join, so that the thread never uses a closed descriptor.
    ~AnswerLosingProxy() {
        ::shutdown(_listening, SHUT_RDWR);
        _thread.join();
        ::close(_listening);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }
    /// The answers that the server gave and that nobody saw, whole, oldest first.
    std::vector<std::string> Lost() {
        const std::lock_guard lock(_mutex);
        return _lost;
    }

private:
    void Serve() {
        // Serves one client at a time. The close stands in the loop's step, so a `continue` closes
        // the client too.
        for (int client = -1; (client = ::accept4(_listening, nullptr, nullptr, SOCK_CLOEXEC)) >= 0; ::close(client)) {
            // A client that stalls for 10 s ends the read, and what has come by then is passed on.
            timeval patience{.tv_sec = 10, .tv_usec = 0};
            ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
            const std::string request = WholeRequest(client);
            const int server = _server.Connect();
            if (server < 0) continue;
            ::send(server, request.data(), request.size(), MSG_NOSIGNAL);
            std::string answer;
            char buffer[4096];
            // Reads until the server closes its side or the read fails; the answer's own length is
            // not looked at.
            for (ssize_t count = 0; (count = ::recv(server, buffer, sizeof buffer, 0)) > 0;)
                answer.append(buffer, static_cast<size_t>(count));
            ::close(server);
            // The answer is stored before the loop's step closes the client, so a client that has
            // seen the close will find it in `Lost`.
            const std::lock_guard lock(_mutex);
            _lost.push_back(answer);
        }
    }

    /// Its head and as much body as its Content-Length says.
    static std::string WholeRequest(int client) {
        std::string request;
        char buffer[4096];
        // Stands for "not known yet": the loop reads on until the head is whole and its length has
        // been worked out.
        size_t wanted = std::string::npos;
        while (request.size() < wanted) {
            const ssize_t count = ::recv(client, buffer, sizeof buffer, 0);
            if (count <= 0) break;
            request.append(buffer, static_cast<size_t>(count));
            if (const size_t end = request.find("\r\n\r\n"); wanted == std::string::npos && end != std::string::npos) {
                const std::string head = ToLowerAscii(request.substr(0, end));
                const size_t length = head.find("content-length:");
                // With the blank line at 100 and `content-length: 18`, 100 + 4 + 18 makes 122
                // bytes wanted. The 15 skips the header's name and colon; without that header the
                // request ends with its head.
                wanted = end + 4 + (length == std::string::npos ? 0 : std::stoul(head.substr(length + 15)));
            }
        }
        return request;
    }

    const ServerProgram& _server;
    int _listening = -1;
    int _port = 0;
    std::thread _thread;
    // Guards `_lost` alone; the socket and the port do not change once the thread runs.
    std::mutex _mutex;
    std::vector<std::string> _lost;
};

/// The answer to the game's own `user/create` for `playerId`, sent as the game sends it, with the secret that this
/// profile makes and keeps.
HttpResponse CreateAsTheGame(TestRun& run, const std::string& server, const std::string& playerId) {
    Settings::Set("server", server);
    const auto call = Http::Send({server + persistence::ServerConstants::USER_CREATE_V2.FullPath(),
                                  HttpMethod::POST,
                                  {{"Content-Type", "application/json"}},
                                  ToJson(persistence::CreateUserRequestDTO{{{playerId}}})});
    // The call moves on as the frames are stepped, 100 at most, so a request that hangs cannot
    // hold the test for ever.
    for (int frame = 0; frame < 100 && !call->IsDone(); ++frame) run.Step();
    return call->Response();
}

TEST(ServerProgram, APlayerWhoseFirstAnswerWasLostIsTheSamePlayerWhenItAsksAgainAfterARestart) {
    TestRun run;
    const ScratchFolder folder;
    // Outlives the block, as the device made by the first server is compared with what the
    // restarted one answers.
    int64_t made = -1;
    {
        // The game's first request is carried out, and its answer never reaches the game.
        const ServerProgram server({}, folder.Path() / "data");
        // Declared after the server and so destroyed before it: the proxy's thread uses the server
        // until it is joined.
        AnswerLosingProxy proxy(server);
        const HttpResponse seen = CreateAsTheGame(run, proxy.Url(), "lost");
        EXPECT_FALSE(seen.IsSuccess()) << seen.body;
        const std::vector<std::string> lost = proxy.Lost();
        ASSERT_FALSE(lost.empty());
        // The proxy keeps answers whole, so the head is cut off, with the 4 bytes of the blank
        // line, before the body is parsed.
        made = DeviceOf(lost.front().substr(lost.front().find("\r\n\r\n") + 4));
        ASSERT_GT(made, 0) << lost.front();
        EXPECT_EQ(lost.front().find(ServerSecret::Header), std::string::npos) << lost.front();
    }
    // The secret that went with it is the profile's, kept before the request left, and in no answer.
    const std::string secret = ServerSecret::Current();
    EXPECT_FALSE(secret.empty());
    EXPECT_EQ(Trim(files::ReadIfExists(Folders::Persistent() / "player-secret").value_or("")), secret);

    // Opens the same data folder after the first server has gone with its block, so what it knows
    // of the player comes from there.
    const ServerProgram restarted({}, folder.Path() / "data");
    for (const char* time : {"after the restart", "and again"}) {
        const HttpResponse asked = CreateAsTheGame(run, restarted.Url(), "lost");
        ASSERT_TRUE(asked.IsSuccess()) << time << ": " << asked.error;
        EXPECT_EQ(DeviceOf(asked.body), made) << time << ": " << asked.body;
    }
    // Another profile, or none, that names the player is not that player.
    const std::string path = persistence::ServerConstants::USER_CREATE_V2.FullPath();
    const std::string another = std::string(ServerSecret::Header) + ": fedcba9876543210fedcba9876543210";
    // A refusal, which reads as -1, passes as well as a new device; only the first player's device
    // would be wrong.
    EXPECT_NE(DeviceOf(restarted.Ask(path, {another}, R"({"id": "lost"})")), made);
    EXPECT_NE(DeviceOf(restarted.Ask(path, {}, R"({"id": "lost"})")), made);
}

}  // namespace
}  // namespace hv::test
