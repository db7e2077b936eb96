/*
 * Runs the clan commands against fakes of the network, bank, shop and analytics and checks what
 * they send, charge, show and report. The commands are given no hub, so each test first makes its
 * profile's hub the current instance, through Open or MakeInstance. The window notes the pages it
 * shows in its shown list, and the hints do the same for messages. Server answers arrive at
 * Settle, so a check made before it is about a command's immediate effect.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "clans/commands/ClanCommands.hpp"
#include "clans/hub/CSClanManager.hpp"
#include "clans/window/ClanWindowPages.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/clans/hub/ClanProfile.hpp"

namespace hv::clans {
namespace {

using namespace fakes;
using ::testing::ElementsAre;
using ::testing::StartsWith;

class ClanCommands : public ClanManager {
protected:
    // The hub becomes the current one before the window opens, so the opening already meets the
    // right player. Opening a second profile moves the commands over to that one.
    void Open(Profile& profile) {
        profile.hub.MakeInstance();
        window.Open();
    }
    Window window;
};

TEST_F(ClanCommands, CreatingAsksTheBankWhenCoinsAreShortAndShowsTheNewTeam) {
    Profile ana("cmd-create", 601);
    Register(ana);
    Open(ana);
    auto clan = std::make_shared<CSClanModel>();
    clan->Name = "Compass";
    clan->Description = "we travel";
    clan->Type = OpenType::Open;
    // The hub keeps the team being composed, so that it outlasts the way to the bank and back.
    ana.hub.SetCachedNewClan(clan);

    // One coin short: creating costs 100, as the fall from 100 to 0 further down shows.
    ana.inventory.coins = 99;
    const std::size_t posted = ana.network.posted.size();
    CSCommandCreateClan(clan).Execute();
    EXPECT_EQ(ana.network.posted.size(), posted) << "nothing is sent without the coins";
    EXPECT_EQ(ana.bankRouter.navigated, 1);
    EXPECT_EQ(ana.bankRouter.TransactionLocation, economy::BankTransactionLocations::CreateTeam);
    EXPECT_EQ(ana.bankRouter.RootWindowId(), ui::WindowId::CLANS);
    ana.bankRouter.Finish(false);
    // The editor is due again although the visit to the bank ended with false.
    EXPECT_TRUE(ana.hub.LivesAndCoins().ShowCreateOrEditClan());
    // The window opens again on the team being composed, name and description intact.
    CSCommandShowCreateOrEditClan().Execute();
    EXPECT_EQ(window.shown.back(), "create Compass");
    EXPECT_EQ(ana.hub.CachedNewClan()->Description, "we travel");

    ana.inventory.coins = 100;
    CSCommandCreateClan(clan).Execute();
    Settle();
    // The server's number is written into the model passed to the command. It stays 0 when the
    // server refuses, as in the second half of this test.
    ASSERT_NE(clan->ClanId, 0);
    EXPECT_EQ(ana.inventory.coins, 0);
    EXPECT_THAT(ana.coinsShop.bought, ElementsAre(economy::GeneralItemId::CreateClan));
    EXPECT_EQ(ana.hub.TeamID(), clan->ClanId);
    EXPECT_EQ(ana.hub.Team().CachedClanID(), clan->ClanId);
    // The draft goes once the team exists, or the editor could open again on a team already made.
    EXPECT_FALSE(ana.hub.CachedNewClan());
    EXPECT_EQ(window.shown.back(), "team");
    EXPECT_THAT(ana.hints.shown.back(), StartsWith("TXT_TEAM_CREATED"));

    // A name that reads as the same, here in full-width letters, is refused by the server and said so; the window
    // returns to the team tab.
    Profile ben("cmd-create-2", 602);
    Register(ben);
    Open(ben);
    ben.inventory.coins = 100;
    auto same = std::make_shared<CSClanModel>();
    same->Name = "\uff23ompass";
    // Both profiles share the fixture's window, so the first one's pages are dropped before the
    // second one's are compared.
    window.shown.clear();
    CSCommandCreateClan(same).Execute();
    Settle();
    EXPECT_EQ(same->ClanId, 0);
    // The player could have paid, so only the name stood in the way, and a refused team must cost
    // nothing.
    EXPECT_EQ(ben.inventory.coins, 100);
    EXPECT_THAT(window.shown, ElementsAre("team"));
    EXPECT_THAT(ben.hints.shown.back(), StartsWith("TXT_INCORRECT_NAME"));
}

/// Counts the runs of the create-or-edit command that the window's open flow runs, while it lasts.
struct CountedCreateOrEditCommand {
    // The command in force is read before the counting one replaces it; in the other order the
    // counting command would find itself in enrolled and call itself without end.
    CountedCreateOrEditCommand() : _enrolled(ClanSystemPopup::ShowCreateOrEditClanCommand()) {
        // A static count outlives the object, so each new one starts it at 0.
        runs = 0;
        enrolled = _enrolled;
        ClanSystemPopup::EnrolShowCreateOrEditClan([] {
            ++runs;
            enrolled();
        });
    }
    // Puts back the command found at the start, so that later tests run it without the counting.
    ~CountedCreateOrEditCommand() { ClanSystemPopup::EnrolShowCreateOrEditClan(_enrolled); }
    // Not copyable, because the end of a copy would put the old command back while the first
    // object is still counting.
    CountedCreateOrEditCommand(const CountedCreateOrEditCommand&) = delete;
    CountedCreateOrEditCommand& operator=(const CountedCreateOrEditCommand&) = delete;

    // Static because the enrolled lambda captures nothing and can reach only statics. Hold one
    // object at a time: a second would store the first one's counting command in enrolled, and
    // that command would then call itself.
    static inline int runs = 0;
    static inline ClanSystemPopup::Command enrolled = nullptr;

private:
    ClanSystemPopup::Command _enrolled;
};

TEST_F(ClanCommands, TheWindowOpenedAgainAfterTheBankRunsTheCreateCommandOnTheTeamBeingComposed) {
    Profile ana("cmd-reopen", 603);
    Register(ana);
    ana.hub.MakeInstance();
    ASSERT_FALSE(ana.hub.PlayerHasTeam());
    ASSERT_TRUE(ClanSystemPopup::ShowCreateOrEditClanCommand()) << "the commands enrol what the open flow runs";
    // Has to exist before the window opens and last until the count is read.
    const CountedCreateOrEditCommand counted;
    auto clan = std::make_shared<CSClanModel>();
    clan->Name = "Compass";
    ana.hub.SetCachedNewClan(clan);
    // Together with the cached team this is the state a visit to the bank leaves behind, set here
    // without going there.
    ana.hub.LivesAndCoins().SetShowCreateOrEditClan(true);

    auto& reopened = SceneObject::Create("ClanSystemWindow").AddComponent<Window>();
    reopened.Show();
    EXPECT_EQ(CountedCreateOrEditCommand::runs, 1) << "the open flow runs the command, not a page of its own";
    // The whole list is compared, so the opening may show no other page before or after the
    // editor.
    EXPECT_THAT(reopened.shown, ElementsAre("create Compass"));
    // The opening uses the flag up; otherwise the next one would lead to the editor again.
    EXPECT_FALSE(ana.hub.LivesAndCoins().ShowCreateOrEditClan());
}

TEST_F(ClanCommands, AFailedRegistrationShowsTheNoConnectionPageOnlyToTheOpeningThatRanIt) {
    Profile ana("cmd-registration", 604);
    ana.hub.MakeInstance();
    auto& popup = SceneObject::Create("ClanSystemWindow").AddComponent<Window>();
    popup.Open();
    // Stays set to the end, so the second registration below fails as well.
    ana.network.refused = true;
    bool registered = false;
    CSCommandCheckRegistrationInClanSystem([&] { registered = true; }).Execute();
    Settle();
    EXPECT_FALSE(registered);
    EXPECT_THAT(popup.shown, ElementsAre("no connection"));

    // The window closes while the next registration is under way and opens again before its failure comes: the new
    // opening has a registration of its own and is not told of the old one's.
    popup.shown.clear();
    CSCommandCheckRegistrationInClanSystem({}).Execute();
    // There is no Settle before the closing: it would deliver the failure to the opening that
    // asked for it, and the late answer would go untested.
    popup.Closed();
    popup.Open();
    Settle();
    EXPECT_THAT(popup.shown, ::testing::IsEmpty());
}

TEST_F(ClanCommands, JoinFailuresSayWhatTheServerMeant) {
    Profile ana("cmd-fail", 611);
    Open(ana);
    // closedMessage belongs to CSCommandFailJoinToClosedClan and openMessage to
    // CSCommandFailJoinToClan; an empty one means that the command shows no hint.
    struct Case {
        CSResponseError::EType code;
        const char* closedMessage;
        const char* openMessage;
    };
    using E = CSResponseError::EType;
    for (const Case& c :
         {Case{E::player_request_membership_again, "TXT_REQUEST_REVIEW", ""},
          Case{E::player_request_membership_was_rejected, "TXT_REQUEST_REJECT", ""},
          Case{E::player_request_membership_is_fail, "TXT_REQUEST_REJECT", ""}, Case{E::player_in_another_clan, "", ""},
          Case{E::response_parse_exception, "", ""}, Case{E::clan_size_is_full, "", "TXT_TEAM_FULL"}}) {
        ana.hints.shown.clear();
        window.shown.clear();
        CSCommandFailJoinToClosedClan({c.code, "x"}).Execute();
        // Both commands run for each code and their hints are compared as one list, so a hint from
        // the command that should be silent fails too. For clan_size_is_full the first adds
        // nothing and this one adds "TXT_TEAM_FULL: {0}".
        CSCommandFailJoinToClan({c.code, "x"}).Execute();
        std::vector<std::string> expected;
        for (const char* key : {c.closedMessage, c.openMessage}) {
            if (*key) expected.push_back(std::string(key) + ": {0}");
        }
        EXPECT_EQ(ana.hints.shown, expected) << static_cast<int>(c.code);
        EXPECT_THAT(window.shown, ElementsAre("team")) << "only the open team's failure returns to the tab";
    }
}

TEST_F(ClanCommands, JoiningALeavingShowTheTeamsNameLiterallyAndRaiseTheOwnEvents) {
    Profile ana("cmd-join", 621);
    Register(ana);
    Open(ana);
    auto clan = std::make_shared<CSClanModel>();
    clan->ClanId = 77;
    clan->Name = "<b>Bold</b>";
    CSCommandJoinToClan(clan).Execute();
    // Checked without a Settle, so the command itself has to record the team, pay the reward and
    // raise the event.
    EXPECT_EQ(ana.hub.TeamID(), 77);
    EXPECT_EQ(ana.joins, 1);
    EXPECT_EQ(ana.inventory.coins, 100) << "the first join's reward";
    ASSERT_FALSE(ana.hints.shown.empty());
    // Two checks are needed: the markup must not reach the hint, but the name's letters must, so a
    // hint that dropped the name would not pass.
    EXPECT_THAT(ana.hints.shown.back(), testing::Not(testing::HasSubstr("<b>")));
    EXPECT_THAT(ana.hints.shown.back(), testing::HasSubstr("Bold"));

    CSCommandLeaveClan(clan).Execute();
    EXPECT_EQ(ana.hub.TeamID(), 0);
    EXPECT_EQ(ana.leaves, 1);
    EXPECT_THAT(ana.hints.shown.back(), StartsWith("TXT_LEFT_TEAM"));

    // A removal is reported, but it is not the leader's own leave.
    ana.hub.Analytics().LeaveTeam(*clan, true);
    EXPECT_EQ(ana.leaves, 1);
    // The list has an entry for each report, 0 for the own leave and 1 for the removal, while
    // ana.leaves counts only the own one.
    EXPECT_THAT(ana.analytics.leaves, ElementsAre(0, 1));
}

TEST_F(ClanCommands, TheAskForLivesReportGoesOutOnlyWhenItChanges) {
    Profile ana("cmd-ask", 631);
    Open(ana);
    // 5000 and 9000 mean the same state and make one report, 0 changes it and makes the second,
    // and the return to the enabled state makes the third. A report for each call would make five.
    for (const int64_t ms : {5000, 9000, 0, -5, 1}) CSCommandSendLifeAskAvailableEvent(ms).Execute();
    EXPECT_EQ(ana.analytics.available.size(), 3U);
    EXPECT_EQ(CSAnalytics::ConvertTimeToEnergyAskAvailableState(1), EnergyAskAvailableStateType::Enabled);
    EXPECT_EQ(CSAnalytics::ConvertTimeToEnergyAskAvailableState(0), EnergyAskAvailableStateType::Disabled);
}

TEST_F(ClanCommands, TheNameCheckSendsTheGamesNicknameOrAsksForOne) {
    Profile ana("cmd-name", 641);
    Open(ana);
    Register(ana);
    Settle();
    // A default nickname and no name on the server: the name page, and the action waits for it.
    bool done = false;
    CSCommandCheckPlayerName([&] { done = true; }).Execute();
    // No answer is awaited here: the command itself decides to hold the action back.
    EXPECT_FALSE(done);
    EXPECT_EQ(window.shown.back(), "name");

    ana.player.nickname = "Mike";
    CSCommandCheckPlayerName([&] { done = true; }).Execute();
    // With a nickname of the player's own the action runs at once; only the sending of the name
    // needs the Settle after it.
    EXPECT_TRUE(done);
    Settle();
    // An empty model filled by the server, so the next check reads what was stored there and not
    // the hub's own copy.
    auto stored = std::make_shared<CSPlayerModel>("cmd-name", 641);
    ana.hub.Requests().RequestGetPlayerInfo({}, {}, stored);
    Settle();
    EXPECT_EQ(stored->Name, CryptoHelper::ToBase64("Mike")) << "kept in Base64, never plain";
    // The hub's player holds the encoded name too, so whatever shows it has to go through
    // DisplayName.
    EXPECT_EQ(DisplayName(ana.hub.Team().Player()->Name), "Mike");
}

TEST_F(ClanCommands, TheNameWaitsForTheMapsLessonOnTeams) {
    Profile ana("cmd-lesson", 651);
    Open(ana);
    // Set before Register, because the registration is what brings up the question for the name.
    ana.mapTutorials.current = tutorials::TutorialIDS::Team;
    Register(ana);
    EXPECT_TRUE(window.shown.empty()) << "the lesson runs first";
    ana.mapTutorials.OnTutorialComplete.Invoke(tutorials::TutorialIDS::Team);
    EXPECT_THAT(window.shown, ElementsAre("name"));
    // The lesson's end is signalled twice; the second signal must find nothing left waiting.
    ana.mapTutorials.OnTutorialComplete.Invoke(tutorials::TutorialIDS::Team);
    EXPECT_EQ(window.shown.size(), 1U) << "once";

    // Below the start level no name is asked.
    window.shown.clear();
    ana.mapTutorials.current = tutorials::TutorialIDS::None;
    // The lesson is out of the way by now, so the level alone has to keep the page from showing at
    // the next registration.
    ana.player.level = 2;
    Register(ana);
    EXPECT_TRUE(window.shown.empty());
}

TEST_F(ClanCommands, ViewTeamOpensTheDetailOnceTheServerHasFilledIt) {
    Profile ana("cmd-view", 661);
    Register(ana);
    Open(ana);
    ClanPtr found = Find(ana, "nomads");
    ASSERT_TRUE(found);
    CSCommandShowViewTeam(found->ClanId).Execute();
    // The command only offers a button; the detail is asked for by the click that the window
    // keeps.
    EXPECT_EQ(window.shown.back(), "small button");
    ASSERT_TRUE(window.click);
    window.click();
    Settle();
    EXPECT_EQ(window.shown.back(), "detail " + std::to_string(found->ClanId));

    ana.network.online = false;
    window.click();
    // There is no Settle here: being offline is noticed at the click itself. The same click is
    // used a second time, so it must not be spent by the first.
    EXPECT_EQ(window.shown.back(), "no connection");
}

TEST_F(ClanCommands, RefillingLivesGoesToTheBankAndBackWhenCoinsAreShort) {
    Profile ana("cmd-refill", 671);
    Open(ana);
    ana.inventory.coins = 100;
    // The 100 coins pay for exactly one refill, so the same call made again finds 0 and goes to
    // the bank instead.
    ana.hub.LivesAndCoins().RefillLives();
    EXPECT_EQ(window.shown.back(), "lives");
    EXPECT_EQ(ana.inventory.coins, 0);

    ana.hub.LivesAndCoins().RefillLives();
    EXPECT_EQ(ana.livesRouter.navigated, 1);
    EXPECT_EQ(ana.livesRouter.LivesItemId, economy::GeneralItemId::FillLives);
    EXPECT_TRUE(ana.hub.ShowMoreLives());
    // Cleared by hand, so that the check after Finish proves that the return sets it again.
    ana.hub.SetShowMoreLives(false);
    ana.livesRouter.Finish(true);
    EXPECT_TRUE(ana.hub.ShowMoreLives());
    EXPECT_THAT(ana.windows.opened, ElementsAre(ui::WindowId::CLANS));

    // A donation pays the donor, and a collected life is one life, whatever was asked.
    ana.hub.LivesAndCoins().PayRewardForAskLifeHelp();
    // The refill left 0 coins, so the 5 are the whole reward for one donation.
    EXPECT_EQ(ana.inventory.coins, 5);
    ana.lives.count = 1;
    // Three are asked for with one life held, and the count goes from 1 to 2, not to 4; the amount
    // reported below is 1 as well.
    ana.hub.LivesAndCoins().AddEnergy(3);
    EXPECT_EQ(ana.lives.count, 2);
    // The list holds the donation first and the collected life second; the refills before them are
    // not in it.
    ASSERT_EQ(ana.analytics.movements.size(), 2U);
    EXPECT_EQ(ana.analytics.movements[0].triggerId, "TeamHelp");
    EXPECT_EQ(ana.analytics.movements[1].amount, 1);
}

}  // namespace
}  // namespace hv::clans
