#pragma once

// The two flags of the team feature that the device keeps, whoever plays on it.

namespace hv::clans::stored {

inline constexpr char TUTORIAL_WAS_SHOWN[] = "TutorialWasShown";
inline constexpr char JOIN_CLOSED_CLAN_WAS_SHOWN[] = "JoinClosedClanWasShown";

/// Set once the player has gone through the team lesson page.
bool TutorialWasShown();
void SetTutorialWasShown();
/// Cleared whenever the player asks to join a closed team; the chat explains the wait once.
bool MessageJoinToClosedClanWasShown();
void SetMessageJoinToClosedClanWasShown(bool shown);

}  // namespace hv::clans::stored
