#include <gmock/gmock.h>

#include "clans/chat/ClanChatPage.hpp"
#include "clans/hub/CSClanManager.hpp"
#include "clans/window/ClanPopUps.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/events/ITopTeamManager.hpp"
#include "contracts/events/ManagerHelper.hpp"
#include "contracts/events/TeamEventWindowData.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "platform/net/Http.hpp"
#include "platform/net/ServerSecret.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/scenarios/DriverSteps.hpp"
#include "tests/scenarios/SharedServer.hpp"

// The team tournament played by a team of three players, each on a device of their own, against one server.
namespace hv::drive {
namespace {

using clans::CSClanManager;

/// Teams open from this level on, and the tournament from the one before.
constexpr int TeamsLevel = 25;
const std::vector<std::string> Members{"ada", "bruno", "cleo"};

CSClanManager& Hub() {
    CSClanManager* hub = CSClanManager::Instance();
    if (!hub) throw std::runtime_error("no team hub");
    return *hub;
}

events::ITopTeamManager& Tournament(const DrivenGame& game) { return game.Require<events::ITopTeamManager>(); }

/// The generated teams of the group make no stars, so that a team of three that plays comes first.
void QuietGeneratedTeams(Driver& driver, const SharedServer& server) {
    bool tuned = false;
    Http::Send({.url = server.Url() + "/standin/topteam/tune",
                .method = HttpMethod::POST,
                .headers = {SharedServer::OperatorHeader()},
                .body = R"({"generatedMost": 0})"},
               [&tuned](const HttpResponse& response) { tuned = response.status == 200; });
    driver.Do("wait 1");
    ASSERT_TRUE(tuned);
}

/// Opens the team window, which registers the player, and runs `work` with it open.
template <class Work>
void WithTheTeamWindow(Driver& driver, Work work) {
    driver.Do("open CLANS");
    driver.Do("wait 3");
    work();
    driver.Do("wait 2");
    driver.Do("back");
    driver.Do("wait 2");
}

/// The tournament as the server's configuration sends it to the device, switched on for the player's next start.
void SwitchTheTournamentOn() {
    const std::filesystem::path folder(persistence::LocalPathConstants::JSON());
    std::filesystem::create_directories(folder);
    files::WriteNow(folder / "TopTeam.json",
                    R"({"enabled": true, "startLevel": 20, "leagueSize": 20, "minPlayers": 3, "leagues": [
                               {"ID": 1, "rewards": [{"position": 1, "rewards": [{"id": 11, "count": 200}]}]},
                               {"ID": 2, "rewards": [{"position": 1, "rewards": [{"id": 11, "count": 400}]}]}]})");
}

int Coins(const DrivenGame& game) { return game.Require<economy::IInventoryManager>().Coins(); }

/// The three members' team, Wolves, made by the first of them with the tournament switched on for each; the team's
/// id and each member's player id at the team server.
struct Wolves {
    int team = 0;
    std::vector<int64_t> players;
};

Wolves MakeTheWolves(const SharedServer& server) {
    Wolves made;
    {
        Driver driver(server.Player(Members[0]));
        const StartedGame game(driver, {.reach = TeamsLevel});
        SwitchTheTournamentOn();
        QuietGeneratedTeams(driver, server);
        WithTheTeamWindow(driver, [&] {
            auto wolves = std::make_shared<clans::CSClanModel>();
            wolves->Name = "Wolves";
            wolves->Type = clans::OpenType::Open;
            bool created = false;
            Hub().CreateClan(wolves, [&created] { created = true; });
            driver.Do("wait 2");
            ASSERT_TRUE(created);
            made.team = Hub().TeamID();
            made.players.push_back(Hub().Team().Player()->PlayerId);
        });
    }
    if (made.team == 0) return made;
    for (size_t member = 1; member < Members.size(); ++member) {
        Driver driver(server.Player(Members[member]));
        const StartedGame game(driver, {.reach = TeamsLevel});
        SwitchTheTournamentOn();
        WithTheTeamWindow(driver, [&] {
            auto wolves = std::make_shared<clans::CSClanModel>();
            wolves->ClanId = made.team;
            wolves->Type = clans::OpenType::Open;
            bool joined = false;
            Hub().JoinClan(wolves, [&joined] { joined = true; });
            driver.Do("wait 2");
            ASSERT_TRUE(joined) << Members[member];
            made.players.push_back(Hub().Team().Player()->PlayerId);
        });
    }
    return made;
}

