/*
 * Sends EditorWebRequest against a real HTTP server on the loopback address and checks what its
 * callback receives. The server runs on a thread of its own and echoes what arrived, so the
 * answer's text shows the method, the authorisation header and the body at once. The callback is
 * expected only while the test run is being advanced, not during the call that sends.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "game/startup/EditorWebRequest.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::game {
namespace {

/// A loopback server that echoes the method, the authorisation and the body, and refuses "/refused".
struct Echo {
    Echo() {
        const httplib::Server::Handler echo = [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.method + "|" + request.get_header_value("Authorization") + "|" + request.body,
                                 "text/plain");
        };
        server.Get("/echo", echo).Post("/echo", echo);
        server.Get("/refused", [](const httplib::Request&, httplib::Response& response) { response.status = 403; });
        // Binding comes before the thread starts, so the port the system picked is known before
        // any URL is built.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Echo() {
        // Stopping makes the listening call return; without that the join would wait forever, and
        // destroying a thread still joinable would end the program.
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    int port = 0;
    std::thread thread;
};

struct Answer : Tracked {
    void Take(bool isOk, const std::string& what) {
        // Counted so that a second report would show, not just a missing one.
        ++calls;
        ok = isOk;
        text = what;
    }
    int calls = 0;
    bool ok = false;
    std::string text;
};

TEST(EditorWebRequest, PostsABodyGetsWithoutOneAndReportsRefusals) {
    test::TestRun run;
    Echo echo;
    // The token "abc" arrives as "Basic abc", and an empty one leaves the header empty. The third
    // row has a body but calls RequestJson, which still sends a GET without it.
    const struct {
        std::string path, body, token;
        bool get, ok;
        std::string text;
    } cases[] = {
        {"/echo", R"({"a":1})", "abc", false, true, R"(POST|Basic abc|{"a":1})"},
        {"/echo", "", "", false, true, "GET||"},
        {"/echo", R"({"a":1})", "", true, true, "GET||"},
        {"/refused", "", "", false, false, "HTTP status 403"},
    };
    for (const auto& [path, body, token, get, ok, text] : cases) {
        Answer answer;
        EditorWebRequest request(echo.Url(path), body, {&answer, &Answer::Take}, token);
        if (get) {
            request.RequestJson();
        } else {
            request.Send();
        }
        EXPECT_EQ(answer.calls, 0) << "never inside the call";
        // Gives the answer time to arrive and be delivered.
        run.RunFor(0.1);
        EXPECT_EQ(answer.calls, 1) << path;
        EXPECT_EQ(answer.ok, ok) << path;
        EXPECT_EQ(answer.text, text) << path;
    }
}

}  // namespace
}  // namespace hv::game
