#include <gmock/gmock.h>

#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/wire/EventRecords.hpp"
#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "contracts/persistence/wire/TopScoresRecords.hpp"
#include "contracts/persistence/wire/UserRecords.hpp"
#include "contracts/persistence/wire/WireBase.hpp"
#include "platform/core/Time.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/storage/Crypto.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/composition/StandInServers.hpp"
#include "standins/server/RequestMemory.hpp"
#include "tests/standins/EarlierServer.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using standins::RequestMemory;

TEST(RequestMemory, ReadsTheIdAsTheRecordsReadTheirMembers) {
    const struct {
        std::string body;
        std::string id;
    } cases[] = {
        {R"({"RequestId": "7f3a"})", "7f3a"},
        {R"({"requestid": "7f3a", "id": "p"})", "7f3a"},
        {R"({"REQUESTID": "7f3a"})", "7f3a"},
        {R"({"Request\u0049d": "7f3a"})", "7f3a"},
        {R"({"requestId": "other", "RequestId": "7f3a"})", "7f3a"},  // The exact spelling wins, as in a record.
        {R"({"RequestId": ")" + std::string(64, 'f') + R"("})", std::string(64, 'f')},
        {R"({"RequestId": null})", ""},
        {R"({"RequestId": ""})", ""},
        {R"({"RequestId": 7})", "7"},  // A text member takes a number.
        {R"({"id": "RequestId"})", ""},
        // What the handler refuses in its own words is no id to the memory.
        {R"({"RequestId": [7]})", ""},
        {R"(["RequestId"])", ""},
        {R"({"RequestId": "7f3a")", ""},
    };
    for (const auto& [body, id] : cases) EXPECT_EQ(RequestMemory::IdOf(body), id) << body;

    // What a handler's record would take for the id, the memory takes too.
    for (const auto& [body, id] : cases) {
        if (id.empty()) continue;
        EXPECT_EQ(FromJson<persistence::RequestDTOBase>(body).RequestId, id) << body;
    }
}

TEST(RequestMemory, RefusesAnIdTooLongToKeepInAnySpelling) {
    for (const std::string member : {"RequestId", "requestid"}) {
        const std::string body = R"({")" + member + R"(": ")" + std::string(65, 'f') + R"("})";
        EXPECT_THROW(RequestMemory::IdOf(body), DataError) << member;
    }
}

// An earlier server kept its answers by path and id alone. Opened now, such an answer goes to the game that asked,
// sending it again, and to nobody else.
TEST(RequestMemory, GivesAnAnswerKeptByAnEarlierServerOnlyToARequestOfThePlayerAndDeviceItNames) {
    using namespace persistence::ServerConstants;
    const TestRun run;
    const std::string owner(32, 'a'), stranger(32, 'e');
    const std::string kept = R"({"s":0,"m":"kept before"})";
    const std::string path = GET_ALL_PROGRESS.FullPath();
    EarlierServer server([&](standins::Database& db) {
        db.Run("CREATE TABLE player_secrets (subject TEXT, hash TEXT, PRIMARY KEY (subject, hash))");
        for (const std::string& subject :
             {"device:" + std::to_string(EarlierServer::Device), std::string("player:") + EarlierServer::Player})
            db.Run("INSERT INTO player_secrets VALUES (?, ?)", {subject, crypto::ToHex(crypto::Sha256(owner))});
        db.Run(
            "CREATE TABLE request_answers (path TEXT, rid TEXT, status INTEGER, body TEXT, tm INTEGER, PRIMARY KEY "
            "(path, rid))");
        db.Run("INSERT INTO request_answers VALUES (?, 'sent-before', 200, ?, ?)",
               {path, kept, Clock::UtcNow().UnixSeconds()});
    });
    Value asked =
        Value::Of({{"id", EarlierServer::Player}, {"did", EarlierServer::Device}, {"RequestId", "sent-before"}});

    for (const std::string& secret : {std::string(), stranger})
        EXPECT_NE(server.Send(secret, path, asked).body, kept) << secret;
    EXPECT_EQ(server.Send(owner, path, asked).body, kept);
    EXPECT_EQ(server.Send(owner, path, asked).body, kept);

    // From then on it is the owner's, and the stranger's own request under the id is a new one.
    const auto created = server.Ask(stranger, USER_CREATE_V2.FullPath(), Value::Of({{"id", "stranger"}}));
    asked = Value::Of({{"id", "stranger"}, {"did", created["did"]}, {"RequestId", "sent-before"}});
    const standins::ServerAnswer strangers = server.Send(stranger, path, asked);
    EXPECT_NE(strangers.body, kept);
    EXPECT_EQ(Value::ParseJson(strangers.body)["s"].AsInt(), 0) << strangers.body;
    EXPECT_EQ(server.Servers().Data().One("SELECT count(*) FROM request_answers").AsInt(), 2);
}

// The spends and grants that the game sends with a request id are carried out once, and answered from the memory when
// they come again, beside the routes whose answers it never keeps.
TEST(RequestMemory, AnswersTheGamesSpendsAndGrantsSentAgainFromWhatItKept) {
    using namespace persistence;
    using namespace persistence::ServerConstants;
    const TestRun run;
    ScratchFolder folder;
    standins::StandInServers servers({folder.Path()});
    const std::string secret(32, 'a');
    const auto send = [&](const Endpoint& endpoint, const std::string& body) {
        return servers.Answer({.method = "POST",
                               .path = endpoint.FullPath(),
                               .headers = {{"Content-Type", "application/json"}, {ServerSecret::Header, secret}},
                               .body = body});
    };
    const auto created = FromJson<CreateUserResponseDTO>(send(USER_CREATE_V2, ToJson(RequestDTOBase{"ann"})).body);
    const RequestDTOBase ids{"ann", created.DeviceId};

    OpenStarChestRequest chest{{ids, InventoryDTO{.Coins = 10}}};
    TopScoresReportRewardsStatusRequestDTO prize{ids};
    prize.DispatchedRewards = {{1, true}};
    PersonalRewardClaimDTO reward{ids};
    reward.RewardID = "welcome";
    const std::string id = "0123456789abcdef0123456789abcdef";
    chest.RequestId = prize.RequestId = reward.RequestId = id;
    const struct {
        const Endpoint& endpoint;
        std::string body;
    } grants[] = {
        {OPEN_STAR_CHEST, ToJson(chest)}, {TOP_SCORES_SET_REWARDS, ToJson(prize)}, {CLAIM_REWARD, ToJson(reward)}};
    for (const auto& [endpoint, body] : grants) {
        SCOPED_TRACE(endpoint.FullPath());
        const standins::ServerAnswer first = send(endpoint, body);
        ASSERT_EQ(first.status, 200) << first.body;
        EXPECT_EQ(send(endpoint, body).body, first.body);
        EXPECT_EQ(servers.Data()
                      .One("SELECT COUNT(*) FROM request_answers WHERE path = ? AND rid = ? AND body = ?",
                           {endpoint.FullPath(), id, first.body})
                      .AsInt(),
                  1);
    }
    // Opened once, though asked twice.
    const auto progress =
        FromJson<GetAllProgressResponseDTO>(send(GET_ALL_PROGRESS, ToJson(GetAllProgressRequestDTO{ids})).body);
    ASSERT_TRUE(progress.ServerGeneralGroup) << ToJson(progress);
    EXPECT_EQ(progress.ServerGeneralGroup->OpenStarChests, 1);
}

}  // namespace
}  // namespace hv::test
