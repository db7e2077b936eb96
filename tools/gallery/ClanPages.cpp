#include "tools/gallery/ClanPages.hpp"
#include "clans/chat/ClanChatPage.hpp"
#include "clans/commands/ClanCommands.hpp"
#include "clans/friends/ClanFriends.hpp"
#include "clans/hub/CSClanManager.hpp"
#include "clans/pages/MembershipActions.hpp"
#include "clans/pages/SmallPageViews.hpp"
#include "clans/window/ClanPopUps.hpp"
#include "clans/window/ClanStatusPages.hpp"
#include "contracts/economy/IAdsManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "framework/util/CryptoHelper.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tools/drive/DrivenGame.hpp"

namespace hv::gallery {
namespace {

/// The level from which teams are open to the player.
constexpr int TeamsLevel = 25;
/// The first open team of the stand-in, which has lines and an ask for lives.
constexpr int Nomads = 1;
/// The stand-in's closed team.
constexpr int Lanterns = 2;

clans::CSClanManager& Hub() {
    clans::CSClanManager* hub = clans::CSClanManager::Instance();
    if (!hub) throw std::runtime_error("the game has no team hub");
    return *hub;
}

clans::ClanSystemPopup& Popup() {
    clans::ClanSystemPopup* popup = clans::ClanSystemPopup::Instance();
    if (!popup) throw std::runtime_error("the team window is not open");
    return *popup;
}

/// Opens the team window of a player at the teams' level and lets it settle.
void OpenTeams(drive::Driver& driver) {
    driver.Do("open CLANS");
    driver.Do("wait 3");
}

/// A team of the stand-in by its id, as a list row knows it.
std::shared_ptr<clans::CSClanModel> SeedTeam(int id, int stars) {
    auto clan = std::make_shared<clans::CSClanModel>();
    clan->ClanId = id;
    clan->Stars = stars;
    clan->Type = clans::OpenType::Open;
    return clan;
}

/// Joins the Nomads and waits for the team server's answer.
void JoinNomads(drive::Driver& driver) {
    bool joined = false;
    Hub().JoinClan(SeedTeam(Nomads, 0), [&joined] { joined = true; });
    driver.Do("wait 2");
    if (!joined) throw std::runtime_error("the player did not join the Nomads");
}

/// Creates the player's own team, the Skylarks, and waits for the team server.
std::shared_ptr<clans::CSClanModel> CreateSkylarks(drive::Driver& driver) {
    auto clan = clans::CSClanModel::GetDefaultClan();
    clan->Name = "Skylarks";
    clan->Description = "Daily travellers, we help with lives.";
    Hub().CreateClan(clan, {});
    driver.Do("wait 2");
    return clan;
}

/// A member of the Nomads, with the team's chat open and a line of the player's own sent.
void ShowChat(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    // Named, as a player who has joined a team is: the own ask shows the name.
    Hub().SetNickName(CryptoHelper::ToBase64("Robin"));
    driver.Do("wait 1");
    JoinNomads(driver);
    Popup().ShowTabTeam();
    driver.Do("wait 3");
    driver.Do("tap Input");
    driver.Do("type Hello Nomads!");
    driver.Do("tap Send");
    driver.Do("wait 1");
    // The player's own ask for lives, below a team mate's.
    driver.Do("tap AskLives/Ask");
    driver.Do("wait 3");
}

void ShowMoreLives(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    auto& lives = game.Require<map::ILivesManager>();
    lives.AddLives(-2);
    auto& ads = game.Require<economy::IAdsManager>();
    ads.ReceiveAdsLife();
    ads.ReceiveAdsLife();
    Hub().SetShowMoreLives(true);
    OpenTeams(driver);
}

void ShowWaiting(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    Popup().ShowWaiting();
    driver.Do("wait 1.25");
}

void ShowNoConnection(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    Popup().ShowNoConnection();
    driver.Do("wait 1");
}

void ShowServerError(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    Popup().ShowPage<clans::UIClanPageServerError>({}, true, false, true);
    driver.Do("wait 1");
}

void ShowToast(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    Popup().HintHolder()->AddText(Popup().Localize("TXT_REQUEST_REJECT"), false);
    driver.Do("wait 0.6");
}

/// A one-action pop-up under the team's header and a two-action one under it, as rows make them.
void ShowPopUps(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    clans::ClanSystemPopup& popup = Popup();
    SceneObject& root = popup.Object();
    const std::string view = popup.Localize("BTN_VIEW_TEAM");
    SceneObject& one = popup.GetButtonPopUpTemplate(view).Instantiate(&root);
    one.SetLocalPosition(Vec2(0, 200));
    one.RequireComponent<clans::UIClanPopUpButton>().Init({}, "BTN_VIEW_TEAM",
                                                          clans::UIClanPopUpButton::BackgroundType::Green, false);
    SceneObject& two = popup.TwoButtonsPopUpTemplate().Instantiate(&root);
    two.SetLocalPosition(Vec2(0, 0));
    two.RequireComponent<clans::UIClanTwoPopUpButton>().Init({view, {}}, {popup.Localize("TXT_INVITE"), {}});
    SceneObject& red = popup.GetButtonPopUpTemplate(popup.Localize("BTN_REMOVE")).Instantiate(&root);
    red.SetLocalPosition(Vec2(0, -200));
    red.RequireComponent<clans::UIClanPopUpButton>().Init({}, "BTN_REMOVE",
                                                          clans::UIClanPopUpButton::BackgroundType::Red, false);
    driver.Frames().RunFor(0.2);
}

/// The Nomads' member at the teams' level, with the window open on the leaders' tab.
void OpenLeaders(drive::Driver& driver) {
    OpenTeams(driver);
    JoinNomads(driver);
    Popup().ShowTabTeam();
    driver.Do("wait 1");
    driver.Do("tap LeadersToggle");
    driver.Do("wait 2");
}

/// The social stand-in's test user and friends, as the team server finds them.
void ShowFriends(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenLeaders(driver);
    std::shared_ptr<clans::CSPlayerListModel> friends;
    Hub().Requests().RequestFacebookFriendsList(
        [&friends](const clans::ModelPtr& model) {
            friends = std::dynamic_pointer_cast<clans::CSPlayerListModel>(model);
        },
        {}, Hub().Team().Player(), {1000001, 1000002, 1000003});
    driver.Do("wait 2");
    if (!friends) throw std::runtime_error("the team server found no friends");
    Popup().TabFriends()->ShowPage<clans::UIClanPageFriends>(friends);
    driver.Do("wait 1");
    driver.Do("tap item[2]");
    driver.Do("wait 0.5");
}

void ShowFriendsNotConnected(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenLeaders(driver);
}

void ShowInvitation(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenLeaders(driver);
    auto model = std::make_shared<clans::CSInviteFriendModel>();
    model->Invite = {.ClanId = Nomads, .ClanName = "Nomads", .PlayerName = "TWlyYSBWb3Nz", .PlayerId = 2};
    Popup().ShowPage<clans::UIClanPageInviteFriend>(model, true, true, true);
    driver.Do("wait 1");
}

void ShowInvitationReceived(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    auto queue = std::make_shared<clans::CSInviteQueueModel>();
    queue->Invites.push_back({.ClanId = 5,
                              .ClanName = "Globetrotters",
                              .PlayerName = "VG9tYXMgRWtkYWw=",
                              .Icon = 2,
                              .NecessaryLevel = 5,
                              .PlayerId = 3,
                              .Type = clans::OpenType::Open});
    Popup().ShowPage<clans::UIClanPageInviteFriend>(queue, true, true, true);
    driver.Do("wait 1");
}

// The pages of finding, joining, creating and leading a team.

/// A player without a team: the team tab lists the open teams to join.
void ShowTeamList(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    driver.Do("wait 2");
}

/// Below the start level the team tab says what teams bring.
void ShowTeamInfo(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = 3});
    OpenTeams(driver);
}