TEST(TeamTournament, JoinInTheWelcomeOpensTheTeamWindowAloneWithNoLevelStartUnderIt) {
    const ScratchFolder profile;
    {
        Driver driver(DriverOptions{.profile = profile.Path()});
        const StartedGame game(driver, {.reach = 30});
        SwitchTheTournamentOn();
    }
    Driver driver(DriverOptions{.profile = profile.Path()});
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    // The map's start shows its windows one after another. The treasure chest's Continue asks for the level's start
    // at the end of them; the others are closed by the back key.
    bool joined = false;
    for (int look = 0; look < 40 && !joined; ++look) {
        driver.Do("wait 3");
        if (IsOpen(driver, "TOPTEAM_WELCOME")) {
            Step(driver, "tap TournamentStartTeamWindow/Frame/Content/Continue");
            joined = true;
        } else if (IsOpen(driver, "TREASURE_CHEST")) {
            Step(driver, "tap TreasureChestWindow/Frame/Content/Continue");
        } else if (IsOpen(driver, "ACHIEVE_REWARD") || IsOpen(driver, "REWARDS")) {
            driver.Execute("tap Open");
            driver.Do("wait 3");
            driver.Execute("tap Claim");
        } else if (IsOpen(driver, "DAILY_BONUS_EVENT")) {
            driver.Execute("tap Claim");  // Its button comes alive after a few seconds.
        } else if (!OpenWindows(driver).empty()) {
            driver.Do("back");
        }
    }
    ASSERT_TRUE(joined) << "the tournament's welcome came, for a player without a team";
    driver.Do("wait 5");
    EXPECT_THAT(OpenWindows(driver), testing::ElementsAre("CLANS")) << "the team window alone";
    Step(driver, "tap ClanSystemWindow/Frame/Close");
    driver.Do("wait 3");
    EXPECT_THAT(OpenWindows(driver), testing::IsEmpty()) << "no level's start waited under it";
}

TEST(TeamTournament, ATeamOfThreePlayersCountsItsStarsRanksAmongTheTeamsAndPaysEachMemberOnce) {
    const SharedServer server;
    const Wolves wolves = MakeTheWolves(server);
    ASSERT_EQ(wolves.players.size(), Members.size());
    const int team = wolves.team;

    // Each member wins a level on a device of their own: with three in the team, the stars count for it.
    int teamStars = 0;
    int64_t tournamentEnd = 0;
    for (const std::string& name : Members) {
        SCOPED_TRACE(name);
        Driver driver(server.Player(name));
        const StartedGame game(driver, {.rest = Opening::Rest::Settled});
        driver.Do("wait 5");
        events::ITopTeamManager& tournament = Tournament(game);
        ASSERT_TRUE(tournament.IsActive());
        ASSERT_TRUE(tournament.TeamHasEnoughPlayers()) << "the team's size as the team server has it";
        const int before = tournament.PlayerStarsCount();
        Step(driver, "road 1");
        driver.Do("wait 65");  // The standings come again within a minute.
        EXPECT_GT(tournament.PlayerStarsCount(), before) << "the won level's stars reached the team";
        EXPECT_EQ(tournament.Members(), 3);
        teamStars = tournament.StarsCount();
        tournamentEnd = tournament.EventExpireTS();
        // The group's standings hold the team among the others, first while the generated teams make no stars.
        ASSERT_TRUE(tournament.TeamsDto() && tournament.TeamsDto()->Clans);
        EXPECT_EQ(tournament.TeamsDto()->Clans->size(), 20U);
        ASSERT_TRUE(tournament.MyTeamDto());
        EXPECT_EQ(tournament.MyTeamDto()->ClanId, std::to_string(team));
        EXPECT_EQ(tournament.LeaderboradPlace(), 1);
    }
    EXPECT_GE(teamStars, 3) << "each member's stars";

    // The tournament ends; at their next start each member claims the first place's prize once. The first member's
    // game ends right after the claim, and again right after its prize's window is seen.
    for (const std::string& name : Members) {
        SCOPED_TRACE(name);
        const bool endsAtOnce = name == Members[0];
        {
            Driver driver(server.Player(name));
            const StartedGame game(driver, {.rest = Opening::Rest::None});
            driver.Do("skip " + std::to_string(tournamentEnd - events::ManagerHelper::Now() + 5));
            driver.Do("wait 5");
            events::ITopTeamManager& tournament = Tournament(game);
            ASSERT_TRUE(tournament.IsPendingEventRewards());
            EXPECT_EQ(tournament.LeaderboradPlace(), 1) << "the final standings of the ended tournament";
            const int64_t ended = tournament.EventId();
            const int coins = Coins(game);
            tournament.DispatchReward();
            if (!endsAtOnce) {
                driver.Do("wait 5");
                EXPECT_FALSE(tournament.IsPendingEventRewards());
                EXPECT_EQ(Coins(game) - coins, 200) << "the first place's coins in the first league";
                EXPECT_TRUE(tournament.IsActive()) << "the next tournament is taken up without a restart";
                EXPECT_GT(tournament.EventId(), ended);
            }
        }
        // The game ended before the prize's window was seen to its end: it comes at this start, and pays nothing.
        Driver driver(server.Player(name));
        const StartedGame game(driver, {.rest = Opening::Rest::None});
        ASSERT_TRUE(UntilTheRewardsWindow(driver, "1st place!")) << "the prize that was won shows";
        const int coins = Coins(game);
        Step(driver, "wait 1");
        Step(driver, "tap Controls/Open");
        Step(driver, "wait 3");
        EXPECT_EQ(TextOf(driver, "RewardBig/Count"), "x200") << "the first place's coins in the first league";
        ClaimTheOpenedRewards(driver);
        EXPECT_EQ(Coins(game), coins) << "shown, not paid again";
        EXPECT_FALSE(Tournament(game).IsPendingEventRewards());
        if (endsAtOnce) continue;
        Tournament(game).DispatchReward();
        driver.Do("wait 5");
        EXPECT_EQ(Coins(game), coins) << "no second prize";
    }
    // Seen to its end, it does not come again, nor does the end of the tournament.
    Driver driver(server.Player(Members[0]));
    const StartedGame game(driver, {.rest = Opening::Rest::None});
    EXPECT_FALSE(UntilTheRewardsWindow(driver, "1st place!"));
    EXPECT_FALSE(Tournament(game).IsPendingEventRewards());
}

