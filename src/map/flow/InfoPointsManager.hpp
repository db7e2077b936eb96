#pragma once

#include <memory>

#include "contracts/map/IInfoPointsManager.hpp"
#include "contracts/ui/WindowData.hpp"
#include "contracts/ui/WindowId.hpp"
#include "framework/context/Manager.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
}  // namespace hv
namespace hv::game {
class IGameManager;
}
namespace hv::services {
class IAnalyticManager;
}
namespace hv::ui {
class IWindowsManager;
}

namespace hv::map {

class IMapAnimationManager;
class IMapManager;
class IMapMetaManager;
class IMapNodeManager;
class IMapNodeRenderManager;
class IMapProgressManager;

/// The sights beside the levels: they open as the player passes their level, and a tap brings the camera to one and
/// lets the mascot tell its facts, one more at each visit.
class InfoPointsManager final : public Manager, public IInfoPointsManager {
public:
    void Initialize() override;
    void Dispose() override;

    std::shared_ptr<MapNode> SelectedInfoPointNode() const override { return _selectedInfoPointNode; }
    void UpdateInfoPointsAvailability() override;

private:
    void OnInfoPointClicked(const std::shared_ptr<MapNode>& node);
    void OnWindowOpened(ui::WindowId id, const ui::WindowDataPtr& data);
    void OnWindowClosed(ui::WindowId id);
    void Detach();

    Inject<IMapNodeManager> _mapNodeManager{this};
    Inject<IMapNodeRenderManager> _mapNodeRenderManager{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<IInjector> _injector{this};
    Inject<IMapManager> _mapManager{this};
    Inject<IMapMetaManager> _mapMetaManager{this};
    Inject<IMapProgressManager> _mapProgressManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<IMapAnimationManager> _mapAnimationManager{this};
    Inject<game::IGameManager> _gameManager{this};

    std::shared_ptr<MapNode> _selectedInfoPointNode;
    /// The info point whose window the last tap opens.
    std::shared_ptr<MapInfoPoint> _shownInfoPoint;
};

}  // namespace hv::map
