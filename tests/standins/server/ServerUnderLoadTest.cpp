#include <gmock/gmock.h>
#include <poll.h>
#include <sys/resource.h>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "tests/standins/ServerProgram.hpp"
#include "tools/load/LoadPlayer.hpp"

namespace hv::test {
namespace {

using persistence::ServerConstants::USER_CREATE_V2;

/// Connections of this program that it closes when it goes.
class Connections {
public:
    ~Connections() {
        for (const int connection : _open) ::close(connection);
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

bool IsClosedByPeer(int connection) {
    char byte = 0;
    const ssize_t count = ::recv(connection, &byte, 1, MSG_DONTWAIT);
    return count == 0 || (count < 0 && errno == ECONNRESET);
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

    // The limit is 16 MiB; a server that read the whole body would take it all in and answer at its end.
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
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer's allocator holds freed memory back on purpose, to catch its later use";
#endif
#endif
    const ServerProgram server({});
    const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
    load::LoadPlayer player(port, "uploader", 7);
    ASSERT_TRUE(player.Start());
    const size_t idleMemory = server.ResidentBytes();
    // Reports of 5 MiB, each answered by whichever worker is free: one that kept what it read would hold it for good.
    for (int count = 0; count < 24; ++count) player.Upload(5 << 20);
    for (const auto& [kind, tally] : player.Counted()) EXPECT_EQ(tally.failures, 0) << kind;
    EXPECT_LT(server.ResidentBytes(), idleMemory + (128 << 20));
}

}  // namespace
}  // namespace hv::test