/// What the team server answers to a call that another device makes with its player's secret, or a failure of the
/// test.
void CallTheTeamServer(Driver& driver, const SharedServer& server, std::string_view path, const Value& body,
                       const std::string& secret) {
    std::optional<HttpResponse> answer;
    Http::Send({.url = server.Url() + persistence::Endpoint{persistence::Server::Game, path}.FullPath(),
                .method = HttpMethod::POST,
                .headers = {{ServerSecret::Header, secret}},
                .body = body.ToJson()},
               [&answer](const HttpResponse& response) { answer = response; });
    for (int wait = 0; wait < 20 && !answer; ++wait) driver.Do("wait 0.1");
    ASSERT_TRUE(answer && answer->status == 200) << path;
    EXPECT_EQ(Value::ParseJson(answer->body)["s"].AsInt(), 0) << path << ": " << answer->body;
}

TEST(TeamTournament, ALeadersGameCountsTheTeamAsItIsAndSaysHowManyMembersTheStarsNeed) {
    const SharedServer server;
    // Ada leads a closed team, which Bruno and Cleo ask to join from their own devices.
    int team = 0;
    {
        Driver driver(server.Player(Members[0]));
        const StartedGame game(driver, {.reach = TeamsLevel});
        SwitchTheTournamentOn();
        QuietGeneratedTeams(driver, server);
        WithTheTeamWindow(driver, [&] {
            auto lighthouse = std::make_shared<clans::CSClanModel>();
            lighthouse->Name = "Lighthouse";
            lighthouse->Type = clans::OpenType::Closed;
            Hub().CreateClan(lighthouse, {});
            driver.Do("wait 2");
            team = Hub().TeamID();
        });
    }
    ASSERT_NE(team, 0);
    // Who Cleo is on the team server, and on which device, for her leave later.
    Value cleo;
    std::string cleosSecret;
    for (size_t member = 1; member < Members.size(); ++member) {
        Driver driver(server.Player(Members[member]));
        const StartedGame game(driver, {.reach = TeamsLevel});
        WithTheTeamWindow(driver, [&] {
            auto lighthouse = std::make_shared<clans::CSClanModel>();
            lighthouse->ClanId = team;
            lighthouse->Type = clans::OpenType::Closed;
            bool asked = false;
            Hub().AskToJoinClosedClan(lighthouse, [&asked] { asked = true; });
            driver.Do("wait 2");
            ASSERT_TRUE(asked) << Members[member];
            cleo = Value::Of({{"id", Hub().Team().Player()->GlobalPlayerId},
                              {"did", Hub().Team().Player()->DeviceId},
                              {"cid", team}});
            cleosSecret = ServerSecret::Current();
        });
    }

    Driver driver(server.Player(Members[0]));
    const StartedGame game(driver, {.rest = Opening::Rest::Settled});
    driver.Do("wait 5");
    events::ITopTeamManager& tournament = Tournament(game);
    ASSERT_TRUE(tournament.IsActive());
    EXPECT_FALSE(tournament.TeamHasEnoughPlayers()) << "a team of one";
    WithTheTeamWindow(driver, [&] {
        driver.Do("wait 6");
        auto* chat = clans::ClanSystemPopup::Instance()->FindPage<clans::UIClanPageChat>();
        ASSERT_NE(chat, nullptr);
        for (int answered = 0; answered < 2; ++answered) {
            std::vector<clans::UIClanChatJoinToClosedClanItem*> requests;
            for (auto* item : chat->Object().GetComponentsInChildren<clans::UIClanChatJoinToClosedClanItem>())
                if (!item->Object().IsDestroyPending()) requests.push_back(item);
            ASSERT_FALSE(requests.empty());
            requests.front()->OnClickYes();
            driver.Do("wait 2");
        }
    });
    EXPECT_TRUE(tournament.TeamHasEnoughPlayers()) << "the two admitted count without a restart";

    // Cleo leaves on her device: with the tournament's next look at its standings, the team is too small again, and
    // the warning says how many members it takes.
    CallTheTeamServer(driver, server, "v1/cns/clan/leave", cleo, cleosSecret);
    driver.Do("wait 65");
    EXPECT_FALSE(tournament.TeamHasEnoughPlayers());
    game.Require<ui::IWindowsManager>().ForceOpen(
        ui::WindowId::TOPTEAM_WELCOME,
        std::make_shared<events::TopTeamWelcomeWindowData>(events::TopTeamWelcomeWindowState::NotEnoughPlayers));
    driver.Do("wait 2");
    const Value shown = driver.Do("nodes");
    bool warned = false;
    for (const Value& node : shown["nodes"].Items())
        warned = warned ||
                 (node["text"].IsString() && node["text"].AsString() == "Stars count once your team has 3 members.");
    EXPECT_TRUE(warned);
}

