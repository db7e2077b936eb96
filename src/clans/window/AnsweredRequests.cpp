/*
 * Turns the answer to a team request into what the player sees: a message and, after joining or
 * asking to join, the team tab. The window is looked up anew for each step, so without one the
 * message and the tab change are skipped, while the chat token is still cleared through the hub.
 */
#include "clans/window/AnsweredRequests.hpp"

#include "clans/hub/CSClanManager.hpp"
#include "clans/hub/ClanTexts.hpp"
#include "clans/window/ClanWindowPages.hpp"
#include "platform/core/Strings.hpp"

namespace hv::clans::answered {
namespace {

void Message(const std::string& text) {
    if (ClanSystemPopup* popup = ClanSystemPopup::Instance()) popup->ShowMessage(text);
}

void ShowTeamTab() {
    if (ClanSystemPopup* popup = ClanSystemPopup::Instance()) popup->ShowTabTeam();
}

// Puts the name in place of "{0}": "Joined {0}" with the shown name Foxes gives "Joined Foxes". A
// null clan gives an empty name.
std::string WithName(const std::string& text, const ClanPtr& clan) {
    return ReplaceAll(text, "{0}", clan ? ShownClanName(*clan) : std::string());
}

}  // namespace

void JoinToClan(const ClanPtr& clan) {
    Message(WithName(texts::Localize("TXT_JOINED_TEAM", game::LocalesCategory::Teams), clan));
    if (CSClanManager* hub = CSClanManager::Instance(); hub && hub->Team().Player())
        hub->Team().Player()->ChatToken.clear();
    ShowTeamTab();
}

void JoinToClosedClan(const ClanPtr&) {
    Message(texts::Localize("TXT_REQUEST_SENT", game::LocalesCategory::Teams));
    ShowTeamTab();
}

void LeaveClan(const ClanPtr& clan) {
    Message(WithName(texts::Localize("TXT_LEFT_TEAM", game::LocalesCategory::Teams), clan));
}

}  // namespace hv::clans::answered
