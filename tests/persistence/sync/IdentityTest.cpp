/*
 * Starts the game twice on one profile folder and checks that the device id assigned on the first
 * start is the one reported on the second.
 */
#include <gtest/gtest.h>

#include "contracts/requests/ReportRequestTasks.hpp"
#include "contracts/requests/UserRequestTasks.hpp"
#include "tests/support/persistence/Install.hpp"

namespace hv::test {
namespace {

TEST(Identity, AFirstStartAsksForAnIdAndKeepsIt) {
    TestServers web;
    const ScratchFolder profile;
    int64_t assigned = 0;
    {
        Install game(&web, &profile);
        game.CreateUser();
        const standins::ServerRequest request = web.Requests().at(0);
        EXPECT_EQ(request.path, "/halvane2/v1.0.1/user/create");
        // A new install sends -1 as its id, which asks the servers to assign one.
        EXPECT_EQ(request.body, R"({"id":")" + Device::UniqueId() + R"(","did":-1,"soc":{}})");
        for (const char* name : {"Content-Type", "Content-ResultType", "Accept"})
            EXPECT_EQ(request.headers.at(name), "application/json");
        assigned = game.identity.DeviceId();
        EXPECT_GT(assigned, 0);
        game.application.QUIT.Invoke();
    }
    Install game(&web, &profile);
    game.Run<LivesChangedRequestTask>(game.injector, -1);
    // The first request of the second start is this report, so no second id was asked for.
    const auto report = FromJson<LivesChangedRequest>(web.Requests().at(0).body);
    EXPECT_EQ(report.DeviceId, assigned);
    EXPECT_EQ(report.Time, 1800);
}

}  // namespace
}  // namespace hv::test