TEST(TeamTournament, ALeaderWhoRemovesAMemberKeepsTheLevelsWonForTheTeam) {
    const SharedServer server;
    const Wolves wolves = MakeTheWolves(server);
    ASSERT_EQ(wolves.players.size(), Members.size());
    Driver driver(server.Player(Members[0]));
    const StartedGame game(driver, {.rest = Opening::Rest::Settled});
    driver.Do("wait 5");
    events::ITopTeamManager& tournament = Tournament(game);
    ASSERT_TRUE(tournament.IsActive());
    ASSERT_TRUE(tournament.TeamHasEnoughPlayers());
    Step(driver, "road 1");
    driver.Do("wait 3");
    ASSERT_TRUE(tournament.HasCompletedEventLevel());
    WithTheTeamWindow(driver, [&] {
        // Another member, by the id that the leader's page of the team shows.
        auto team = std::make_shared<clans::CSClanModel>();
        team->ClanId = wolves.team;
        Hub().Requests().RequestClanDetail({}, {}, team);
        driver.Do("wait 2");
        const std::vector<clans::PlayerPtr> members = team->PlayerList.value_or(std::vector<clans::PlayerPtr>{});
        ASSERT_EQ(members.size(), Members.size());
        const auto other = std::ranges::find_if(members, [](const clans::PlayerPtr& member) {
            return member->PlayerId != Hub().Team().Player()->PlayerId;
        });
        ASSERT_NE(other, members.end());
        bool removed = false;
        Hub().RemoveMember((*other)->PlayerId, [&removed] { removed = true; });
        driver.Do("wait 2");
        ASSERT_TRUE(removed);
    });
    EXPECT_EQ(Hub().TeamID(), wolves.team);
    // The leader's team is the same: what the leader won for it still counts, and no prize is given up.
    EXPECT_TRUE(tournament.HasCompletedEventLevel());
    EXPECT_TRUE(tournament.HasTeam());
}

}  // namespace
}  // namespace hv::drive
