#include <gmock/gmock.h>
#include <sys/stat.h>

#include "clans/hub/CSClanManager.hpp"
#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/persistence/wire/ProgressRecords.hpp"
#include "contracts/persistence/wire/UserRecords.hpp"
#include "platform/core/Strings.hpp"
#include "platform/net/Http.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "standins/server/Database.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/scenarios/SharedServer.hpp"

// The servers act for a player only on that player's secret. Another profile that knows the player's ids, as the
// leagues, the teams and the settings show them, gets the usual refusals and changes nothing.
namespace hv::drive {
namespace {

using namespace persistence;
using namespace persistence::ServerConstants;

constexpr int TeamsLevel = 25;
constexpr int Nomads = 1;
/// The seeded closed team and its seeded leader.
constexpr int Lanterns = 2;
constexpr char LanternsLeader[] = "seed-12";
constexpr int64_t LanternsLeaderPid = 13;

/// A request as another device makes it, with `secret` in the header (empty: none), or with the secret of the
/// driver's own profile when there is no `secret`.
HttpResponse Raw(Driver& driver, const std::string& url, const Value& body,
                 const std::optional<std::string>& secret = std::nullopt) {
    HttpRequest request{.url = url, .method = HttpMethod::POST, .body = body.ToJson()};
    request.headers["Content-Type"] = "application/json";
    if (secret) request.headers[ServerSecret::Header] = *secret;
    std::optional<HttpResponse> answer;
    Http::Send(std::move(request), [&answer](const HttpResponse& response) { answer = response; });
    for (int wait = 0; wait < 20 && !answer; ++wait) driver.Do("wait 0.1");
    if (!answer || answer->state != HttpState::Finished) throw std::runtime_error(url + " was not answered");
    return *answer;
}

std::string GameUrl(const SharedServer& server, const Endpoint& endpoint) { return server.Url() + endpoint.FullPath(); }
std::string ClanUrl(const SharedServer& server, std::string_view path) {
    return server.Url() + Endpoint{Server::Game, path}.FullPath();
}

/// The clan server's code, 0 for success.
int ClanCode(const HttpResponse& response) { return Value::ParseJson(response.body)["s"].AsInt(); }

int LevelsOnTheServer(Driver& driver, const SharedServer& server, const RequestDTOBase& player,
                      const std::optional<std::string>& secret = std::nullopt) {
    const auto progress = FromJson<GetAllProgressResponseDTO>(
        Raw(driver, GameUrl(server, GET_ALL_PROGRESS), ToValue(player), secret).body);
    return progress.CompletedLevels ? static_cast<int>(progress.CompletedLevels->size()) : 0;
}

int64_t ClanOf(Driver& driver, const SharedServer& server, const std::string& playerId,
               const std::optional<std::string>& secret = std::nullopt) {
    const Value info = Value::ParseJson(
        Raw(driver, ClanUrl(server, "v1/cns/system/info"), Value::Of({{"id", playerId}}), secret).body);
    return info["info"]["cid"].IsNull() ? 0 : info["info"]["cid"].AsInt64();
}

/// The player of the earlier server's database, as the earlier profile's save and `device-id` hold it.
constexpr int64_t EarlierDevice = 915196825;
constexpr char EarlierPlayer[] = "d76e442ca4c14adc929441ff1189ebee";

/// A copy of the earlier profile, which has reached level 5 and joined the Nomads.
std::filesystem::path EarlierProfile(const ScratchFolder& folder, const std::string& name) {
    const std::filesystem::path profile = folder.Path() / name;
    std::filesystem::copy(HALVANE_TEST_DATA "/earlier-profile", profile, std::filesystem::copy_options::recursive);
    return profile;
}

/// A run on that profile with the server, and its outbox, as the shared server gives them to a player.
DriverOptions OnTheServer(const std::filesystem::path& profile, const SharedServer& server) {
    DriverOptions options = server.Player(profile.filename().string());
    options.profile = profile;
    // The profile keeps the device that it has.
    std::erase_if(options.settings, [](const std::string& setting) { return setting.starts_with("device-id="); });
    return options;
}

/// A team as its page shows it to anybody.
Value ClanRecord(Driver& driver, const SharedServer& server, const std::string& playerId, int64_t cid) {
    return Value::ParseJson(
        Raw(driver, ClanUrl(server, "v1/cns/clan/members/get"), Value::Of({{"id", playerId}, {"cid", cid}}))
            .body)["r"]["cln"];
}

TEST(PlayerSecret, AnotherProfileThatKnowsAPlayersIdsCannotActForThem) {
    const SharedServer server;
    const DriverOptions ada = server.Player("ada");
    Driver driver(ada);
    const StartedGame game(driver, {.reach = TeamsLevel});
    const RequestDTOBase adaIds = game.Require<IIdentityManager>().RequestIds();
    ASSERT_GT(adaIds.DeviceId, 0);

    // The game keeps the secret that it made, for its owner's eyes only, and has joined a team with it.
    const std::string adaSecret = ServerSecret::Current();
    EXPECT_EQ(adaSecret.size(), 32U) << "128 bits";
    struct stat file{};
    ASSERT_EQ(::stat((*ada.profile / "player-secret").c_str(), &file), 0);
    EXPECT_EQ(file.st_mode & 0777, 0600);
    EXPECT_EQ(Trim(files::Read(*ada.profile / "player-secret")), adaSecret);
    EXPECT_EQ(ClanCode(Raw(
                  driver, ClanUrl(server, "v1/cns/player/create"),
                  Value::Of({{"id", adaIds.PlayerId}, {"did", adaIds.DeviceId}, {"pl", Value::Of({{"n", "QWRh"}})}}))),
              0);
    EXPECT_EQ(ClanCode(Raw(driver, ClanUrl(server, "v1/cns/clan/join"),
                           Value::Of({{"id", adaIds.PlayerId}, {"cid", Nomads}}))),
              0);
    const int adaLevels = LevelsOnTheServer(driver, server, adaIds);
    ASSERT_GT(adaLevels, 0);

    // Mallory's own profile: a player of its own, with a secret of its own.
    const std::string mallory(32, 'e');
    const HttpResponse created =
        Raw(driver, GameUrl(server, USER_CREATE_V2), ToValue(RequestDTOBase{"mallory"}), mallory);
    ASSERT_EQ(Value::ParseJson(created.body)["s"].AsInt(), static_cast<int>(RequestStatus::Created)) << created.body;
    EXPECT_EQ(created.body.find(mallory), std::string::npos) << "the secret is in no body";
    EXPECT_EQ(ClanCode(Raw(driver, ClanUrl(server, "v1/cns/player/create"),
                           Value::Of({{"id", "mallory"}, {"did", 1}, {"pl", Value::Of({{"n", "TWFs"}})}}), mallory)),
              0);
    EXPECT_EQ(ClanCode(Raw(driver, ClanUrl(server, "v1/cns/clan/private/membership/ask"),
                           Value::Of({{"id", "mallory"}, {"cid", Lanterns}}), mallory)),
              0);
    const int64_t malloryPid =
        Value::ParseJson(Raw(driver, ClanUrl(server, "v1/cns/system/info"), Value::Of({{"id", "mallory"}}), mallory)
                             .body)["info"]["pid"]
            .AsInt64();

    // The closed team's leader, as Ada's view of the team shows it.
    const int64_t lanternsLeader = ClanRecord(driver, server, adaIds.PlayerId, Lanterns)["pid"].AsInt64();

    const Value adaOnTheGameServer = ToValue(adaIds);
    Value wipe = adaOnTheGameServer;  // The whole progress replaced by nothing but the ids.
    Value claim = adaOnTheGameServer;
    claim.Set("ser", "prize-1");
    // Ada's player id named beside Mallory's own device, which would move the id onto that device.
    const RequestDTOBase adaOnMallorysDevice{adaIds.PlayerId, Value::ParseJson(created.body)["did"].AsInt64()};
    ASSERT_GT(adaOnMallorysDevice.DeviceId, 0);
    struct GameAttack {
        const char* what;
        Endpoint endpoint;
        Value body;
    };
    const GameAttack gameAttacks[] = {
        {"learn Ada's device from her player id", USER_CREATE_V2, ToValue(RequestDTOBase{adaIds.PlayerId})},
        {"read Ada's progress", GET_ALL_PROGRESS, adaOnTheGameServer},
        {"wipe Ada's progress", SEND_ALL_PROGRESS, wipe},
        {"mark Ada's prize claimed", CLAIM_REWARD, claim},
        {"move Ada's id onto Mallory's device by solving a conflict", CONFLICT_DECISION, ToValue(adaOnMallorysDevice)},
        {"move Ada's id onto Mallory's device by sending a progress", SEND_ALL_PROGRESS, ToValue(adaOnMallorysDevice)},
    };
    struct ClanAttack {
        const char* what;
        const char* path;
        Value body;
    };
    const ClanAttack clanAttacks[] = {
        {"take a chat token in Ada's name", "v1/cns/system/token", Value::Of({{"id", adaIds.PlayerId}})},
        {"rename Ada", "v1/cns/player/edit", Value::Of({{"id", adaIds.PlayerId}, {"pl", Value::Of({{"n", "TWFs"}})}})},
        {"take Ada out of her team", "v1/cns/clan/leave", Value::Of({{"id", adaIds.PlayerId}, {"cid", Nomads}})},
        {"let itself into the closed team in its leader's name", "v1/cns/clan/private/membership/consider",
         Value::Of({{"id", LanternsLeader}, {"cid", Lanterns}, {"cpid", malloryPid}, {"accept", true}})},
        {"rename the closed team in its leader's name", "v1/cns/clan/edit",
         Value::Of({{"id", LanternsLeader}, {"cln", Value::Of({{"id", Lanterns}, {"n", "Mallorys"}, {"ct", 1}})}})},
        {"leave in the leader's name, to inherit the team", "v1/cns/clan/leave",
         Value::Of({{"id", LanternsLeader}, {"cid", Lanterns}})},
    };
    for (const std::string& secret : {mallory, std::string()}) {
        const std::string as = secret.empty() ? "without a secret" : "with Mallory's secret";
        for (const GameAttack& attack : gameAttacks) {
            const HttpResponse answer = Raw(driver, GameUrl(server, attack.endpoint), attack.body, secret);
            EXPECT_EQ(Value::ParseJson(answer.body)["s"].AsInt(), static_cast<int>(RequestStatus::Error))
                << attack.what << " " << as << ": " << answer.body;
            EXPECT_EQ(answer.body.find(std::to_string(adaIds.DeviceId)), std::string::npos) << attack.what << " " << as;
            EXPECT_FALSE(answer.Header(ServerSecret::Header)) << attack.what << " " << as;
        }
        for (const ClanAttack& attack : clanAttacks) {
            const HttpResponse answer = Raw(driver, ClanUrl(server, attack.path), attack.body, secret);
            EXPECT_EQ(ClanCode(answer), 1000) << attack.what << " " << as << ": " << answer.body;
        }
    }

    // Ada's progress, team and chat are as they were, and so is the closed team.
    EXPECT_EQ(LevelsOnTheServer(driver, server, adaIds), adaLevels);
    EXPECT_EQ(LevelsOnTheServer(driver, server, adaIds, adaSecret), adaLevels) << "her own secret, as sent by hand";
    EXPECT_EQ(ClanOf(driver, server, adaIds.PlayerId), Nomads);
    const Value lanterns = ClanRecord(driver, server, adaIds.PlayerId, Lanterns);
    EXPECT_EQ(lanterns["n"].AsString(), "Lanterns");
    EXPECT_EQ(lanterns["ct"].AsInt(), 2);
    EXPECT_EQ(lanterns["pid"].AsInt64(), lanternsLeader) << "its leader is the seeded one";
    EXPECT_NE(lanternsLeader, LanternsLeaderPid) << "whose own number only the leader sees";
    EXPECT_NE(ClanOf(driver, server, "mallory", mallory), Lanterns) << "still waiting for the leader's answer";
    EXPECT_EQ(ClanCode(Raw(driver, ClanUrl(server, "v1/cns/system/token"), Value::Of({{"id", adaIds.PlayerId}}))), 0);

    // Carol plays but has not met the team server yet: a refused registration of her id in another's name leaves
    // nothing behind, and she registers under her own name.
    const std::string carolSecret(32, 'c');
    const HttpResponse carol =
        Raw(driver, GameUrl(server, USER_CREATE_V2), ToValue(RequestDTOBase{"carol"}), carolSecret);
    const RequestDTOBase carolIds{"carol", Value::ParseJson(carol.body)["did"].AsInt64()};
    EXPECT_EQ(Value::ParseJson(Raw(driver, GameUrl(server, GET_ALL_PROGRESS), ToValue(carolIds), carolSecret).body)["s"]
                  .AsInt(),
              0);
    const auto registerCarol = [&](const char* name, const std::string& secret) {
        return ClanCode(Raw(driver, ClanUrl(server, "v1/cns/player/create"),
                            Value::Of({{"id", "carol"}, {"did", 1}, {"pl", Value::Of({{"n", name}})}}), secret));
    };
    EXPECT_EQ(registerCarol("TWFs", mallory), 1000) << "with Mallory's secret";
    EXPECT_EQ(registerCarol("TWFs", ""), 1000) << "without a secret";
    EXPECT_EQ(registerCarol("Q2Fyb2w=", carolSecret), 0);
    const Value carolInfo = Value::ParseJson(
        Raw(driver, ClanUrl(server, "v1/cns/system/info"), Value::Of({{"id", "carol"}}), carolSecret).body)["info"];
    EXPECT_EQ(carolInfo["pn"].AsString(), "Q2Fyb2w=");
}

// A profile and a server's database kept from before the players had secrets: the profile has reached level 5 and
// joined the Nomads with the team server.
TEST(PlayerSecret, AProfileAndAServerFromBeforeSecretsGoOnAndTheProfilesFirstRequestClaimsItsPlayer) {
    const SharedServer server(HALVANE_TEST_DATA "/earlier-server");
    const ScratchFolder folder;
    const std::filesystem::path profile = EarlierProfile(folder, "earlier");
    ASSERT_FALSE(std::filesystem::exists(profile / "player-secret"));
    Driver driver(OnTheServer(profile, server));
    const StartedGame game(driver, {.rest = Opening::Rest::Settled});
    const RequestDTOBase ids = game.Require<IIdentityManager>().RequestIds();
    EXPECT_EQ(ids.DeviceId, EarlierDevice) << "the device that the earlier server gave it";
    EXPECT_FALSE(IsOpen(driver, "CONFIRMATION_OVERLAY")) << "nothing was refused";
    EXPECT_EQ(driver.Do("state")["level"].AsInt(), 5);

    // What the earlier game left readable to others is its owner's alone now, as the game makes new files.
    for (const char* name : {"analytics.jsonl", "device-id", "settings.json", "player-secret", "CDN", "Vantor"}) {
        struct stat kept{};
        ASSERT_EQ(::stat((profile / name).c_str(), &kept), 0) << name;
        EXPECT_EQ(kept.st_mode & 0777, S_ISDIR(kept.st_mode) ? 0700U : 0600U) << name;
    }

    // Its first request claimed its device with a secret of its own making, kept before the request went out.
    const std::string secret = ServerSecret::Current();
    ASSERT_EQ(secret.size(), 32U);
    EXPECT_EQ(Trim(files::Read(profile / "player-secret")), secret);
    const int levels = LevelsOnTheServer(driver, server, ids);
    EXPECT_EQ(levels, 4);
    EXPECT_EQ(Value::ParseJson(Raw(driver, GameUrl(server, GET_ALL_PROGRESS), ToValue(ids), "").body)["s"].AsInt(),
              static_cast<int>(RequestStatus::Error))
        << "from now on the device is the profile's alone";
    // Its team remembers it, and its player went with its device to its secret, there too.
    EXPECT_EQ(ClanOf(driver, server, ids.PlayerId), Nomads);
    EXPECT_EQ(ClanCode(Raw(driver, ClanUrl(server, "v1/cns/system/token"), Value::Of({{"id", ids.PlayerId}}), "")),
              1000);
    // The seeded players of the earlier database hold secrets that nobody knows.
    EXPECT_EQ(ClanCode(Raw(driver, ClanUrl(server, "v1/cns/clan/edit"),
                           Value::Of({{"id", LanternsLeader},
                                      {"cln", Value::Of({{"id", Lanterns}, {"n", "Mallorys"}, {"ct", 1}})}}),
                           "")),
              1000);

    Step(driver, "road 1");
    SettleOnTheMap(driver);
    EXPECT_EQ(LevelsOnTheServer(driver, server, ids), levels + 1) << "it plays on and its progress goes up";
}

// A stranger who knows what others may have seen of an old player, its player id, or a device id, from a profile of its
// own: neither id alone, nor either beside another, claims the player, and the old profile itself still does.
TEST(PlayerSecret, AnOldPlayerIsClaimedOnlyByItsDeviceIdAndItsPlayerIdTogether) {
    const SharedServer server(HALVANE_TEST_DATA "/earlier-server");
    const ScratchFolder folder;
    {
        Driver driver(server.Player("mallory"));
        const StartedGame game(driver, {.rest = Opening::Rest::Settled});
        const RequestDTOBase own = game.Require<IIdentityManager>().RequestIds();
        const std::string mallory(32, 'e');
        const RequestDTOBase onlyTheDevice{"", EarlierDevice};
        const RequestDTOBase thePlayerOnAMadeUpDevice{EarlierPlayer, 424242};
        const RequestDTOBase anotherPlayerOnTheDevice{own.PlayerId, EarlierDevice};
        struct GameAttack {
            const char* what;
            Endpoint endpoint;
            Value body;
        };
        const GameAttack gameAttacks[] = {
            {"learn the device from the player id", USER_CREATE_V2, ToValue(RequestDTOBase{EarlierPlayer})},
            {"read the progress by the device id alone", GET_ALL_PROGRESS, ToValue(onlyTheDevice)},
            {"wipe the progress by the device id alone", SEND_ALL_PROGRESS, ToValue(onlyTheDevice)},
            {"claim the player on a device of its own making", GET_ALL_PROGRESS, ToValue(thePlayerOnAMadeUpDevice)},
            {"take the player's gifts on a device of its own making", CHECK_REWARD, ToValue(thePlayerOnAMadeUpDevice)},
            {"read the progress with another player id", GET_ALL_PROGRESS, ToValue(anotherPlayerOnTheDevice)},
        };
        for (const GameAttack& attack : gameAttacks) {
            const HttpResponse answer = Raw(driver, GameUrl(server, attack.endpoint), attack.body, mallory);
            EXPECT_EQ(Value::ParseJson(answer.body)["s"].AsInt(), static_cast<int>(RequestStatus::Error))
                << attack.what << ": " << answer.body;
            EXPECT_EQ(answer.body.find(std::to_string(EarlierDevice)), std::string::npos) << attack.what;
        }
        const Value clanAttacks[] = {
            Value::Of({{"id", EarlierPlayer}}),
            Value::Of({{"id", EarlierPlayer}, {"did", 424242}, {"pl", Value::Of({{"n", "TWFs"}})}}),
            Value::Of({{"id", EarlierPlayer}, {"did", own.DeviceId}, {"pl", Value::Of({{"n", "TWFs"}})}}),
        };
        for (const char* path : {"v1/cns/system/token", "v1/cns/player/create"}) {
            for (const Value& body : clanAttacks) {
                const HttpResponse answer = Raw(driver, ClanUrl(server, path), body, mallory);
                EXPECT_EQ(ClanCode(answer), 1000) << path << " " << body.ToJson() << ": " << answer.body;
                EXPECT_TRUE(answer.Header(ServerSecret::RefusedHeader)) << path << " " << body.ToJson();
            }
        }
        // Its own game was refused nothing, and says nothing.
        EXPECT_FALSE(IsOpen(driver, "CONFIRMATION_OVERLAY"));
    }

    // The old profile, whose save holds both ids, claims its player as it plays on, with its progress and team as
    // they were.
    Driver driver(OnTheServer(EarlierProfile(folder, "earlier"), server));
    const StartedGame game(driver, {.rest = Opening::Rest::Settled});
    const RequestDTOBase ids = game.Require<IIdentityManager>().RequestIds();
    ASSERT_EQ(ids.DeviceId, EarlierDevice);
    EXPECT_EQ(LevelsOnTheServer(driver, server, ids), 4);
    EXPECT_EQ(ClanOf(driver, server, ids.PlayerId), Nomads);
    EXPECT_EQ(
        Value::ParseJson(Raw(driver, GameUrl(server, GET_ALL_PROGRESS), ToValue(ids), std::string(32, 'e')).body)["s"]
            .AsInt(),
        static_cast<int>(RequestStatus::Error))
        << "the stranger, naming both ids now, is too late";
    EXPECT_FALSE(IsOpen(driver, "CONFIRMATION_OVERLAY"));
    Step(driver, "road 1");
    SettleOnTheMap(driver);
    EXPECT_EQ(LevelsOnTheServer(driver, server, ids), 5);
}

// The old player had linked its account before secrets, and a copy of its profile has claimed it since: the owner
// signing in to the account on a new profile takes the player back, and the claimer's game, refused from then on,
// says so once.
/// The earlier server's folder in `folder`, where the old player had linked the account of `address` before secrets.
std::filesystem::path EarlierServerWithAccount(const ScratchFolder& folder, const std::string& address) {
    const std::filesystem::path earlier = folder.Path() / "earlier-server";
    std::filesystem::copy(HALVANE_TEST_DATA "/earlier-server", earlier, std::filesystem::copy_options::recursive);
    standins::Database database(earlier / "server.db");
    database.Run("INSERT INTO cid_accounts (email) VALUES (?)", {address});
    const int64_t account = database.One("SELECT last_insert_rowid()").AsInt64();
    database.Run("INSERT INTO socials VALUES ('cid', ?, ?)", {std::to_string(account), EarlierDevice});
    return earlier;
}

/// The chat server's code for the lines of the team that the token opens.
int ChatCode(Driver& driver, const SharedServer& server, const std::string& token, const std::string& secret) {
    return ClanCode(Raw(driver, server.Url() + Endpoint{Server::Chat, "message/get"}.FullPath(),
                        Value::Of({{"tkn", token}, {"st", 0}}), secret));
}

/// What a claimer holds of the old player: its secret, and a token of the team's chat.
struct Claimer {
    std::string secret;
    std::string chatToken;
};

/// A copy of the earlier profile that claims the old player first, as whoever kept a copy of its save could.
Claimer ClaimFirst(const std::filesystem::path& profile, const SharedServer& server) {
    Driver driver(OnTheServer(profile, server));
    const StartedGame game(driver, {.rest = Opening::Rest::Settled});
    EXPECT_EQ(game.Require<IIdentityManager>().RequestIds().DeviceId, EarlierDevice);
    const Value token =
        Value::ParseJson(Raw(driver, ClanUrl(server, "v1/cns/system/token"), Value::Of({{"id", EarlierPlayer}})).body);
    EXPECT_EQ(token["s"].AsInt(), 0) << token.ToJson();
    const Claimer claimer{ServerSecret::Current(), token["r"]["tkn"].AsString()};
    EXPECT_EQ(ChatCode(driver, server, claimer.chatToken, claimer.secret), 0) << "it reads the team's chat";
    return claimer;
}

TEST(PlayerSecret, TheAccountBringsAClaimedOldPlayerBackAndTheClaimersGameSaysSoOnce) {
    const ScratchFolder folder;
    const SharedServer server(EarlierServerWithAccount(folder, "owner@example.com"));
    const std::filesystem::path claimer = EarlierProfile(folder, "claimer");
    const Claimer claimed = ClaimFirst(claimer, server);
    const std::string& claimersSecret = claimed.secret;
    const RequestDTOBase ids{EarlierPlayer, EarlierDevice};
    {
        Driver driver(server.Player("owner"));
        const StartedGame game(driver, {.reach = 2});
        driver.Do("skip 120");
        SignInByEmail(driver, "owner@example.com");
        EXPECT_EQ(driver.Do("state")["level"].AsInt(), 5) << "the old player's progress";
        const RequestDTOBase owner = game.Require<IIdentityManager>().RequestIds();
        EXPECT_EQ(owner.DeviceId, EarlierDevice);
        EXPECT_EQ(ClanOf(driver, server, EarlierPlayer), Nomads) << "the old player's team is the owner's too";

        const HttpResponse progress = Raw(driver, GameUrl(server, GET_ALL_PROGRESS), ToValue(ids), claimersSecret);
        EXPECT_EQ(Value::ParseJson(progress.body)["s"].AsInt(), static_cast<int>(RequestStatus::Error))
            << progress.body;
        EXPECT_TRUE(progress.Header(ServerSecret::RefusedHeader));
        EXPECT_EQ(ClanCode(Raw(driver, ClanUrl(server, "v1/cns/system/token"), Value::Of({{"id", EarlierPlayer}}),
                               claimersSecret)),
                  1000);
        EXPECT_EQ(ChatCode(driver, server, claimed.chatToken, claimersSecret), 1000) << "nor its team's chat";
        EXPECT_EQ(LevelsOnTheServer(driver, server, ids), 4) << "the claimer changed nothing";
    }

    Driver driver(OnTheServer(claimer, server));
    const DrivenGame game(driver);
    driver.Execute("until state Main");
    driver.Do("until window CONFIRMATION_OVERLAY");
    driver.Execute("until idle");
    const std::string shown = driver.Do("nodes").ToJson();
    for (const char* words : {"Your player is elsewhere", "Sign in to your account", "Sign in", "Later"})
        EXPECT_THAT(shown, testing::HasSubstr(words));
    driver.Do("tap YesNoButtons/No");
    driver.Execute("until idle");
    EXPECT_FALSE(IsOpen(driver, "CONFIRMATION_OVERLAY"));
    // It plays on, and its requests, refused again, are not told again.
    Step(driver, "road 1");
    SettleOnTheMap(driver);
    EXPECT_FALSE(IsOpen(driver, "CONFIRMATION_OVERLAY")) << "told once";
    EXPECT_EQ(LevelsOnTheServer(driver, server, ids, claimersSecret), 0) << "and reads nothing of the player's";
}

// The old profile itself, refused once a copy of it has claimed its player, is told so at each start, once, and signs
// in to its account from the window to take its player back.
TEST(PlayerSecret, ARefusedOldProfileIsToldOnceARunAndSignsInFromTheWindowToTakeItsPlayerBack) {
    const ScratchFolder folder;
    const SharedServer server(EarlierServerWithAccount(folder, "owner@example.com"));
    const std::string claimersSecret = ClaimFirst(EarlierProfile(folder, "claimer"), server).secret;
    const std::filesystem::path owner = EarlierProfile(folder, "owner");
    const auto untilTold = [](Driver& driver) {
        driver.Execute("until state Main");
        driver.Do("until window CONFIRMATION_OVERLAY");
        driver.Execute("until idle");
        EXPECT_THAT(driver.Do("nodes").ToJson(), testing::HasSubstr("Your player is elsewhere"));
    };
    {
        Driver driver(OnTheServer(owner, server));
        const DrivenGame game(driver);
        untilTold(driver);
        driver.Do("tap YesNoButtons/No");
        Step(driver, "road 1");
        SettleOnTheMap(driver);
        EXPECT_FALSE(IsOpen(driver, "CONFIRMATION_OVERLAY")) << "told once";
    }
    Driver driver(OnTheServer(owner, server));
    const DrivenGame game(driver);
    untilTold(driver);
    driver.Do("tap YesNoButtons/Yes");
    Step(driver, "wait 2");
    SignInByEmailOnTheOverlay(driver, "owner@example.com");
    const RequestDTOBase ids = game.Require<IIdentityManager>().RequestIds();
    EXPECT_EQ(ids.DeviceId, EarlierDevice);
    EXPECT_EQ(LevelsOnTheServer(driver, server, ids), 5) << "its own again, with the level that it played meanwhile";
    EXPECT_EQ(LevelsOnTheServer(driver, server, ids, claimersSecret), 0) << "the claimer's secret reads nothing";
    EXPECT_EQ(ClanOf(driver, server, ids.PlayerId), Nomads);
    EXPECT_FALSE(IsOpen(driver, "CONFIRMATION_OVERLAY")) << "nothing is refused any more";
}

// An account that the old player never linked brings nothing back: the sign-in is refused in words, not as a lost
// connection, and the device stays with its claimer.
TEST(PlayerSecret, AnAccountThatTheOldPlayerNeverLinkedIsRefusedInWordsAndBringsNothing) {
    const SharedServer server(HALVANE_TEST_DATA "/earlier-server");
    const ScratchFolder folder;
    const std::string claimersSecret = ClaimFirst(EarlierProfile(folder, "claimer"), server).secret;
    Driver driver(OnTheServer(EarlierProfile(folder, "owner"), server));
    const DrivenGame game(driver);
    driver.Execute("until state Main");
    driver.Do("until window CONFIRMATION_OVERLAY");
    driver.Execute("until idle");
    driver.Do("tap YesNoButtons/Yes");
    Step(driver, "wait 2");
    SignInByEmailOnTheOverlay(driver, "someone@example.com");
    driver.Do("until window CONFIRMATION_OVERLAY");
    const std::string shown = driver.Do("nodes").ToJson();
    EXPECT_THAT(shown, testing::HasSubstr("This account belongs to another player"));
    EXPECT_THAT(shown, testing::Not(testing::HasSubstr("internet")));
    const RequestDTOBase ids{EarlierPlayer, EarlierDevice};
    EXPECT_EQ(LevelsOnTheServer(driver, server, ids, claimersSecret), 4) << "the claimer keeps what it claimed";
    EXPECT_EQ(LevelsOnTheServer(driver, server, ids), 0);
}

}  // namespace
}  // namespace hv::drive
