/*
 * Drives the game's network layer against local test servers whose faults can be switched, and the
 * request manager against canned answers. Sent requests push their status codes into one shared
 * list, so a replay shows up as a further entry behind the failure it repeats. A test sets the
 * fault, sends, and then runs the game long enough for the connection probing to notice a loss or
 * a return. The last test works on strings instead: callbacks and error event append to one text,
 * which also fixes their order.
 */
#include "contracts/persistence/wire/UserRecords.hpp"
#include "persistence/network/RequestManager.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Time.hpp"
#include "platform/net/Http.hpp"
#include "tests/support/persistence/Install.hpp"

namespace hv::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Network : public testing::Test {
protected:
    void Send(bool repeatOnFail) {
        game.network.SendRequest(
            ServerConstants::LIFES_CHANGED, {{"Content-Type", "application/json"}}, "POST", R"({"did": 1})",
            [this](const ExtendedResponseData& data) { statuses.push_back(data.StatusCode); }, repeatOnFail);
    }
    // The fault stays set after the time has run, so a later call or SetFault has to replace it.
    void Suffer(const standins::Fault& fault, double seconds) {
        web.servers.SetFault(fault);
        game.run.RunFor(seconds);
    }
    // A replay needs a loss that was noticed as well as a return, hence eight seconds down before
    // eight seconds healthy.
    void Reconnect() {
        Suffer({FaultKind::Down}, 8);
        Suffer({}, 8);
    }

    TestServers web;
    // Holds a pointer to the servers, so it is declared after them and destroyed first.
    Install game{&web};
    std::vector<int> statuses;
};

TEST_F(Network, RefusalIs400AndFiveSilentSecondsAre408) {
    web.servers.SetFault({FaultKind::Stall});
    Send(false);
    game.run.RunFor(4.9);
    EXPECT_THAT(statuses, ElementsAre());
    // 4.9 and 0.2 seconds make 5.1, so the two checks enclose the five-second limit.
    game.run.RunFor(0.2);
    EXPECT_THAT(statuses, ElementsAre(408));

    web.servers.SetFault({});
    Settings::Set("server", "http://127.0.0.1:9");
    Send(false);
    // One step is enough here: a refusal is reported without waiting out the silence limit.
    game.run.Step();
    EXPECT_THAT(statuses, ElementsAre(408, 400));
}

TEST_F(Network, ASilentOrBabblingServerCountsAsUnreachableAndProbingGoesOn) {
    std::vector<bool> changes;
    game.network.ON_CHANGE_CONNECTION_STATE.Add([&](bool isConnected) { changes.push_back(isConnected); });
    const struct {
        FaultKind kind;
        const char* name;
    } faults[] = {{FaultKind::Stall, "stall"}, {FaultKind::Garbage, "garbage"}, {FaultKind::Fail, "fail 500"}};
    for (const auto& [kind, name] : faults) {
        // The subscription outlives the turn, so the list starts afresh for the next fault.
        // Exactly one false and one true must follow, however many probes fail within the 30
        // seconds.
        changes.clear();
        Suffer({.kind = kind}, 30);
        EXPECT_FALSE(game.network.IsInternetAvailable()) << name;
        Suffer({}, 12);
        EXPECT_TRUE(game.network.IsInternetAvailable()) << name;
        EXPECT_THAT(changes, ElementsAre(false, true)) << name;
    }
}

TEST_F(Network, OnlyAnUnansweredRepeatableRequestIsReplayedAndOnlyAfterAReconnection) {
    // The path ending confines the fault to this request, so the probes still succeed and no
    // reconnection takes place. That is why 20 healthy seconds replay nothing.
    web.servers.SetFault({.kind = FaultKind::Fail, .pathEnding = "user/life"});
    Send(true);
    web.servers.SetFault({.kind = FaultKind::Down, .pathEnding = "user/life"});
    Send(true);
    Send(false);
    Suffer({}, 20);
    EXPECT_THAT(statuses, ElementsAre(500, 400, 400));

    Http::SetReachable(false);
    game.run.RunFor(2);
    Http::SetReachable(true);
    game.run.RunFor(8);
    Reconnect();
    // One 200 for three requests: the 500 was an answer, and the last request was not repeatable.
    // The second is replayed once, although the connection was interrupted twice.
    EXPECT_THAT(statuses, ElementsAre(500, 400, 400, 200));
}

TEST_F(Network, AReplayWaitsUntilTheMapIsAtRest) {
    // True puts an obstacle in the way and false clears it, leaving the state in which a replay
    // may go out.
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { game.states.current = on ? &game::GameState::Game : &game::GameState::Main; },
        [&](bool on) { game.mapFlow.state = on ? game::MainFlowStates::LoadMap : game::MainFlowStates::Idle; },
        [&](bool on) { game.initialFlow.isCompleted = !on; },
        [&](bool on) { game.player.deviceId = on ? NoDeviceId : 1; },
    };
    for (const auto& obstruct : obstacles) {
        statuses.clear();
        obstruct(true);
        web.servers.SetFault({FaultKind::Down});
        Send(true);
        Reconnect();
        EXPECT_THAT(statuses, ElementsAre(400));
        obstruct(false);
        // No further reconnection is needed: the request stayed queued behind the obstacle and
        // goes out once it is gone.
        game.run.RunFor(2);
        EXPECT_THAT(statuses, ElementsAre(400, 200));
    }
}

TEST(RequestManager, FailsOnceAndThenSaysWhy) {
    Install game;
    CannedNetwork network;
    RequestManager manager;
    game.injector.Map<INetworkManager>().ToValue(network);
    game.injector.Inject(manager);
    std::string seen;
    manager.OnRequestErrorEvent.Add([&](const std::string& text) { seen += text; });
    // The number in the error text is the body's "s", not the HTTP status: 500 with "s":1 gives
    // "Status : 1". A 200 whose body is no JSON fails like a lost connection.
    const struct {
        int status;
        const char* body;
        const char* seen;
    } cases[] = {{200, R"({"s":1,"time":7})", "7"},
                 {500, R"({"s":1,"m":"no"})", "fail, Status : 1 | Message : no"},
                 {408, "{}", "fail, Network error!"},
                 {400, "Connection refused", "fail, Network error!"},
                 {200, "<html>", "fail, Network error!"}};
    for (const auto& [status, body, expected] : cases) {
        network.answer = {.Json = body, .StatusCode = status};
        manager.HandleRequest<TimeResponse>(
            "address", "GET", GetTimeRequest(),
            [&](const TimeResponse& response) { seen += std::to_string(response.time); }, [&] { seen += "fail, "; });
        // The exchange empties the text for the next case. A second failure call would show as a
        // doubled "fail, ".
        EXPECT_EQ(std::exchange(seen, ""), expected);
    }
}

}  // namespace
}  // namespace hv::test
