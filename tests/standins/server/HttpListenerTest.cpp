#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/net/Http.hpp"
#include "standins/server/HttpListener.hpp"
#include "standins/server/ListenerRules.hpp"
#include "standins/server/SharedRoom.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using standins::HttpListener;
using standins::ListenerRules;
using standins::SharedRoom;
using namespace std::chrono_literals;

constexpr size_t MiB = 1 << 20;

// The listener's room for large bodies: 64 MiB in all, 16 of them for one caller.
TEST(HttpListener, HoldsLargeBodiesWhileTheyFitInAllAndInTheirCallersShare) {
    {
        // Bodies that do not divide the room: 21 of 3 MiB fit, the 22nd waits.
        SharedRoom room(64 * MiB, 16 * MiB);
        int held = 0;
        for (; held < 30 && room.MayHold("caller " + std::to_string(held), 3 * MiB); ++held)
            room.Hold("caller " + std::to_string(held), 3 * MiB);
        EXPECT_EQ(held, 21);
        room.LetGo("caller 0", 3 * MiB);
        EXPECT_TRUE(room.MayHold("caller 21", 3 * MiB));
    }
    {
        // One caller's: 5 of 3 MiB in its share of 16, the 6th waits while another's goes on.
        SharedRoom room(64 * MiB, 16 * MiB);
        int held = 0;
        for (; held < 10 && room.MayHold("holder", 3 * MiB); ++held) room.Hold("holder", 3 * MiB);
        EXPECT_EQ(held, 5);
        EXPECT_TRUE(room.MayHold("player", 3 * MiB));
        EXPECT_TRUE(room.MayHold("holder", 1 * MiB));
        EXPECT_FALSE(room.MayHold("holder", 1 * MiB + 1));
    }
    const struct {
        size_t othersHold;
        size_t callerHolds;
        size_t wanted;
        bool fits;
    } edges[] = {
        {60 * MiB, 0, 4 * MiB, true},
        {60 * MiB, 0, 4 * MiB + 1, false},
        {0, 12 * MiB, 4 * MiB, true},
        {0, 12 * MiB, 4 * MiB + 1, false},
        {0, 16 * MiB, 1, false},
        {0, 0, 20 * MiB, true},  // A first body larger than a share, while the room has it.
        {48 * MiB, 0, 16 * MiB, true},
        {48 * MiB, 0, 16 * MiB + 1, false},
        {0, 0, 64 * MiB + 1, false},
    };
    for (const auto& each : edges) {
        SharedRoom room(64 * MiB, 16 * MiB);
        if (each.othersHold) room.Hold("others", each.othersHold);
        if (each.callerHolds) room.Hold("caller", each.callerHolds);
        EXPECT_EQ(room.MayHold("caller", each.wanted), each.fits)
            << each.othersHold << " held by others, " << each.callerHolds << " by the caller, " << each.wanted
            << " wanted";
    }
    // Newcomers hold 16 MiB of it together, but for a first body larger still; the others fit beside them.
    const struct {
        size_t newcomersHold;
        size_t wanted;
        bool isNewcomer;
        bool fits;
    } newcomers[] = {
        {12 * MiB, 4 * MiB, true, true}, {12 * MiB, 4 * MiB + 1, true, false},
        {16 * MiB, 1, true, false},      {16 * MiB, 16 * MiB, false, true},
        {0, 20 * MiB, true, true},  // A first body larger than their part, while they hold nothing.
        {1, 16 * MiB, true, false},
    };
    for (const auto& each : newcomers) {
        SharedRoom room(64 * MiB, 16 * MiB, 16 * MiB);
        for (size_t held = 0, number = 0; held < each.newcomersHold; ++number) {
            const size_t bytes = std::min(4 * MiB, each.newcomersHold - held);
            room.Hold("made-up " + std::to_string(number), bytes, /*isNewcomer=*/true);
            held += bytes;
        }
        EXPECT_EQ(room.MayHold("caller", each.wanted, each.isNewcomer), each.fits)
            << each.newcomersHold << " held by newcomers, " << each.wanted << " wanted by a "
            << (each.isNewcomer ? "newcomer" : "caller that has stored");
    }
    {
        // What a newcomer lets go is theirs again.
        SharedRoom room(64 * MiB, 16 * MiB, 16 * MiB);
        for (int number = 0; number < 4; ++number) room.Hold("made-up " + std::to_string(number), 4 * MiB, true);
        EXPECT_FALSE(room.MayHold("newcomer", 4 * MiB, true));
        room.LetGo("made-up 0", 4 * MiB, true);
        EXPECT_TRUE(room.MayHold("newcomer", 4 * MiB, true));
        EXPECT_EQ(room.HeldByNewcomers(), 12 * MiB);
    }
}

