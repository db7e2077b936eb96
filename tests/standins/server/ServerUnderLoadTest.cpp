#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>

#include <fmt/format.h>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/records/Value.hpp"
#include "standins/server/Database.hpp"
#include "standins/server/Router.hpp"
#include "tests/standins/ServerProgram.hpp"
#include "tools/load/LoadPlayer.hpp"

namespace hv::test {
namespace {

using namespace persistence::ServerConstants;
using standins::LongestBody;

/// Connections of this program that it closes when it goes, at once, so that they hold no local port after it.
class Connections {
public:
    ~Connections() {
        const linger atOnce{.l_onoff = 1, .l_linger = 0};
        for (const int connection : _open) {
            ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
            ::close(connection);
        }
    }
    int Add(int connection) {
        if (connection >= 0) _open.push_back(connection);
        return connection;
    }
    const std::vector<int>& All() const { return _open; }

private:
    std::vector<int> _open;
};

/// A thousand connections want more files than a process is often given at first. Whether it may have them.
bool AllowFiles(rlim_t wanted) {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = std::max(limit.rlim_cur, std::min(wanted, limit.rlim_max));
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur >= wanted;
}

/// The status of each connection's answer, or -1 where none came, waiting for all side by side.
std::vector<int> StatusesOf(const std::vector<int>& connections, std::chrono::seconds patience) {
    std::vector<std::string> answers(connections.size());
    std::vector<pollfd> open;
    open.reserve(connections.size());
    for (const int connection : connections) open.push_back({.fd = connection, .events = POLLIN});
    const auto end = std::chrono::steady_clock::now() + patience;
    for (size_t left = open.size(); left > 0 && std::chrono::steady_clock::now() < end;) {
        if (::poll(open.data(), open.size(), 1000) <= 0) continue;
        for (size_t index = 0; index < open.size(); ++index) {
            if (open[index].fd < 0 || open[index].revents == 0) continue;
            char buffer[4096];
            const ssize_t count = ::recv(open[index].fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (count > 0) {
                answers[index].append(buffer, static_cast<size_t>(count));
            } else if (count == 0 || errno != EAGAIN) {
                open[index].fd = -1;
                --left;
            }
        }
    }
    std::vector<int> statuses;
    statuses.reserve(answers.size());
    for (const std::string& answer : answers)
        statuses.push_back(answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : -1);
    return statuses;
}

/// Whether freed memory stays with the process on purpose, as the address sanitizer's allocator keeps it to catch its
/// later use.
constexpr bool IsFreedMemoryHeldBack() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

/// What the server may hold at most, whatever many large reports come at once, as its documents say.
constexpr size_t MostResidentMiB = 256;

int PortOf(const ServerProgram& server) { return std::stoi(server.Url().substr(server.Url().rfind(':') + 1)); }

bool IsClosedByPeer(int connection) {
    char byte = 0;
    const ssize_t count = ::recv(connection, &byte, 1, MSG_DONTWAIT);
    return count == 0 || (count < 0 && errno == ECONNRESET);
}

/// The header of a player's secret, the `number`th of this test's.
std::string SecretHeader(int number) { return fmt::format("{}: {:032x}", ServerSecret::Header, number); }

/// A player made with the `number`th secret: its device.
int64_t MakePlayer(const ServerProgram& server, const std::string& id, int number) {
    const std::string answer =
        server.Ask(USER_CREATE_V2.FullPath(), {SecretHeader(number)}, R"({"id": ")" + id + "\"}");
    const Value record = Value::ParseJson(answer.empty() ? "{}" : answer);
    const Value* device = record.Find("did");
    return device && device->IsInteger() ? device->AsInt64() : -1;
}

/// A player's report of `levels` levels won, each with an attempts mask of `mask` characters.
std::string ReportOf(const std::string& id, int64_t device, int levels, size_t mask = 12) {
    persistence::CompleteLevelRequestDTO report{{{id, device}, std::nullopt}, {}};
    for (int level = 0; level < levels; ++level) {
        report.CompletedLevels.push_back({.LevelNumber = level,
                                          .BestScore = 100'000 + level,
                                          .StarsCount = 3,
                                          .Attempts = 12,
                                          .MaskedAttempts = std::string(mask, '1')});
    }
    return ToJson(report);
}

/// All that comes on the connection until the server closes it.
std::string AnswerOn(int connection) {
    std::string answer;
    char buffer[4096];
    for (ssize_t count = 0; (count = ::recv(connection, buffer, sizeof buffer, 0)) > 0;)
        answer.append(buffer, static_cast<size_t>(count));
    return answer;
}

TEST(ServerUnderLoad, SlowAndSilentClientsHoldUpNoOtherPlayer) {
    if (!AllowFiles(1400)) GTEST_SKIP() << "this machine gives a process fewer than 1,400 files";
    const ServerProgram server({});
    const size_t idleFiles = server.OpenFiles();
    const size_t idleMemory = server.ResidentBytes();

    Connections slow;
    Connections silent;
    for (int count = 0; count < 1000; ++count) silent.Add(server.Connect());
    for (int count = 0; count < 200; ++count) slow.Add(server.Connect());
    ASSERT_EQ(slow.All().size() + silent.All().size(), 1200u);
    const std::string start = "POST " + USER_CREATE_V2.FullPath() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    std::atomic<bool> isSending = true;
    std::thread dribble([&] {
        for (size_t sent = 0; isSending && sent < start.size(); ++sent) {
            for (const int connection : slow.All()) ::send(connection, &start[sent], 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            for (int wait = 0; isSending && wait < 10; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });

    // A generous deadline, which only a player held up behind the others misses.
    EXPECT_EQ(server.Post(USER_CREATE_V2.FullPath(), {}, R"({"id": "player"})", std::chrono::seconds(60)), 200);
    // At most a thousand connections wait to be read, of which the oldest go first.
    EXPECT_LE(server.OpenFiles(), idleFiles + 1010);
    EXPECT_LT(server.ResidentBytes(), idleMemory + (64 << 20));

    // A request that is not in within its deadline is dropped, however steadily it comes.
    for (int wait = 0; wait < 600 && !IsClosedByPeer(slow.All().back()); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    isSending = false;
    dribble.join();
    EXPECT_TRUE(IsClosedByPeer(slow.All().back()));
    EXPECT_TRUE(IsClosedByPeer(silent.All().back()));
}

TEST(ServerUnderLoad, ClientsThatSendAHeaderAndHalfABodyHoldUpNoOtherPlayer) {
    if (!AllowFiles(400)) GTEST_SKIP() << "this machine gives a process fewer than 400 files";
    const ServerProgram server({});
    Connections halfSent;
    const std::string body = R"({"id": "half-sent", "padding": ")" + std::string(1000, ' ') + R"("})";
    const std::string request = "POST " + USER_CREATE_V2.FullPath() +
                                " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) +
                                "\r\n\r\n" + body.substr(0, body.size() / 2);
    // More of them than the server has workers, and no more of their bodies comes while they stay.
    for (int count = 0; count < 200; ++count) {
        const int connection = halfSent.Add(server.Connect());
        ::send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    }
    ASSERT_EQ(halfSent.All().size(), 200u);

    EXPECT_EQ(server.Post(USER_CREATE_V2.FullPath(), {}, R"({"id": "player"})", std::chrono::seconds(60)), 200);
    // Each is closed once its deadline has passed, however much of it came.
    for (int wait = 0; wait < 600 && !IsClosedByPeer(halfSent.All().back()); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(IsClosedByPeer(halfSent.All().back()));
}

TEST(ServerUnderLoad, AnswersEveryRequestOfABurstOfPlayersPastTheConnectionsThatMayWait) {
    if (!AllowFiles(2200)) GTEST_SKIP() << "this machine gives a process fewer than 2,200 files";
    const ServerProgram server({});
    const size_t idleFiles = server.OpenFiles();
    // Twice as many players as connections may wait to be read connect at once, and each then sends its whole request
    // a moment later, once the server has taken in as many as may wait: none of those may go to make room for the
    // others, which wait in the port's queue meanwhile.
    Connections players;
    for (int count = 0; count < 2000; ++count) players.Add(server.Connect(std::chrono::seconds(60)));
    ASSERT_EQ(players.All().size(), 2000u);
    for (int wait = 0; wait < 500 && server.OpenFiles() < idleFiles + 1000; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::string request = "GET " + TIME.FullPath() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    for (const int connection : players.All()) ::send(connection, request.data(), request.size(), MSG_NOSIGNAL);

    const std::vector<int> statuses = StatusesOf(players.All(), std::chrono::seconds(60));
    EXPECT_EQ(std::ranges::count(statuses, 200), 2000);
}

TEST(ServerUnderLoad, RefusesABodyLongerThanItsRouteTakesBeforeReadingIt) {
    const ServerProgram server({});
    ASSERT_GT(MakePlayer(server, "sender", 1), 0);
    struct Case {
        std::string path;
        size_t length;
        bool isRefused;
    };
    const Case cases[] = {
        {TOP_SCORES_SET_NICKNAME.FullPath(), LongestBody::Record, false},
        {TOP_SCORES_SET_NICKNAME.FullPath(), LongestBody::Record + 1, true},
        {COMPLETE_LEVEL.FullPath(), LongestBody::Levels, false},
        {COMPLETE_LEVEL.FullPath(), LongestBody::Levels + 1, true},
        {SEND_ALL_PROGRESS.FullPath(), LongestBody::Levels + 1, true},
        {"/no/such/route", LongestBody::Record + 1, true},
    };
    for (const Case& each : cases) {
        Connections connections;
        const int connection = connections.Add(server.Connect());
        const std::string head = "POST " + each.path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + SecretHeader(1) +
                                 "\r\nContent-Length: " + std::to_string(each.length) + "\r\n\r\n";
        ::send(connection, head.data(), head.size(), MSG_NOSIGNAL);
        // None of the body goes: a refusal comes at once, and a body that the route takes is waited for.
        pollfd answer{.fd = connection, .events = POLLIN};
        EXPECT_EQ(::poll(&answer, 1, each.isRefused ? 10'000 : 500), each.isRefused ? 1 : 0)
            << each.path << " " << each.length;
        if (each.isRefused) EXPECT_EQ(ServerProgram::StatusOf(connection), 413) << each.path;
    }
}

TEST(ServerUnderLoad, RefusesALargeBodyBeforeReadingItWhenItsHeaderShowsThatNobodyMaySendIt) {
    const ServerProgram server({"logs.token=tester's"});
    ASSERT_GT(MakePlayer(server, "known", 1), 0);
    const std::string unknown = SecretHeader(2);
    const std::string wrongToken = "Authorization: Bearer wrong";
    struct Case {
        std::string path;
        std::vector<std::string> headers;
        /// 200 for a player's route, which refuses with the header that says so.
        int status;
    };
    const Case cases[] = {
        {COMPLETE_LEVEL.FullPath(), {}, 200},
        {COMPLETE_LEVEL.FullPath(), {unknown}, 200},
        {COMPLETE_LEVEL.FullPath(), {std::string(ServerSecret::Header) + ": too short"}, 200},
        {SEND_ALL_PROGRESS.FullPath(), {}, 200},
        {SEND_ALL_PROGRESS.FullPath(), {unknown}, 200},
        {"/2/files/upload", {R"(Dropbox-API-Arg: {"path": "/log.txt", "mode": "add"})"}, 401},
        {"/2/files/upload", {wrongToken, R"(Dropbox-API-Arg: {"path": "/log.txt", "mode": "add"})"}, 401},
        {"/upload/drive/v3/files", {wrongToken}, 401},
        {"/sheets/v4/spreadsheets/sheet/values:batchUpdate", {wrongToken}, 401},
    };
    for (const Case& each : cases) {
        Connections connections;
        const int connection = connections.Add(server.Connect());
        std::string head = "POST " + each.path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        for (const std::string& header : each.headers) head += header + "\r\n";
        head += "Content-Length: " + std::to_string(LongestBody::Levels) + "\r\n\r\n";
        ::send(connection, head.data(), head.size(), MSG_NOSIGNAL);
        // None of the body goes: the refusal comes all the same.
        const std::string answer = AnswerOn(connection);
        EXPECT_TRUE(answer.starts_with(fmt::format("HTTP/1.1 {} ", each.status))) << each.path << "\n" << answer;
        EXPECT_EQ(answer.find(ServerSecret::RefusedHeader) != answer.npos, each.status == 200) << each.path;
    }
}

/// Whether the server told the connection to go on with its body within the time.
bool IsToldToContinue(int connection, std::chrono::milliseconds patience) {
    pollfd answer{.fd = connection, .events = POLLIN};
    if (::poll(&answer, 1, static_cast<int>(patience.count())) != 1) return false;
    char buffer[64] = {};
    const ssize_t count = ::recv(connection, buffer, sizeof buffer - 1, MSG_DONTWAIT);
    return count > 0 && std::string_view(buffer).starts_with("HTTP/1.1 100 ");
}

// The room for large bodies is 64 MiB: bodies of 3 MiB from as many players that have stored a progress fill it with
// 21, and the 22nd waits, unread, until one goes.
TEST(ServerUnderLoad, ReadsNoMoreLargeBodiesAtOnceThanItsMemoryHoldsAndTheNextWhenOneGoes) {
    const ServerProgram server({});
    constexpr int Players = 22;
    for (int number = 1; number <= Players; ++number) {
        const std::string id = "sender-" + std::to_string(number);
        const int64_t device = MakePlayer(server, id, number);
        ASSERT_GT(device, 0);
        ASSERT_EQ(server.Post(COMPLETE_LEVEL.FullPath(), {SecretHeader(number)}, ReportOf(id, device, 1)), 200);
    }
    // Each announces a report of 3 MiB, and waits to be told to send it.
    Connections connections;
    for (int number = 1; number <= Players; ++number) {
        const std::string head = "POST " + COMPLETE_LEVEL.FullPath() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                                 SecretHeader(number) +
                                 "\r\nExpect: 100-continue\r\nContent-Length: " + std::to_string(3 << 20) + "\r\n\r\n";
        const int connection = connections.Add(server.Connect());
        ::send(connection, head.data(), head.size(), MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::vector<int> told;
    std::vector<int> waiting;
    for (const int connection : connections.All())
        (IsToldToContinue(connection, std::chrono::milliseconds(0)) ? told : waiting).push_back(connection);
    EXPECT_EQ(told.size(), 21u);
    ASSERT_EQ(waiting.size(), 1u);
    // One that goes makes room for the one that waits, well before a silent body is refused for its pace.
    ::shutdown(told.front(), SHUT_RDWR);
    EXPECT_TRUE(IsToldToContinue(waiting.front(), std::chrono::milliseconds(700)));
}

TEST(ServerUnderLoad, StaysWithinItsMemoryWhateverManyLargeReportsComeAtOnce) {
    if (IsFreedMemoryHeldBack()) GTEST_SKIP() << "the address sanitizer's allocator holds freed memory back on purpose";
    const ServerProgram server({});
    constexpr int Senders = 32;
    std::vector<int64_t> devices;
    for (int number = 1; number <= Senders; ++number)
        devices.push_back(MakePlayer(server, "reporter-" + std::to_string(number), number));
    ASSERT_THAT(devices, testing::Each(testing::Gt(0)));

    // The largest report of the most levels, each with a member that no record reads holding many small values.
    std::string levels;
    {
        persistence::CompleteLevelRequestDTO won;
        for (int level = 0; level < 10'000; ++level)
            won.CompletedLevels.push_back({.LevelNumber = level, .BestScore = 1000, .StarsCount = 3});
        Value record = Value::ParseJson(ToJson(won));
        const Value unread(Value::Array(170, Value(0)));
        for (Member& member : record.Members()) {
            if (!member.value.IsArray()) continue;
            for (Value& level : member.value.Items()) level.Set("unread", unread);
            levels = member.value.ToJson();
        }
    }
    const auto report = [&levels](const std::string& id, int64_t device) {
        std::string body = ToJson(persistence::CompleteLevelRequestDTO{{{id, device}, std::nullopt}, {}});
        return body.replace(body.find("[]"), 2, levels);
    };
    ASSERT_LE(report("reporter-32", devices.back()).size(), LongestBody::Levels);

    // Each player's own, with its secret, and as many again from a stranger without one, all at once.
    Connections connections;
    std::mutex mutex;
    std::vector<std::thread> sending;
    for (int number = 1; number <= Senders; ++number) {
        for (const bool isOwn : {true, false}) {
            sending.emplace_back([&, number, isOwn] {
                const std::string body = report("reporter-" + std::to_string(number), devices[number - 1]);
                const std::vector<std::string> headers =
                    isOwn ? std::vector{SecretHeader(number)} : std::vector<std::string>{};
                const int connection = server.Send(COMPLETE_LEVEL.FullPath(), headers, body, std::chrono::seconds(60));
                const std::lock_guard lock(mutex);
                connections.Add(connection);
            });
        }
    }
    for (std::thread& each : sending) each.join();
    const std::vector<int> statuses = StatusesOf(connections.All(), std::chrono::seconds(60));
    // A report that holds more values than any record is refused as malformed, once read; the stranger's before.
    EXPECT_EQ(std::ranges::count(statuses, 400), Senders);
    EXPECT_EQ(std::ranges::count(statuses, 200), Senders);
    EXPECT_LT(server.PeakResidentBytes(), size_t{MostResidentMiB} << 20);
}

TEST(ServerUnderLoad, RefusesAChunkedBodyAsSoonAsItPassesTheLimit) {
    const ServerProgram server({});
    const size_t idleMemory = server.ResidentBytes();
    Connections connections;
    const int connection = connections.Add(server.Connect(std::chrono::seconds(60)));
    const timeval patience{.tv_sec = 60, .tv_usec = 0};
    ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const std::string head =
        "POST " + USER_CREATE_V2.FullPath() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    ::send(connection, head.data(), head.size(), MSG_NOSIGNAL);

    // The route takes a record; a server that read the whole body would take it all in and answer at its end.
    const std::string chunk = "100000\r\n" + std::string(1 << 20, ' ') + "\r\n";
    int sentMiB = 0;
    pollfd answer{.fd = connection, .events = POLLIN};
    for (; sentMiB < 256 && ::poll(&answer, 1, 0) == 0; ++sentMiB) {
        if (::send(connection, chunk.data(), chunk.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(chunk.size())) break;
    }
    if (sentMiB == 256) ::send(connection, "0\r\n\r\n", 5, MSG_NOSIGNAL);
    EXPECT_EQ(ServerProgram::StatusOf(connection), 413);
    EXPECT_LT(sentMiB, 256);
    EXPECT_LT(server.ResidentBytes(), idleMemory + (64 << 20));
}

TEST(ServerUnderLoad, GivesBackTheMemoryOfLargeReportsOnceTheyAreAnswered) {
    if (IsFreedMemoryHeldBack()) GTEST_SKIP() << "the address sanitizer's allocator holds freed memory back on purpose";
    const ServerProgram server({});
    const int port = PortOf(server);
    load::LoadPlayer player(port, "uploader", 7);
    ASSERT_TRUE(player.Start());
    const size_t idleMemory = server.ResidentBytes();
    // The largest reports, each answered by whichever worker is free: one that kept what it read would hold it for
    // good.
    for (int count = 0; count < 24; ++count) player.Upload(LongestBody::Levels);
    for (const auto& [kind, tally] : player.Counted()) EXPECT_EQ(tally.failures, 0) << kind;
    EXPECT_LT(server.ResidentBytes(), idleMemory + (128 << 20));
}

TEST(ServerUnderLoad, HoldsNoMoreMemoryAfterLargeBodiesWhateverCameBefore) {
    if (IsFreedMemoryHeldBack()) GTEST_SKIP() << "the address sanitizer's allocator holds freed memory back on purpose";
    const ServerProgram server({"logs.token=tester's"});
    const int port = PortOf(server);
    std::vector<std::unique_ptr<load::LoadPlayer>> uploaders;
    for (uint32_t seed = 0; seed < 16; ++seed) {
        uploaders.push_back(std::make_unique<load::LoadPlayer>(port, "uploader-" + std::to_string(seed), seed));
        ASSERT_TRUE(uploaders.back()->Start());
    }
    // A large block freed first used to leave the later ones on the heaps of the workers, which keep them: the
    // nickname is refused before it is read, but a tester's log is read whole, kept and freed.
    const std::string nickname = R"({"id": "uploader-0", "n": ")" + std::string(10 << 20, 'x') + R"("})";
    EXPECT_EQ(server.Post(TOP_SCORES_SET_NICKNAME.FullPath(), {}, nickname), 413);
    EXPECT_EQ(server.Post("/2/files/upload",
                          {"Authorization: Bearer tester's", R"(Dropbox-API-Arg: {"path": "/log.txt", "mode": "add"})"},
                          std::string(LongestBody::File, 'x')),
              200);

    // 128 of the largest reports, 16 at a time.
    std::vector<std::thread> sending;
    sending.reserve(uploaders.size());
    for (auto& uploader : uploaders) {
        sending.emplace_back([&uploader] {
            for (int count = 0; count < 8; ++count) uploader->Upload(LongestBody::Levels);
        });
    }
    for (std::thread& each : sending) each.join();
    for (const auto& uploader : uploaders) {
        const load::Tally& uploads = uploader->Counted().at("upload");
        EXPECT_EQ(uploads.failures, 0) << uploads.firstFailure;
    }
    EXPECT_LT(server.ResidentBytes(), size_t{300} << 20);
}

/// The worst of each kind at once, as the limits let them through: the largest reports, padded with as many small
/// values as a record may hold, from their players, and as many padded to the longest body with one string that the
/// server does not read; as many of the longest body without a secret; the whole progress replaced, each level with an
/// unread member; the whole progress of a player of 10,000 levels, each with the longest mask, read by four times as
/// many as the server has requests in hand; and thousands of records of 64 KiB, each as many small values as it can
/// hold, some to a read with a player's secret and most to a route that takes callers without one. The server stays
/// within its bound, and gives the memory back once they have been answered, and again after the heaviest reports
/// that come after all that.
TEST(ServerUnderLoad, StaysWithinItsBoundWhateverCallersSendAndAskAtOnceAndGivesTheMemoryBack) {
    if (IsFreedMemoryHeldBack()) GTEST_SKIP() << "the address sanitizer's allocator holds freed memory back on purpose";
    constexpr int Reporters = 32;
    constexpr int Readers = 1'024;
    constexpr int ReadRecords = 1'024;
    constexpr int Records = 4'000;
    if (!AllowFiles(Readers + ReadRecords + Records + 4 * Reporters + 600))
        GTEST_SKIP() << "this machine gives a process too few files";
    const ServerProgram server({});
    std::vector<int64_t> devices;
    for (int number = 1; number <= Reporters + 1; ++number)
        devices.push_back(MakePlayer(server, "player-" + std::to_string(number), number));
    ASSERT_THAT(devices, testing::Each(testing::Gt(0)));
    // The reader's progress: 10,000 levels, each with the longest mask that the server keeps.
    const int reader = Reporters + 1;
    ASSERT_EQ(server.Post(COMPLETE_LEVEL.FullPath(), {SecretHeader(reader)},
                          ReportOf("player-" + std::to_string(reader), devices.back(), 10'000, 64)),
              200);
    // A longer mask is refused, and nothing of its report is kept.
    EXPECT_EQ(server.Post(COMPLETE_LEVEL.FullPath(), {SecretHeader(reader)},
                          ReportOf("player-" + std::to_string(reader), devices.back(), 1, 65)),
              400);
    const std::string progress =
        ToJson(persistence::GetAllProgressRequestDTO{{"player-" + std::to_string(reader), devices.back()}});
    const std::string whole = server.Ask(GET_ALL_PROGRESS.FullPath(), {SecretHeader(reader)}, progress);
    const Value read = Value::ParseJson(whole.empty() ? "{}" : whole);
    ASSERT_TRUE(read.Find("cmpl") && read.Find("cmpl")->IsArray()) << whole.substr(0, 200);
    EXPECT_EQ(read.Find("cmpl")->Items().size(), 10'000u);
    EXPECT_EQ((*read.Find("cmpl")->Items().back().Find("mk")).AsString(), std::string(64, '1'));

    // Each level of a report with a member put before its mask.
    const auto withMember = [](const std::string& report, const std::string& member) {
        std::string padded;
        for (size_t from = 0, at = 0; from < report.size(); from = at) {
            at = report.find("\"mk\"", from + 1);
            padded.append(report, from, at == report.npos ? report.npos : at - from);
            if (at == report.npos) break;
            padded += member;
        }
        return padded;
    };
    const std::string levels = ReportOf("player-1", devices.front(), 10'000, 64);
    // As many small values as a record may hold.
    const std::string heavy =
        withMember(ReportOf("player-1", devices.front(), 10'000),
                   R"("unread":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],)");
    ASSERT_LE(heavy.size(), LongestBody::Levels);
    const std::string replace = withMember(levels, R"("unread":")" + std::string(110, 'x') + R"(",)");
    ASSERT_GT(replace.size(), size_t{2'300'000});
    std::string padded = levels;
    padded.pop_back();
    // Room left for the longest id and device of the reporters.
    padded += R"(,"padding":")" + std::string(LongestBody::Levels - padded.size() - 32, ' ') + "\"}";
    ASSERT_LE(padded.size(), LongestBody::Levels - 16);
    const std::string small = R"({"id": "x", "unread": [)" + [] {
        std::string zeros = "0";
        while (zeros.size() < (64 << 10) - 64) zeros += ",0";
        return zeros;
    }() + "]}";
    ASSERT_LE(small.size(), LongestBody::Record);
    // A body as the player's own, of the `each`th reporter.
    const auto of = [&](std::string body, int each) {
        body.replace(body.find("player-1"), 8, "player-" + std::to_string(each + 1));
        const std::string device = std::to_string(devices.front());
        body.replace(body.find(device), device.size(), std::to_string(devices[each]));
        return body;
    };

    const size_t idle = server.ResidentBytes();
    Connections connections;
    std::mutex mutex;
    std::vector<std::thread> sending;
    const auto sendAll = [&](int count, std::function<int(int)> send) {
        for (int thread = 0; thread < 8; ++thread) {
            sending.emplace_back([&, thread, count, send] {
                for (int each = thread; each < count; each += 8) {
                    const int connection = send(each);
                    const std::lock_guard lock(mutex);
                    connections.Add(connection);
                }
            });
        }
    };
    const auto timeout = std::chrono::seconds(60);
    const auto sendReports = [&](const std::string& body, const std::string& path, bool isOwn) {
        sendAll(Reporters, [&, body, path, isOwn](int each) {
            const auto headers = isOwn ? std::vector{SecretHeader(each + 1)} : std::vector<std::string>{};
            return server.Send(path, headers, isOwn ? of(body, each) : body, timeout);
        });
    };
    sendReports(heavy, COMPLETE_LEVEL.FullPath(), true);
    sendReports(padded, COMPLETE_LEVEL.FullPath(), true);
    sendReports(padded, COMPLETE_LEVEL.FullPath(), false);
    sendReports(replace, SEND_ALL_PROGRESS.FullPath(), true);
    sendAll(Readers,
            [&](int) { return server.Send(GET_ALL_PROGRESS.FullPath(), {SecretHeader(reader)}, progress, timeout); });
    sendAll(ReadRecords, [&](int each) {
        return server.Send(GET_ALL_PROGRESS.FullPath(), {SecretHeader(each % Reporters + 1)}, small, timeout);
    });
    sendAll(Records, [&](int) { return server.Send(USER_CREATE_V2.FullPath(), {}, small, timeout); });
    for (std::thread& each : sending) each.join();
    sending.clear();
    const std::vector<int> statuses = StatusesOf(connections.All(), timeout);
    // Every request is answered: the reports and the reads, or that the server is busy.
    EXPECT_EQ(std::ranges::count(statuses, -1), 0);
    EXPECT_EQ(std::ranges::count(statuses, 413), 0);
    EXPECT_GE(std::ranges::count(statuses, 200), 3 * Reporters);
    const size_t peak = server.PeakResidentBytes();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const size_t settled = server.ResidentBytes();
    EXPECT_LT(peak, size_t{512} << 20);
    EXPECT_LT(settled, size_t{150} << 20);

    // The heaviest reports again, after all that.
    Connections after;
    for (int each = 0; each < Reporters; ++each)
        after.Add(server.Send(COMPLETE_LEVEL.FullPath(), {SecretHeader(each + 1)}, of(heavy, each), timeout));
    EXPECT_THAT(StatusesOf(after.All(), timeout), testing::Each(200));
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const size_t settledAgain = server.ResidentBytes();
    EXPECT_LT(settledAgain, size_t{150} << 20);

    std::map<int, int> counted;
    for (const int status : statuses) ++counted[status];
    std::string tally;
    for (const auto& [status, count] : counted) tally += fmt::format(" {}: {}", status, count);
    std::printf("idle %zu MiB, peak %zu MiB, settled %zu MiB, after the heaviest reports %zu MiB;%s\n", idle >> 20,
                peak >> 20, settled >> 20, settledAgain >> 20, tally.c_str());
}

/// The body of an answer that came in chunks, or the body as it came when it did not.
std::string Dechunked(const std::string& answer) {
    const size_t end = answer.find("\r\n\r\n");
    if (end == answer.npos) return {};
    if (answer.substr(0, end).find("Transfer-Encoding: chunked") == std::string::npos) return answer.substr(end + 4);
    std::string body;
    for (size_t at = end + 4; at < answer.size();) {
        const size_t line = answer.find("\r\n", at);
        if (line == answer.npos) return {};
        const size_t size = std::stoul(answer.substr(at, line - at), nullptr, 16);
        if (size == 0) return body;
        body.append(answer, line + 2, size);
        at = line + 2 + size + 2;
    }
    return {};  // Cut short.
}

// What one player keeps is bounded whatever many new levels it reports: a report past the levels that a player may
// keep is refused in words, and the progress of the player is read within the room for large answers.
TEST(ServerUnderLoad, KeepsNoMoreLevelsOfAPlayerThanItsBoundWhateverManyReportsComeAndReadsItWithinTheRoom) {
    const ServerProgram server({});
    const int64_t device = MakePlayer(server, "collector", 1);
    ASSERT_GT(device, 0);
    persistence::CompleteLevelRequestDTO base{{{"collector", device}, std::nullopt}, {}};
    int taken = 0;
    std::string refusal;
    for (int report = 0; report < 100; ++report) {
        persistence::CompleteLevelRequestDTO each = base;
        for (int level = report * 10'000; level < (report + 1) * 10'000; ++level)
            each.CompletedLevels.push_back({.LevelNumber = level, .BestScore = 100, .StarsCount = 3});
        const int connection = server.Send(COMPLETE_LEVEL.FullPath(), {SecretHeader(1)}, ToJson(each));
        const std::string answer = AnswerOn(connection);
        ::close(connection);
        if (answer.starts_with("HTTP/1.1 200 ")) ++taken;
        if (answer.starts_with("HTTP/1.1 400 ") && refusal.empty()) refusal = Dechunked(answer);
    }
    EXPECT_EQ(taken, 1);
    EXPECT_THAT(refusal, testing::HasSubstr("no such level"));

    const size_t idle = server.ResidentBytes();
    const std::string progress = ToJson(persistence::GetAllProgressRequestDTO{{"collector", device}});
    const Value read = Value::ParseJson(server.Ask(GET_ALL_PROGRESS.FullPath(), {SecretHeader(1)}, progress));
    ASSERT_TRUE(read.Find("cmpl") && read.Find("cmpl")->IsArray());
    EXPECT_EQ(read.Find("cmpl")->Items().size(), 10'000u);
    EXPECT_LT(server.ResidentBytes(), idle + (64 << 20));
}

// A player that an earlier server let keep more levels than a player may now stays readable whole, its answer read
// and written a page at a time, so that the server holds no more than a page of it however long it is; it may win its
// levels again, but no new one.
TEST(ServerUnderLoad, ReadsAPlayerOfAnEarlierServerPastTheBoundAPageAtATimeAndTakesNoNewLevelOfIt) {
    const ScratchFolder folder;
    const fs::path data = folder.Path() / "data";
    int64_t device = 0;
    {
        const ServerProgram earlier({}, data);
        device = MakePlayer(earlier, "hoarder", 1);
    }
    ASSERT_GT(device, 0);
    // 80,000 levels from 5,000 on, each with a mask of 1,000 characters: an answer of some 84 MB, more than the whole
    // room for large answers.
    constexpr int First = 5'000;
    constexpr int Levels = 80'000;
    {
        standins::Database database(data / "server.db");
        database.Run(
            "WITH RECURSIVE n(x) AS (SELECT ?2 UNION ALL SELECT x + 1 FROM n WHERE x < ?3) INSERT INTO levels SELECT "
            "?1, "
            "x, json_object('ep', 0, 'ln', x, 'bscr', 100, 'stc', 3, 'att', 1, 'fatt', 0, 'mk', "
            "replace(hex(zeroblob(500)), '0', '1')) FROM n",
            {device, First, First + Levels - 1});
    }
    const ServerProgram server({}, data);
    const size_t idle = server.PeakResidentBytes();

    const std::string progress = ToJson(persistence::GetAllProgressRequestDTO{{"hoarder", device}});
    const int connection =
        server.Send(GET_ALL_PROGRESS.FullPath(), {SecretHeader(1)}, progress, std::chrono::seconds(60));
    const std::string answer = AnswerOn(connection);
    ::close(connection);
    ASSERT_TRUE(answer.starts_with("HTTP/1.1 200 ")) << answer.substr(0, 300);
    const Value read = Value::ParseJson(Dechunked(answer));
    ASSERT_TRUE(read.Find("cmpl") && read.Find("cmpl")->IsArray()) << answer.substr(0, 300);
    const auto& levels = read.Find("cmpl")->Items();
    ASSERT_EQ(levels.size(), size_t{Levels});
    EXPECT_EQ((*levels.front().Find("ln")).AsInt(), First);
    EXPECT_EQ((*levels.back().Find("ln")).AsInt(), First + Levels - 1);
    EXPECT_EQ((*levels.back().Find("mk")).AsString(), std::string(1000, '1'));
    // The address sanitizer's allocator holds freed memory back on purpose.
    if (!IsFreedMemoryHeldBack()) EXPECT_LT(server.PeakResidentBytes(), idle + (48 << 20));

    // A level won again is taken; a new one, even below the bound, would take it further past it.
    const auto report = [&](int level) {
        persistence::CompleteLevelRequestDTO won{{{"hoarder", device}, std::nullopt}, {}};
        won.CompletedLevels.push_back({.LevelNumber = level, .BestScore = 500, .StarsCount = 3});
        const int sent = server.Send(COMPLETE_LEVEL.FullPath(), {SecretHeader(1)}, ToJson(won));
        const std::string status = AnswerOn(sent);
        ::close(sent);
        return status;
    };
    EXPECT_TRUE(report(6'000).starts_with("HTTP/1.1 200 "));
    const std::string refused = report(100);
    EXPECT_TRUE(refused.starts_with("HTTP/1.1 400 ")) << refused;
    EXPECT_THAT(refused, testing::HasSubstr("no more than 10000 levels"));
}

// Clients that ask for a large answer and hang up before it has been written leave no room held: the player's own
// reads that come after are answered, not held until they are told that the server is busy.
TEST(ServerUnderLoad, AnswersThatCannotBeWrittenToClientsThatHungUpLetGoOfTheirRoom) {
    const ServerProgram server({});
    const int64_t device = MakePlayer(server, "reader", 1);
    ASSERT_GT(device, 0);
    ASSERT_EQ(server.Post(COMPLETE_LEVEL.FullPath(), {SecretHeader(1)}, ReportOf("reader", device, 10'000, 64)), 200);
    const std::string progress = ToJson(persistence::GetAllProgressRequestDTO{{"reader", device}});
    for (int round = 0; round < 4; ++round) {
        Connections gone;
        for (int read = 0; read < 32; ++read)
            gone.Add(server.Send(GET_ALL_PROGRESS.FullPath(), {SecretHeader(1)}, progress));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Closed with the answer unread, each as a client that has gone.
    }
    // Once the last rounds' answers have been made and their writes have failed, which a loaded machine, or one under
    // the sanitizers, may take seconds for, the player's reads are answered again, four in a row; a room kept for the
    // gone clients would hold the player's share for good, and every read would be answered that the server is busy.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int inARow = 0;
    while (inARow < 4 && std::chrono::steady_clock::now() < end) {
        const bool isAnswered = server.Post(GET_ALL_PROGRESS.FullPath(), {SecretHeader(1)}, progress) == 200;
        inARow = isAnswered ? inARow + 1 : 0;
        if (!isAnswered) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_EQ(inARow, 4);
}

/// How long `count` small requests take, one after another.
std::chrono::steady_clock::duration TimeOfSmallRequests(const ServerProgram& server, int count) {
    const auto start = std::chrono::steady_clock::now();
    for (int each = 0; each < count; ++each) {
        const int connection = server.Connect();
        const std::string request = "GET " + TIME.FullPath() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        ::send(connection, request.data(), request.size(), MSG_NOSIGNAL);
        EXPECT_EQ(ServerProgram::StatusOf(connection), 200);
        ::close(connection);
    }
    return std::chrono::steady_clock::now() - start;
}

// One player's large uploads, however many, hold out nobody else's: its connections that declare the largest body
// and send nothing hold no room, those that trickle hold only its own share until they are ended for their pace,
// and the others' reports are answered within the game's own time-out.
TEST(ServerUnderLoad, OneCallersLargeUploadsHoldOutNoOtherPlayersUpload) {
    if (!AllowFiles(600)) GTEST_SKIP() << "this machine gives a process fewer than 600 files";
    const ServerProgram server({});
    constexpr int Others = 10;
    ASSERT_GT(MakePlayer(server, "holder", 100), 0);
    std::vector<int64_t> devices;
    for (int number = 1; number <= Others; ++number)
        devices.push_back(MakePlayer(server, "player-" + std::to_string(number), number));
    ASSERT_THAT(devices, testing::Each(testing::Gt(0)));
    const auto alone = TimeOfSmallRequests(server, 20);

    const std::string head = "POST " + SEND_ALL_PROGRESS.FullPath() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                             SecretHeader(100) + "\r\nContent-Length: " + std::to_string(LongestBody::Levels) +
                             "\r\n\r\n{";
    Connections silent;
    Connections trickling;
    for (int count = 0; count < 128; ++count) {
        ::send(silent.Add(server.Connect(std::chrono::seconds(30))), head.data(), head.size() - 1, MSG_NOSIGNAL);
        ::send(trickling.Add(server.Connect(std::chrono::seconds(30))), head.data(), head.size(), MSG_NOSIGNAL);
    }
    ASSERT_EQ(silent.All().size() + trickling.All().size(), 256u);
    std::atomic<bool> isTrickling = true;
    std::thread trickle([&] {
        while (isTrickling) {
            for (const int connection : trickling.All()) ::send(connection, " ", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // Each other player's report of 2,000 levels, all at once.
    std::vector<std::chrono::steady_clock::duration> took(Others);
    std::vector<int> statuses(Others);
    std::vector<std::thread> reporting;
    for (int number = 1; number <= Others; ++number) {
        reporting.emplace_back([&, number] {
            const std::string report = ReportOf("player-" + std::to_string(number), devices[number - 1], 2'000);
            EXPECT_GT(report.size(), size_t{100} << 10);
            const auto start = std::chrono::steady_clock::now();
            statuses[number - 1] = server.Post(COMPLETE_LEVEL.FullPath(), {SecretHeader(number)}, report);
            took[number - 1] = std::chrono::steady_clock::now() - start;
        });
    }
    const auto meanwhile = TimeOfSmallRequests(server, 20);
    for (std::thread& each : reporting) each.join();
    isTrickling = false;
    trickle.join();
    for (int index = 0; index < Others; ++index) {
        EXPECT_EQ(statuses[index], 200) << "player " << index + 1;
        EXPECT_LT(took[index], std::chrono::seconds(5)) << "player " << index + 1;
    }
    // As fast as without the holder, but for what a loaded machine adds.
    EXPECT_LT(meanwhile, 3 * alone + std::chrono::milliseconds(500));
    // The holder's silent connections are still there: nothing was closed to let the others in.
    EXPECT_EQ(std::ranges::count_if(silent.All(), IsClosedByPeer), 0);
}

// A few made-up players, a `user/create` each, hold out nobody's upload: their bodies come above the floor rate, but
// too slowly to come whole by their deadline, and are ended as soon as that shows, so that the room that they take
// turns at goes to the others' reports in between; a report, far shorter than their bodies, does not wait behind
// every one of theirs that waits for the room; and since they have stored nothing, what they hold together is the
// newcomers' part of the room, however many of their waiting bodies come partly at once when their turn comes and
// then finish in time. A new device's first whole upload, a newcomer's too, still goes through.
TEST(ServerUnderLoad, AFewMadeUpPlayersSendingTooSlowlyToFinishHoldOutNoStoredPlayersReport) {
    if (!AllowFiles(600)) GTEST_SKIP() << "this machine gives a process fewer than 600 files";
    // Four fill the room; sixteen also keep three times as many bodies waiting for it, round after round.
    for (const auto [MadeUp, Rounds] : {std::pair{4, 1}, std::pair{16, 6}}) {
        SCOPED_TRACE(fmt::format("{} made-up players", MadeUp));
        const ServerProgram server({});
        constexpr int ConnectionsEach = 4;
        constexpr int Others = 10;
        for (int number = 1; number <= MadeUp; ++number)
            ASSERT_GT(MakePlayer(server, "made-up-" + std::to_string(number), 100 + number), 0);
        std::vector<int64_t> devices;
        for (int number = 1; number <= Others; ++number) {
            const std::string id = "player-" + std::to_string(number);
            devices.push_back(MakePlayer(server, id, number));
            ASSERT_GT(devices.back(), 0);
            ASSERT_EQ(server.Post(COMPLETE_LEVEL.FullPath(), {SecretHeader(number)}, ReportOf(id, devices.back(), 20)),
                      200);
        }

        // Each made-up player's connections send 4 MiB at 300 KiB a second, 30 KiB every 100 ms, and start again as
        // soon as one is ended.
        constexpr size_t Body = 4 << 20;
        constexpr size_t Step = 30 << 10;
        const std::string piece(Step, ' ');
        struct Sender {
            int connection = -1;
            size_t sent = 0;
            int number = 0;
        };
        std::vector<Sender> senders;
        for (int number = 1; number <= MadeUp; ++number)
            for (int each = 0; each < ConnectionsEach; ++each) senders.push_back({.number = 100 + number});
        const auto open = [&](Sender& sender) {
            if (sender.connection >= 0) ::close(sender.connection);
            sender.connection = server.Connect(std::chrono::seconds(30));
            sender.sent = 0;
            const std::string head = "POST " + COMPLETE_LEVEL.FullPath() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                                     SecretHeader(sender.number) + "\r\nContent-Length: " + std::to_string(Body) +
                                     "\r\n\r\n";
            ::send(sender.connection, head.data(), head.size(), MSG_NOSIGNAL);
        };
        for (Sender& sender : senders) open(sender);
        std::atomic<bool> isSending = true;
        std::atomic<int> ended = 0;
        std::thread sending([&] {
            while (isSending) {
                for (Sender& sender : senders) {
                    pollfd answer{.fd = sender.connection, .events = POLLIN};
                    if (::poll(&answer, 1, 0) == 1) {
                        ++ended;
                        open(sender);
                        continue;
                    }
                    const size_t count = std::min(Step, Body - sender.sent);
                    const ssize_t went = ::send(sender.connection, piece.data(), count, MSG_NOSIGNAL | MSG_DONTWAIT);
                    if (went > 0) sender.sent += static_cast<size_t>(went);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            for (Sender& sender : senders) ::close(sender.connection);
        });
        // Long enough for the made-up players to have filled the room, and for those of sixteen that did not fit to
        // wait behind, their sockets filling meanwhile.
        std::this_thread::sleep_for(std::chrono::seconds(2));

        for (int round = 1; round <= Rounds; ++round) {
            SCOPED_TRACE(fmt::format("round {}", round));
            std::vector<std::chrono::steady_clock::duration> took(Others);
            std::vector<int> statuses(Others);
            std::vector<std::thread> reporting;
            for (int number = 1; number <= Others; ++number) {
                reporting.emplace_back([&, number] {
                    const std::string report = ReportOf("player-" + std::to_string(number), devices[number - 1], 2'000);
                    const auto start = std::chrono::steady_clock::now();
                    statuses[number - 1] = server.Post(COMPLETE_LEVEL.FullPath(), {SecretHeader(number)}, report);
                    took[number - 1] = std::chrono::steady_clock::now() - start;
                });
            }
            // A new device, among the newcomers, sends its whole progress of every level: some 200 KB.
            const std::string id = "new-device-" + std::to_string(round);
            const int64_t device = MakePlayer(server, id, 200 + round);
            ASSERT_GT(device, 0);
            const std::string upload = ReportOf(id, device, 2'620, 24);
            EXPECT_GT(upload.size(), size_t{195'000});
            EXPECT_EQ(
                server.Post(COMPLETE_LEVEL.FullPath(), {SecretHeader(200 + round)}, upload, std::chrono::seconds(30)),
                200);
            for (std::thread& each : reporting) each.join();
            for (int index = 0; index < Others; ++index) {
                EXPECT_EQ(statuses[index], 200) << "player " << index + 1;
                EXPECT_LT(took[index], std::chrono::seconds(5)) << "player " << index + 1;
            }
        }
        isSending = false;
        sending.join();
        // The made-up players' bodies were ended for their pace, not left to their deadline.
        EXPECT_GT(ended.load(), 0);
    }
}

}  // namespace
}  // namespace hv::test
