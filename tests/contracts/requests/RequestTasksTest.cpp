/*
 * Checks how server request tasks sort the answers they get and what they send. A test installs a
 * game, maps stubs into its injector, runs a task through game.Run, and then looks at the task or
 * at the recorded request bodies. The stubs have to be mapped before the run that uses them.
 * Reading web.Requests also empties the record, so at(0) means the first request since the last
 * read.
 */
#include "contracts/requests/ReportRequestTasks.hpp"
#include "contracts/requests/UserRequestTasks.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Time.hpp"
#include "stubs/IHVLocalizationManager.hpp"
#include "stubs/ILastLevelResultManager.hpp"
#include "stubs/IPreloadBuildConfigurationService.hpp"
#include "tests/support/persistence/Install.hpp"

namespace hv::test {
namespace {

using namespace std::chrono_literals;

/// One install of the game against the stand-in servers, which record what the tasks send.
class RequestTasks : public testing::Test {
protected:
    // Declared before the game, which takes its address: members are built in this order and
    // destroyed in reverse, so the servers outlive the game.
    TestServers web;
    Install game{&web};
};

// Records which hook a run reaches. The hooks append their names instead of assigning them, so a
// second call would show up as a joined text such as "typedunknown".
struct HookTask : AbstractServerRequestTask<GetTimeRequest, TimeResponse> {
    using AbstractServerRequestTask::AbstractServerRequestTask;
    // The stub configuration at the end of the test below lists this same text as a disabled
    // request, so the two must match.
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
    // Status 200 does not settle the outcome. An absent s or an s of 6 is a success and 3 a typed
    // error, while text that is not JSON, a bare null or a member of the wrong type counts as
    // unknown. A 500 calls none of these hooks, although the task still completes with errors.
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
        // Each case gets a new task, so the hooks recorded by one answer do not mix with those of
        // the next.
        const auto task = game.Run<HookTask>(game.injector);
        EXPECT_EQ(task->hooks, hook) << body;
        EXPECT_TRUE(task->IsCompleted()) << body;
        EXPECT_EQ(task->HasErrors, task->hooks != "success") << body;
    }

    struct : game::IPreloadBuildConfigurationServiceStub {
        const std::vector<std::string>& DisabledRequests() const override { return disabled; }
        // The list is a member because DisabledRequests returns a reference, which must stay valid
        // after the call.
        std::vector<std::string> disabled{"address"};
    } configuration;
    game.injector.Map<game::IPreloadBuildConfigurationService>().ToValue(configuration);
    EXPECT_FALSE(game.Run<HookTask>(game.injector)->ResponseData);
}

TEST_F(RequestTasks, UserCreationAbortsOnATimeOut) {
    // The id starts at 0, so the last check needs the aborted task to leave NoDeviceId behind.
    game.identity.SetDeviceId(0);
    // A stalled server sends no answer, which drives the task into its time-out.
    web.servers.SetFault({FaultKind::Stall});
    EXPECT_TRUE(game.Run<CreateUserRequestTask>(game.injector, "me", NoDeviceId)->IsAborted());
    EXPECT_EQ(game.identity.DeviceId(), NoDeviceId);
}

TEST_F(RequestTasks, TheTrafficRequestCarriesBothPairsOfIds) {
    struct : game::IHVLocalizationManagerStub {
        std::string LanguageCode() const override { return "en"; }
    } localization;
    game.injector.Map<game::IHVLocalizationManager>().ToValue(localization);
    // This setting supplies the user id, which goes out twice, as id and as user_id; the device
    // number likewise fills both did and udid.
    Settings::Set("device-id", "me");
    // A fixed server time makes the timestamp predictable, so the whole body can be compared as
    // one text.
    TimeHelper::SetServerTimeUTC(1000);
    // Set to true first, so the false at the end shows that the run changed it.
    game.identity.IsPlayerBroad = true;
    game.Run<GetUserTrafficTypeRequestTask>(game.injector);
    EXPECT_EQ(
        web.Requests().at(0).body,
        R"({"id":"me","did":-1,"user_id":"me","udid":-1,"platform":1,"timestamp":1000,"language":"en","app_id":"Halvane"})");
    EXPECT_FALSE(game.identity.IsPlayerBroad);
}

TEST_F(RequestTasks, ReportsCarryWhatTheManagersHold) {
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
    game.CreateUser();  // The reports' routes read no body of a player that the server has not met.
    // The result is dropped on purpose: this clears the requests made while creating the user, so
    // at(0) below is the report.
    web.Requests();

    game.Run<ReportLevelCompletedServerTask>(game.injector);
    const Value report = Value::ParseJson(web.Requests().at(0).body);
    EXPECT_EQ(report["i"].ToJson(), R"({"c":640,"st":3,"star_chest_stars":20,"pp":0,"b":[]})");
    // The stub's values appear under short names: level 7 as ln, score 900 as bscr, 2 attempts as
    // att and 1 first completion attempt as fatt.
    EXPECT_EQ(report["cmpl"].ToJson(), R"([{"ep":4,"ln":7,"bscr":900,"stc":3,"att":2,"fatt":1,"mk":null}])");

    // A level of a city without a loaded description is not filed under a city that does not exist.
    game.mapMeta.isDescribed = false;
    // The task completes without sending anything, so code that waits for it is not held up.
    EXPECT_TRUE(game.Run<ReportLevelCompletedServerTask>(game.injector)->IsCompleted());
    EXPECT_THAT(web.Requests(), testing::IsEmpty());
    game.mapMeta.isDescribed = true;

    using enum economy::GeneralItemId;
    // The two line boosters appear under b with a count of 2. The 100 coins get no line there, and
    // c stays at the inventory's 640, so the report does not add the coin reward to the balance
    // itself.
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
    // The server clock is put 48 hours ahead of the device clock, so mixing the two would put the
    // result out by 172800 seconds.
    TimeHelper::SetServerTimeUTC((Clock::UtcNow() + 48h).UnixSeconds());
    game.lives.count = 2;
    game.lives.nextLife = TimeHelper::UtcNow() + 100s;
    // The next life is due in 100 seconds and two more follow at 1800 seconds each, so the result
    // is 100 + 3600 = 3700, a span from now and not a date.
    EXPECT_EQ(game.parameters.GetTimeGroup().LastLifeRegenerationEndTime, 100 + 2 * 1800);
}

}  // namespace
}  // namespace hv::test
