/*
 * Plays whole team stories through the clan hub, with each Profile acting as one player's game and
 * holding that player's coins, lives, saves, hints and posted requests. Profiles share nothing but
 * the server, so what one does reaches another only when the other registers, polls or asks. Hub
 * calls return before the answer arrives, and Settle lets the answers come in; checks made without
 * it concern what the game decides by itself. A second Profile with the same user name and number
 * plays the next start of the same game. The later tests lose the answer, the window or the disk
 * at a bad moment and expect each grant exactly once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "clans/hub/CSClanManager.hpp"
#include "clans/hub/ClanTexts.hpp"
#include "contracts/clans/filter/WordFilter.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "platform/core/Settings.hpp"
#include "platform/storage/Folders.hpp"
#include "tests/clans/hub/ClanProfile.hpp"

namespace hv::clans {
namespace {

using namespace fakes;
using ::testing::ElementsAre;

// One long story whose steps build on each other: coins, team, chat and lives carry over from each
// part to the next, so the numbers below depend on the order.
TEST_F(ClanManager, PlayersMakeATeamChatAndHelpEachOtherWithLives) {
    Profile ana("ana-user", 101);
    Profile ben("ben-user", 102);
    Register(ana);
    Register(ben);
    EXPECT_FALSE(ana.hub.PlayerHasTeam());
    EXPECT_NE(ana.hub.Team().Player()->PlayerId, ben.hub.Team().Player()->PlayerId);

    // Creating takes 100 coins, and only then.
    auto clan = std::make_shared<CSClanModel>();
    clan->Name = "Voyagers";
    clan->Type = OpenType::Open;
    // One coin short. The refusal is checked with no Settle in between, so the error callback has
    // to run within the call itself.
    ana.inventory.coins = 99;
    std::optional<CSResponseError> refused;
    ana.hub.CreateClan(clan, {}, [&](const CSResponseError& e) { refused = e; });
    EXPECT_TRUE(refused);
    ana.inventory.coins = 150;
    ana.hub.CreateClan(clan, {});
    Settle();
    // The id is written into the model that was passed in. A failure stops the test here, as the
    // later steps compare against this id.
    ASSERT_NE(clan->ClanId, 0);
    EXPECT_EQ(ana.hub.TeamID(), clan->ClanId);
    // 150 - 100 = 50. A first-join reward of 100 on top would show as 150.
    EXPECT_EQ(ana.inventory.coins, 50) << "the shop's price, and no first-join reward for one's own team";
    EXPECT_EQ(ana.joins, 1);

    // The search takes part of a name in any case: "voy" finds "Voyagers".
    const ClanPtr found = Find(ben, "voy");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->ClanId, clan->ClanId);
    ben.hub.JoinClan(found, {});
    Settle();
    EXPECT_EQ(ben.hub.TeamID(), clan->ClanId);
    EXPECT_EQ(ben.joins, 1);
    EXPECT_EQ(ben.inventory.coins, 100);
    const auto joinReward =
        economy::ProductMovementDTO::Rewarded(economy::ProductMovementDTO::TriggerSourceId::Teams, "TeamJoin")
            .Of(economy::GeneralItemId::Coin, 100);
    // Exactly one movement, so a reward that added coins without being recorded, or was recorded
    // twice, would fail here.
    EXPECT_THAT(ben.inventory.moved, ElementsAre(joinReward)) << "the first-join reward is a product movement";
    ben.hub.TryGiveFirstTeamJoinReward();
    EXPECT_EQ(ben.inventory.coins, 100) << "once ever";
    EXPECT_EQ(ana.joins, 1) << "a member joining is not the leader's own change";

    // Lines go both ways, without direction controls; a forbidden one is refused and not sent.
    EXPECT_TRUE(ana.hub.SendChatLine("hello \u202E<b>team</b>\u2069", {}));
    Settle();
    // Looked for among all the posts and not just the last, because sending can post other
    // requests too, such as one for a chat token. The markup travels as typed; only the two
    // direction controls are gone.
    EXPECT_THAT(ana.network.posted, testing::Contains(testing::HasSubstr("\"hello <b>team</b>\"")));
    ben.hub.PollChat({});
    Settle();
    ASSERT_EQ(ben.hub.ChatModel()->MessageList.size(), 1U);
    EXPECT_EQ(ben.hub.ChatModel()->MessageList[0].Message, "hello <b>team</b>");
    // Ana's line names her as her team's page shows her to Ben, which is not her own id.
    EXPECT_THAT(OthersShown(ben, clan), ElementsAre(ben.hub.ChatModel()->MessageList[0].PlayerId));
    EXPECT_NE(ben.hub.ChatModel()->MessageList[0].PlayerId, ana.hub.Team().Player()->PlayerId);
    // Left empty if the built-in lists do not hold the word. The ASSERT then stops the test, which
    // would otherwise send a harmless line and expect a refusal.
    const std::string forbidden(WordFilter::BuiltIn().IsGoodPhrase("fuck").empty() ? "" : "fuck");
    ASSERT_FALSE(forbidden.empty());
    // Counted before the try, so that an equal count afterwards shows the line was stopped in the
    // game and not by the server.
    const std::size_t sent = ben.network.posted.size();
    EXPECT_FALSE(ben.hub.SendChatLine("oh " + forbidden, {}));
    EXPECT_EQ(ben.network.posted.size(), sent);
    ASSERT_EQ(ben.hints.shown.size(), 1U);
    EXPECT_THAT(ben.hints.shown[0], testing::StartsWith("TXT_CHAT_CANNOT_USED_S"));
    EXPECT_THAT(ben.hints.shown[0], testing::HasSubstr(forbidden));
    // Ordinary words of the player's language pass, in the game and on the server, which the line tells the language.
    EXPECT_FALSE(WordFilter::BuiltIn().IsGoodPhrase("I am here").empty()) << "\"am\" is in another language's list";
    EXPECT_TRUE(ben.hub.SendChatLine("I am here", {}));
    Settle();
    EXPECT_THAT(ben.network.posted.back(), testing::HasSubstr("\"lng\":\"en\""));
    ana.hub.PollChat({});
    Settle();
    ASSERT_FALSE(ana.hub.ChatModel()->MessageList.empty());
    EXPECT_EQ(ana.hub.ChatModel()->MessageList.back().Message, "I am here");

    // Ana asks, Ben gives once and earns 5 coins, Ana collects the life.
    EXPECT_TRUE(ana.hub.LivesAndCoins().AskLives({}));
    Settle();
    // While a request is open the player cannot ask again.
    EXPECT_FALSE(ana.hub.EnableAskLife());
    ben.hub.PollChat({});
    Settle();
    ASSERT_EQ(ben.hub.ChatModel()->AskLifeList.size(), 1U);
    // A copy, so that both taps below pass the same request whatever the first one does to the
    // list.
    const CSAskLifeModel ask = ben.hub.ChatModel()->AskLifeList[0];
    ben.hub.LivesAndCoins().DonateLife(ask, {});
    // The second tap comes before the first has its answer, since there is no Settle between them.
    ben.hub.LivesAndCoins().DonateLife(ask, {});
    Settle();
    // 100 + 5, and not 110 for two taps.
    EXPECT_EQ(ben.inventory.coins, 105);
    // The request is on the disk before it goes, and the coins with its answer: the second tap sent the same request
    // again, under its id, and is answered as the first.
    EXPECT_EQ(ben.save.written, (std::vector<Save::Written>{{3, 100, 1}, {3, 100, 1}, {3, 105, 0}}));

    const std::vector<CSDonateLifeModel> lives = LifeRequests(ana);
    ASSERT_EQ(lives.size(), 1U);
    EXPECT_EQ(DisplayName(lives[0].DonatePlayerName), "TempPlayerName");
    // One short of full: a second quick tap would spend a life that the lives cannot take.
    ana.lives.count = 4;
    // With 4 of 5 lives the first collect takes the last free place as soon as it is under way.
    // The second is turned down at once, before any answer has come, and the hint tells the player
    // why.
    EXPECT_TRUE(ana.hub.LivesAndCoins().CollectLife(lives[0], {}));
    EXPECT_FALSE(ana.hub.LivesAndCoins().CollectLife(lives[0], {}));
    ASSERT_FALSE(ana.hints.shown.empty());
    EXPECT_THAT(ana.hints.shown.back(), testing::StartsWith("TXT_MAX_LIVES"));
    Settle();
    EXPECT_EQ(ana.lives.count, 5);
    ASSERT_FALSE(ana.save.written.empty());
    // The life and the emptied outbox are in the same save, so no save shows the request settled
    // without its life.
    EXPECT_EQ(ana.save.written.back(), (Save::Written{5, ana.inventory.coins, 0}));

    // Moving to another open team is one request that names both teams.
    const ClanPtr nomads = Find(ben, "nomads");
    ASSERT_TRUE(nomads);
    ben.hub.JumpToClan(nomads, {});
    Settle();
    ASSERT_FALSE(ben.network.posted.empty());
    // The move has to be the last post. A separate leave followed by a join could fail halfway and
    // leave the player with no team.
    EXPECT_THAT(ben.network.posted.back(), testing::HasSubstr("clan/rejoin"));
    EXPECT_THAT(ben.network.posted.back(),
                testing::HasSubstr(fmt::format("\"cid\":{},\"lcid\":{}", nomads->ClanId, clan->ClanId)));
    EXPECT_EQ(ben.hub.TeamID(), nomads->ClanId);
    // The single request still raises both events on the mover: one leave, and a second join after
    // the one for Voyagers.
    EXPECT_EQ(ben.leaves, 1);
    EXPECT_EQ(ben.joins, 2);

    // Leaving raises the leave event on the leaver only.
    ben.hub.LeaveOwnTeam({});
    Settle();
    EXPECT_EQ(ben.hub.TeamID(), 0);
    EXPECT_FALSE(ben.hub.PlayerHasTeam());
    EXPECT_EQ(ben.leaves, 2);
    EXPECT_EQ(ana.leaves, 0);
    // Registering asks the server about the player again. It now answers with no team, which could
    // be taken for a removal by the leader.
    Register(ben);
    EXPECT_FALSE(ben.hub.Team().TakeTeamLost()) << "Ben left on his own";
}

// Follows two requests to one closed team, Max's answered with yes and Ned's with no. The
// applicants learn the outcome by different ways: Ned asks for the answer, and Max finds himself
// in the team when he registers again.
TEST_F(ClanManager, AClosedTeamTakesItsLeadersYesOrNoAndTheLeaderRemovesMembers) {
    Profile lea("lea-user", 201);
    Profile max("max-user", 202);
    Profile ned("ned-user", 203);
    const ClanPtr clan = FoundTeam(lea, max, "Hideout", OpenType::Closed);
    ASSERT_TRUE(clan);
    Register(ned);

    const ClanPtr found = Find(max, "hideout");
    ASSERT_TRUE(found);
    bool asked = false;
    max.hub.AskToJoinClosedClan(found, [&] { asked = true; });
    Settle();
    ASSERT_TRUE(asked);
    std::optional<int> again;
    // The same request a second time is an error with code 1, so it does not put a second entry
    // before the leader.
    max.hub.AskToJoinClosedClan(found, {}, [&](const CSResponseError& e) { again = e.Code(); });
    Settle();
    EXPECT_EQ(again, 1);

    // Ned asks too, and while nobody has answered, his check finds the request waiting.
    ned.hub.AskToJoinClosedClan(found, {});
    Settle();
    // Away from the team window, the leader hears how many wait.
    int heard = 0;
    // Counts the events rather than the requests: two requests found by one check raise a single
    // event.
    Tracked listener;
    lea.hub.JoinRequestsChanged.Add(&listener, [&heard] { ++heard; });
    lea.hub.CheckJoinRequests();
    Settle();
    EXPECT_EQ(lea.hub.WaitingJoinRequests(), 2);
    EXPECT_EQ(heard, 1);
    max.hub.CheckJoinRequests();
    Settle();
    EXPECT_EQ(max.hub.WaitingJoinRequests(), 0) << "only the leader answers them";
    std::vector<std::string> nedHeard;
    // Ned's check with its Settle, recording which of the two callbacks ran and for which team. It
    // is used before and after the leader's answer.
    const auto nedChecks = [&] {
        ned.hub.CheckJoinAnswer([&](const ClanPtr& c) { nedHeard.push_back("yes " + c->Name); },
                                [&](const ClanPtr& c) { nedHeard.push_back("no " + c->Name); });
        Settle();
    };
    nedChecks();
    // With no answer yet, neither callback runs and the request goes on waiting.
    EXPECT_TRUE(nedHeard.empty());
    EXPECT_TRUE(ned.hub.Team().AwaitsJoinAnswer());

    // The check above brought only the number. The requests themselves come with the chat, and
    // AnswerJoinRequest needs one of them.
    lea.hub.PollChat({});
    Settle();
    ASSERT_EQ(lea.hub.ChatModel()->JoinPrivateClanList.size(), 2U);
    // Taken as a copy, since answered requests leave the list and Ned's is answered first. Max
    // asked first and stands at 0, Ned at 1.
    const CSAskJoinToClosedClanModel request = lea.hub.ChatModel()->JoinPrivateClanList[0];
    // Max's, by an id of the team's own: the yes below lets him in.
    EXPECT_NE(request.PlayerId, max.hub.Team().Player()->PlayerId);
    lea.hub.AnswerJoinRequest(lea.hub.ChatModel()->JoinPrivateClanList[1], false, {});
    Settle();
    // Two waited and one is answered, so the count goes down without another check.
    EXPECT_EQ(lea.hub.WaitingJoinRequests(), 1);
    EXPECT_EQ(lea.hub.PlayerTeamSize(), 1) << "a no lets nobody in";
    nedChecks();
    EXPECT_THAT(nedHeard, ElementsAre("no Hideout"));
    EXPECT_FALSE(ned.hub.Team().AwaitsJoinAnswer()) << "no longer said to wait";
    EXPECT_EQ(ned.hub.TeamID(), 0);

    // Founding a team has not used up the first-join reward, so the leader can still be checked
    // for earning it by mistake when she admits Max.
    ASSERT_TRUE(lea.hub.NeedGiveReward());
    const int coinsBefore = lea.inventory.coins;
    lea.hub.AnswerJoinRequest(request, true, {});
    Settle();
    EXPECT_TRUE(lea.hub.ChatModel()->JoinPrivateClanList.empty());
    EXPECT_EQ(lea.hub.WaitingJoinRequests(), 0);
    // The size goes from 1 to 2 with the answer itself, without a call to FollowTeam.
    EXPECT_EQ(lea.hub.PlayerTeamSize(), 2) << "the newcomer counts at once, for the tournament too";
    EXPECT_EQ(lea.joins, 1) << "only Lea's own creation";
    // The first join's reward is the newcomer's: admitting someone to one's own team earns the leader nothing.
    EXPECT_TRUE(lea.hub.NeedGiveReward());
    EXPECT_EQ(lea.inventory.coins, coinsBefore);

    // Max's game learns of the yes here, by asking the server about him again.
    Register(max);
    EXPECT_EQ(max.hub.TeamID(), clan->ClanId);
    EXPECT_TRUE(max.hub.PlayerHasTeam());

    // Getting into a team must not be reported as losing one.
    EXPECT_FALSE(max.hub.Team().TakeTeamLost());

    const std::vector<int64_t> shown = OthersShown(lea, clan);
    ASSERT_EQ(shown.size(), 1U);
    // Takes the id under which the team's page shows the member, which is not the one that Max's
    // own game knows.
    lea.hub.RemoveMember(shown.front(), {});
    Settle();
    EXPECT_EQ(lea.leaves, 0) << "the leader's own team is unchanged";
    EXPECT_EQ(lea.hub.PlayerTeamSize(), 1);
    Register(max);
    EXPECT_EQ(max.hub.TeamID(), 0);
    // Max did not leave by himself, so the missing team counts as lost. Reading the flag clears
    // it, which makes the message appear a single time.
    EXPECT_TRUE(max.hub.Team().TakeTeamLost()) << "the team tab tells Max";
    EXPECT_FALSE(max.hub.Team().TakeTeamLost()) << "once";
}

TEST_F(ClanManager, TheTeamsSizeFollowsMembersWhoComeAndGoOnOtherDevices) {
    Profile eva("eva-user", 221);
    Profile finn("finn-user", 222);
    const ClanPtr clan = FoundTeam(eva, finn, "Ferries", OpenType::Open);
    ASSERT_TRUE(clan);
    EXPECT_EQ(eva.hub.PlayerTeamSize(), 1);
    finn.hub.JoinClan(Find(finn, "ferries"), {});
    Settle();
    ASSERT_EQ(finn.hub.TeamID(), clan->ClanId);
    // Finn joined from his own game, so Eva's still holds a size of 1 until it asks the server.
    eva.hub.FollowTeam();
    Settle();
    EXPECT_EQ(eva.hub.PlayerTeamSize(), 2);
    EXPECT_EQ(eva.hub.Team().CachedTeamSize(), 2) << "kept for the next start";
    finn.hub.LeaveOwnTeam({});
    Settle();
    eva.hub.FollowTeam();
    Settle();
    EXPECT_EQ(eva.hub.PlayerTeamSize(), 1);

    // An answer about a team that the player has left meanwhile changes nothing.
    finn.hub.JoinClan(Find(finn, "ferries"), {});
    Settle();
    // The question goes out while Finn is in the team, and he leaves before its answer is handled.
    // If that answer were applied, it would bring back a size for a team that is no longer his.
    finn.hub.FollowTeam();
    finn.hub.LeaveOwnTeam({});
    Settle();
    EXPECT_EQ(finn.hub.PlayerTeamSize(), 0);
    EXPECT_EQ(finn.hub.TeamID(), 0);

    // Offline nothing is asked.
    eva.network.online = false;
    // The count is compared right after the calls, as offline there is no answer to wait for.
    const std::size_t sent = eva.network.posted.size();
    eva.hub.FollowTeam();
    eva.hub.CheckJoinRequests();
    EXPECT_EQ(eva.network.posted.size(), sent);
}

TEST_F(ClanManager, ASignInOrOutOfTheSocialNetworkTakesANewChatToken) {
    Profile ida("ida-user", 211);
    Register(ida);
    ASSERT_TRUE(CreateTeam(ida, "Tokens", OpenType::Open));
    // Counts the token requests posted so far, so each check below shows the total and not the
    // increase.
    const auto tokensAsked = [&ida] {
        return std::ranges::count_if(ida.network.posted, [](const std::string& post) {
            return post.find("v1/cns/system/token") != std::string::npos;
        });
    };
    const auto poll = [&] {
        bool polled = false;
        // An error fails the test inside the callback, while polled catches the case where neither
        // callback runs.
        ida.hub.PollChat([&polled] { polled = true; }, [](const CSResponseError& e) { FAIL() << e.Message; });
        Settle();
        EXPECT_TRUE(polled);
    };
    poll();
    EXPECT_EQ(tokensAsked(), 1);
    poll();
    EXPECT_EQ(tokensAsked(), 1) << "a token lasts";
    // Only the flag changes. The hub has to notice it by itself at the next poll and replace a
    // token that would otherwise last.
    ida.social.connected = true;
    poll();
    EXPECT_EQ(tokensAsked(), 2) << "signed in";
    int sent = 0;
    const auto send = [&](const std::string& line) {
        EXPECT_TRUE(
            ida.hub.SendChatLine(line, [&sent] { ++sent; }, [](const CSResponseError& e) { FAIL() << e.Message; }));
        Settle();
    };
    send("still here");
    EXPECT_EQ(tokensAsked(), 2);
    ida.social.connected = false;
    // A sign-out noticed while sending, not polling: the line waits for its new token and still
    // gets through.
    send("signed out");
    EXPECT_EQ(tokensAsked(), 3) << "signed out";
    // One line went under the token of the sign-in and one under the next, and both were taken.
    EXPECT_EQ(sent, 2) << "the chat server takes the new token";
}

TEST_F(ClanManager, ALifeGivenOrCollectedIsCreditedWhenItsRowAndTheWindowHaveGone) {
    Profile ana("ana-late", 301);
    Profile ben("ben-late", 302);
    AskInATeam(ana, ben, "latecomers");
    // A failed ASSERT inside a helper returns only from that helper, so the test has to stop
    // itself before it reads a list that may be empty.
    if (HasFatalFailure()) return;

    // The row that was tapped is gone, and the window has closed, before the server's answer comes.
    bool rowTouched = false;
    auto row = std::make_unique<Tracked>();
    // The handle turns false when the row is destroyed. This lets the callback run late without
    // touching a row that is gone.
    const auto rowCallback = [&rowTouched, alive = Handle<Tracked>(row.get())] {
        if (alive) rowTouched = true;
    };
    const int coins = ben.inventory.coins;
    ben.hub.LivesAndCoins().DonateLife(ben.hub.ChatModel()->AskLifeList[0], rowCallback);
    // Row and window go before Settle, so the answer finds neither. The coins must therefore not
    // depend on the row's callback or on the window's pending requests.
    row.reset();
    ben.hub.Requests().Manager().Clear();
    Settle();
    EXPECT_EQ(ben.inventory.coins, coins + CSClanManager::PRICE_DONATE_ENERGY);
    EXPECT_FALSE(rowTouched);

    const std::vector<CSDonateLifeModel> lives = LifeRequests(ana);
    ASSERT_EQ(lives.size(), 1U);
    // Three lives leave room for one more, so a missing credit cannot be put down to full lives.
    ana.lives.count = 3;
    row = std::make_unique<Tracked>();
    ASSERT_TRUE(ana.hub.LivesAndCoins().CollectLife(lives[0], [&rowTouched, alive = Handle<Tracked>(row.get())] {
        if (alive) rowTouched = true;
    }));
    row.reset();
    ana.hub.Requests().Manager().Clear();
    Settle();
    EXPECT_EQ(ana.lives.count, 4);
    EXPECT_FALSE(rowTouched);
}

TEST_F(ClanManager, ALifeCollectedOrGivenAsTheGameEndedIsGrantedOnceAtTheNextStart) {
    Profile ana("ana-killed", 311);
    Profile ben("ben-killed", 312);
    AskInATeam(ana, ben, "stayers");
    if (HasFatalFailure()) return;

    // Each game ends with its request on the disk: the server carries it out, and the answer is lost.
    ben.hub.LivesAndCoins().DonateLife(ben.hub.ChatModel()->AskLifeList[0], {});
    // Taken before Settle, so this save holds the request with no answer. Settle then lets the
    // server carry it out, which gives the state of a game that ended in between.
    const persistence::SaveRecord benSaved = ben.outbox.GetSaveDTO();
    Settle();
    const std::vector<CSDonateLifeModel> lives = LifeRequests(ana);
    ASSERT_EQ(lives.size(), 1U);
    ana.lives.count = 2;
    ASSERT_TRUE(ana.hub.LivesAndCoins().CollectLife(lives[0], {}));
    const persistence::SaveRecord anaSaved = ana.outbox.GetSaveDTO();
    Settle();
    EXPECT_TRUE(LifeRequests(ana).empty()) << "the server has marked the life collected";

    // The next starts, from those saves, send the requests again and get the first answers.
    Profile anaAgain("ana-killed", 311);
    Profile benAgain("ben-killed", 312);
    // The lives as they stood when the game ended, without the one under way: 2 + 1 = 3 once the
    // answer comes.
    anaAgain.lives.count = 2;
    // Has to come before Init, which sends again what the outbox holds.
    anaAgain.outbox.ApplySaveDTO(anaSaved);
    benAgain.outbox.ApplySaveDTO(benSaved);
    const int coins = benAgain.inventory.coins;
    anaAgain.hub.Init();
    benAgain.hub.Init();
    Settle();
    EXPECT_EQ(anaAgain.lives.count, 3) << "the life collected";
    EXPECT_EQ(benAgain.inventory.coins, coins + CSClanManager::PRICE_DONATE_ENERGY) << "the coins of the help";
    EXPECT_TRUE(anaAgain.outbox.Waiting().empty());
    EXPECT_TRUE(benAgain.outbox.Waiting().empty());
    ASSERT_FALSE(anaAgain.save.written.empty());
    EXPECT_EQ(anaAgain.save.written.back(), (Save::Written{3, anaAgain.inventory.coins, 0})) << "settled in the save";

    // Nothing is left to send, and the same life collected anew is refused and settled with nothing.
    anaAgain.hub.Init();
    Register(anaAgain);
    Settle();
    // True only says that the request went out. The server refuses a life already collected, and
    // that refusal is a final answer: it empties the outbox and leaves the lives at 3.
    ASSERT_TRUE(anaAgain.hub.LivesAndCoins().CollectLife(lives[0], {}));
    Settle();
    EXPECT_EQ(anaAgain.lives.count, 3);
    EXPECT_TRUE(anaAgain.outbox.Waiting().empty());
}

TEST_F(ClanManager, ALifeWhoseCommitTheDiskFailedToTakeStaysInTheOutboxAndIsGrantedOnceAfterARestart) {
    Profile ana("ana-disk", 321);
    Profile ben("ben-disk", 322);
    AskInATeam(ana, ben, "diskless");
    if (HasFatalFailure()) return;
    ben.hub.LivesAndCoins().DonateLife(ben.hub.ChatModel()->AskLifeList[0], {});
    Settle();
    const std::vector<CSDonateLifeModel> lives = LifeRequests(ana);
    ASSERT_EQ(lives.size(), 1U);

    // The collect is carried out and committed, and the disk refuses the sync of its log: no grant, and the request
    // waits for an answer that says it is kept.
    const test::ExpectLoggedError notKept("is not answered");
    // From here each file sync of the embedded servers' database fails with EIO, so the server
    // cannot promise that the collect will outlast a restart.
    standins::StandInServers::Embedded()->Data().SyncWith([](const standins::Database::FileSync&) { return EIO; });
    ana.lives.count = 2;
    ASSERT_TRUE(ana.hub.LivesAndCoins().CollectLife(lives[0], {}));
    Settle();
    // Neither granted nor given up. A refusal would have emptied the outbox, but here the outcome
    // is unknown, so the request has to stay.
    EXPECT_EQ(ana.lives.count, 2);
    ASSERT_EQ(ana.outbox.Waiting().size(), 1U);
    const persistence::SaveRecord anaSaved = ana.outbox.GetSaveDTO();

    // The servers start again on their folder, and the game's next start sends the request again.
    standins::StandInServers restarted({Folders::Persistent() / "Server"});
    // Set before the new profile is made, so that its requests go to the restarted servers and not
    // to the ones whose disk fails.
    Settings::Set("server", restarted.Url());
    Profile anaAgain("ana-disk", 321);
    anaAgain.lives.count = 2;
    anaAgain.outbox.ApplySaveDTO(anaSaved);
    anaAgain.hub.Init();
    Settle();
    EXPECT_EQ(anaAgain.lives.count, 3) << "granted once";
    EXPECT_TRUE(anaAgain.outbox.Waiting().empty());
    EXPECT_TRUE(LifeRequests(ana).empty()) << "collected";
}

// An entry that can never be understood must leave the outbox, or it would come back at each
// start.
TEST_F(ClanManager, AKeptGrantThatCannotBeReadIsDroppedAtTheStartWithNoGrant) {
    Profile ana("ana-unreadable", 331);
    Register(ana);
    persistence::OutboxSaveDTO kept;
    // The first text is not valid JSON; the other three are, but none of them is an object. Each
    // text also fills the entry's first field, which keeps the four apart.
    for (const std::string request : {"{", "[]", "7", "null"}) kept.Entries.push_back({request, "team.life", request});
    // The same for the other kind of request, with a string in place of an object.
    kept.Entries.push_back({"help", "team.help", "\"text\""});
    ana.outbox.ApplySaveDTO(kept);
    const int lives = ana.lives.count;
    const int coins = ana.inventory.coins;
    ana.hub.Init();
    Settle();
    EXPECT_TRUE(ana.outbox.Waiting().empty());
    EXPECT_EQ(ana.lives.count, lives);
    EXPECT_EQ(ana.inventory.coins, coins);
}

TEST_F(ClanManager, KeepsTheGamesNicknameOnTheServerInBase64) {
    Profile ana("nick-user", 501);
    // 21 characters, longer than the server's name keeps, with an ï that takes two bytes in UTF-8.
    ana.player.nickname = "Ana\u00efs Weltenbummlerin";
    Register(ana);
    Settle();
    // An empty model of its own, so the name checked below comes from the server and not from what
    // Ana's game already holds.
    auto stored = std::make_shared<CSPlayerModel>("nick-user", 501);
    ana.hub.Requests().RequestGetPlayerInfo({}, {}, stored);
    Settle();
    EXPECT_TRUE(CryptoHelper::IsBase64(stored->Name));
    // Cut to 15 characters, counted as characters: the same text is 16 bytes long.
    EXPECT_EQ(DisplayName(stored->Name), "Ana\u00efs Weltenbum");
    const std::size_t posted = ana.network.posted.size();
    Register(ana);
    // A third post would be the rename, which is left out because the stored name already matches
    // the cut one.
    EXPECT_EQ(ana.network.posted.size(), posted + 2) << "registered and asked, but not renamed again";
}

TEST_F(ClanManager, ReportsAtStartWhetherAMemberMayAskForLivesWithoutSilencingTheWindow) {
    Profile lea("avail-user", 601);
    Register(lea);
    auto clan = std::make_shared<CSClanModel>();
    clan->Name = "Wayfarers";
    lea.inventory.coins = 100;
    lea.hub.CreateClan(clan, {});
    Settle();
    ASSERT_NE(clan->ClanId, 0);

    // The next start: the report runs while the team window's registration is still under way.
    Profile next("avail-user", 601);
    bool registered = false;
    next.hub.CheckRegistration([&] { registered = true; }, {});
    // Called with no Settle after CheckRegistration, so both are under way together and the report
    // must not replace the callback given above.
    next.hub.SendLifeAskAvailableEvent();
    Settle();
    EXPECT_TRUE(registered) << "the window's registration is not silenced";
    EXPECT_THAT(next.analytics.available, ElementsAre(clan->ClanId));
    EXPECT_EQ(next.hub.TeamID(), clan->ClanId);

    // A start with the player known already reports from it; a player without a team reports nothing.
    Profile known("avail-user", 601);
    Register(known);
    known.hub.SendLifeAskAvailableEvent();
    Settle();
    EXPECT_THAT(known.analytics.available, ElementsAre(clan->ClanId));
    Profile loner("loner-user", 602);
    loner.hub.SendLifeAskAvailableEvent();
    Settle();
    EXPECT_TRUE(loner.analytics.available.empty());
    // The report looked the player up for itself and leaves the hub without a known player.
    EXPECT_FALSE(loner.hub.Team().Player());
}

TEST_F(ClanManager, SavesTheTeamAndAnswersFromItUntilThePlayerIsKnown) {
    Profile ana("save-user", 301);
    EXPECT_FALSE(ana.hub.PlayerHasTeam());
    // Team 57 with 12 members, as a save from an earlier start would hold it.
    ana.hub.ApplySaveDTO(ClanSystemSaveDTO{{}, 57, 12});
    EXPECT_TRUE(ana.hub.PlayerHasTeam());
    // The saved team is enough to say that there is one and how large it is. Its id is given out
    // only once the server has confirmed the player, so 0 stands here until then.
    EXPECT_EQ(ana.hub.TeamID(), 0);
    EXPECT_EQ(ana.hub.PlayerTeamSize(), 12);
    const persistence::SaveRecord savedRecord = ana.hub.GetSaveDTO();
    const auto* saved = savedRecord.As<ClanSystemSaveDTO>();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->ClanId, 57);
    // An empty record clears the saved team instead of leaving the old one in place.
    ana.hub.ApplySaveDTO({});
    EXPECT_FALSE(ana.hub.PlayerHasTeam());
    // Without a known player the requests that need one stay silent.
    ana.hub.Requests().RequestTop100Clans([](const ModelPtr&) { FAIL(); }, [](const CSResponseError&) { FAIL(); });
    EXPECT_TRUE(ana.network.posted.empty());
    EXPECT_FALSE(ana.hub.LivesAndCoins().AskLives({}));
}

TEST_F(ClanManager, ChecksNicknamesAndQuotesForbiddenWordsLiterally) {
    Profile ana("name-user", 401);
    EXPECT_THAT(ana.hub.IsNickNameValid("ab"), testing::StartsWith("TXT_NOT_ENOUGH_CHARACTERS"));
    // An empty text means that the name is fine; anything else is the message to show.
    EXPECT_EQ(ana.hub.IsNickNameValid("Wanderer"), "");
    const std::string one = ana.hub.IsNickNameValid("the fuck");
    EXPECT_THAT(one, testing::StartsWith("TXT_NAME_CANNOT_USED_S"));
    EXPECT_THAT(one, testing::HasSubstr(">fuck<"));
    // Two forbidden words choose the plural text, ending in P where a single word gives S.
    EXPECT_THAT(ana.hub.IsNickNameValid("fuck shit"), testing::StartsWith("TXT_NAME_CANNOT_USED_P"));
    // The words are put between tags, so markup inside a word must come out as plain characters.
    EXPECT_THAT(texts::BadWordsText({"<b>x"}), testing::Not(testing::HasSubstr("<b>x")));
    // Numbers outside the range go to the nearest end: -3 gives the first badge and 12 the last.
    EXPECT_EQ(ana.hub.GetClanIcon(-3), "BADGE_ICON_01");
    EXPECT_EQ(ana.hub.GetClanIcon(12), "BADGE_ICON_09");
    EXPECT_EQ(ana.hub.ClanWindowTitleForAnalytic(), "Community");
    ana.player.level = 2;
    EXPECT_EQ(ana.hub.ClanWindowTitleForAnalytic(), "pre-Community");
    // Asking for more lives wins over the level, which is still 2 here.
    ana.hub.SetShowMoreLives(true);
    EXPECT_EQ(ana.hub.ClanWindowTitleForAnalytic(), "MORE_LIVES");
}

TEST(ClanTexts, NumbersAndTimes) {
    EXPECT_EQ(texts::HiddenItemToString(100000), "100K");
    // Cut off and not rounded, so 999999 does not turn into 1000K.
    EXPECT_EQ(texts::HiddenItemToString(999999), "999K");
    EXPECT_EQ(texts::HiddenItemToString(1000000), "1M");
    // 3723 = 3600 + 2 * 60 + 3. The hour is shown only when there is one: 245 = 4 * 60 + 5 gives
    // minutes and seconds alone, with the minutes in two digits.
    EXPECT_EQ(texts::TimeSpanToMinSecString(std::chrono::seconds(3723)), "1:02:03");
    EXPECT_EQ(texts::TimeSpanToMinSecString(std::chrono::seconds(245)), "04:05");
}

}  // namespace
}  // namespace hv::clans
