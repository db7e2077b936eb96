#include <gmock/gmock.h>

#include "platform/storage/Files.hpp"
#include "tests/support/platform/ServerProgram.hpp"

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

}  // namespace
}  // namespace hv::test
