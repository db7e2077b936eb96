#pragma once

#include <memory>

#include "contracts/level/ISelectedPointManager.hpp"
#include "framework/context/Manager.hpp"

namespace hv::game {
class IMainStateFlowManager;
}
namespace hv::map {
class IMapAnimationManager;
class IMapManager;
class MapPoint;
}  // namespace hv::map
namespace hv::ui {
class IWindowsManager;
}

namespace hv::level {

class IZirur2Bridge;
class Zirur2Manager;

/// A tap on an open or passed level point, while the map rests, chooses that level and opens its start window; the
/// level starts at once while the game has no start window.
class SelectedPointManager final : public Manager, public ISelectedPointManager {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void OnPointClicked(const std::shared_ptr<map::MapPoint>& point);

    Inject<map::IMapManager> _mapManager{this};
    Inject<map::IMapAnimationManager> _mapAnimationManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<game::IMainStateFlowManager> _mainStateFlowManager{this};
    Inject<IZirur2Bridge> _zirur2Bridge{this};
    Inject<Zirur2Manager> _zirur2Manager{this};
};

}  // namespace hv::level
