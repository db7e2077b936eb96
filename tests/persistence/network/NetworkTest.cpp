#include "contracts/requests/ReportRequestTasks.hpp"
#include "contracts/requests/UserRequestTasks.hpp"
#include "framework/time/TimeHelper.hpp"
#include "persistence/network/RequestManager.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Time.hpp"
#include "platform/net/Http.hpp"
#include "stubs/IHVLocalizationManager.hpp"
#include "stubs/ILastLevelResultManager.hpp"
#include "stubs/IPreloadBuildConfigurationService.hpp"
#include "tests/persistence/Install.hpp"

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
    void Suffer(const standins::Fault& fault, double seconds) {
        web.servers.SetFault(fault);
        game.run.RunFor(seconds);
    }
    void Reconnect() {
        Suffer({FaultKind::Down}, 8);
        Suffer({}, 8);
    }

    TestServers web;
    Install game{&web};
    std::vector<int> statuses;
};

TEST_F(Network, RefusalIs400AndFiveSilentSecondsAre408) {
    web.servers.SetFault({FaultKind::Stall});
    Send(false);
    game.run.RunFor(4.9);
    EXPECT_THAT(statuses, ElementsAre());
    game.run.RunFor(0.2);
    EXPECT_THAT(statuses, ElementsAre(408));

    web.servers.SetFault({});
    Settings::Set("server", "http://127.0.0.1:9");
    Send(false);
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
        changes.clear();
        Suffer({.kind = kind}, 30);
        EXPECT_FALSE(game.network.IsInternetAvailable()) << name;
        Suffer({}, 12);
        EXPECT_TRUE(game.network.IsInternetAvailable()) << name;
        EXPECT_THAT(changes, ElementsAre(false, true)) << name;
    }
}

TEST_F(Network, OnlyAnUnansweredRepeatableRequestIsReplayedAndOnlyAfterAReconnection) {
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
    EXPECT_THAT(statuses, ElementsAre(500, 400, 400, 200));
}

TEST_F(Network, AReplayWaitsUntilTheMapIsAtRest) {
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
        game.run.RunFor(2);
        EXPECT_THAT(statuses, ElementsAre(400, 200));
    }
}

/// A client that gives one prepared answer.
struct CannedNetwork : INetworkManager {
    bool IsInternetAvailable() const override { return true; }
    void SendRequest(const std::string&, const HttpHeaders&, std::string_view, std::string, DoneCallback done, bool,
                     bool) override {
        done(answer);
    }
    void SendRequest(const std::string&, DoneCallback done, bool) override { done(answer); }
    ExtendedResponseData answer;
};

struct HookTask : AbstractServerRequestTask<GetTimeRequest, TimeResponse> {
    using AbstractServerRequestTask::AbstractServerRequestTask;
    RequestContent Content() override { return {.URI = "address"}; }
    void OnSuccessCallback(const TimeResponse&) override { hooks += "success"; }
    void OnConnectionErrorCallback() override { hooks += "connection"; }
    void OnServerSideEmptyStringErrorCallback() override { hooks += "empty"; }
    void OnServerSideTypedErrorCallback() override { hooks += "typed"; }
    void OnUnknownErrorCallback() override { hooks += "unknown"; }
    std::string hooks;
};

TEST(RequestTask, EveryAnswerReachesOneHookAndCompletesIt) {
    Install game;
    CannedNetwork network;
    game.injector.Map<INetworkManager>().ToValue(network);
    const struct {
        int status;
        const char* body;
        const char* hook;
    } cases[] = {{200, "{}", "success"},
                 {200, R"({"s":6})", "success"},
                 {200, R"({"s":3})", "typed"},
                 {200, "", "empty"},
                 {200, "<html>", "unknown"},
                 {200, "null", "unknown"},
                 {200, R"({"time":[]})", "unknown"},
                 {408, "TimedOut", "connection"},
                 {500, "{}", ""}};
    for (const auto& [status, body, hook] : cases) {
        network.answer = {.Json = body, .StatusCode = status};
        const auto task = game.Run<HookTask>(game.injector);
        EXPECT_EQ(task->hooks, hook) << body;
        EXPECT_TRUE(task->IsCompleted()) << body;
        EXPECT_EQ(task->HasErrors, task->hooks != "success") << body;
    }

    struct : game::IPreloadBuildConfigurationServiceStub {
        const std::vector<std::string>& DisabledRequests() const override { return disabled; }
        std::vector<std::string> disabled{"address"};
    } configuration;
    game.injector.Map<game::IPreloadBuildConfigurationService>().ToValue(configuration);
    EXPECT_FALSE(game.Run<HookTask>(game.injector)->ResponseData);
}

