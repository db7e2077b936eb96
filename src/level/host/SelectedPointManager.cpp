/*
 * Turns a tap on a map point into a chosen level. The handler first drops taps that come at a bad
 * moment or on a closed point, then sets mode and index on the bridge, which loads the level.
 * Depending on what is available it ends in the start window, a direct start or a notice with a
 * retry.
 */
#include "level/host/SelectedPointManager.hpp"

#include "contracts/game/IMainStateFlowManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"
#include "contracts/map/IMapAnimationManager.hpp"
#include "contracts/map/IMapManager.hpp"
#include "contracts/map/MapNode.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "level/host/Zirur2Manager.hpp"

namespace hv::level {

void SelectedPointManager::Initialize() {
    Manager::Initialize();
    _mapManager->OnPointClickedEvent.Add(this, &SelectedPointManager::OnPointClicked);
}

void SelectedPointManager::Dispose() {
    Manager::Dispose();
    // The map manager may already be gone at this point, hence the test.
    if (_mapManager) _mapManager->OnPointClickedEvent.Remove(this, &SelectedPointManager::OnPointClicked);
}

void SelectedPointManager::OnPointClicked(const std::shared_ptr<map::MapPoint>& point) {
    // Any open window blocks the tap, as does a running map animation.
    if (_mapAnimationManager->IsAnimating || _windowsManager->TotalOpened() > 0) return;
    if (_mainStateFlowManager->State() != game::MainFlowStates::Idle) return;
    // A point drawn without progress is closed.
    if (!point || !point->Progress || point->Progress->State == map::MapPointStates::Closed) return;
    // The mode must be set before the index, because setting the index looks the level up by the
    // current mode.
    _zirur2Bridge->SetGameType(Zirur2GameType::Normal);
    _zirur2Bridge->SetZirur2SelectedIndex(point->Progress->LevelIndex);
    // A level whose file cannot be read is neither offered nor started; the player is told why.
    if (!_zirur2Bridge->IsLevelLoaded())
        return _zirur2Bridge->TellLevelUnavailable({this, [this, point] { OnPointClicked(point); }});
    if (_windowsManager->IsAvailable(ui::WindowId::LEVEL_START))
        _windowsManager->Open(ui::WindowId::LEVEL_START);
    else
        _zirur2Manager->Start(ui::WindowId::UNDEFINED);
}

}  // namespace hv::level
