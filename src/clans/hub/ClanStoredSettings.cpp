/*
 * Reads and writes two on/off flags as the integers 1 and 0, flushing the store after each write.
 */
#include "clans/hub/ClanStoredSettings.hpp"

#include "platform/storage/StoredSettings.hpp"

namespace hv::clans::stored {

bool TutorialWasShown() { return StoredSettings::GetInt(TUTORIAL_WAS_SHOWN, 0) == 1; }

void SetTutorialWasShown() {
    StoredSettings::SetInt(TUTORIAL_WAS_SHOWN, 1);
    StoredSettings::Flush();
}

// With nothing stored the default of 1 reads as shown, unlike the tutorial's 0.
bool MessageJoinToClosedClanWasShown() { return StoredSettings::GetInt(JOIN_CLOSED_CLAN_WAS_SHOWN, 1) == 1; }

void SetMessageJoinToClosedClanWasShown(bool shown) {
    StoredSettings::SetInt(JOIN_CLOSED_CLAN_WAS_SHOWN, shown ? 1 : 0);
    StoredSettings::Flush();
}

}  // namespace hv::clans::stored
