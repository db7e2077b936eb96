/*
 * Sends requests to the embedded servers as a game would and checks the answers, along with what
 * is stored, refused or left unchanged. A request made through the fixture goes out by Fetch,
 * which steps the run once and reads the answer, so calls reach the servers in the order of the
 * lines. Post and Ask speak for one default profile, while PostAs and AskAs carry a secret that
 * the test picks, which lets one test play several profiles against each other. Test and servers
 * share the settings, the folders and the clock that Clock::Skip moves, so a changed setting, a
 * written file or a skipped hour counts for the requests after it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cerrno>
#include <map>

#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/constants/ServerDictionaryConstants.hpp"
#include "contracts/persistence/wire/EventRecords.hpp"
#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "contracts/persistence/wire/TopScoresRecords.hpp"
#include "contracts/persistence/wire/UserRecords.hpp"
#include "platform/core/Settings.hpp"
#include "platform/core/Time.hpp"
#include "platform/net/BundleDownload.hpp"
#include "platform/net/Http.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/StorePurchases.hpp"
#include "standins/composition/StandInServers.hpp"
#include "standins/server/OperatorCredential.hpp"
#include "standins/server/Router.hpp"
#include "standins/sheets/SheetBook.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using namespace persistence;
using namespace persistence::ServerConstants;
using standins::StandInServers;

// The fixture of these tests. Its helpers build on one another: Ask on Post, AskAs on PostAs, and
// both pairs on Fetch, so how a request is sent and waited for is decided in one place.
class Servers : public testing::Test {
protected:
    Servers() { StandInServers::StartEmbedded(); }

    // Expects the answer to be there after a single step of the run. Code that sends with
    // Http::Send directly, as the stall test does, has to drive the run itself.
    HttpResponse Fetch(HttpRequest request) {
        const auto call = Http::Send(std::move(request));
        run.Step();
        return call->Response();
    }
    // Sets no secret header, yet the servers take such requests as coming from one and the same
    // profile: a player made by Create is answered when Post asks for it again. A caller without a
    // secret is something else and needs PostAs with an empty string, which is refused.
    HttpResponse Post(const Endpoint& endpoint, std::string body) {
        return Fetch({endpoint, HttpMethod::POST, {{"Content-Type", "application/json"}}, std::move(body)});
    }
    // Reads the record from the body alone and drops the HTTP status, so tests that must see a 400
    // or a 503 call Post or PostAs instead. Response comes first among the template parameters so
    // that a caller can name it and leave Request to be deduced; unnamed, it is the base record,
    // which is enough for the Status.
    template <class Response = ResponseDTOBase, class Request>
    Response Ask(const Endpoint& endpoint, const Request& request) {
        return FromJson<Response>(Post(endpoint, ToJson(request)).body);
    }
    /// As another profile asks, with its own secret, or with none when it is empty.
    template <class Request>
    HttpResponse PostAs(const std::string& secret, const Endpoint& endpoint, const Request& request) {
        // The secret's header goes along even when its value is empty. That is what sets a caller
        // without a secret apart from Post, which leaves the header out.
        return Fetch({endpoint,
                      HttpMethod::POST,
                      {{"Content-Type", "application/json"}, {ServerSecret::Header, secret}},
                      ToJson(request)});
    }
    template <class Response = ResponseDTOBase, class Request>
    Response AskAs(const std::string& secret, const Endpoint& endpoint, const Request& request) {
        return FromJson<Response>(PostAs(secret, endpoint, request).body);
    }
    /// The profile's own identity on the social network, as the device's stand-in asks the servers for it: the id
    /// that the game server then takes from that profile alone.
    std::string NetworkId(const std::optional<std::string>& secret = std::nullopt) {
        HttpRequest request{Settings::Get("server") + "/standin/network/sign-in",
                            HttpMethod::POST,
                            {{"Content-Type", "application/json"}},
                            Value::Of({{"network", "facebook"}, {"name", "Test Traveller"}}).ToJson()};
        // With nullopt the header is left out and the sign-in counts for the profile that Post
        // speaks for, so an id got this way can be linked through Ask. An id to be linked through
        // AskAs has to be fetched with the same secret.
        if (secret) request.headers[ServerSecret::Header] = *secret;
        return Value::ParseJson(Fetch(std::move(request)).body)["id"].AsString();
    }
    // Pairs the name with the device id of the answer, as later requests name the player by both.
    // The Status is not looked at, and a known name gives the device it has now: the test of the
    // first social player calls it a second time for just that.
    RequestDTOBase Create(const std::string& playerId) {
        return {playerId, Ask<CreateUserResponseDTO>(USER_CREATE_V2, RequestDTOBase{playerId}).DeviceId};
    }
    // Sends the same 50 coins and 2 stars with each level, so a test that compares the inventory
    // has to count them in: after two calls FoldReportsIntoTheProgress expects 4 more stars, but
    // still 50 coins.
    void Complete(const RequestDTOBase& player, CompletedLevelDTO level) {
        Ask(COMPLETE_LEVEL, CompleteLevelRequestDTO{{player, InventoryDTO{.Coins = 50, .Stars = 2}}, {level}});
    }

    // As a member it is built before the constructor's body, so it is already there when the
    // servers start.
    TestRun run;
};

// The restart is played by a second set of servers opened on the same folder while the embedded
// ones still run, so what it knows can come only from the disk. The name holds a quote and an SQL
// statement: it has to come back unchanged as OtherId, which shows that it was kept as plain data.
TEST_F(Servers, KnowTheirPlayersAndTheirLevelsAfterARestart) {
    const std::string name = "Robert'); DROP TABLE accounts;--";
    const RequestDTOBase player = Create(name);
    EXPECT_NE(Create("somebody else").DeviceId, player.DeviceId);
    Complete(player, {.LevelNumber = 11});

    const StandInServers restarted({Folders::Persistent() / "Server"});
    // Turns the requests that follow to the restarted servers; without it the embedded ones would
    // answer, and they knew the player all along.
    Settings::Set("server", restarted.Url());
    const auto known = Ask<ConflictResponseDTO>(USER_CREATE_V2, RequestDTOBase{name});
    EXPECT_EQ(known.Status, RequestStatus::Exist);
    EXPECT_EQ(known.DeviceId, player.DeviceId);
    EXPECT_EQ(known.OtherId, name);
    // Level 11 was completed, so the player stands at 11 + 1 = 12.
    EXPECT_EQ(known.CurrentLevel, 12);
}

// Both players belong to one profile here, as neither request names a secret. That is why the
// second link is answered with Conflict and the first player's device; between two profiles the
// same link is Refused and names no device, as ASocialIdAloneLetsNobodyIntoTheAccountThatHoldsIt
// checks.
TEST_F(Servers, ASocialAccountBelongsToItsFirstPlayer) {
    const RequestDTOBase first = Create("first");
    const RequestDTOBase second = Create("second");
    const std::string network = NetworkId();
    Complete(first, {.LevelNumber = 0, .BestScore = 900});
    EXPECT_EQ(Ask(CONNECT_SOCIAL, SocialRequestBase{first, {{"fb", network}}}).Status, RequestStatus::Attached);

    const auto conflict = Ask<ConnectSocialResponse>(CONNECT_SOCIAL, SocialRequestBase{second, {{"fb", network}}});
    EXPECT_EQ(conflict.Status, RequestStatus::Conflict);
    EXPECT_EQ(conflict.DeviceId, first.DeviceId);

    // Settles the conflict in favour of "first": the second player's name is sent with the first
    // one's device, and from then on the name "second" leads to that device, which the next Create
    // reads back.
    Ask(CONFLICT_DECISION, ConflictSolvedRequestDTO{{"second", first.DeviceId}, "first"});
    EXPECT_EQ(Create("second").DeviceId, first.DeviceId);
    // As the second player's game asks once it has taken the first one's device.
    const auto scores = Ask<GetFriendsScoresResponse>(
        GET_FRIENDS_SCORES, GetFriendsScoresRequest{{"second", first.DeviceId}, 0, {network, "56"}});
    // The id "56" has no score and is left out rather than given as 0. In the format string the
    // doubled braces stand for single ones, so the text compared is one object with the network id
    // as its key and 900 as its value.
    EXPECT_EQ(ToJson(scores.Scores), fmt::format(R"({{"{}":900}})", network));
}

// Ana writes and Ben reads, each with a secret of their own, so that the failed write of one
// profile is seen through the reading of another.
TEST_F(Servers, AnswerNoReadingThatShowsAWriteTheDiskDidNotTake) {
    const std::string ana(32, 'a'), ben(32, 'b');
    const std::string network = NetworkId(ana);
    const RequestDTOBase anaIds{"ana",
                                AskAs<CreateUserResponseDTO>(ana, USER_CREATE_V2, RequestDTOBase{"ana"}).DeviceId};
    ASSERT_EQ(AskAs(ana, CONNECT_SOCIAL, SocialRequestBase{anaIds, {{"fb", network}}}).Status, RequestStatus::Attached);
    const RequestDTOBase benIds{"ben",
                                AskAs<CreateUserResponseDTO>(ben, USER_CREATE_V2, RequestDTOBase{"ben"}).DeviceId};
    // Ben's friends' scores: a reading, which runs beside the writes, and shows Ana's.
    const auto friends = [&] { return PostAs(ben, GET_FRIENDS_SCORES, GetFriendsScoresRequest{benIds, 0, {network}}); };
    // The same reading is answered while the disk still works, which leaves the failing sync as
    // the reason for the 503 further down.
    ASSERT_EQ(friends().status, 200);

    // Ana's score is committed and the disk does not take it: the reading that sees it is not answered either, or Ben's
    // game would show a score that the server, started again after a power cut, does not have.
    StandInServers::Embedded()->Data().SyncWith([](const standins::Database::FileSync&) { return EIO; });
    // Has to stand before the two requests whose errors it counts.
    const ExpectLoggedError notKept("is not answered");
    const CompleteLevelRequestDTO level{{anaIds, InventoryDTO{.Coins = 50, .Stars = 2}}, {{.BestScore = 900}}};
    EXPECT_EQ(PostAs(ana, COMPLETE_LEVEL, level).status, 503);
    const HttpResponse seen = friends();
    EXPECT_EQ(seen.status, 503) << seen.body;
    // Two requests were turned away, Ana's write and Ben's reading, and each logged its error
    // once.
    EXPECT_EQ(notKept.Count(), 2);
}

// Three profiles meet over one id: the first holds it, the second tries to link it to a player it
// already has, and the third brings it along while making a new player. The answers to the last
// two must not lead to the first one's device or score.
TEST_F(Servers, ASocialIdAloneLetsNobodyIntoTheAccountThatHoldsIt) {
    const std::string first(32, 'a'), second(32, 'b'), third(32, 'c');
    const std::string network = NetworkId(first);
    const RequestDTOBase firstIds{
        "first", AskAs<CreateUserResponseDTO>(first, USER_CREATE_V2, RequestDTOBase{"first"}).DeviceId};
    AskAs(first, COMPLETE_LEVEL,
          CompleteLevelRequestDTO{{firstIds, InventoryDTO{.Coins = 50, .Stars = 2}},
                                  {{.LevelNumber = 0, .BestScore = 900}}});
    ASSERT_EQ(AskAs(first, CONNECT_SOCIAL, SocialRequestBase{firstIds, {{"fb", network}}}).Status,
              RequestStatus::Attached);
    const RequestDTOBase secondIds{
        "second", AskAs<CreateUserResponseDTO>(second, USER_CREATE_V2, RequestDTOBase{"second"}).DeviceId};

    const auto refused =
        AskAs<ConnectSocialResponse>(second, CONNECT_SOCIAL, SocialRequestBase{secondIds, {{"fb", network}}});
    // Refused, and not Conflict: a Conflict would carry the holder's device id, which is all that
    // a game needs to go on as that player. The device id of 0 checks that none slipped into the
    // refusal.
    EXPECT_EQ(refused.Status, RequestStatus::Refused);
    EXPECT_EQ(refused.DeviceId, 0);
    // A new player who brings the id gets an account of its own, and the id stays with its holder.
    const auto created = AskAs<CreateUserResponseDTO>(
        third, USER_CREATE_V2, CreateUserRequestDTO{SocialRequestBase{{"third"}, {{"fb", network}}}});
    // The status is the plain one of a new player, so the answer does not tell the caller that
    // somebody else has the id.
    EXPECT_EQ(created.Status, RequestStatus::Created);
    EXPECT_NE(created.DeviceId, firstIds.DeviceId);
    const RequestDTOBase thirdIds{"third", created.DeviceId};
    const auto scores =
        AskAs<GetFriendsScoresResponse>(third, GET_FRIENDS_SCORES, GetFriendsScoresRequest{thirdIds, 0, {network}});
    EXPECT_EQ(ToJson(scores.Scores), "{}") << "nor does naming the id tell its score";
    // The holder's own secret still learns which account holds it.
    const auto known = AskAs<ConflictResponseDTO>(
        first, USER_CREATE_V2, CreateUserRequestDTO{SocialRequestBase{{"first again"}, {{"fb", network}}}});
    EXPECT_EQ(known.Status, RequestStatus::Conflict);
    EXPECT_EQ(known.DeviceId, firstIds.DeviceId);
}

// A score is told for two kinds of id: the caller's own on the network and those that the network
// gives it as friends. Other ids are left out without an error, so the answer does not tell an
// unknown id from one that is merely not the caller's to see.
TEST_F(Servers, FriendsScoresTellOnlyTheCallersOwnScoreAndItsNetworkFriends) {
    const std::string owner(32, 'a'), mira(32, 'b'), stranger(32, 'e');
    const auto create = [&](const std::string& secret, const std::string& player) {
        return RequestDTOBase{player,
                              AskAs<CreateUserResponseDTO>(secret, USER_CREATE_V2, RequestDTOBase{player}).DeviceId};
    };
    // The assertion inside returns from the lambda alone: after a failed link the test is marked
    // as failed but goes on with the next line.
    const auto link = [&](const std::string& secret, const RequestDTOBase& ids, const char* key,
                          const std::string& id) {
        ASSERT_EQ(AskAs(secret, CONNECT_SOCIAL, SocialRequestBase{ids, {{key, id}}}).Status, RequestStatus::Attached)
            << key;
    };
    // The scores are all put on level 4, the same level that the lambda for the friends' scores
    // asks about further down.
    const auto complete = [&](const std::string& secret, const RequestDTOBase& ids, int score) {
        AskAs(secret, COMPLETE_LEVEL,
              CompleteLevelRequestDTO{{ids, InventoryDTO{}}, {{.LevelNumber = 4, .BestScore = score}}});
    };
    // The owner, linked to its own identity on the network and to its account of the account server, whose ids are
    // small numbers.
    const RequestDTOBase ownerIds = create(owner, "owner");
    const std::string network = NetworkId(owner);
    link(owner, ownerIds, "fb", network);
    // The guest account is made with the owner's secret, which is what lets the owner link its id
    // as "cid" a few lines on.
    const HttpResponse guest = Fetch({Settings::Get("server") + "/corvella/v1/init",
                                      HttpMethod::POST,
                                      {{"Content-Type", "application/json"}, {ServerSecret::Header, owner}},
                                      "{}"});
    const std::string account = std::to_string(Value::ParseJson(guest.body)["id"].AsInt64());
    link(owner, ownerIds, "cid", account);
    complete(owner, ownerIds, 900);
    // A friend that the network gives everybody, who plays too.
    const RequestDTOBase miraIds = create(mira, "mira");
    // Mira never signed in to the network as 1000002, and an id that a profile has not shown to be
    // its own is refused. The setting lifts that for this one link and goes off straight after, so
    // the rest of the test runs under the usual rule.
    Settings::Set("social.test-identity", "on");
    link(mira, miraIds, "fb", "1000002");
    Settings::Set("social.test-identity", "off");
    complete(mira, miraIds, 500);

    const auto scores = [&](const std::string& secret, const RequestDTOBase& ids,
                            const std::vector<std::string>& friends) {
        return ToJson(
            AskAs<GetFriendsScoresResponse>(secret, GET_FRIENDS_SCORES, GetFriendsScoresRequest{ids, 4, friends})
                .Scores);
    };
    // As the game asks: the friends, then its own id.
    EXPECT_EQ(scores(owner, ownerIds, {"1000002", "1000003", network}),
              fmt::format(R"({{"1000002":500,"{}":900}})", network));
    // A stranger who names ids learns nothing of who plays or how well, on any network.
    const RequestDTOBase strangerIds = create(stranger, "stranger");
    // Seven ids are named and one is answered: 1000002 is a friend that the network gives to
    // everybody, the stranger too. The owner's account and network ids both belong to a player
    // with a score on this very level, and still do not show.
    EXPECT_EQ(scores(stranger, strangerIds, {"1", "2", "3", "4", account, network, "1000002"}), R"({"1000002":500})");
    EXPECT_EQ(scores(owner, ownerIds, {account}), "{}") << "an account's id is no id of the network";
    // The empty secret fails the whole request, even for an id that the stranger has just been
    // told about.
    EXPECT_EQ(AskAs("", GET_FRIENDS_SCORES, GetFriendsScoresRequest{strangerIds, 4, {"1000002"}}).Status,
              RequestStatus::Error)
        << "no secret";
}

// The order carries the test. The stranger tries the ids while no player is linked to them, so a
// refusal cannot come from a clash with a holder; then the owner links them, and the stranger
// tries again.
TEST_F(Servers, ASocialIdIsLinkedOnlyForTheProfileThatShowedItIsItsOwn) {
    const std::string owner(32, 'a'), stranger(32, 'e');
    const RequestDTOBase ownerIds{
        "owner", AskAs<CreateUserResponseDTO>(owner, USER_CREATE_V2, RequestDTOBase{"owner"}).DeviceId};
    const RequestDTOBase strangerIds{
        "stranger", AskAs<CreateUserResponseDTO>(stranger, USER_CREATE_V2, RequestDTOBase{"stranger"}).DeviceId};
    const auto post = [&](const std::string& secret, const std::string& path, const Value& body) {
        return Value::ParseJson(Fetch({Settings::Get("server") + path,
                                       HttpMethod::POST,
                                       {{"Content-Type", "application/json"}, {ServerSecret::Header, secret}},
                                       body.ToJson()})
                                    .body);
    };
    // The owner's own account (a guest of the account server) and its own identity on the network.
    const std::string account = std::to_string(post(owner, "/corvella/v1/init", Value::Object{})["id"].AsInt64());
    // The number after the account just made, which this test has no guest for. Being free does
    // not make an id linkable: it is refused like one that belongs to somebody.
    const std::string notYetMade = std::to_string(std::stoll(account) + 1);
    const std::string network =
        post(owner, "/standin/network/sign-in", Value::Of({{"network", "facebook"}, {"name", "Owner"}}))["id"]
            .AsString();
    const auto link = [&](const std::string& secret, const RequestDTOBase& ids, const char* key,
                          const std::string& id) {
        return AskAs<ConnectSocialResponse>(secret, CONNECT_SOCIAL, SocialRequestBase{ids, {{key, id}}});
    };

    // The first element spells out std::pair so that the type of the list can be deduced; the
    // others are plain braces that take it over. Each id is tried both ways, by a link and by a
    // new player that brings it.
    for (const auto& [key, id] : {std::pair{"cid", account}, {"cid", notYetMade}, {"fb", network}}) {
        const auto refused = link(stranger, strangerIds, key, id);
        EXPECT_EQ(refused.Status, RequestStatus::Refused) << key << " " << id;
        EXPECT_EQ(refused.DeviceId, 0);
        // Nor does a new player that brings it get it, or learn who has it.
        const auto created = AskAs<CreateUserResponseDTO>(
            stranger, USER_CREATE_V2, CreateUserRequestDTO{SocialRequestBase{{"stranger " + id}, {{key, id}}}});
        EXPECT_EQ(created.Status, RequestStatus::Created) << key << " " << id;
    }
    // The owner's own links find nobody's device but its own.
    for (const auto& [key, id] : {std::pair{"cid", account}, {"fb", network}}) {
        // A device id of 0 means that no other player was found on the id. Had one of the
        // stranger's new players above taken it along, the owner would now be met with that
        // player's device.
        const auto linked = link(owner, ownerIds, key, id);
        EXPECT_EQ(linked.Status, RequestStatus::Attached) << key;
        EXPECT_EQ(linked.DeviceId, 0) << key;
    }
    EXPECT_EQ(link(stranger, strangerIds, "cid", notYetMade).Status, RequestStatus::Refused);
    const auto taken = link(stranger, strangerIds, "fb", network);
    // Now that the id has a holder the stranger still gets the same refusal, so it cannot learn
    // from the answer whether the id has been linked.
    EXPECT_EQ(taken.Status, RequestStatus::Refused);
    EXPECT_NE(taken.DeviceId, ownerIds.DeviceId);
}

// Works with raw responses as well as records, since it also checks what the headers and the text
// of an answer give away.
TEST_F(Servers, APlayerIsBoundToTheSecretOfItsFirstRequestAndNoAnswerHandsOneOut) {
    const std::string secret(32, 'a'), other(32, 'b');
    const HttpResponse created = PostAs(secret, USER_CREATE_V2, RequestDTOBase{"new"});
    EXPECT_FALSE(created.Header(ServerSecret::Header));
    const auto player = FromJson<CreateUserResponseDTO>(created.body);
    ASSERT_EQ(player.Status, RequestStatus::Created) << created.body;
    // The game asks again, as it does when the answer was lost, and is the same player.
    const auto again = AskAs<ConflictResponseDTO>(secret, USER_CREATE_V2, RequestDTOBase{"new"});
    EXPECT_EQ(again.Status, RequestStatus::Exist);
    EXPECT_EQ(again.DeviceId, player.DeviceId);
    EXPECT_EQ(AskAs(secret, GET_ALL_PROGRESS, RequestDTOBase{"new", player.DeviceId}).Status, RequestStatus::Success);
    // Without a secret, or with another, nobody learns or reaches it, and no answer hands out a secret.
    for (const std::string& asker : {std::string(), other, std::string(31, 'a')}) {
        for (const HttpResponse& asked : {PostAs(asker, USER_CREATE_V2, RequestDTOBase{"new"}),
                                          PostAs(asker, GET_ALL_PROGRESS, RequestDTOBase{"new", player.DeviceId})}) {
            EXPECT_EQ(FromJson<ResponseDTOBase>(asked.body).Status, RequestStatus::Error) << asker << asked.body;
            // Looks for the digits of the device id anywhere in the body, so that it would be
            // found in an error message or an unexpected field too.
            EXPECT_EQ(asked.body.find(std::to_string(player.DeviceId)), std::string::npos) << asker;
            EXPECT_FALSE(asked.Header(ServerSecret::Header)) << asker;
        }
    }

    // Without a secret nobody is made or claimed: a new player, or a device from before secrets.
    EXPECT_EQ(AskAs("", USER_CREATE_V2, RequestDTOBase{"bare"}).Status, RequestStatus::Error);
    // The servers did not hand out this device id in the test. The three requests that follow
    // depend on their order: the one without a secret must leave the device unclaimed, the next
    // one claims it, and the last one comes too late although its secret is a good one for another
    // player.
    const RequestDTOBase earlier{"earlier", 4242};
    EXPECT_EQ(AskAs("", GET_ALL_PROGRESS, earlier).Status, RequestStatus::Error);
    EXPECT_EQ(AskAs(other, GET_ALL_PROGRESS, earlier).Status, RequestStatus::Success) << "the first secret claims it";
    EXPECT_EQ(AskAs(secret, GET_ALL_PROGRESS, earlier).Status, RequestStatus::Error) << "and it is that profile's";
}

// Two limits are checked together: who may report for a player, and how many reports a minute
// takes. Each report brings one ticket, so the number of tickets in the league tells how many
// reports were counted.
TEST_F(Servers, AProfileReportsForItsOwnPlayerAloneAndNoFasterThanPlayCouldWin) {
    const std::string secret(32, 'a'), stranger(32, 'e');
    const RequestDTOBase ada{"ada",
                             AskAs<CreateUserResponseDTO>(secret, USER_CREATE_V2, RequestDTOBase{"ada"}).DeviceId};
    // Takes the event from the servers instead of a fixed id. When there are no events, value() or
    // at(0) throws and the test fails here rather than later with a meaningless id.
    const int64_t event = AskAs<TopScoresGetEventsAvailabilityResposeDTO>(secret, TOP_SCORES_GET_PROGRESS,
                                                                          TopScoresGetEventsAvailabilityRequestDTO{ada})
                              .Events.value()
                              .at(0)
                              .EventId;
    const auto report = [&](const std::string& who, const RequestDTOBase& ids) {
        return AskAs(who, TOP_SCORES_INSERT_PROGRESS, TopScoresAddTicketsRequestDTO{ids, event, 1}).Status;
    };
    // A device that another profile makes up, naming Ada's player, stands nowhere in her name.
    const RequestDTOBase madeUp{"ada", ada.DeviceId + 1000};
    // Refused for the reports and for the league alike. The report was also not counted against
    // Ada, who still has her full 60 below.
    EXPECT_EQ(report(stranger, madeUp), RequestStatus::Error);
    EXPECT_EQ(AskAs(stranger, TOP_SCORES_GET_LEAGUES, TopScoresGetLeagueRequestDTO{madeUp, event}).Status,
              RequestStatus::Error);

    // The count begins at 0 and ends at 59, which makes 60 reports, the most that a minute takes.
    // The next one is the 61st.
    for (int sent = 0; sent < 60; ++sent) ASSERT_EQ(report(secret, ada), RequestStatus::Success) << sent;
    EXPECT_EQ(report(secret, ada), RequestStatus::Error) << "the 61st report of the minute";
    // Collects every row under Ada's name instead of stopping at the first, so a second device
    // standing beside hers would show as a second element and fail the comparison.
    const auto adasRows = [&] {
        std::vector<int> tickets;
        const auto league = AskAs<TopScoresGetLeagueResponseDTO>(secret, TOP_SCORES_GET_LEAGUES,
                                                                 TopScoresGetLeagueRequestDTO{ada, event});
        for (const auto& row : league.League.value().Players.value()) {
            if (row.PlayerId == "ada") tickets.push_back(row.TicketsCount);
        }
        return tickets;
    };
    EXPECT_THAT(adasRows(), testing::ElementsAre(60));
    // Nor does her own secret make her a second device beside her player id; a second player of hers, whose ids are
    // both new as a game's that comes from another server, is taken, and shares her minute.
    const RequestDTOBase secondDevice{"ada", ada.DeviceId + 1};
    // A known player id with an unknown device is refused even with the right secret; it takes an
    // id pair in which both are new to be accepted, as the next player's are.
    EXPECT_EQ(AskAs(secret, GET_ALL_PROGRESS, secondDevice).Status, RequestStatus::Error);
    EXPECT_EQ(report(secret, secondDevice), RequestStatus::Error);
    const RequestDTOBase elsewhere{"ada elsewhere", ada.DeviceId + 2};
    EXPECT_EQ(AskAs(secret, GET_ALL_PROGRESS, elsewhere).Status, RequestStatus::Success);
    // A fresh player of the same secret gets no fresh allowance. Otherwise a profile could go
    // round the limit by making up another player for each further 60 reports.
    EXPECT_EQ(report(secret, elsewhere), RequestStatus::Error) << "the player's 61st report of the minute";
    EXPECT_THAT(adasRows(), testing::ElementsAre(60));
    // One second more than the minute, so the 60 reports have run out of it. The refused ones left
    // no tickets behind, and one more report makes 61.
    Clock::Skip(std::chrono::seconds(61));
    EXPECT_EQ(report(secret, ada), RequestStatus::Success) << "a minute later";
    EXPECT_THAT(adasRows(), testing::ElementsAre(61));
}

// Sends reports of several kinds and then reads the whole progress once, to see which values are
// added up, which keep their best and which run with the clock.
TEST_F(Servers, FoldReportsIntoTheProgress) {
    const RequestDTOBase player = Create("me");
    const auto eraser = [](int count) { return BoosterDTO{economy::GeneralItemId::Eraser, 0, count}; };
    // One eraser here and two with the star chest make the 3 in the expected inventory.
    Ask(REAL_PURCHASE_101,
        RealPurchaseRequest{{player, InventoryDTO{.Boosters = {eraser(1)}}}, {.UnlimLivesEndTime = 3600}});
    Ask(OPEN_STAR_CHEST, BalanceBase{player, InventoryDTO{.Stars = 20, .Boosters = {eraser(2)}}});
    Complete(player, {.LevelNumber = 3, .BestScore = 900, .StarsCount = 3});
    // The poorer result comes second on purpose: the level must keep 900 points and 3 stars, where
    // storing the latest report would leave 100 and 1.
    Complete(player, {.LevelNumber = 3, .BestScore = 100, .StarsCount = 1});
    for (int lost = 0; lost < 2; ++lost) Ask(LIFES_CHANGED, LivesChangedRequest{player, 1800});
    // Moves the clock after the last report, so both times below have run for 1000 seconds.
    Clock::Skip(std::chrono::seconds(1000));

    const auto progress = Ask<GetAllProgressResponseDTO>(GET_ALL_PROGRESS, player);
    // Stars add up to 20 + 2 + 2 = 24, from the chest's report and the two levels, while the coins
    // stay at 50 although both levels sent that number.
    EXPECT_EQ(ToJson(progress.Inventory),
              R"({"c":50,"st":24,"star_chest_stars":0,"pp":0,"b":[{"tp":2,"tm":0,"c":3}]})");
    EXPECT_EQ(ToJson(progress.CompletedLevels), R"([{"ep":0,"ln":3,"bscr":900,"stc":3,"att":0,"fatt":0,"mk":null}])");
    // The current level is 3 + 1 = 4, and completing level 3 a second time does not move it
    // further.
    EXPECT_EQ(ToJson(progress.ServerGeneralGroup), R"({"cl":4,"lc":0,"sco":1,"ppc":0,"psn":0,"ns":null})");
    // The two equal numbers come about in different ways: two lost lives of 1800 seconds give
    // 3600, less the 1000 skipped is 2600, and the purchase's unlimited lives of 3600 seconds,
    // less the same 1000, are 2600 as well.
    EXPECT_EQ(ToJson(progress.ServerTimeGroup), R"({"lfs":0,"llt":2600,"ult":2600})");
}

// The time to full lives is the lives lost times 1800, less the time gone by, less 1800 for each
// life that was given rather than regenerated, and not below 0. The hard part is to tell the two
// kinds apart, as the game reports both in the same way.
TEST_F(Servers, CountEachLifeThatCameBackOnceWhetherTheClockOrTheGameTellsOfIt) {
    // A life takes 1800 s. The game reports each life that it gains, those that regenerated among them; the clock
    // has brought those back already, and only what else was given brings full lives nearer.
    constexpr int Life = 1800;
    // Two rows traced. Away for a life and a half: 2 × 1800 − 2700 = 900, and the life reported is
    // the one that the clock brought back, so nothing more comes off. Given by a team mate: 3600 −
    // 100 = 3500, no life has regenerated yet, so the one reported takes off 1800 and leaves 1700.
    // In the last row a gift after 1798 seconds leaves 2, which the next 3 seconds use up; the
    // report after them changes nothing.
    const struct {
        const char* what;
        int lost;
        std::vector<std::pair<int, int>> waitsAndGains;  // Seconds, then the lives that the game reports gained.
        int secondsToFull;
    } cases[] = {
        {"away for one life and a half, told on coming back", 2, {{2700, 1}}, 900},
        {"away for two lives, told of both at once", 3, {{3601, 2}}, 1799},
        {"a life regenerated as the game played", 2, {{Life + 1, 1}, {99, 0}}, Life - 100},
        {"the last life regenerated", 1, {{Life + 1, 1}}, 0},
        {"a life given by a team mate", 2, {{100, 1}}, Life - 100},
        {"a life regenerated, then one given", 3, {{Life + 1, 1}, {100, 1}}, Life - 101},
        {"a life given a moment before one regenerated", 2, {{Life - 2, 1}, {3, 1}}, 0},
    };
    for (const auto& [what, lost, waitsAndGains, secondsToFull] : cases) {
        // A player for each case, named after it, so that no lives are carried over from the case
        // before.
        const RequestDTOBase player = Create(what);
        for (int life = 0; life < lost; ++life) Ask(LIFES_CHANGED, LivesChangedRequest{player, Life});
        for (const auto& [seconds, gained] : waitsAndGains) {
            Clock::Skip(std::chrono::seconds(seconds));
            // A loss is sent as a positive number of seconds and a gain as a negative one, 1800
            // for each life. A step with 0 gained only lets time pass, with no report.
            if (gained > 0) Ask(LIFES_CHANGED, LivesChangedRequest{player, -gained * Life});
        }
        const auto progress = Ask<GetAllProgressResponseDTO>(GET_ALL_PROGRESS, player);
        EXPECT_EQ(progress.ServerTimeGroup.value().LastLifeRegenerationEndTime, secondsToFull) << what;
    }
}

// Worked through: 2 × 600 = 1200 seconds to full lives, less 900 gone by, is 300. One life
// regenerated after 600 seconds, so the life reported is that one and takes nothing more off. At
// 1800 seconds a life none would be back yet, and the report would be taken for a gift.
TEST_F(Servers, CountLivesByTheIntervalThatTheGameIsConfiguredWith) {
    // Ten minutes a life, where the game was built with thirty: two lives lost, and after a quarter of an hour the
    // game tells of the one that came back, which leaves five minutes to full lives.
    constexpr int Life = 600;
    const std::string config = R"({"maxLives": 5, "singleLifeTimeRegeneration": "00:10:00"})";
    const struct {
        const char* what;
        std::filesystem::path file;
    } cases[] = {
        {"handed out by the server", Folders::Persistent() / "Server" / "files" / "config" / "Config.json"},
        {"downloaded by the game", std::filesystem::path(LocalPathConstants::JSON()) / "Config.json"},
    };
    for (const auto& [what, file] : cases) {
        // Written before the player's first report, since the lives have to be counted by this
        // interval from the start.
        files::Write(file, config);
        const RequestDTOBase player = Create(what);
        for (int life = 0; life < 2; ++life) Ask(LIFES_CHANGED, LivesChangedRequest{player, Life});
        Clock::Skip(std::chrono::seconds(900));
        Ask(LIFES_CHANGED, LivesChangedRequest{player, -Life});
        const auto progress = Ask<GetAllProgressResponseDTO>(GET_ALL_PROGRESS, player);
        EXPECT_EQ(progress.ServerTimeGroup.value().LastLifeRegenerationEndTime, 300) << what;
        // Takes the file away again, so that the second case has to get its interval from the
        // second place and cannot pass on the first one's file.
        std::filesystem::remove(file);
    }
}

// The test begins on a Monday at noon, and the clock moves by 5 and then 2 days: to Saturday noon,
// in the same week, and to the next Monday noon.
TEST_F(Servers, EventsFollowTheWeek) {
    const RequestDTOBase player = Create("me");
    // Asks anew at each call, because the time left is counted from the clock's present moment.
    const auto chest = [&] {
        return Ask<GetTreasureChestResponse>(GET_TREASURE_CHEST, player).TreasureChestData.value();
    };
    const auto hillClimb = [&] {
        return Ask<HillClimbGetActivityResponseDTO>(HILL_CLIMB_GET_ACTIVITY, player).Data.at(0);
    };
    Ask(TR_CHEST_LEVEL, TreasureChestLevelRequest{player, 2});
    EXPECT_EQ(chest().ReceivedChests, 2);
    // Six full days and the half of Monday that is left: 156 hours, or 561600 seconds.
    EXPECT_EQ(chest().ExpirationTime, (6 * 24 + 12) * 3600) << "from Monday noon to the end of the week";
    const HillClimbActivityDTO thisWeek = hillClimb();
    EXPECT_EQ(thisWeek.HcExpTime, (6 * 24 + 12) * 3600) << "the climb runs all week";

    Clock::Skip(std::chrono::days(5));
    // On Saturday noon there are 12 hours of that day and the 24 of Sunday left, 129600 seconds.
    EXPECT_EQ(chest().ExpirationTime, (24 + 12) * 3600) << "the chest runs every day of the week";
    EXPECT_EQ(chest().ReceivedChests, 2);
    EXPECT_EQ(hillClimb().EventId, thisWeek.EventId);

    Clock::Skip(std::chrono::days(2));
    EXPECT_EQ(chest().ReceivedChests, 0) << "the next week starts again";
    EXPECT_EQ(chest().ExpirationTime, (6 * 24 + 12) * 3600);
    // The weeks take the two themes in turn, each with its own episode of levels.
    const HillClimbActivityDTO nextWeek = hillClimb();
    EXPECT_NE(nextWeek.EventId, thisWeek.EventId);
    // The episodes are 1 and 2 in either order, so the check holds whichever theme the first week
    // has. The loop below then ties each episode to its theme: 1 to china, 2 to atlantis.
    EXPECT_EQ(nextWeek.Episode + thisWeek.Episode, 3);
    for (const auto& activity : {thisWeek, nextWeek}) {
        EXPECT_NE(activity.EventId.find(activity.Episode == 1 ? "china" : "atlantis"), std::string::npos)
            << activity.EventId;
    }
}

// The two pictures differ by the "_low" in their names, and the smaller size of the quick one is
// checked on what is really sent.
TEST_F(Servers, TheMakersOtherGamesHaveAQuickPictureAndAFullOne) {
    const std::string folder = EXTERNAL_GAMES_IMAGES_PATH.Url();
    const HttpResponse low = Fetch({folder + "lumenfarm_low.png"});
    const HttpResponse full = Fetch({folder + "lumenfarm.png"});
    ASSERT_TRUE(low.IsSuccess() && full.IsSuccess());
    EXPECT_EQ(low.Header("Content-Type"), "image/png");
    EXPECT_LT(low.body.size(), full.body.size());
    // Names that must not lead to a picture: an encoded slash that climbs out of the folder, a
    // space inside the name, another file type, and the suffix of the quick picture without a game
    // in front of it.
    for (const char* name : {"..%2fserver.db.png", "lumen farm.png", "lumenfarm.jpg", "_low.png"}) {
        EXPECT_EQ(Fetch({folder + name}).status, 404) << name;
    }
}

TEST_F(Servers, APersonalRewardIsOfferedToItsPlayerUntilClaimed) {
    const RequestDTOBase player = Create("me");
    // Must be set before the reward is added: as long as there is no token, nobody counts as the
    // operator and the request would be a 401.
    Settings::Set("operator.token", "the operator's");
    const HttpResponse added =
        Fetch({ADD_PRESONAL_REWARD,
               HttpMethod::POST,
               {standins::OperatorHeader()},
               ToJson(PersonalRewardDTO{.ID = "gift", .Boosters = {{11, 100}}, .Players = {"me"}})});
    ASSERT_EQ(added.status, 200) << added.body;
    const auto offered = [&](const RequestDTOBase& to) {
        return Ask<CheckPersonalRewardResponse>(CHECK_REWARD, to).Rewards.size();
    };
    // The reward lists "me" as its only player, so another one sees none. This is asked before the
    // claim, while the reward is still open.
    EXPECT_EQ(offered(Create("somebody else")), 0u);
    EXPECT_EQ(offered(player), 1u);
    Ask(CLAIM_REWARD, PersonalRewardClaimDTO{player, "gift"});
    EXPECT_EQ(offered(player), 0u);
}

// The same three requests are sent in three rounds: with no token set, with a token set but a
// wrong credential, and as the operator. The gift names no players, which offers it to the player
// here too and lets the test see whether it was left.
TEST_F(Servers, OnlyTheOperatorLeavesGiftsAndTunesTheStandIns) {
    const RequestDTOBase player = Create("me");
    const std::string gift = ToJson(PersonalRewardDTO{.ID = "free coins", .Boosters = {{1, 1000}}});
    const struct {
        std::string url;
        std::string body;
    } requests[] = {{ADD_PRESONAL_REWARD.Url(), gift},
                    {Settings::Get("server") + "/standin/clans/tune", R"({"askLifeWaitMs": 1})"},
                    {Settings::Get("server") + "/standin/topteam/tune", R"({"generatedMost": 0})"}};
    // The request is taken as auto because the struct of the table has no name to write down.
    const auto status = [&](const auto& request, HttpHeaders headers) {
        return Fetch({request.url, HttpMethod::POST, std::move(headers), request.body}).status;
    };
    for (const auto& request : requests) {
        EXPECT_EQ(status(request, {}), 401) << request.url << ": no credential is set, so nobody is the operator";
        // While no token is set, an empty one in the header must not count as equal to it.
        EXPECT_EQ(status(request, {{"Authorization", "Bearer "}}), 401) << request.url;
    }
    Settings::Set("operator.token", "s3cret");
    for (const auto& request : requests) {
        EXPECT_EQ(status(request, {}), 401) << request.url;
        // A token that lacks its last character is refused, and on the next line so is the full
        // one without the word Bearer before it.
        EXPECT_EQ(status(request, {{"Authorization", "Bearer s3cre"}}), 401) << request.url;
        EXPECT_EQ(status(request, {{"Authorization", "s3cret"}}), 401) << request.url;
    }
    // The refusals above are known by their status; this makes sure that none of them carried out
    // the request all the same.
    EXPECT_TRUE(Ask<CheckPersonalRewardResponse>(CHECK_REWARD, player).Rewards.empty()) << "no gift was left";
    for (const auto& request : requests) EXPECT_EQ(status(request, {standins::OperatorHeader()}), 200) << request.url;
    EXPECT_EQ(Ask<CheckPersonalRewardResponse>(CHECK_REWARD, player).Rewards.size(), 1u);
}

// Level 3 is stored first, so that there is something that a refused request could damage: the
// number of levels must still be 1 afterwards.
TEST_F(Servers, AMalformedRequestIs400AndChangesNothing) {
    const RequestDTOBase player = Create("me");
    Complete(player, {.LevelNumber = 3});
    const std::string badLevel = fmt::format(R"({{"did": {}, "cmpl": [{{"ln": -1}}]}})", player.DeviceId);
    // c_str() gives the last element the same type as the literals, without which the type of the
    // list could not be deduced. That body is well-formed JSON with a real device id, and fails on
    // the level number −1 alone.
    for (const std::string body : {"", "{", "[]", "null", R"({"did": "x"})", badLevel.c_str()})
        EXPECT_EQ(Post(SEND_ALL_PROGRESS, body).status, 400) << body;
    EXPECT_EQ(Ask(SEND_ALL_PROGRESS, RequestDTOBase{"me"}).Status, RequestStatus::Error) << "no device id";

    // No game has more than some thousands of levels.
    CompleteLevelRequestDTO tooMany{{player, std::nullopt}, {}};
    // Levels 0 to 10000 are 10001 entries, one more than a report may hold. Taking the last one
    // off leaves exactly the most that is taken.
    for (int level = 0; level < 10'001; ++level) tooMany.CompletedLevels.push_back({.LevelNumber = level});
    EXPECT_EQ(Post(COMPLETE_LEVEL, ToJson(tooMany)).status, 400);
    EXPECT_EQ(Ask<GetAllProgressResponseDTO>(GET_ALL_PROGRESS, player).CompletedLevels.value().size(), 1u);
    tooMany.CompletedLevels.pop_back();
    EXPECT_EQ(Post(COMPLETE_LEVEL, ToJson(tooMany)).status, 200);
    // Levels 0 to 9999 include the level 3 stored before, so the total is 10000 and not one more.
    EXPECT_EQ(Ask<GetAllProgressResponseDTO>(GET_ALL_PROGRESS, player).CompletedLevels.value().size(), 10'000u);
}

// Fills the dictionary to its limits, 256 names of up to 64 characters, and then goes one past
// each: 257 names, and a name of 65 characters.
TEST_F(Servers, KeepAsManyNamedNumbersForAPlayerAsTheGameUsesWithRoomAndRefuseMore) {
    const RequestDTOBase player = Create("me");
    const auto stored = [&] {
        return Ask<GetServerDictionaryResponseDTO>(TOP_SCORES_GET_TUTORIAL_PROGRESS, player).Tutorials;
    };
    namespace keys = ServerDictionaryConstants;
    // The names that the game writes or reads, filled up to the most that is kept, each of the longest length.
    ServerDictionary game;
    for (const char* key : {keys::BANK_MAX_PURCHASE_PRICE, keys::MULTI_OFFER_SEQUENCE_SERVER_LAST_COMPLETED_TS,
                            keys::ROYAL_RUSH_ACTIVE_EVENT_ID, keys::DAILY_BONUS_PENDING_DAYS,
                            "WELCOME_BACK_PENDING_REWARD_ID", "TreasureChestEventStartLevel", "PaidSpinConfigIndex"})
        game[key] = 1;
    while (game.size() < 256) game[fmt::format("{:064}", game.size())] = 2;
    ASSERT_EQ(Post(TOP_SCORES_SET_TUTORIAL_PROGRESS, ToJson(ReportServerDictionaryRequestDTO{player, game})).status,
              200);
    EXPECT_EQ(stored(), game);

    ServerDictionary oneMore = game;
    oneMore["one more"] = 3;
    ServerDictionary longName;
    longName[std::string(65, 'K')] = 3;
    for (const ServerDictionary& refused : {oneMore, longName}) {
        EXPECT_EQ(
            Post(TOP_SCORES_SET_TUTORIAL_PROGRESS, ToJson(ReportServerDictionaryRequestDTO{player, refused})).status,
            400)
            << refused.size() << " names";
    }
    EXPECT_EQ(stored(), game) << "a refused dictionary changes nothing";
}

// The request id is looked at in two places, by the memory of answers and by the record. If they
// read it differently, a repeated purchase could be missed by the memory and charged again.
TEST_F(Servers, ReadARequestIdAsTheRecordsDoAndRefuseOneTooLongToKeep) {
    const auto purchase = [&](const std::string& body) {
        return Fetch({Settings::Get("server") + standins::StorePurchasePath,
                      HttpMethod::POST,
                      {{"Content-Type", "application/json"}},
                      body});
    };
    // Takes the spelling of the member as well as the id, puts both into the body as they are, and
    // gives back the transaction id, by which a repeated charge is known from a new one.
    const auto charged = [&](const std::string& member, const std::string& id) {
        const HttpResponse answer = purchase(fmt::format(R"({{"{}": "{}", "ProductId": "pack0"}})", member, id));
        EXPECT_EQ(answer.status, 200) << member << " " << answer.body;
        return FromJson<standins::StoreChargeRecord>(answer.body).TransactionId;
    };
    // Any spelling that the record takes for the id is the same id to the memory, charged once.
    const std::string first = charged("requestid", "7f3a");
    EXPECT_FALSE(first.empty());
    for (const std::string member : {"requestid", "REQUESTID", "RequestId", R"(Request\u0049d)"})
        EXPECT_EQ(charged(member, "7f3a"), first) << member;
    const std::string longest(64, 'b');
    // An id of 64 characters is still kept. The order in which the two arguments are evaluated is
    // open, which does not matter, as both must give the same transaction.
    EXPECT_EQ(charged("RequestId", longest), charged("requestId", longest));

    // Longer than it keeps: refused each time as a malformed request, never carried out without its id.
    const std::string tooLong(200, 'c');
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(purchase(fmt::format(R"({{"RequestId": "{}", "ProductId": "pack0"}})", tooLong)).status, 400);
    }
    // The number at the end counts the charges: "7f3a" took 1, the long id of b's took 2, and this
    // one takes 3. Had a repeat or a refused purchase been charged, the number would be higher.
    EXPECT_EQ(charged("RequestId", "after"), fmt::format("STANDIN.{}", 3)) << "only two purchases were charged";
}

// Answers are kept by caller and request id together. One id is sent here by its first asker, by
// callers with no right to that player, and by another player with a request of its own.
TEST_F(Servers, GiveAKeptAnswerOnlyToTheCallerThatAskedFirstAndTakeTheIdOfAnyOtherForANewRequest) {
    const RequestDTOBase mine = Create("first-asker");
    Complete(mine, {.LevelNumber = 1, .BestScore = 500, .StarsCount = 2});
    GetAllProgressRequestDTO asked{mine};
    asked.RequestId = "0123456789abcdef0123456789abcdef";
    const std::string first = Post(GET_ALL_PROGRESS, ToJson(asked)).body;
    ASSERT_EQ(FromJson<ResponseDTOBase>(first).Status, RequestStatus::Success) << first;
    // Changes the progress between the two sendings, so that an answer worked out anew would
    // differ from the first. Equal bodies then show that the kept one was given.
    Complete(mine, {.LevelNumber = 2, .BestScore = 500, .StarsCount = 3});
    // Sent again, it gets its first answer, whatever has changed since.
    EXPECT_EQ(Post(GET_ALL_PROGRESS, ToJson(asked)).body, first);

    // A stranger with the id gets nothing of it: without a secret, or with one of its own, it is refused as a request
    // for another's player would be.
    const std::string stranger(32, 'e');
    for (const std::string& secret : {std::string(), stranger}) {
        const HttpResponse answer = PostAs(secret, GET_ALL_PROGRESS, asked);
        EXPECT_NE(answer.body, first) << secret;
        // The header tells that the caller was refused, so this is more than an answer that
        // happens to look different.
        EXPECT_TRUE(answer.Header(ServerSecret::RefusedHeader)) << secret << " " << answer.body;
    }
    // Another player's request under the same id is carried out, and remembered for that player.
    const std::string other(32, 'd');
    GetAllProgressRequestDTO othersAsk{
        {"other-asker", AskAs<CreateUserResponseDTO>(other, USER_CREATE_V2, RequestDTOBase{"other-asker"}).DeviceId}};
    // The very id that the first asker used, now in a request for another player and under another
    // secret.
    othersAsk.RequestId = asked.RequestId;
    const std::string othersFirst = PostAs(other, GET_ALL_PROGRESS, othersAsk).body;
    const auto others = FromJson<GetAllProgressResponseDTO>(othersFirst);
    EXPECT_EQ(others.Status, RequestStatus::Success) << othersFirst;
    EXPECT_NE(othersFirst, first);
    Complete(mine, {.LevelNumber = 3, .BestScore = 500, .StarsCount = 3});
    EXPECT_EQ(PostAs(other, GET_ALL_PROGRESS, othersAsk).body, othersFirst);
    // The other player's answer has not pushed out the first one: both are kept under the same id
    // side by side.
    EXPECT_EQ(Post(GET_ALL_PROGRESS, ToJson(asked)).body, first);
}

// Every profile signed in to an account sends its whole progress at each start: the one behind, starting last, takes
// nothing from the account.
TEST_F(Servers, AReplaceKeepsEveryLevelOfTheAccountAtItsBestAndOnlyOneWithoutLevelsEmptiesIt) {
    const RequestDTOBase player = Create("replacer");
    const auto replace = [&](std::vector<CompletedLevelDTO> levels) {
        SendAllProgressRequestDTO sent{};
        // Sets just the part of the request that names the player; the rest stays as the empty
        // braces left it.
        static_cast<RequestDTOBase&>(sent) = player;
        sent.CompletedLevels = std::move(levels);
        EXPECT_EQ(Ask(SEND_ALL_PROGRESS, sent).Status, RequestStatus::Success);
    };
    using Records = std::map<int, std::pair<int, int>>;
    const auto stored = [&] {
        Records records;
        const auto progress = Ask<GetAllProgressResponseDTO>(GET_ALL_PROGRESS, GetAllProgressRequestDTO{player});
        // A missing list is read as an empty one, so a progress without levels compares equal to
        // empty Records. The pairs hold the stars first and the score second, the other way round
        // from the levels that are sent.
        for (const CompletedLevelDTO& level : progress.CompletedLevels.value_or(std::vector<CompletedLevelDTO>()))
            records[level.LevelNumber] = {level.StarsCount, level.BestScore};
        return records;
    };

    replace(
        {{.LevelNumber = 1, .BestScore = 900, .StarsCount = 3}, {.LevelNumber = 2, .BestScore = 700, .StarsCount = 2}});
    replace(
        {{.LevelNumber = 1, .BestScore = 400, .StarsCount = 1}, {.LevelNumber = 3, .BestScore = 500, .StarsCount = 2}});
    // Level 1 keeps its 3 stars and 900 points against the later 1 and 400, level 2 stays although
    // the second sending leaves it out, and level 3 is added.
    EXPECT_EQ(stored(), (Records{{1, {3, 900}}, {2, {2, 700}}, {3, {2, 500}}}));
    replace({{.LevelNumber = 2, .BestScore = 800, .StarsCount = 3}});
    EXPECT_EQ(stored(), (Records{{1, {3, 900}}, {2, {3, 800}}, {3, {2, 500}}}));
    // The testers' reset.
    replace({});
    // An empty list is the one case in which levels are taken away; a list with a single level, as
    // sent above, left the other two in place.
    EXPECT_EQ(stored(), Records{});
}

// Level 5 is stored beforehand with a better result than the long report has for it, so the merge
// has to weigh the report against what is stored and not only its entries against each other.
TEST_F(Servers, ALongReportKeepsEveryLevelsBestAndAReportWithABadLevelKeepsNone) {
    const RequestDTOBase player = Create("long");
    Complete(player, {.LevelNumber = 5, .BestScore = 900, .StarsCount = 3});
    const auto best = [&](int levelNumber) {
        // value_or returns a vector of its own, which the loop keeps alive. A reference into the
        // response would be left dangling here, as the response itself is gone before the first
        // round.
        for (const CompletedLevelDTO& level : Ask<GetAllProgressResponseDTO>(GET_ALL_PROGRESS, player)
                                                  .CompletedLevels.value_or(std::vector<CompletedLevelDTO>())) {
            if (level.LevelNumber == levelNumber) return std::pair(level.BestScore, level.StarsCount);
        }
        // No level has a score or stars of −1, so a level that is not stored cannot pass for one
        // with a poor result.
        return std::pair(-1, -1);
    };

    // Long enough to be merged before its transaction; level 7 comes twice, the better score first.
    CompleteLevelRequestDTO report{{player, std::nullopt}, {}};
    for (int level = 0; level < 150; ++level)
        report.CompletedLevels.push_back({.LevelNumber = level, .BestScore = 100, .StarsCount = 1});
    report.CompletedLevels[7].BestScore = 500;
    // The best score and the most stars are taken separately: 500 points with 1 star and 300 with
    // 2 make 500 and 2, a pair that neither entry has.
    report.CompletedLevels.push_back({.LevelNumber = 7, .BestScore = 300, .StarsCount = 2});
    ASSERT_EQ(Post(COMPLETE_LEVEL, ToJson(report)).status, 200);
    EXPECT_EQ(best(5), std::pair(900, 3)) << "the earlier best";
    EXPECT_EQ(best(7), std::pair(500, 2));
    EXPECT_EQ(best(149), std::pair(100, 1));

    // The same again, better, with one level that gives more stars than a level has.
    for (CompletedLevelDTO& level : report.CompletedLevels) level.BestScore = 2000;
    // The bad entry is number 120, with good ones on both sides of it. Level 5 before it and level
    // 149 after it are checked below, and neither may have taken the 2000.
    report.CompletedLevels[120].StarsCount = 4;
    EXPECT_EQ(Post(COMPLETE_LEVEL, ToJson(report)).status, 400);
    EXPECT_EQ(best(5), std::pair(900, 3));
    EXPECT_EQ(best(149), std::pair(100, 1));
    report.CompletedLevels[120].StarsCount = 3;
    ASSERT_EQ(Post(COMPLETE_LEVEL, ToJson(report)).status, 200);
    // The score comes from the new report, which gives level 5 one star, and the 3 stars from the
    // result stored at the start.
    EXPECT_EQ(best(5), std::pair(2000, 3));
    EXPECT_EQ(best(120), std::pair(2000, 3));
    // The report has 151 entries, but level 7 is among them twice, which makes 150 levels.
    EXPECT_EQ(Ask<GetAllProgressResponseDTO>(GET_ALL_PROGRESS, player).CompletedLevels.value().size(), 150u);
}

TEST_F(Servers, ServeTheBuildsFilesAndNothingOutside) {
    for (const Endpoint& file : {CDN_MANIFEST_PATH, FORCE_UPDATE_ROUTE, CROSS_PROMO_CONFIG_PATH}) {
        // The query after the path must not be taken for a part of the file's name.
        const HttpResponse response = Fetch({file.Url() + "?jj=1"});
        EXPECT_TRUE(response.IsSuccess() && Value::ParseJson(response.body).IsObject()) << file.path;
    }
    const Value manifest = Value::ParseJson(Fetch({ASSET_BUNDLES_MANIFEST}).body);
    const Value& bundle = manifest["Bundles"].Items().at(0);
    const std::string address = ASSET_BUNDLES_PATH.Url() + bundle["Name"].AsString();
    // HEAD gives the size without the file. ToJson turns the manifest's number into text, as a
    // header's value is text.
    EXPECT_EQ(Fetch({address, HttpMethod::HEAD}).Header("Content-Length"), bundle["FileSize"].ToJson());
    const BundleDownload download(address, Hash128::Parse(bundle["Hash"].AsString()));
    // The download was started outside Fetch, so the run has to be stepped by hand before its
    // result is read.
    run.Step();
    EXPECT_TRUE(download.Bundle()) << download.Error();

    const auto own = Folders::Persistent() / "Server/files";
    // A file in the servers' own folder goes before the one of the same name that comes with the
    // build.
    files::Write(own / "force_update.json", "mine");
    EXPECT_EQ(Fetch({FORCE_UPDATE_ROUTE}).body, "mine");
    // The link lies inside the served folder but points to the database beside it, so looking at
    // the requested path alone would not be enough to refuse it.
    std::filesystem::create_symlink(own / "../server.db", own / "link");
    // Tries ways out of the folder: encoded dots with a plain slash, dots and slashes both encoded
    // below a real-looking folder, and an encoded absolute path. The link is asked for as well.
    for (const char* name :
         {"%2e%2e/server.db", "CDN/1/%2e%2e%2f%2e%2e%2fserver.db", "%2fetc/passwd", "link", "", "ads"}) {
        EXPECT_EQ(Fetch({Host.Url() + "assets/" + name}).status, 404) << name;
    }
}

// A request that its sender has given up on must not take effect later. The final Create would
// find the player already there, and answer Exist, if even one of the 80 had been carried out.
TEST_F(Servers, AStalledRequestIsNeverCarriedOut) {
    StandInServers::Embedded()->SetFault({standins::FaultKind::Stall});
    const HttpRequest create{.url = USER_CREATE_V2,
                             .method = HttpMethod::POST,
                             .body = R"({"id": "me"})",
                             .timeout = std::chrono::seconds(1)};
    for (int count = 0; count < 80; ++count) Http::Send(create);
    // Two seconds are longer than the timeout of one second, so the requests have run out before
    // the fault is lifted.
    run.RunFor(2);
    StandInServers::Embedded()->SetFault({});
    EXPECT_EQ(Ask(USER_CREATE_V2, RequestDTOBase{"me"}).Status, RequestStatus::Created);
}

TEST_F(Servers, KeepTheirFolderDatabaseAndLogsToTheirOwner) {
    namespace fs = std::filesystem;
    // Keeps the permission bits that the mask covers, so the comparisons look at nothing else in
    // the file's mode.
    const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; };
    constexpr fs::perms Private = fs::perms::owner_read | fs::perms::owner_write;
    // Makes the servers write to the database, so that its files have something in them before
    // their modes are read.
    Create("me");
    Settings::Set("logs.token", "tester's");
    const HttpResponse upload =
        Fetch({Settings::Get("server") + "/2/files/upload",
               HttpMethod::POST,
               {{"Authorization", "Bearer tester's"}, {"Dropbox-API-Arg", R"({"path": "/HV_1.txt", "mode": "add"})"}},
               "a log"});
    ASSERT_EQ(upload.status, 200) << upload.body;
    const fs::path folder = Folders::Persistent() / "Server";
    EXPECT_EQ(mode(folder), fs::perms::owner_all);
    EXPECT_EQ(mode(folder / "logs"), fs::perms::owner_all);
    // The write-ahead log and the shared memory file that SQLite keeps beside a database are
    // checked too: recent writes lie in the former, so closing the database file alone would not
    // keep them private.
    for (const char* file : {"server.db", "server.db-wal", "server.db-shm", "logs/HV_1.txt"})
        EXPECT_EQ(mode(folder / file), Private) << file;

    // The folder and database of an older server, readable by all, are made private when it starts.
    const fs::path older = Folders::Temporary() / "older";
    {
        // The block ends the life of these servers, so that the modes are loosened while nothing
        // runs on the folder and the next start finds them so.
        const StandInServers first({older});
    }
    // Readable by all means 755 for the folder and 644 for the database here; the new start has to
    // bring them to 700 and 600.
    fs::permissions(older, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read |
                               fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(older / "server.db", Private | fs::perms::group_read | fs::perms::others_read);
    const StandInServers again({older});
    EXPECT_EQ(mode(older), fs::perms::owner_all);
    EXPECT_EQ(mode(older / "server.db"), Private);
}

TEST_F(Servers, DoNotShareAPort) {
    const std::string url = StandInServers::Embedded()->Url();
    // Searches for the colon from the end, as the scheme at the front of the address has one too.
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    // The folder is another one than the embedded servers use, so that the port is all that the
    // two have in common and the error can only be about it.
    EXPECT_THAT(ErrorOf([&] { StandInServers({Folders::Temporary(), port}); }), testing::HasSubstr("cannot listen"));
}

// The file store and the sheets keep their tokens in one database: each gives tokens for its own refresh token
// alone, and its endpoints take only the tokens that it gave.
TEST_F(Servers, ATokenOpensOnlyTheServiceThatGaveIt) {
    Settings::Set("files.refresh-token", "files refresh");
    Settings::Set("sheets.refresh-token", "sheets refresh");
    const std::string url = StandInServers::Embedded()->Url();
    // The body is form-encoded, where a plus sign stands for a space: "files+refresh" arrives as
    // the "files refresh" set above.
    auto grant = [&](const std::string& path, const std::string& refresh) {
        return Fetch({url + path,
                      HttpMethod::POST,
                      {{"Content-Type", "application/x-www-form-urlencoded"}},
                      "grant_type=refresh_token&refresh_token=" + refresh});
    };
    // Each refresh token is first sent to the other service. Both are valid tokens there and then,
    // so the 400 comes from their being brought to the wrong place.
    EXPECT_EQ(grant("/oauth2/v4/token", "sheets+refresh").status, 400);
    EXPECT_EQ(grant("/sheets/oauth2/v4/token", "files+refresh").status, 400);
    const HttpResponse files = grant("/oauth2/v4/token", "files+refresh");
    const HttpResponse sheets = grant("/sheets/oauth2/v4/token", "sheets+refresh");
    ASSERT_EQ(files.status, 200) << files.body;
    ASSERT_EQ(sheets.status, 200) << sheets.body;
    const std::string fileToken = Value::ParseJson(files.body)["access_token"].AsString();
    const std::string sheetToken = Value::ParseJson(sheets.body)["access_token"].AsString();
    ASSERT_NE(fileToken, sheetToken);

    auto status = [&](const std::string& path, const std::string& token) {
        return Fetch({url + path, HttpMethod::GET, {{"Authorization", "Bearer " + token}}}).status;
    };
    const std::string fileList = "/drive/v3/files";
    const std::string sheetRange = "/sheets/v4/spreadsheets/none/values/A1";
    // Only asks that the token be let in: the spreadsheet "none" need not exist, so any status but
    // 401 will do. The crossed tokens below must get exactly that 401.
    EXPECT_NE(status(fileList, fileToken), 401);
    EXPECT_EQ(status(fileList, sheetToken), 401) << "a token of the sheets opens no file";
    EXPECT_NE(status(sheetRange, sheetToken), 401);
    EXPECT_EQ(status(sheetRange, fileToken), 401) << "a token of the file store opens no sheet";

    // A batch of a sheet's length holds no more values than a record may, whoever's token it carries.
    std::string cells = "[0";
    // One zero is in the text already, so the loop brings the number of values to MostValues + 1,
    // the smallest number that is too many.
    for (size_t i = 0; i < standins::Router::MostValues; ++i) cells += ",0";
    const std::string batch = R"({"valueInputOption": "RAW", "data": [{"range": "A1", "values": [)" + cells + "]]}]}";
    // Sent with the token that the sheets gave, so the request gets past the check of the token
    // and is refused for its content, with 400 instead of 401.
    const HttpResponse refused =
        Fetch({url + "/sheets/v4/spreadsheets/" + std::string(standins::SheetBook::EditorSheet) + "/values:batchUpdate",
               HttpMethod::POST,
               {{"Authorization", "Bearer " + sheetToken}},
               batch});
    EXPECT_EQ(refused.status, 400) << refused.body;
    EXPECT_THAT(refused.body, testing::HasSubstr("values")) << "it says what the batch holds too much of";
}

}  // namespace
}  // namespace hv::test
