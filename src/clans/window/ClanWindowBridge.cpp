/*
 * Forwards the hub's page requests unchanged to the popup that the bridge was built with.
 */
#include "clans/window/ClanWindowBridge.hpp"

#include "clans/window/ClanWindowPages.hpp"

namespace hv::clans {

void ClanWindowBridge::ShowNoConnection() { _popup.ShowNoConnection(); }

void ClanWindowBridge::ShowChoosePlayerName() { _popup.ShowChoosePlayerName(); }

void ClanWindowBridge::ShowMoreLives() { _popup.ShowMoreLives(); }

}  // namespace hv::clans