/// A team's page seen by a visitor, with Join.
void ShowTeamDetail(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    Popup().ShowClanDetail(SeedTeam(Nomads, 1234));
    driver.Do("wait 2");
}

/// The page of a team that admits only those its leader says yes to, whose entry is the longest of the figures.
void ShowClosedTeamDetail(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    auto lanterns = SeedTeam(Lanterns, 1143);
    lanterns->Type = clans::OpenType::Closed;
    Popup().ShowClanDetail(lanterns);
    driver.Do("wait 2");
}

/// The own team's page of its leader, with Edit and Leave, after creating it.
void ShowTeamDetailLeader(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    const auto clan = CreateSkylarks(driver);
    Popup().ShowClanDetail(SeedTeam(clan->ClanId, 0));
    driver.Do("wait 2");
}

/// The badges offered as the create page opens, the fifth chosen before.
void ShowSelectBadge(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    clans::CSCommandShowCreateOrEditClan().Execute();
    driver.Do("wait 1");
    driver.Do("tap SelectBadge/Card/Badges/B5");
    driver.Do("wait 0.5");
    driver.Do("tap ChangeBadge");
    driver.Do("wait 0.5");
}

void ShowCreateTeam(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    clans::CSCommandShowCreateOrEditClan().Execute();
    driver.Do("wait 1");
    driver.Do("tap SelectBadge/Card/Badges/B3");
    driver.Do("wait 0.5");
    driver.Do("tap NameInput");
    driver.Do("type Skylarks");
    driver.Do("wait 0.5");
}

