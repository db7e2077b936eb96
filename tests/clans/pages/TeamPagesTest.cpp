/*
 * Plays the pages of the team window as players would and checks what the window is asked to show,
 * which hints appear and what is posted. Pages and commands take no hub as an argument; they work
 * for the player whose hub is the current instance, so a test calls `Act` before it lets somebody
 * click. After a click `Settle` lets the answers in, and the expectations then read the fakes of
 * that `Profile` and the shared `window`. Most of the team names searched for are made in the
 * test, while "Nomads" and "Lanterns" are expected on the servers from the start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "clans/commands/ClanCommands.hpp"
#include "clans/hub/CSClanManager.hpp"
#include "clans/hub/ClanStoredSettings.hpp"
#include "clans/pages/MembershipActions.hpp"
#include "clans/pages/TeamPages.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "platform/core/Time.hpp"
#include "tests/clans/hub/ClanProfile.hpp"

namespace hv::clans {
namespace {

using namespace fakes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using From = MembershipActions::From;

struct TeamTabView : ITeamTabView, Tracked {
    // Hands out the view together with its `Life()`, not as a bare pointer, because the tab goes
    // on using it when answers arrive later.
    Handle<ITeamTabView> Self() { return {static_cast<ITeamTabView*>(this), Life()}; }
    void ShowTimeAlert() override { shown.push_back("waiting"); }
    void ShowInfo() override { shown.push_back("info"); }
    void ShowChat() override { shown.push_back("chat"); }
    void ShowCreateOrJoin(const std::shared_ptr<CSClanListModel>& clans) override {
        shown.push_back("list");
        list = clans;
    }
    void SetCaption(const std::string& key) override { caption = key; }
    std::vector<std::string> shown;
    std::shared_ptr<CSClanListModel> list;
    std::string caption;
};

/// Two or three players on one server, each with a team window; `Act` makes one the player at the screen.
class TeamPages : public ClanManager {
protected:
    // The pending action is static state. Left in place, it would carry over into the next test
    // and resume a creation there.
    ~TeamPages() override { PendingNameAction::Reset(); }
    void Act(Profile& profile) {
        // The hub comes first: opening the window lends it to whichever hub is current. The record
        // is cleared last, so that a test sees only what its own clicks cause.
        profile.hub.MakeInstance();
        window.Open();
        window.shown.clear();
    }
    ClanPtr Search(Profile& profile, const std::string& text) {
        Act(profile);
        ClanListPage page;
        page.OnShow();
        std::shared_ptr<CSClanListModel> found;
        // The true return says that the search was accepted; the list itself comes through the
        // callback during `Settle`.
        EXPECT_TRUE(page.OnClickSearchClan(text, [&](const std::shared_ptr<CSClanListModel>& list) { found = list; }));
        Settle();
        if (!found) return nullptr;
        const auto shown =
            ClanListPage::Filter(*found, page.IsSearchResult(), profile.hub.GamePlayer().CurrentPlayerDay());
        return shown.empty() ? nullptr : shown.front();
    }
    /// Through the create page, as the leader's window does it.
    ClanPtr CreateTeam(Profile& leader, const std::string& name, OpenType type) override {
        // Leaves the leader as the current player; a test that goes on with somebody else has to
        // call `Act` again, which `Search` does by itself.
        Act(leader);
        leader.inventory.coins = 100;
        CreateOrEditClanForm form;
        EXPECT_TRUE(form.OnShow(CSClanModel::GetDefaultClan(), [&] { form.FillContent(); }));
        EXPECT_EQ(form.OnEndEditClanName(name), "");
        // The default team is open, so one click on the type closes it.
        if (type == OpenType::Closed) form.OnClickChangeClanType();
        form.OnClick();
        Settle();
        // Returns the form's model even when nothing was created, unlike the base version. Tests
        // therefore check `ClanId` against 0 as well as the pointer.
        return form.ClanModel();
    }
    Window window;
};

TEST_F(TeamPages, TheTeamTabShowsWhatSuitsThePlayer) {
    Profile ana("tab-ana", 701);
    ana.player.nickname = "Ana";
    Act(ana);
    TeamTabView tab;

    // The flag marks a join that is still under way. The tab then shows its spinner alone, and
    // asking the server for teams at that moment would be pointless.
    TeamTab::SetShowTimeAlert(true);
    const std::size_t posted = ana.network.posted.size();
    TeamTab::OnShow(tab.Self());
    EXPECT_THAT(tab.shown, ElementsAre("waiting"));
    EXPECT_EQ(ana.network.posted.size(), posted) << "a join under way sends nothing";

    // Level 2 is below the start level of 10, so the tab explains the teams instead of listing
    // them.
    ana.player.level = 2;
    tab.shown.clear();
    TeamTab::OnShow(tab.Self());
    EXPECT_THAT(tab.shown, ElementsAre("info"));
    ana.player.level = 30;

    ana.network.online = false;
    tab.shown.clear();
    TeamTab::OnShow(tab.Self());
    // The page about the connection belongs to the window, so it appears in `window.shown` and not
    // in the tab's own record.
    EXPECT_THAT(window.shown, ElementsAre("no connection"));
    ana.network.online = true;

    Register(ana);
    tab.shown.clear();
    TeamTab::OnShow(tab.Self());
    Settle();
    // The spinner comes first because the list has to be fetched; the list replaces it once the
    // answer is in.
    EXPECT_THAT(tab.shown, ElementsAre("waiting", "list"));
    EXPECT_EQ(tab.caption, "TXT_TEAMS");
    ASSERT_TRUE(tab.list);
    EXPECT_FALSE(tab.list->List.empty());
    // Teams without a free place would only refuse the player, so none of them may be among the
    // suggestions.
    for (const ClanPtr& clan : tab.list->List) {
        EXPECT_FALSE(clan->IsFullSize()) << clan->Name;
        EXPECT_NE(clan->Name, "HarbourLights");
    }
}

TEST_F(TeamPages, CreatingGoesToTheBankAndBackWithTheTeamIntactThenCostsTheShopsPrice) {
    Profile ana("create-ana", 711);
    ana.player.nickname = "Ana";
    Register(ana);
    Act(ana);
    // One coin short of the price of 100 in the fake shop, which sends the click on "create" to
    // the bank.
    ana.inventory.coins = 99;
    CreateOrEditClanForm form;
    ASSERT_TRUE(form.OnShow(CSClanModel::GetDefaultClan(), [&] { form.FillContent(); }));
    EXPECT_TRUE(form.IsCreateNewClan());
    EXPECT_EQ(form.State(), CreateOrEditClanForm::PanelState::CreateDisabled);
    // A non-empty return is the key of the complaint, an empty one means that the name is
    // accepted. Clicking while the name is too short gives the same key as a hint and goes no
    // further.
    EXPECT_EQ(form.OnEndEditClanName("At"), "TXT_SHORT_NAME");
    form.OnClick();
    EXPECT_THAT(ana.hints.shown.back(), StartsWith("TXT_SHORT_NAME"));
    EXPECT_EQ(form.OnEndEditClanName("Atlas"), "");
    EXPECT_EQ(form.State(), CreateOrEditClanForm::PanelState::CreateEnable);
    form.OnChangedClanDescription("Maps & <i>tea</i>");
    form.OnClickBadgeIcon(4);
    form.OnClick();
    EXPECT_EQ(ana.bankRouter.navigated, 1) << "the bank, over the team window";
    // The player comes back without buying. The hub remembers that the create page was open, so
    // that the window can return to it.
    ana.bankRouter.Finish(false);
    EXPECT_TRUE(ana.hub.LivesAndCoins().ShowCreateOrEditClan());

    // The window opens again on the team being composed.
    CSCommandShowCreateOrEditClan().Execute();
    EXPECT_EQ(window.shown.back(), "create Atlas");
    CreateOrEditClanForm again;
    // A new form is given the default team, yet it has to show the name, description and badge
    // entered before, which the hub kept while the bank was open.
    ASSERT_TRUE(again.OnShow(CSClanModel::GetDefaultClan(), [&] { again.FillContent(); }));
    EXPECT_EQ(again.NameText, "Atlas");
    EXPECT_EQ(again.DescriptionText, "Maps & <i>tea</i>");
    EXPECT_EQ(again.ClanModel()->Icon, 4);

    ana.inventory.coins = 100;
    // Remembers the number of posts so far, which is also the index of the first post that the
    // click makes.
    const std::size_t posted = ana.network.posted.size();
    again.OnClick();
    Settle();
    ASSERT_GT(ana.network.posted.size(), posted);
    EXPECT_THAT(ana.network.posted[posted], HasSubstr("clan/create"));
    EXPECT_EQ(ana.inventory.coins, 0);
    EXPECT_NE(ana.hub.TeamID(), 0);
    EXPECT_THAT(window.shown, testing::Contains("team"));
    EXPECT_THAT(ana.hints.shown.back(), StartsWith("TXT_TEAM_CREATED"));
    // The kept team is dropped after success; otherwise the next creation would begin with the
    // fields of this one.
    EXPECT_FALSE(ana.hub.CachedNewClan());
}

TEST_F(TeamPages, TheRequiredLevelStepsByTensBelowThePlayersLevel) {
    Profile ana("level-ana", 721);
    Act(ana);
    CreateOrEditClanForm form;
    ASSERT_TRUE(form.OnShow(CSClanModel::GetDefaultClan(), {}));
    struct Step {
        int playerDay;
        int start;
        bool raise;
        int expected;
    };
    // A step goes ten up or down and then down to a full ten: from 5 up is 15, so 10; from 25 down
    // is 15, so 10 again. The result stays at 0 or above and below the player's day: on day 35 a
    // raise from 30 stays at 30, and on day 10 even the first raise is refused.
    for (const Step& s :
         {Step{35, 0, true, 10}, Step{35, 10, true, 20}, Step{35, 20, true, 30}, Step{35, 30, true, 30},
          Step{35, 30, false, 20}, Step{35, 10, false, 0}, Step{35, 0, false, 0}, Step{10, 0, true, 0},
          Step{50, 5, true, 10}, Step{50, 5, false, 0}, Step{50, 25, true, 30}, Step{50, 25, false, 10}}) {
        // The day that the form compares with is one above the level, so the level is set one
        // lower than the day wanted.
        ana.player.level = s.playerDay - 1;
        form.ClanModel()->NecessaryLevel = s.start;
        form.OnClickChangeNecessaryLevel(s.raise);
        EXPECT_EQ(form.ClanModel()->NecessaryLevel, s.expected) << s.playerDay << " " << s.start << " " << s.raise;
    }
    // A team's name that is a forbidden word is refused and emptied.
    EXPECT_EQ(form.OnChangedClanName("shit"), "TXT_INCORRECT_NAME");
    EXPECT_EQ(form.NameText, "");
}

TEST_F(TeamPages, PlayersFindJoinAndMoveBetweenTeamsAndTheLeaderRemovesThem) {
    Profile ana("move-ana", 731);
    Profile ben("move-ben", 732);
    ana.player.nickname = "Ana";
    ben.player.nickname = "Ben";
    const ClanPtr voyagers = FoundTeam(ana, ben, "Voyagers", OpenType::Open);
    ASSERT_TRUE(voyagers);
    ASSERT_NE(voyagers->ClanId, 0);

    // A search finds the team (the first teams of the server hold "Les Voyageurs" too); joining it pays 100 coins,
    // once ever.
    const ClanPtr found = Search(ben, "voyagers");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->ClanId, voyagers->ClanId);
    MembershipActions::OnClickButtonJoin(found, From::ListItem);
    Settle();
    // The spinner appears at the click, the team when the server has agreed; both entries come
    // after the clearing that `Search` did.
    EXPECT_EQ(window.shown.front(), "team waiting");
    EXPECT_EQ(window.shown.back(), "team");
    EXPECT_EQ(ben.hub.TeamID(), voyagers->ClanId);
    EXPECT_EQ(ben.inventory.coins, 100);
    EXPECT_THAT(ben.hints.shown.back(), StartsWith("TXT_JOINED_TEAM"));

    // A full team and a team above the player's level refuse at once, the level first.
    Act(ben);
    const std::size_t posted = ben.network.posted.size();
    auto full = std::make_shared<CSClanModel>();
    full->ClanId = 999;
    full->Size = MAX_CLAN_SIZE;
    full->Type = OpenType::Open;
    // The first call fails on size alone. The second team is both full and one level too high, and
    // the hint then names the level. Neither may reach the server, which the unchanged number of
    // posts shows.
    MembershipActions::TryJoinToClan(full, From::DetailPage);
    EXPECT_THAT(ben.hints.shown.back(), StartsWith("TXT_PLACES_OCCUPIED"));
    full->NecessaryLevel = ben.hub.GamePlayer().CurrentPlayerDay() + 1;
    MembershipActions::TryJoinToClan(full, From::DetailPage);
    EXPECT_THAT(ben.hints.shown.back(), StartsWith("TXT_TEAM_NEED_HIGHER_LEVEL"));
    EXPECT_EQ(ben.network.posted.size(), posted);

    // Moving to an open team from its page asks first, then posts one move naming both teams.
    const ClanPtr nomads = Search(ben, "Nomads");
    ASSERT_TRUE(nomads);
    // Ben is already in a team, so the click must not move him yet: it brings up a question that
    // names the team he would leave.
    MembershipActions::OnClickButtonJoin(nomads, From::DetailPage);
    Settle();
    ASSERT_EQ(window.shown.back(), "jump");
    EXPECT_EQ(window.jump->CurrentClan->ClanId, voyagers->ClanId);
    const std::size_t beforeMove = ben.network.posted.size();
    window.jump->ActionYes();
    Settle();
    // Exactly one post. Leaving and joining as two requests could end between them with the player
    // in no team. "cid" is the new team and "lcid" the one left.
    ASSERT_EQ(ben.network.posted.size(), beforeMove + 1);
    EXPECT_THAT(ben.network.posted.back(), HasSubstr("clan/rejoin"));
    EXPECT_THAT(ben.network.posted.back(),
                HasSubstr(fmt::format("\"cid\":{},\"lcid\":{}", nomads->ClanId, voyagers->ClanId)));
    EXPECT_EQ(ben.hub.TeamID(), nomads->ClanId);
    EXPECT_EQ(ben.leaves, 1);
    EXPECT_EQ(ben.inventory.coins, 100) << "the first join's reward is paid once";

    // Back to Ana's team, where the leader removes Ben; the leader's own team raises nothing.
    Act(ben);
    // Enters behind the question, as if it had been answered with yes, so no "jump" page is needed
    // for the way back.
    MembershipActions::SwitchConfirmed(nomads, voyagers, From::ListItem);
    Settle();
    EXPECT_EQ(ben.hub.TeamID(), voyagers->ClanId);

    Act(ana);
    ClanDetailPage page;
    std::optional<ClanDetailView> view;
    // Carries just the id and the stars, as a row of a list might. The page fetches the rest and
    // still shows these stars, grouped with a thin space.
    auto own = std::make_shared<CSClanModel>();
    own->ClanId = voyagers->ClanId;
    own->Stars = 1200;
    page.OnShow(own, [&](const ClanDetailView& shown) { view = shown; });
    Settle();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->buttons, ClanDetailView::Buttons::Leader);
    EXPECT_EQ(view->captionKey, "TXT_YOUR_TEAM");
    EXPECT_EQ(view->stars, "1\u2009200") << "as the list showed it";
    ASSERT_EQ(view->rows.size(), 2U);
    // Finds the two rows by their flags, so the test does not depend on the order of the members.
    const auto benRow = std::ranges::find_if(view->rows, [](const ClanDetailRow& r) { return !r.isYourPlayer; });
    const auto anaRow = std::ranges::find_if(view->rows, [](const ClanDetailRow& r) { return r.isYourPlayer; });
    ASSERT_NE(benRow, view->rows.end());
    ASSERT_NE(anaRow, view->rows.end());
    EXPECT_EQ(benRow->name, "Ben");
    EXPECT_TRUE(benRow->isKickable);
    EXPECT_TRUE(anaRow->isLeader);
    // Clicking the own row is answered with a hint and no offer; another player's row that may be
    // removed leads to the offer.
    EXPECT_EQ(MembershipActions::OnClickRemovePlayer(true, false), MembershipActions::RemoveAnswer::You);
    EXPECT_THAT(ana.hints.shown.back(), StartsWith("TXT_YOU"));
    EXPECT_EQ(MembershipActions::OnClickRemovePlayer(false, true), MembershipActions::RemoveAnswer::OfferRemove);
    MembershipActions::AskRemoval(page.ClanModel(), benRow->player);
    ASSERT_EQ(window.shown.back(), "remove?");
    EXPECT_EQ(window.confirm->PlayerName, "Ben");
    // Sends the removal. Afterwards the window goes back to the team's page, and since the leader
    // stays in the team, her hub raises no leave.
    window.confirm->ActionYes();
    Settle();
    EXPECT_EQ(window.shown.back(), "detail " + std::to_string(voyagers->ClanId));
    EXPECT_EQ(ana.leaves, 0);
    // Ben's hub took no part in the removal. It learns of it here, by asking the server for his
    // registration again.
    Register(ben);
    EXPECT_EQ(ben.hub.TeamID(), 0);

    // The leader edits for free.
    Act(ana);
    const int coins = ana.inventory.coins;
    CreateOrEditClanForm edit;
    // Given an existing team, the form edits it: its button reads as saving, and no coins may be
    // taken.
    ASSERT_TRUE(edit.OnShow(page.ClanModel(), [&] { edit.FillContent(); }));
    EXPECT_FALSE(edit.IsCreateNewClan());
    EXPECT_EQ(edit.State(), CreateOrEditClanForm::PanelState::Save);
    edit.OnChangedClanDescription("Now closed");
    edit.OnClickChangeClanType();
    edit.OnClick();
    Settle();
    EXPECT_EQ(ana.inventory.coins, coins);
    EXPECT_THAT(ana.hints.shown.back(), StartsWith("TXT_SAVED"));
    EXPECT_EQ(window.shown.back(), "detail " + std::to_string(voyagers->ClanId));
}

TEST_F(TeamPages, TeamNamesShowAsTypedThoughSomeReadAsBase64) {
    // Team names travel plain; these three happen to decode to control characters.
    for (const char* name : {"Mike", "Asia", "Alps"}) ASSERT_TRUE(CryptoHelper::IsBase64(name)) << name;
    Profile ana("plain-ana", 771);
    Profile ben("plain-ben", 772);
    ana.player.nickname = "Ana";
    ben.player.nickname = "Ben";
    const ClanPtr mike = FoundTeam(ana, ben, "Mike", OpenType::Open);
    ASSERT_TRUE(mike);
    ASSERT_NE(mike->ClanId, 0);

    // A part of the name is enough to find the team.
    const ClanPtr found = Search(ben, "Mik");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Name, "Mike");
    ClanDetailPage page;
    std::optional<ClanDetailView> view;
    page.OnShow(found, [&](const ClanDetailView& shown) { view = shown; });
    Settle();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->name, "Mike");
    MembershipActions::OnClickButtonJoin(found, From::ListItem);
    Settle();
    ASSERT_EQ(ben.hub.TeamID(), mike->ClanId);
    // The name is put into the text of the hint. Had it been decoded on the way, control
    // characters would stand there instead of "Mike".
    EXPECT_THAT(ben.hints.shown.back(), HasSubstr("Mike"));

    auto asia = std::make_shared<CSClanModel>();
    asia->Name = "Asia";
    asia->ClanId = 5;
    CSClanListModel clans({asia});
    // The second argument is the viewer's own team; 0 matches none of the rows.
    EXPECT_EQ(TopRankings::Clans(clans, 0).at(0).name, "Asia");
    auto traveller = std::make_shared<CSPlayerModel>();
    // One row mixes both kinds: the player's name travels in Base64 and is decoded, the team's
    // name travels plain and must be left alone, though "Alps" could be decoded as well.
    traveller->Name = CryptoHelper::ToBase64("Ida");
    traveller->PlayerId = 9;
    traveller->ClanId = 6;
    traveller->ClanName = "Alps";
    const auto players = TopRankings::Players(CSPlayerListModel({traveller}), 0);
    ASSERT_EQ(players.size(), 1U);
    EXPECT_EQ(players[0].name, "Ida") << "players' names are Base64 and decoded";
    EXPECT_EQ(players[0].clanName, "Alps");

    // Inside one of our texts a team's name is literal, never markup.
    CSClanModel marked;
    marked.Name = "<b>Mike</b>";
    EXPECT_EQ(ShownClanName(*mike), "Mike");
    // The tag must lose its effect while the name itself stays readable, so simply dropping such a
    // name would not pass.
    EXPECT_THAT(ShownClanName(marked), testing::Not(HasSubstr("<b>")));
    EXPECT_THAT(ShownClanName(marked), HasSubstr("Mike"));
}

TEST_F(TeamPages, AClosedTeamIsAskedAndEveryFailureSaysWhatItWas) {
    Profile max("closed-max", 741);
    max.player.nickname = "Max";
    Register(max);
    const ClanPtr lanterns = Search(max, "Lanterns");
    ASSERT_TRUE(lanterns);
    ASSERT_TRUE(lanterns->IsClosed());
    // The same request twice: the first, from the list, is reported as sent; the second, from the
    // team's page, is told that it is under review.
    for (const From from : {From::ListItem, From::DetailPage}) {
        Act(max);
        MembershipActions::JoinToClan(lanterns, from);
        Settle();
    }
    ASSERT_GE(max.hints.shown.size(), 2U);
    EXPECT_THAT(max.hints.shown[max.hints.shown.size() - 2], StartsWith("TXT_REQUEST_SENT"));
    EXPECT_THAT(max.hints.shown.back(), StartsWith("TXT_REQUEST_REVIEW")) << "asked already";
    // Asking does not make him a member; that waits for the team's consent.
    EXPECT_EQ(max.hub.TeamID(), 0);
    EXPECT_FALSE(stored::MessageJoinToClosedClanWasShown());

    // A row's request puts the team tab on its spinner; a refusal brings the teams to join back.
    Act(max);
    MembershipActions::JoinToClan(lanterns, From::ListItem);
    Settle();
    EXPECT_THAT(max.hints.shown.back(), StartsWith("TXT_REQUEST_REVIEW"));
    EXPECT_THAT(window.shown, ElementsAre("team waiting", "team"));

    // Offline, a row's request is not sent and is not said to be under review.
    max.hints.shown.clear();
    max.network.online = false;
    Act(max);
    MembershipActions::JoinToClan(lanterns, From::ListItem);
    // No `Settle` here, because the refusal comes within the call itself. The spinner is followed
    // at once by the page about the connection.
    EXPECT_THAT(window.shown, ElementsAre("team waiting", "no connection"));
    EXPECT_TRUE(max.hints.shown.empty());
}

TEST_F(TeamPages, TheNamePageStoresBase64AndGoesOnWithTheCreation) {
    Profile ana("name-page", 751);
    Register(ana);
    Act(ana);
    const std::size_t posted = ana.network.posted.size();
    // Two letters are too few. The refusal comes before any post, so the server does not see the
    // name.
    EXPECT_FALSE(EnterPlayerName("ab"));
    EXPECT_THAT(ana.hints.shown.back(), StartsWith("TXT_NOT_ENOUGH_CHARACTERS"));
    EXPECT_EQ(ana.network.posted.size(), posted);

    ana.inventory.coins = 100;
    auto clan = std::make_shared<CSClanModel>();
    clan->Name = "Sextant";
    // Stores what to go on with once the player has a name, here the creation of "Sextant". A
    // successful `EnterPlayerName` picks it up.
    PendingNameAction::Set(clan, PendingNameAction::WindowState::CreateClan);
    EXPECT_TRUE(EnterPlayerName("Ren\u00e9e"));
    Settle();
    EXPECT_EQ(ana.player.nickname, "Ren\u00e9e") << "the game's name, plain";
    EXPECT_EQ(ana.hub.Team().Player()->Name, CryptoHelper::ToBase64("Ren\u00e9e"));
    // The id was filled in by the server, which proves that the creation really followed the
    // naming.
    EXPECT_NE(clan->ClanId, 0);
    for (std::size_t i = posted; i < ana.network.posted.size(); ++i) {
        // The quotes make the check look for the plain name as a whole JSON value, in every post
        // since the name was entered.
        EXPECT_THAT(ana.network.posted[i], testing::Not(HasSubstr("\"Ren\u00e9e\""))) << "never plain on the wire";
    }
}

TEST_F(TeamPages, RankingsSkipUnnamedPlayersAndAskAtMostEveryTenOrThirtySeconds) {
    auto named = [](std::string name, int64_t id, int stars, int clan) {
        auto p = std::make_shared<CSPlayerModel>();
        p->Name = std::move(name);
        p->PlayerId = id;
        p->Stars = stars;
        p->ClanId = clan;
        return p;
    };
    CSPlayerListModel players({named(CryptoHelper::ToBase64("Mira"), 1, 123456, 3), named("TempPlayerName", 2, 9, 0),
                               named("Wolf", 3, 50, 0), named("Unnamed", 4, 8, 0), named("Kai", 5, 7, 0)});
    // The 5 is the viewer's own id, which marks Kai's row. The two placeholder names are skipped
    // before the rows are numbered, so Wolf is 2 and Kai 3, without gaps. Stars are shortened
    // here: 123456 becomes "123K".
    const auto rows = TopRankings::Players(players, 5);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].name, "Mira");
    EXPECT_EQ(rows[0].stars, "123K");
    EXPECT_EQ(rows[1].name, "Wolf");
    EXPECT_EQ(rows[1].index, 2);
    EXPECT_FALSE(rows[1].canViewClan) << "no team to view";
    EXPECT_EQ(rows[2].index, 3);
    EXPECT_TRUE(rows[2].isYours);
    EXPECT_TRUE(rows[2].canViewClan) << "the own row answers TXT_YOU";

    auto clan = [](std::string name, int id, int stars) {
        auto c = std::make_shared<CSClanModel>();
        c->Name = std::move(name);
        c->ClanId = id;
        c->Stars = stars;
        return c;
    };
    CSClanListModel clans({clan("Beta", 1, 500), clan("Alpha", 2, 500), clan("Gamma", 3, 123456)});
    // Sorted by stars, then by name: Gamma moves up from last place, and Alpha comes before Beta
    // at 500 each. Unlike the players' stars, a team's are written out in full.
    const auto clanRows = TopRankings::Clans(clans, 2);
    ASSERT_EQ(clanRows.size(), 3U);
    EXPECT_EQ(clanRows[0].stars, "123456");
    EXPECT_EQ(clanRows[1].name, "Alpha");
    EXPECT_TRUE(clanRows[1].isYours);

    Profile ana("top-ana", 761);
    Register(ana);
    // Counts posts by a piece of their path, as each recorded entry begins with the url.
    auto count = [&](std::string_view path) {
        return std::ranges::count_if(ana.network.posted, [&](const std::string& p) { return p.find(path) != p.npos; });
    };
    const DateTime start = Clock::UtcNow();
    int answers = 0;
    // Three rounds ask for both rankings and get all six answers, but each ranking is posted once;
    // the later rounds are served from what is kept.
    for (int i = 0; i < 3; ++i) {
        ana.hub.Requests().RequestTop100Clans([&](const ModelPtr&) { ++answers; }, {});
        ana.hub.Requests().RequestTop100Players([&](const ModelPtr&) { ++answers; }, {});
        Settle();
    }
    EXPECT_EQ(answers, 6);
    EXPECT_EQ(count("top/clan/get"), 1);
    EXPECT_EQ(count("top/player/get"), 1);
    // After 11 seconds the players' ranking has expired and is posted again, while the teams'
    // ranking is still kept. At 31 seconds that one goes out as well. Both moments are reckoned
    // from `start`, before the first request.
    Clock::SetUtcNow(start + std::chrono::seconds(11));
    ana.hub.Requests().RequestTop100Clans({}, {});
    ana.hub.Requests().RequestTop100Players({}, {});
    Settle();
    EXPECT_EQ(count("top/clan/get"), 1);
    EXPECT_EQ(count("top/player/get"), 2);
    Clock::SetUtcNow(start + std::chrono::seconds(31));
    ana.hub.Requests().RequestTop100Clans({}, {});
    Settle();
    EXPECT_EQ(count("top/clan/get"), 2);
}

TEST_F(TeamPages, TheSmallPagesAndTheTestersChoiceOfPlayer) {
    Profile ana("small-ana", 771);
    Act(ana);
    const std::vector<std::string> info = InfoPageTexts(ana.hub);
    ASSERT_EQ(info.size(), 6U);
    EXPECT_EQ(info[0], "TXT_REACH_LVL: 10") << "the configured start level";
    ana.texts.fbCaption = true;
    // Two breaks for the two written in the caption, which means that the backslash and n pairs
    // were converted.
    EXPECT_EQ(std::ranges::count(FacebookConnectionCaption(ana.hub), '\n'), 2);

    TutorialContinue();
    EXPECT_TRUE(stored::TutorialWasShown());
    EXPECT_THAT(window.shown, ElementsAre("team"));
    ana.network.online = false;
    // The same step without a connection must end on the page about it and not on a team tab that
    // cannot load.
    TutorialContinue();
    EXPECT_EQ(window.shown.back(), "no connection");
    ana.network.online = true;

    // Two registrations and one player never registered: each is refreshed, and the registered ones are offered.
    Register(ana);
    Register(ana);
    // Has a device but no id from the server, so it takes part in the refresh and must not be
    // offered afterwards.
    ana.hub.Team().PlayerPool().AddPlayer(std::make_shared<CSPlayerModel>("small-nobody", 779));
    SelectPlayerPage page;
    std::vector<PlayerPtr> offered;
    page.OnShow([&](const std::vector<PlayerPtr>& players) { offered = players; });
    EXPECT_EQ(page.State(), SelectPlayerPage::PageState::TimeAlert);
    const std::size_t waiting = page.Counter();
    // Opening the page again during a refresh must not start another: the counter stays as it was
    // and this second callback is not called.
    page.OnShow([&](const std::vector<PlayerPtr>&) { FAIL() << "a refresh runs"; });
    EXPECT_EQ(page.Counter(), waiting);
    Settle();
    EXPECT_EQ(page.State(), SelectPlayerPage::PageState::Content);
    EXPECT_FALSE(offered.empty());
    for (const PlayerPtr& player : offered) EXPECT_NE(player->PlayerId, 0);
    SelectPlayerPage::OnClickSelectPlayer(offered.front());
    // The choice is the very object from the pool and not a copy, so later changes to the player
    // are seen through both.
    EXPECT_EQ(ana.hub.Team().Player(), offered.front());
}

TEST(ClanLists, TheListToJoinKeepsOpenTeamsThePlayerMayJoinBestFirst) {
    auto clan = [](std::string name, int stars, int level, OpenType type) {
        auto c = std::make_shared<CSClanModel>();
        c->Name = std::move(name);
        c->Stars = stars;
        c->NecessaryLevel = level;
        c->Type = type;
        return c;
    };
    const CSClanListModel list({clan("Ten", 500, 10, OpenType::Open), clan("Twenty", 501, 20, OpenType::Open),
                                clan("Thirty", 900, 30, OpenType::Open), clan("Shut", 999, 0, OpenType::Closed),
                                clan("Also", 500, 0, OpenType::Open)});
    auto names = [](const std::vector<ClanPtr>& clans) {
        std::vector<std::string> out;
        out.reserve(clans.size());
        for (const ClanPtr& c : clans) out.push_back(c->Name);
        return out;
    };
    // On day 20 a team that asks for 20 is still allowed and "Thirty" is not; "Shut" is left out
    // because it is closed. "Twenty" leads with 501 stars against 500.
    EXPECT_THAT(names(ClanListPage::Filter(list, false, 20)), ElementsAre("Twenty", "Also", "Ten"));
    // A search result keeps every hit, closed and too high alike, because the player asked for it
    // by name; only the order by stars is applied.
    EXPECT_THAT(names(ClanListPage::Filter(list, true, 20)), ElementsAre("Shut", "Thirty", "Twenty", "Also", "Ten"));
}

}  // namespace
}  // namespace hv::clans
