#pragma once

#include "ui/hud/IconViews.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
}  // namespace hv
namespace hv::game {
class IGameStateManager;
}
namespace hv::services {
class IAnalyticManager;
}

namespace hv::events {

class IHillClimbManager;
class IHillClimbSkinManager;

/// The Hill Climb's icon on the world map: the time left, and a tap that leads into the climb.
class HillClimbPanelMediator final : public ui::BaseIconPanelMediator {
public:
    static constexpr char IconPrefab[] = "ICONINNER - HILLCLIMB";

    void Show() override;

protected:
    std::string ResourceId() const override;
    int64_t TimeLeft() const override;
    void OnClickReact() override;

private:
    Inject<IInjector> _injector{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<IHillClimbManager> _hillClimbManager{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<IHillClimbSkinManager> _skinManager{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
};

}  // namespace hv::events
