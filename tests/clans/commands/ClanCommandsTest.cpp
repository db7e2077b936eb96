#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "clans/commands/ClanCommands.hpp"
#include "clans/hub/CSClanManager.hpp"
#include "clans/hub/ClanCharacters.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "platform/text/Unicode.hpp"
#include "tests/clans/hub/ClanProfile.hpp"

namespace hv::clans {
namespace {

using namespace fakes;
using ::testing::ElementsAre;
using ::testing::StartsWith;

class ClanCommands : public ClanManager {
protected:
    void Open(Profile& profile) {
        profile.hub.MakeInstance();
        profile.hub.SetWindow(&window);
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
    ana.hub.SetCachedNewClan(clan);

    ana.inventory.coins = 99;
    const std::size_t posted = ana.network.posted.size();
    CSCommandCreateClan(clan).Execute();
    EXPECT_EQ(ana.network.posted.size(), posted) << "nothing is sent without the coins";
    EXPECT_EQ(ana.bankRouter.navigated, 1);
    EXPECT_EQ(ana.bankRouter.TransactionLocation, economy::BankTransactionLocations::CreateTeam);
    EXPECT_EQ(ana.bankRouter.RootWindowId(), ui::WindowId::CLANS);
    ana.bankRouter.Finish(false);
    EXPECT_TRUE(ana.hub.LivesAndCoins().ShowCreateOrEditClan());
    // The window opens again on the team being composed, name and description intact.
    CSCommandShowCreateOrEditClan().Execute();
    EXPECT_EQ(window.shown.back(), "create Compass");
    EXPECT_EQ(ana.hub.CachedNewClan()->Description, "we travel");

    ana.inventory.coins = 100;
    CSCommandCreateClan(clan).Execute();
    Settle();
    ASSERT_NE(clan->ClanId, 0);
    EXPECT_EQ(ana.inventory.coins, 0);
    EXPECT_THAT(ana.coinsShop.bought, ElementsAre(economy::GeneralItemId::CreateClan));
    EXPECT_EQ(ana.hub.TeamID(), clan->ClanId);
    EXPECT_EQ(ana.hub.Team().CachedClanID(), clan->ClanId);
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
    window.shown.clear();
    CSCommandCreateClan(same).Execute();
    Settle();
    EXPECT_EQ(same->ClanId, 0);
    EXPECT_EQ(ben.inventory.coins, 100);
    EXPECT_THAT(window.shown, ElementsAre("team"));
    EXPECT_THAT(ben.hints.shown.back(), StartsWith("TXT_INCORRECT_NAME"));
}

TEST_F(ClanCommands, JoinFailuresSayWhatTheServerMeant) {
    Profile ana("cmd-fail", 611);
    Open(ana);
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
    EXPECT_EQ(ana.hub.TeamID(), 77);
    EXPECT_EQ(ana.joins, 1);
    EXPECT_EQ(ana.inventory.coins, 100) << "the first join's reward";
    ASSERT_FALSE(ana.hints.shown.empty());
    EXPECT_THAT(ana.hints.shown.back(), testing::Not(testing::HasSubstr("<b>")));
    EXPECT_THAT(ana.hints.shown.back(), testing::HasSubstr("Bold"));

    CSCommandLeaveClan(clan).Execute();
    EXPECT_EQ(ana.hub.TeamID(), 0);
    EXPECT_EQ(ana.leaves, 1);
    EXPECT_THAT(ana.hints.shown.back(), StartsWith("TXT_LEFT_TEAM"));

    // A removal is reported, but it is not the leader's own leave.
    ana.hub.Analytics().LeaveTeam(*clan, true);
    EXPECT_EQ(ana.leaves, 1);
    EXPECT_THAT(ana.analytics.leaves, ElementsAre(0, 1));
}

TEST_F(ClanCommands, TheAskForLivesReportGoesOutOnlyWhenItChanges) {
    Profile ana("cmd-ask", 631);
    Open(ana);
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
    EXPECT_FALSE(done);
    EXPECT_EQ(window.shown.back(), "name");

    ana.player.nickname = "Mike";
    CSCommandCheckPlayerName([&] { done = true; }).Execute();
    EXPECT_TRUE(done);
    Settle();
    auto stored = std::make_shared<CSPlayerModel>("cmd-name", 641);
    ana.hub.Requests().RequestGetPlayerInfo({}, {}, stored);
    Settle();
    EXPECT_EQ(stored->Name, CryptoHelper::ToBase64("Mike")) << "kept in Base64, never plain";
    EXPECT_EQ(DisplayName(ana.hub.Team().Player()->Name), "Mike");
}

TEST_F(ClanCommands, TheNameWaitsForTheMapsLessonOnTeams) {
    Profile ana("cmd-lesson", 651);
    Open(ana);
    ana.mapTutorials.current = tutorials::TutorialIDS::Team;
    Register(ana);
    EXPECT_TRUE(window.shown.empty()) << "the lesson runs first";
    ana.mapTutorials.OnTutorialComplete.Invoke(tutorials::TutorialIDS::Team);
    EXPECT_THAT(window.shown, ElementsAre("name"));
    ana.mapTutorials.OnTutorialComplete.Invoke(tutorials::TutorialIDS::Team);
    EXPECT_EQ(window.shown.size(), 1U) << "once";

    // Below the start level no name is asked.
    window.shown.clear();
    ana.mapTutorials.current = tutorials::TutorialIDS::None;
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
    EXPECT_EQ(window.shown.back(), "small button");
    ASSERT_TRUE(window.click);
    window.click();
    Settle();
    EXPECT_EQ(window.shown.back(), "detail " + std::to_string(found->ClanId));

    ana.network.online = false;
    window.click();
    EXPECT_EQ(window.shown.back(), "no connection");
}

TEST_F(ClanCommands, RefillingLivesGoesToTheBankAndBackWhenCoinsAreShort) {
    Profile ana("cmd-refill", 671);
    Open(ana);
    ana.inventory.coins = 100;
    ana.hub.LivesAndCoins().RefillLives();
    EXPECT_EQ(window.shown.back(), "lives");
    EXPECT_EQ(ana.inventory.coins, 0);

    ana.hub.LivesAndCoins().RefillLives();
    EXPECT_EQ(ana.livesRouter.navigated, 1);
    EXPECT_EQ(ana.livesRouter.LivesItemId, economy::GeneralItemId::FillLives);
    EXPECT_TRUE(ana.hub.ShowMoreLives());
    ana.hub.SetShowMoreLives(false);
    ana.livesRouter.Finish(true);
    EXPECT_TRUE(ana.hub.ShowMoreLives());
    EXPECT_THAT(ana.windows.opened, ElementsAre(ui::WindowId::CLANS));

    // A donation pays the donor, and a collected life is one life, whatever was asked.
    ana.hub.LivesAndCoins().PayRewardForAskLifeHelp();
    EXPECT_EQ(ana.inventory.coins, 5);
    ana.lives.count = 1;
    ana.hub.LivesAndCoins().AddEnergy(3);
    EXPECT_EQ(ana.lives.count, 2);
    ASSERT_EQ(ana.analytics.movements.size(), 2U);
    EXPECT_EQ(ana.analytics.movements[0].triggerId, "TeamHelp");
    EXPECT_EQ(ana.analytics.movements[1].amount, 1);
}

TEST(ClanTimer, CountsDownOnceOrInALoop) {
    using util::CSTimer;
    int fired = 0;
    CSTimer once(2.0F, [&] { ++fired; });
    once.SetEnable(true);
    for (int i = 0; i < 8; ++i) once.Update(0.5F);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(once.Enable());

    CSTimer zero(0.0F, true);
    zero.SetEnable(true);
    EXPECT_FALSE(zero.Enable());
    EXPECT_EQ(zero.Progress(), 0.0F);

    CSTimer timer(2.0F, true);
    timer.Reset(0.5F);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 0.5F);
    timer.Reset(3.0F);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 2.0F);
    timer.Update(0.5F);  // A quarter through.
    timer.ToggleProgress(4.0F);
    EXPECT_FLOAT_EQ(timer.Duration(), 4.0F);
    EXPECT_FLOAT_EQ(timer.Progress(), 0.75F);
    timer.ToggleProgress(-1.0F);
    EXPECT_FLOAT_EQ(timer.Duration(), 4.0F);
    EXPECT_FLOAT_EQ(timer.Progress(), 0.25F);
}

TEST(ClanCharacters, TheFieldsAdmitWhatTheTeamWindowOffers) {
    auto units = [](const std::string& text) {
        std::size_t count = 0;
        for (const char32_t c : unicode::Decode(text)) count += c > 0xFFFF ? 2 : 1;
        return count;
    };
    EXPECT_EQ(unicode::Length(ClanCharacters::ClanNameLetters()), 118U);
    EXPECT_EQ(unicode::Length(ClanCharacters::ClanNameUmlauts()), 94U);
    EXPECT_EQ(ClanCharacters::ChatSymbols().size(), 40U);
    EXPECT_EQ(unicode::Length(ClanCharacters::EmojiSymbols()), 842U);
    EXPECT_EQ(units(ClanCharacters::EmojiSymbols()), 1570U);
    EXPECT_EQ(units(ClanCharacters::ChatFilter()), 1822U);
    EXPECT_EQ(ClanCharacters::KeepAllowed("Hi \"you\" \\ \u00e9\U0001F600", ClanCharacters::IsAllowedInChat),
              "Hi \"you\"  \u00e9\U0001F600");
    EXPECT_EQ(ClanCharacters::KeepAllowed("Team 7_\u00e9x", ClanCharacters::IsAllowedInClanName), "Team7x");
    EXPECT_EQ(ClanCharacters::KeepAllowed("a\xff"
                                          "b",
                                          ClanCharacters::IsAllowedInChat),
              "ab");
}

TEST(ClanCharacters, TheChatTakesWhatPlayersOfEveryLanguageTypeAndTheFontsDraw) {
    for (const std::string_view line : {
             "Gr\u00fc\u00dfe aus K\u00f6ln! \u201eStra\u00dfe\u201c \u2013 \u00ab\u00a1Hola, se\u00f1or!\u00bb",
             "\U0001F600\U0001F389 \U0001F98A \u2764\uFE0F \U0001F44D \U0001F44D\U0001F3FD \u2B50 \u2728",
             "\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1E9\U0001F1EA 1\uFE0F\u20E3",
             "\u0421\u0451\u0436\u0438\u043A \u2116 5 \u2014 \u043F\u0440\u0438\u0432\u0435\u0442\u2026",
             "\uD568\uAED8 \uC5EC\uD589\uD574\uC694 \u314B\u314B",
             "\u4E00\u7DD2\u306B\u65C5\u3057\u3088\u3046\uFF01\u30AB\u30BF\u30AB\u30CA\u3002",
             "\u6211\u4EEC\u4E00\u8D77\u65C5\u884C\u5427\uFF0C\u4F60\u597D\u3001\u8B1D\u8B1D",
         }) {
        EXPECT_EQ(ClanCharacters::KeepAllowed(line, ClanCharacters::IsAllowedInChat), line);
    }
    // What would reorder, hide or end the text stays out, as does what no font of the game draws.
    for (const char32_t c : {U'\0', U'\u200B', U'\u200E', U'\u200F', U'\u202A', U'\u202E', U'\u2066', U'\u2069',
                             U'\u2028', U'\uFEFF', U'\uE000', U'\U0001F0FF', U'\\'}) {
        EXPECT_FALSE(ClanCharacters::IsAllowedInChat(c)) << "U+" << std::hex << static_cast<uint32_t>(c);
    }
    // A team's name keeps to its own letters and digits.
    EXPECT_EQ(ClanCharacters::KeepAllowed("Gro\u00df \uD568\uAED8 Team7", ClanCharacters::IsAllowedInClanName),
              "GroTeam7");
}

}  // namespace
}  // namespace hv::clans
