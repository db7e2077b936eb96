#pragma once

#include "clans/models/ClanModels.hpp"
#include "clans/net/ClanTransport.hpp"

// What the window does when a team request has been answered, shared by the pages that send them.
namespace hv::clans::commands {

/// An open team has taken the player: the message, a fresh chat and the team tab.
void JoinToClan(const ClanPtr& clan);
/// A closed team's leader has the player's request: the message and the team tab.
void JoinToClosedClan(const ClanPtr& clan);
/// A full team says so; the team tab shows again in every case.
void FailJoinToClan(const CSResponseError& error);
/// A request that waits already, or was refused, says so; any other failure says nothing.
void FailJoinToClosedClan(const CSResponseError& error);
/// The player has left the team.
void LeaveClan(const ClanPtr& clan);
/// The chat token is no longer good: the team tab loads the player's team again.
void ResetChatToken();

}  // namespace hv::clans::commands
