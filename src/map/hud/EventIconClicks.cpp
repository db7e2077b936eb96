#include "map/hud/EventIconClicks.hpp"

#include "contracts/events/EventWindowData.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/game/IGameStateManager.hpp"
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
    // It ends when the window it covered is back.
    return false;
}

void EventIconClickHierarchy::OnClose(WindowId id) {
    if (id != EventWindow()) return;
    _windowsManager->CLOSE.Remove(this, &EventIconClickHierarchy::OnClose);
    // A level's window stays closed once the level has been left meanwhile: its Next, still under the finger as the
    // event's window came in, has already taken the player to the map.
    if (!_coveredIn || _gameStateManager->IsCurrent(*_coveredIn))
        _windowsManager->Open(_reopenWindow, _reopenWindowData);
    Complete();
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
