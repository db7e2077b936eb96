/*
 * Checks HTTP calls, the player's secret and bundle downloads against a real server on the
 * loopback address. The server runs on a thread of its own, while requests are sent and their
 * callbacks run on the test's thread, inside the frames that the TestRun steps through. Time outs
 * count on the game's clock, so a test can pass seconds of it without waiting. Some handlers block
 * until the fixture releases them, which makes servers that are silent or stop halfway. Shutting
 * down therefore has to release them first.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <future>
#include <mutex>

#include "platform/core/Settings.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/net/BundleDownload.hpp"
#include "platform/net/Http.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/platform/TestFiles.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

class HttpTest : public testing::Test {
protected:
    // Handlers are set before the server listens, and the port is bound before the thread starts,
    // so that Url is right from the first test line. The wait at the end keeps a test from using
    // or stopping a server that is not yet running.
    HttpTest() {
        // Sends the body back and names the method and the X-Sent header in X-Seen, so a test sees
        // what really arrived.
        const httplib::Server::Handler echo = [](const Request& request, Response& response) {
            response.set_header("X-Seen", request.method + " " + request.get_header_value("X-Sent"));
            response.set_content(request.body, "text/plain");
        };
        _server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo).Patch("/echo", echo).Delete("/echo", echo);
        // Shows the secret that came, and offers the one asked for, which the game never takes.
        _server.Get("/secret", [](const Request& request, Response& response) {
            response.set_header("X-Seen", "seen:" + request.get_header_value(ServerSecret::Header));
            if (request.has_param("give")) response.set_header(ServerSecret::Header, request.get_param_value("give"));
        });
        _server.Post("/away", [](const Request& request, Response& response) {
            // Status 307 keeps the method and the body, so a POST that follows it arrives as a
            // POST.
            response.status = 307;
            response.set_header("Location", request.get_param_value("to"));
        });
        _server.Get("/pack", [this](const Request&, Response& response) { response.set_content(pack, "text/plain"); });
        _server.Get("/silent", [this](const Request&, Response&) { _released.wait(); });
        ServeHalf("/cut", [] {});
        ServeHalf("/half", [this] { _released.wait(); });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~HttpTest() override { StopServer(); }

    // Handlers that wait must be released before the join, or it would never return. The check
    // makes a second call harmless: a test may stop the server itself, the destructor calls this
    // again, and setting the promise twice would throw.
    void StopServer() {
        if (!_thread.joinable()) return;
        _release.set_value();
        _server.stop();
        _thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    // Sends the request and gives the answer that the next frame brings. The callback must not run
    // inside Send, and if one frame brings no answer, value() throws and the test fails.
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        Http::Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer) << "answered inside the call";
        run.Step();
        return answer.value();
    }

    /// Runs frames in which no game time passes.
    void Await(const std::function<bool()>& condition) {
        // The limit of 30 seconds is on the real clock, because the game's clock stands still
        // here. The time outs of a waiting call are therefore not used up. A failed assertion only
        // leaves this function, and the test goes on.
        for (const auto end = std::chrono::steady_clock::now() + 30s; !condition(); run.Step(0)) {
            ASSERT_LT(std::chrono::steady_clock::now(), end);
            std::this_thread::sleep_for(1ms);
        }
    }

    // Declared first and so destroyed last, after the server and its thread.
    TestRun run;
    const std::string pack = PackOf({{"city.text", "Oslo"}});

private:
    /// Promises ten bytes, sends five, calls `then` and cuts the connection.
    void ServeHalf(const std::string& path, std::function<void()> then) {
        _server.Get(path, [then = std::move(then)](const Request&, Response& response) {
            // Returning false ends the transfer with five of the ten bytes missing. When `then`
            // waits for the release, the client stays at half of the body until the server stops.
            response.set_content_provider(10, "text/plain", [then](size_t, size_t, httplib::DataSink& sink) {
                sink.write("12345", 5);
                then();
                return false;
            });
        });
    }

    std::promise<void> _release;
    // Made from the promise, which must therefore be declared before it. It is shared because
    // several handlers may wait on it at once.
    const std::shared_future<void> _released = _release.get_future();
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

TEST_F(HttpTest, EveryMethodCarriesItsHeadersAndBody) {
    using enum HttpMethod;
    // The zero byte in the middle shows that bodies go by their length and do not end at the first
    // zero.
    const std::string body("a\0b", 3);
    for (const HttpMethod method : EnumValues<HttpMethod>()) {
        const HttpResponse response = Fetch({Url("/echo"), method, {{"X-Sent", "yes"}}, body});
        EXPECT_TRUE(response.IsSuccess()) << response.error;
        // The header was set as X-Seen and is found in lower case too.
        EXPECT_EQ(response.Header("x-seen"), EnumName(method) + " yes");
        // A body given to any other method is not sent, so its echo is empty.
        EXPECT_EQ(response.body, method == POST || method == PUT || method == PATCH ? body : "");
    }
    HttpRequest form{Url("/echo")};
    // The space becomes %20 and the ampersand in the value %26, so it does not split the pair. An
    // empty value keeps its equals sign.
    form.SetForm({{"a b", "1&2"}, {"empty", ""}});
    EXPECT_EQ(Fetch(form).body, "a%20b=1%262&empty=");
}

TEST_F(HttpTest, TheProfileMakesItsSecretBeforeItsFirstRequestAndSendsItToTheGamesServersAlone) {
    const std::filesystem::path file = Folders::Persistent() / "player-secret";
    // The secret goes only to the server named here, so this must be set before the first request.
    Settings::Set("server", Url(""));
    // The secret offered has the right length and digits, so a profile that took offers would take
    // this one.
    const std::string seen = Fetch({Url("/secret?give=" + std::string(32, 'a'))}).Header("X-Seen").value_or("");
    // Read only after the request, so it was the request that had to make the secret.
    const std::string secret = ServerSecret::Current();
    EXPECT_EQ(secret.size(), 32U) << "128 bits";
    EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos) << secret;
    EXPECT_EQ(seen, "seen:" + secret) << "the very first request carries it";
    EXPECT_EQ(Trim(files::Read(file)), secret);
    // Nobody but the owner of the file may read or write it.
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(Fetch({Url("/secret")}).Header("X-Seen").value_or(""), "seen:" + secret);
    EXPECT_EQ(ServerSecret::Current(), secret) << "a secret in an answer changes nothing";
    const std::string other(32, 'b');
    EXPECT_EQ(Fetch({Url("/secret"), HttpMethod::GET, {{ServerSecret::Header, other}}}).Header("X-Seen").value_or(""),
              "seen:" + other)
        << "a request that names one keeps it";

    // Another host, however much of the address it shares, never sees it.
    for (const std::string& server : {std::string("http://127.0.0.1:1"), Url("").substr(0, Url("").size() - 1)}) {
        // The first address has the same host but another port. The second is the real address
        // without the last digit of its port, say 4012 for 40123, so comparing only the beginning
        // of the text would wrongly match.
        Settings::Set("server", server);
        EXPECT_EQ(Fetch({Url("/secret")}).Header("X-Seen").value_or(""), "seen:") << server;
    }
}

TEST_F(HttpTest, ARequestThatCarriesTheSecretFollowsNoRedirect) {
    httplib::Server elsewhere;
    std::atomic<int> reached = 0;
    std::string seen;
    std::mutex seenLock;
    elsewhere.Post("/landed", [&](const Request& request, Response& response) {
        // The handler runs on a thread of the other server, so the text it adds to is locked.
        const std::lock_guard lock(seenLock);
        ++reached;
        seen += request.get_header_value(ServerSecret::Header);
        response.set_content("landed", "text/plain");
    });
    const int port = elsewhere.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { elsewhere.listen_after_bind(); });
    while (!elsewhere.is_running()) std::this_thread::yield();
    // The other server differs from the game's own only in its port, which is enough to make it
    // another host.
    const std::string away = Url("/away?to=http://127.0.0.1:" + std::to_string(port) + "/landed");

    Settings::Set("server", Url(""));
    const HttpResponse carrying = Fetch({away, HttpMethod::POST, {}, "{}"});
    EXPECT_FALSE(carrying.IsSuccess());
    EXPECT_EQ(carrying.state, HttpState::Error) << "a redirect is no answer";
    // The status is kept although the call is an error, unlike a transfer that was cut, which
    // reports 0.
    EXPECT_EQ(carrying.status, 307);
    EXPECT_EQ(reached, 0);
    // A request that carries no secret, to another host, is still led where the server says.
    Settings::Set("server", "http://127.0.0.1:1");
    const HttpResponse plain = Fetch({away, HttpMethod::POST, {}, "{}"});
    EXPECT_EQ(plain.body, "landed");
    EXPECT_EQ(reached, 1);
    // Stopping and joining come before the last check, which reads `seen` without the lock, and
    // before the variables that the handler refers to go away.
    elsewhere.stop();
    serving.join();
    EXPECT_EQ(seen, "") << "the secret never reached the other host";
}

TEST_F(HttpTest, AProfileKeepsTheSecretThatAnEarlierServerGaveIt) {
    const std::string earlier(32, 'c');
    // Written before the first request, so the profile must find this secret and not make one. The
    // line break at its end must not get into the header.
    files::Write(Folders::Persistent() / "player-secret", earlier + "\n");
    Settings::Set("server", Url(""));
    EXPECT_EQ(Fetch({Url("/secret")}).Header("X-Seen").value_or(""), "seen:" + earlier);
    EXPECT_EQ(Trim(files::Read(Folders::Persistent() / "player-secret")), earlier);
}

TEST_F(HttpTest, AnErrorStatusIsAFinishedExchange) {
    // The raw space in the address does not keep the request from reaching the server, which
    // answers 404.
    const HttpResponse response = Fetch({Url("/nothing here")});
    EXPECT_EQ(response.state, HttpState::Finished);
    EXPECT_EQ(response.status, 404);
    EXPECT_FALSE(response.IsSuccess());
}

TEST_F(HttpTest, WhatBringsNoWholeAnswerIsAnError) {
    // Checks that nothing of a failed exchange is passed on: even where five bytes had come, body
    // and status are empty.
    const auto expectError = [this](const HttpRequest& request) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.state, HttpState::Error) << request.url;
        EXPECT_NE(response.error, "");
        EXPECT_EQ(response.body, "");
        EXPECT_EQ(response.status, 0);
    };
    expectError({Url("/cut")});
    expectError({"file:///etc/passwd"});
    // A line break in the value would start a second header, so the request fails instead of being
    // sent.
    expectError({.url = Url("/echo"), .headers = {{"X-Sent", "a\r\nX-Other: b"}}});
    Http::SetReachable(false);
    expectError({Url("/echo")});
    // Reachable again, so that the last failure comes from the stopped server and not from this
    // switch.
    Http::SetReachable(true);
    StopServer();
    expectError({Url("/echo")});
}

TEST_F(HttpTest, TimeOutsCountOnTheGamesClock) {
    Http::ExpectStall(true);
    // The limit for connecting is shorter than the 4.9 seconds that pass below, which shows that
    // it no longer counts once the connection stands.
    const auto call = Http::Send({.url = Url("/half"), .connectTimeout = 1s, .timeout = 5s});
    Await([&] { return call->DownloadedBytes() > 0; });
    // Five of the ten promised bytes have come.
    EXPECT_FLOAT_EQ(call->Progress(), 0.5f);
    run.RunFor(4.9);
    EXPECT_FALSE(call->IsDone());
    // This makes 5.1 seconds in all, just over the limit of 5.
    run.RunFor(0.2);
    EXPECT_EQ(call->Response().state, HttpState::TimedOut);
}

TEST_F(HttpTest, ATransferThatStopsReceivingTimesOutAfterItsStallTime) {
    Http::ExpectStall(true);
    // The whole call may take 60 seconds, so it is the 2 seconds without new bytes that end it,
    // between 1.9 and 2.1.
    const auto call = Http::Send({.url = Url("/half"), .timeout = 60s, .stallTimeout = 2s});
    Await([&] { return call->DownloadedBytes() > 0; });
    run.RunFor(1.9);
    EXPECT_FALSE(call->IsDone());
    run.RunFor(0.2);
    EXPECT_EQ(call->Response().state, HttpState::TimedOut);
}

TEST_F(HttpTest, AConnectionThatIsNeverMadeTimesOutAsSuch) {
    // A listener whose queue is full drops further attempts without refusing them.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    ASSERT_GE(filler, 0);
    // The address has port 0, so the system picks a free one, and getsockname writes it back into
    // the address. Only then can the filler connect and take the place in the queue, so the order
    // of these calls matters.
    ASSERT_TRUE(::bind(listener, name, length) == 0 && ::listen(listener, 0) == 0 &&
                ::getsockname(listener, name, &length) == 0 && ::connect(filler, name, length) == 0);

    Http::ExpectStall(true);
    const auto call =
        Http::Send({.url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)), .connectTimeout = 1s});
    run.RunFor(1.1);
    // Reported apart from TimedOut, which is for calls that had connected.
    EXPECT_EQ(call->Response().state, HttpState::ConnectionTimedOut);
    ::close(filler);
    ::close(listener);
}

TEST_F(HttpTest, OnARealClockFramesGoOnWhileTheServerIsSilent) {
    // From here frames take real time. Ten of them must pass in under 5 seconds although the
    // handler never answers.
    Clock::UseRealTime();
    std::vector<HttpState> reported;
    const auto call =
        Http::Send({Url("/silent")}, [&](const HttpResponse& response) { reported.push_back(response.state); });
    run.RunFrames(10);
    EXPECT_LT(Clock::Seconds(), 5);

    call->Abort();
    // Aborting ends the call at once, but the callback is not run inside Abort; it hears of it in
    // a later frame.
    EXPECT_TRUE(call->IsDone() && reported.empty());
    run.RunFrames(2);
    EXPECT_THAT(reported, testing::ElementsAre(HttpState::Aborted));
    EXPECT_EQ(Http::PendingCount(), 0u);
}

TEST_F(HttpTest, AnswersKeepTheirOrderAndACallbackMayDestroyItsOwner) {
    auto owner = std::make_unique<Lifeline>();
    std::string order;
    Http::Send({Url("/pack")}, [&] { order += "1"; });
    Http::Send({Url("/echo")}, {owner.get(), [&] {
                                    // The callback destroys the owner it is bound to and then goes
                                    // on using what it captured, so it must stay alive until it
                                    // returns.
                                    owner.reset();
                                    order += "2";
                                    Http::Send({Url("/echo")}, [&] { order += "4"; });
                                }});
    // Bound to the owner that the answer before it destroys, so its callback is dropped and no 3
    // appears. The request sent from inside the callback is answered one frame later, which gives
    // 124.
    Http::Send({Url("/echo")}, {owner.get(), [&] { order += "3"; }});
    run.Step();
    EXPECT_EQ(order, "12");
    run.Step();
    EXPECT_EQ(order, "124");
}

TEST_F(HttpTest, LoopbackGoesPastAnyProxy) {
    ::setenv("http_proxy", "http://127.0.0.1:9", 1);
    ::unsetenv("no_proxy");
    ::unsetenv("NO_PROXY");
    // Nothing is expected to serve as a proxy at the address set above, so the request succeeds by
    // going straight to the server.
    EXPECT_TRUE(Fetch({Url("/echo")}).IsSuccess());
    ::unsetenv("http_proxy");
    // The loopback address must be the whole host: here it is only the beginning of a longer name,
    // and below the user part before the @.
    EXPECT_FALSE(IsLoopbackUrl("http://127.0.0.1.example.com/"));
    EXPECT_FALSE(IsLoopbackUrl("http://localhost@example.com/"));
}

TEST_F(HttpTest, ABundleIsCheckedAndThenComesFromTheCache) {
    // The hash is of other content, so the download ends without a bundle and its resources do not
    // appear.
    const BundleDownload wrong(Url("/pack"), Hash128::Of("another version"));
    run.Step();
    EXPECT_TRUE(wrong.IsDone() && !wrong.Bundle());
    EXPECT_FALSE(Resources::Exists(ResourceKind::Text, "city"));

    const BundleDownload first(Url("/pack?1"), Hash128::Of(pack));
    run.Step();
    ASSERT_TRUE(first.Bundle()) << first.Error();
    // Unloaded so that the city read at the end can come only from the second download.
    first.Bundle()->Unload();

    StopServer();
    const BundleDownload second(Url("/pack?1"), Hash128::Of(pack));
    // With the server stopped the bytes must come from the cache. They are there without a frame
    // in between, and they count as downloaded in full.
    EXPECT_EQ(second.DownloadedBytes(), std::ssize(pack));
    EXPECT_EQ(Resources::Read(ResourceKind::Text, "city"), "Oslo");
}

}  // namespace
}  // namespace hv::test