int ConnectTo(int port) {
    const int connection = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return connection;
    ::close(connection);
    return -1;
}

int StatusOn(int connection) {
    std::string answer;
    char buffer[512];
    for (ssize_t count = 0;
         answer.find("\r\n") == answer.npos && (count = ::recv(connection, buffer, sizeof buffer, 0)) > 0;)
        answer.append(buffer, static_cast<size_t>(count));
    return answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : -1;
}

// A request whose large body waits, unread, for room holds its whole request in its socket: when the listener must
// make room for newer connections it is never the one that goes, and it is answered once the room is free.
TEST(HttpListener, NeverClosesARequestThatWaitsWholeInItsSocketForItsTurn) {
    const standins::ListenerLimits limits{
        .largeBytes = 256 << 10, .largeBytesOfACaller = 256 << 10, .floorRate = 0, .mostWaitingConnections = 4};
    HttpListener listener(
        0, 1, [](const standins::ServerRequest& request) { return standins::ServerAnswer{.body = "{}"}; }, {}, {},
        [](const standins::ServerRequest& header) { return header.headers.at("Caller"); }, limits);
    const int port = std::stoi(listener.Url().substr(listener.Url().rfind(':') + 1));
    const auto head = [](const std::string& caller, size_t length) {
        return "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nCaller: " + caller +
               "\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
    };
    // The holder's body takes all the room, and comes on at a player's pace.
    const int holder = ConnectTo(port);
    const std::string holding = head("holder", 200 << 10) + std::string(100 << 10, 'x');
    ASSERT_EQ(::send(holder, holding.data(), holding.size(), MSG_NOSIGNAL), static_cast<ssize_t>(holding.size()));
    std::this_thread::sleep_for(100ms);
    // Another's comes whole, and waits for its turn.
    const int waiting = ConnectTo(port);
    const std::string whole = head("player", 100 << 10) + std::string(100 << 10, 'y');
    ASSERT_EQ(::send(waiting, whole.data(), whole.size(), MSG_NOSIGNAL), static_cast<ssize_t>(whole.size()));
    // Silent ones fill the places; after the grace newer ones come, for which the listener must make room.
    std::vector<int> others;
    for (int count = 0; count < 2; ++count) others.push_back(ConnectTo(port));
    std::thread sending([holder] {
        const std::string kilobyte(1 << 10, 'x');
        for (int count = 0; count < 20; ++count) {
            ::send(holder, kilobyte.data(), kilobyte.size(), MSG_NOSIGNAL);
            std::this_thread::sleep_for(100ms);
        }
        const std::string rest((200 << 10) - (120 << 10), 'x');
        ::send(holder, rest.data(), rest.size(), MSG_NOSIGNAL);
    });
    std::this_thread::sleep_for(ListenerRules::WaitingGrace + 300ms);
    for (int count = 0; count < 3; ++count) others.push_back(ConnectTo(port));
    sending.join();
    // The holder is answered, and its room goes to the one that waited.
    EXPECT_EQ(StatusOn(holder), 200);
    pollfd answer{.fd = waiting, .events = POLLIN};
    EXPECT_EQ(::poll(&answer, 1, 5000), 1);
    EXPECT_EQ(StatusOn(waiting), 200);
    for (const int connection : others) ::close(connection);
    ::close(waiting);
    ::close(holder);
}

/// All that comes on the connection until the listener closes it.
std::string AllOn(int connection) {
    std::string answer;
    char buffer[4096];
    for (ssize_t count = 0; (count = ::recv(connection, buffer, sizeof buffer, 0)) > 0;)
        answer.append(buffer, static_cast<size_t>(count));
    return answer;
}