void ShowEditTeam(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    const auto clan = CreateSkylarks(driver);
    Popup().ShowCreateOrEditClan(clan);
    driver.Do("wait 1");
    driver.Do("tap SelectBadge/Card/Close");
    driver.Do("wait 0.5");
}

void ShowChooseName(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    Popup().ShowChoosePlayerName();
    driver.Do("wait 0.5");
}

void ShowLeaveTeam(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    clans::MembershipActions::OnClickButtonLeave(SeedTeam(Nomads, 0));
    driver.Do("wait 0.5");
}

void ShowRemoveMember(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    auto member = std::make_shared<clans::CSPlayerModel>();
    member->Name = "Globetrotter";
    clans::MembershipActions::AskRemoval(SeedTeam(Nomads, 0), member);
    driver.Do("wait 0.5");
}

void ShowMoveTeam(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    auto jump = std::make_shared<clans::CSJumpToClanModel>();
    jump->CurrentClan = SeedTeam(Nomads, 0);
    jump->CurrentClan->Name = "Nomads";
    jump->CurrentClan->SetIcon(2);
    jump->NewClan = SeedTeam(5, 0);
    jump->NewClan->Name = "Globetrotters";
    jump->NewClan->SetIcon(6);
    Popup().ShowJumpToClan(jump);
    driver.Do("wait 0.5");
}

/// One list of the leaders tab, chosen by its toggle.
void ShowLeaderList(drive::Driver& driver, const std::string& toggle) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    driver.Do("tap LeadersToggle");
    driver.Do("wait 1");
    driver.Do("tap " + toggle);
    driver.Do("wait 2");
}

/// The best teams and the best players, in the leaders tab.
void ShowTopTeams(drive::Driver& driver, const std::string&) { ShowLeaderList(driver, "Top100ClansToggle"); }
void ShowTopPlayers(drive::Driver& driver, const std::string&) { ShowLeaderList(driver, "Top100PlayersToggle"); }

/// The team lesson, over the team tab.
void ShowTutorial(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    OpenTeams(driver);
    Popup().ShowPage<clans::UIClanPageTutorial>({}, true, false, true);
    driver.Do("wait 0.5");
}

/// The tester's choice of player, in debug mode: the players this device has registered.
void ShowSelectPlayer(drive::Driver& driver, const std::string&) {
    const drive::StartedGame game(driver, {.reach = TeamsLevel});
    clans::ClanSystemPopup::SetDebug(true);
    OpenTeams(driver);
    // A tester's list shows what the server holds, here a player who has chosen a name.
    Hub().SetNickName(CryptoHelper::ToBase64("Robin"));
    driver.Do("wait 1");
    Popup().OnClickTest();
    driver.Do("wait 2");
    clans::ClanSystemPopup::SetDebug(false);
}
}  // namespace

std::vector<Page> ClanPages() {
    return {
        {"clans-chat", ShowChat},
        {"clans-more-lives", ShowMoreLives},
        {"clans-waiting", ShowWaiting},
        {"clans-no-connection", ShowNoConnection},
        {"clans-server-error", ShowServerError},
        {"clans-toast", ShowToast},
        {"clans-pop-ups", ShowPopUps},
        {"clans-friends", ShowFriends},
        {"clans-friends-not-connected", ShowFriendsNotConnected},
        {"clans-invitation", ShowInvitation},
        {"clans-invitation-received", ShowInvitationReceived},
        {"clans-team-list", ShowTeamList},
        {"clans-team-info", ShowTeamInfo},
        {"clans-team-detail", ShowTeamDetail},
        {"clans-team-detail-closed", ShowClosedTeamDetail},
        {"clans-team-detail-leader", ShowTeamDetailLeader},
        {"clans-select-badge", ShowSelectBadge},
        {"clans-create-team", ShowCreateTeam},
        {"clans-edit-team", ShowEditTeam},
        {"clans-choose-name", ShowChooseName},
        {"clans-leave-team", ShowLeaveTeam},
        {"clans-remove-member", ShowRemoveMember},
        {"clans-move-team", ShowMoveTeam},
        {"clans-top-teams", ShowTopTeams},
        {"clans-top-players", ShowTopPlayers},
        {"clans-tutorial", ShowTutorial},
        {"clans-select-player", ShowSelectPlayer, std::nullopt, false},
    };
}

}  // namespace hv::gallery