TEST(RequestManager, FailsOnceAndThenSaysWhy) {
    Install game;
    CannedNetwork network;
    RequestManager manager;
    game.injector.Map<INetworkManager>().ToValue(network);
    game.injector.Inject(manager);
    std::string seen;
    manager.OnRequestErrorEvent.Add([&](const std::string& text) { seen += text; });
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
        EXPECT_EQ(std::exchange(seen, ""), expected);
    }
}

TEST_F(Network, UserCreationAbortsOnATimeOut) {
    game.identity.SetDeviceId(0);
    web.servers.SetFault({FaultKind::Stall});
    EXPECT_TRUE(game.Run<CreateUserRequestTask>(game.injector, "me", NoDeviceId)->IsAborted());
    EXPECT_EQ(game.identity.DeviceId(), NoDeviceId);
}

TEST_F(Network, TheTrafficRequestCarriesBothPairsOfIds) {
    struct : game::IHVLocalizationManagerStub {
        std::string LanguageCode() const override { return "en"; }
    } localization;
    game.injector.Map<game::IHVLocalizationManager>().ToValue(localization);
    Settings::Set("device-id", "me");
    TimeHelper::SetServerTimeUTC(1000);
    game.identity.IsPlayerBroad = true;
    game.Run<GetUserTrafficTypeRequestTask>(game.injector);
    EXPECT_EQ(
        web.Requests().at(0).body,
        R"({"id":"me","did":-1,"user_id":"me","udid":-1,"platform":1,"timestamp":1000,"language":"en","app_id":"Halvane"})");
    EXPECT_FALSE(game.identity.IsPlayerBroad);
}

TEST_F(Network, ReportsCarryWhatTheManagersHold) {
    struct : level::ILastLevelResultManagerStub {
        int Level() const override { return 7; }
        int Score() const override { return 900; }
        int Stars() const override { return 3; }
        int StarsToAdd() const override { return 3; }
        int Attempts() const override { return 2; }
        int FirstCompletionAttempts() const override { return 1; }
    } result;
    game.injector.Map<level::ILastLevelResultManager>().ToValue(result);
    game.inventory.coins = 640;

    game.Run<ReportLevelCompletedServerTask>(game.injector);
    const Value report = Value::ParseJson(web.Requests().at(0).body);
    EXPECT_EQ(report["i"].ToJson(), R"({"c":640,"st":3,"star_chest_stars":20,"pp":0,"b":[]})");
    EXPECT_EQ(report["cmpl"].ToJson(), R"([{"ep":4,"ln":7,"bscr":900,"stc":3,"att":2,"fatt":1,"mk":null}])");

    using enum economy::GeneralItemId;
    game.Run<ReportStarChestOpenRequestTask>(game.injector, std::vector<RewardItem>{{Coin, 100}, {LineBooster, 2}});
    const Value chest = Value::ParseJson(web.Requests().at(0).body);
    EXPECT_EQ(chest["i"].ToJson(), R"({"c":640,"st":0,"star_chest_stars":19,"pp":0,"b":[{"tp":4,"tm":0,"c":2}]})");
    EXPECT_FALSE(chest.Find("RequestId")) << "none unless the outbox gives one";
    game.Run<ReportStarChestOpenRequestTask>(game.injector, std::vector<RewardItem>{}, "5eed");
    EXPECT_EQ(Value::ParseJson(web.Requests().at(0).body)["RequestId"].AsString(), "5eed");
}

TEST(TimeGroup, CountsOnTheGamesClock) {
    Install game;
    EXPECT_EQ(game.parameters.GetTimeGroup().LastLifeRegenerationEndTime, 0);
    TimeHelper::SetServerTimeUTC((Clock::UtcNow() + 48h).UnixSeconds());
    game.lives.count = 2;
    game.lives.nextLife = TimeHelper::UtcNow() + 100s;
    EXPECT_EQ(game.parameters.GetTimeGroup().LastLifeRegenerationEndTime, 100 + 2 * 1800);
}

}  // namespace
}  // namespace hv::test