// An answer too long to be held whole goes in chunks, each piece made once the one before has gone; a piece that
// cannot be made cuts the answer short, with no last chunk, so that the client cannot take it for the whole.
TEST(HttpListener, WritesAnAnswerInPiecesAndCutsItShortWhereAPieceCannotBeMade) {
    for (const bool isCut : {false, true}) {
        HttpListener listener(0, 1, [isCut](const standins::ServerRequest&) {
            auto made = std::make_shared<int>(0);
            return standins::ServerAnswer{.body = "[1", .rest = [made, isCut]() -> std::string {
                                              ++*made;
                                              if (isCut && *made == 2) throw std::runtime_error("unreadable");
                                              return *made == 1 ? ",2" : *made == 2 ? ",3]" : "";
                                          }};
        });
        const int connection = ConnectTo(std::stoi(listener.Url().substr(listener.Url().rfind(':') + 1)));
        const std::string request = "GET /long HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        ::send(connection, request.data(), request.size(), MSG_NOSIGNAL);
        const std::string answer = AllOn(connection);
        ::close(connection);
        EXPECT_THAT(answer, testing::HasSubstr("Transfer-Encoding: chunked\r\n"));
        EXPECT_THAT(answer, testing::Not(testing::HasSubstr("Content-Length")));
        const std::string body = answer.substr(answer.find("\r\n\r\n") + 4);
        EXPECT_EQ(body, isCut ? "2\r\n[1\r\n2\r\n,2\r\n" : "2\r\n[1\r\n2\r\n,2\r\n3\r\n,3]\r\n0\r\n\r\n");

        // The game reads the whole as one body, and one cut short as a failure of the network, not as an answer.
        TestRun run;
        std::optional<HttpResponse> read;
        Http::Send({.url = listener.Url() + "/long"}, [&](const HttpResponse& response) { read = response; });
        for (int step = 0; step < 500 && !read; ++step) {
            run.Step(0);
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(read);
        if (isCut) {
            EXPECT_TRUE(read->IsNetworkError()) << read->body;
        } else {
            EXPECT_TRUE(read->IsSuccess()) << read->error;
            EXPECT_EQ(read->body, "[1,2,3]");
        }
    }
}

// Large bodies with the workers are held by their own room, not by the bound of what short requests came in: with the
// largest of them at work, a short request is still read and answered.
TEST(HttpListener, ReadsShortRequestsWhileTheLargestBodiesAreWithTheWorkers) {
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    HttpListener listener(
        0, 4,
        [&](const standins::ServerRequest& request) {
            if (request.body.size() > ListenerRules::LargeBody) {
                std::unique_lock lock(mutex);
                released.wait(lock, [&] { return isReleased; });
            }
            return standins::ServerAnswer{.body = "{}"};
        },
        {}, {}, [](const standins::ServerRequest& header) { return header.headers.at("Caller"); });
    const int port = std::stoi(listener.Url().substr(listener.Url().rfind(':') + 1));
    // Two of 8 MiB with the workers, held there.
    std::vector<int> large;
    for (int count = 0; count < 2; ++count) {
        const std::string body(8 << 20, 'x');
        const std::string request = "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nCaller: " + std::to_string(count) +
                                    "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
        large.push_back(ConnectTo(port));
        std::thread([connection = large.back(), request] {
            ::send(connection, request.data(), request.size(), MSG_NOSIGNAL);
        }).join();
    }
    std::this_thread::sleep_for(300ms);
    const int small = ConnectTo(port);
    const std::string request = "GET /time HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    ::send(small, request.data(), request.size(), MSG_NOSIGNAL);
    pollfd answer{.fd = small, .events = POLLIN};
    EXPECT_EQ(::poll(&answer, 1, 5000), 1);
    EXPECT_EQ(StatusOn(small), 200);
    {
        const std::lock_guard lock(mutex);
        isReleased = true;
    }
    released.notify_all();
    for (const int connection : large) EXPECT_EQ(StatusOn(connection), 200);
    for (const int connection : large) ::close(connection);
    ::close(small);
}

}  // namespace
}  // namespace hv::test
