#include <gmock/gmock.h>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/records/Value.hpp"
#include "standins/server/Database.hpp"
#include "tests/standins/ServerProgram.hpp"

namespace hv::test {
namespace {

constexpr char Upload[] = "/2/files/upload";
constexpr char UploadArgument[] = R"(Dropbox-API-Arg: {"path": "/HV_1.txt", "mode": "add"})";
constexpr char Tune[] = "/standin/clans/tune";

TEST(ServerProgram, TakesTheLogStoresAndTheOperatorsCredentialsAsSettings) {
    const ServerProgram server({"logs.token=tester's", "operator.token=operator's"});
    EXPECT_EQ(server.Post(Upload, {"Authorization: Bearer tester's", UploadArgument}, "a log"), 200);
    EXPECT_EQ(files::Read(server.Data() / "logs" / "HV_1.txt"), "a log");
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

int64_t DeviceOf(const std::string& answer) {
    const Value record = Value::ParseJson(answer.empty() ? "{}" : answer);
    const Value* device = record.Find("did");
    return device && device->IsInteger() ? device->AsInt64() : -1;
}

TEST(ServerProgram, AnswersWhatOnlyReadsWhileAWriteHoldsTheDatabase) {
    using namespace persistence::ServerConstants;
    const ServerProgram server({});
    const std::string mine = std::string(ServerSecret::Header) + ": 0123456789abcdef0123456789abcdef";
    const int64_t device = DeviceOf(server.Ask(USER_CREATE_V2.FullPath(), {mine}, R"({"id": "reader"})"));
    ASSERT_GT(device, 0);
    const std::string player = R"({"id": "reader", "did": )" + std::to_string(device) + "}";
    ASSERT_EQ(server.Post(COMPLETE_LEVEL.FullPath(), {mine}, player), 200);

    // Another writer holds the database for as long as this test likes.
    standins::Database holder(server.Data() / "server.db");
    holder.Run("BEGIN IMMEDIATE");
    const Value progress = Value::ParseJson(server.Ask(GET_ALL_PROGRESS.FullPath(), {mine}, player));
    const Value* status = progress.Find("s");
    EXPECT_TRUE(status && status->AsInt() == 0) << progress.ToJson();
    holder.Run("ROLLBACK");
}

TEST(ServerProgram, APlayerWhoseFirstAnswerWasLostIsTheSamePlayerWhenItAsksAgainAfterARestart) {
    const std::string path = persistence::ServerConstants::USER_CREATE_V2.FullPath();
    const std::string mine = std::string(ServerSecret::Header) + ": 0123456789abcdef0123456789abcdef";
    const std::string another = std::string(ServerSecret::Header) + ": fedcba9876543210fedcba9876543210";
    const auto deviceOf = DeviceOf;
    const ScratchFolder folder;
    int64_t made = -1;
    {
        // The game's first request, whose answer it never sees.
        const ServerProgram server({}, folder.Path() / "data");
        made = deviceOf(server.Ask(path, {mine}, R"({"id": "lost"})"));
        ASSERT_GT(made, 0);
    }
    const ServerProgram restarted({}, folder.Path() / "data");
    EXPECT_EQ(deviceOf(restarted.Ask(path, {mine}, R"({"id": "lost"})")), made);
    EXPECT_EQ(deviceOf(restarted.Ask(path, {mine}, R"({"id": "lost"})")), made) << "and again";
    EXPECT_NE(deviceOf(restarted.Ask(path, {another}, R"({"id": "lost"})")), made);
    EXPECT_NE(deviceOf(restarted.Ask(path, {}, R"({"id": "lost"})")), made);
}

}  // namespace
}  // namespace hv::test
