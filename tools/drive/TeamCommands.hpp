#pragma once

namespace hv::drive {

class Driver;

/// The monkey's play with a team: it joins or founds one when it meets the team window, and chats and helps in it.
void AddTeamCommands(Driver& driver);

}  // namespace hv::drive
