#pragma once

#include <string>

#include "clans/models/ClanModels.hpp"
#include "clans/window/PendingNameAction.hpp"

namespace hv::clans {

/// Joining, moving, leaving and removing members, from a team's page, from a row of the list of teams, or after the
/// player chose a name. The places differ in a few messages and checks.
class MembershipActions {
public:
    enum class From { DetailPage, ListItem, NamePage };

    /// The Join button: the level gate, then the name check, then the join or the move.
    static void OnClickButtonJoin(const ClanPtr& clan, From from);
    static void TryJoinToClan(const ClanPtr& clan, From from);
    static void JoinToClan(const ClanPtr& clan, From from);
    /// Asks before moving from the player's team to this one.
    static void FromClanToClan(const ClanPtr& clan, From from);
    static void SwitchConfirmed(const ClanPtr& currentClan, const ClanPtr& newClan, From from);

    /// The Leave button: asks first, warning while the team tournament runs.
    static void OnClickButtonLeave(const ClanPtr& clan);
    static void LeaveConfirmed(const ClanPtr& clan);

    enum class RemoveAnswer { Nothing, You, OfferRemove };
    /// A tap on a member's row of a team's page.
    static RemoveAnswer OnClickRemovePlayer(bool isYourPlayer, bool isKickable);
    /// The leader's Remove on a member's row: asks, then removes, and shows the team again.
    static void AskRemoval(const ClanPtr& clan, const PlayerPtr& member);
    static void RemovalConfirmed(const ClanPtr& clan, const PlayerPtr& member);
};

/// The name page's Enter: checks the name, stores it in Base64 and goes on with what waited for it. False, with the
/// reason shown, when the name is refused.
bool EnterPlayerName(const std::string& name);

}  // namespace hv::clans
