#pragma once

#include "clans/models/ClanModels.hpp"
#include "clans/net/ClanTransport.hpp"

// What the window does when a team request has been answered, shared by the pages that send them.
namespace hv::clans::answered {

/// An open team has taken the player: the message, a fresh chat and the team tab.
void JoinToClan(const ClanPtr& clan);
/// A closed team's leader has the player's request: the message and the team tab.
void JoinToClosedClan(const ClanPtr& clan);
/// The player has left the team.
void LeaveClan(const ClanPtr& clan);

}  // namespace hv::clans::answered
