/*
 * Starts the real server program as a child process and checks, over raw HTTP, which bearer token
 * opens which path and that a player's identity outlives a restart. Each test owns its
 * ServerProgram: the constructor returns once the port is known, and the destructor ends the
 * process and waits for it. Status checks go through Post, while the player test reads whole
 * bodies through Ask.
 */
#include <gmock/gmock.h>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/records/Value.hpp"
#include "tests/standins/ServerProgram.hpp"

namespace hv::test {
namespace {

constexpr char Upload[] = "/2/files/upload";
constexpr char UploadArgument[] = R"(Dropbox-API-Arg: {"path": "/HV_1.txt", "mode": "add"})";
constexpr char Tune[] = "/standin/clans/tune";

TEST(ServerProgram, TakesTheLogStoresAndTheOperatorsCredentialsAsSettings) {
    // No shell parses the arguments, so the apostrophes reach the server as they are.
    const ServerProgram server({"logs.token=tester's", "operator.token=operator's"});
    EXPECT_EQ(server.Post(Upload, {"Authorization: Bearer tester's", UploadArgument}, "a log"), 200);
    EXPECT_EQ(files::Read(server.Data() / "logs" / "HV_1.txt"), "a log");
    // The tokens swapped: each opens its own path and gets 401 on the other.
    EXPECT_EQ(server.Post(Upload, {"Authorization: Bearer operator's", UploadArgument}, "a log"), 401);
    EXPECT_EQ(server.Post(Tune, {"Authorization: Bearer operator's"}, R"({"cpu": 0.5})"), 200);
    EXPECT_EQ(server.Post(Tune, {"Authorization: Bearer tester's"}, R"({"cpu": 0.5})"), 401);
}

TEST(ServerProgram, WithoutCredentialsRefusesTheTestersAndTheOperatorsRequests) {
    const ServerProgram server({});
    EXPECT_EQ(server.Post(Upload, {"Authorization: Bearer ", UploadArgument}, "a log"), 401);
    EXPECT_EQ(server.Post(Tune, {}, R"({"cpu": 0.5})"), 401);
    EXPECT_EQ(server.Post(Tune, {"Authorization: Bearer "}, R"({"cpu": 0.5})"), 401);
}

TEST(ServerProgram, APlayerWhoseFirstAnswerWasLostIsTheSamePlayerWhenItAsksAgainAfterARestart) {
    const std::string path = persistence::ServerConstants::USER_CREATE_V2.FullPath();
    const std::string mine = std::string(ServerSecret::Header) + ": 0123456789abcdef0123456789abcdef";
    const std::string another = std::string(ServerSecret::Header) + ": fedcba9876543210fedcba9876543210";
    // Gives -1 when there is no answer or no integer `did`.
    const auto deviceOf = [](const std::string& answer) {
        const Value record = Value::ParseJson(answer.empty() ? "{}" : answer);
        const Value* device = record.Find("did");
        return device && device->IsInteger() ? device->AsInt64() : -1;
    };
    // Declared outside the block so that the data outlasts the first server.
    const ScratchFolder folder;
    int64_t made = -1;
    {
        // The game's first request, whose answer it never sees.
        const ServerProgram server({}, folder.Path() / "data");
        made = deviceOf(server.Ask(path, {mine}, R"({"id": "lost"})"));
        // Without this, two failed requests would compare equal as -1.
        ASSERT_GT(made, 0);
    }
    const ServerProgram restarted({}, folder.Path() / "data");
    EXPECT_EQ(deviceOf(restarted.Ask(path, {mine}, R"({"id": "lost"})")), made);
    EXPECT_EQ(deviceOf(restarted.Ask(path, {mine}, R"({"id": "lost"})")), made) << "and again";
    // The body stays the same, so only the secret's header can tell these players apart.
    EXPECT_NE(deviceOf(restarted.Ask(path, {another}, R"({"id": "lost"})")), made);
    EXPECT_NE(deviceOf(restarted.Ask(path, {}, R"({"id": "lost"})")), made);
}

}  // namespace
}  // namespace hv::test
