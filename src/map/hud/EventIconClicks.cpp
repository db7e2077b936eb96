#include "map/hud/EventIconClicks.hpp"

#include "contracts/events/EventWindowData.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
#include "contracts/level/IZirur2Manager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/ui/IWindowsManager.hpp"

namespace hv::map {

using ui::WindowId;

bool EventIconClickHierarchy::Do() {
    if (_reopenWindow == WindowId::UNDEFINED) return true;
    _coveredIn = _gameStateManager->Current();
    _windowsManager->Close(_reopenWindow);
    _windowsManager->Open(EventWindow(), EventWindowData());
    _windowsManager->CLOSE.Add(this, &EventIconClickHierarchy::OnClose);
    if (const auto zirur2 = _zirur2Manager.Get()) {
        zirur2->OnLevelFinish.Add(this, &EventIconClickHierarchy::OnLevelLeft);
        zirur2->OnLevelRestart.Add(this, &EventIconClickHierarchy::OnLevelLeft);
    }
    // It ends when the window it covered is back.
    return false;
}

void EventIconClickHierarchy::OnLevelLeft() { _isLevelLeft = true; }

void EventIconClickHierarchy::OnClose(WindowId id) {
    if (id != EventWindow()) return;
    StopListening();
    // A level's window stays closed once its level has been left meanwhile: its Next, still under the finger as the
    // event's window came in, has taken the player to the map. The level's end asked to close that window while it
    // was out of the chain, and the game may still be in the level's state for a frame or two when the event's window
    // closes, behind the loading screen.
    if (!_isLevelLeft && (!_coveredIn || _gameStateManager->IsCurrent(*_coveredIn)))
        _windowsManager->Open(_reopenWindow, _reopenWindowData);
    Complete();
}

void EventIconClickHierarchy::StopListening() {
    _windowsManager->CLOSE.Remove(this, &EventIconClickHierarchy::OnClose);
    if (const auto zirur2 = _zirur2Manager.Get()) {
        zirur2->OnLevelFinish.RemoveAll(this);
        zirur2->OnLevelRestart.RemoveAll(this);
    }
}

ui::WindowDataPtr CrownRushIconClickHierarchy::EventWindowData() {
    auto data = std::make_shared<events::CrownRushWindowData>();
    data->IsNeedToOpenLevelStart = false;
    return data;
}

ui::WindowDataPtr TreasureChestIconClickHierarchy::EventWindowData() {
    return std::make_shared<rewards::TreasureChestWindowData>(_treasureChestManager->ActiveChestId());
}

}  // namespace hv::map
