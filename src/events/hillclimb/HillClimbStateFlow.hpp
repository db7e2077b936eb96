/*
 * Declares the manager that drives the Hill Climb screen through its states and owns what one
 * build of it creates. Load and Unload enter the chain at its two starting points, and the private
 * steps pass control on through SetState. The map, its mediator and the pending load belong to the
 * current build.
 */
#pragma once

#include <memory>
#include <string>

#include "contracts/events/IHillClimbStateFlowManager.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
class SceneObject;
}  // namespace hv
namespace hv::game {
class IGameStateManager;
class IMapFlowTasks;
}  // namespace hv::game
namespace hv::level {
class IZirur2Bridge;
}
namespace hv::map {
class IRewardFlightTasks;
}
namespace hv::shell {
class ILoadPrefabHelpManager;
class IPrefabManager;
class IUILayers;
class PrefabResult;
}  // namespace hv::shell
namespace hv::ui {
class IWindowsManager;
}

namespace hv::events {

class IHillClimbManager;
class IHillClimbSkinManager;
class HillClimbMapMediator;

/// Builds the Hill Climb screen step by step each time the game comes to it, and takes it down when the game leaves.
class HillClimbStateFlowManager final : public IHillClimbStateFlowManager, public Tracked {
public:
    // Serves both as the stem of the themed map names and as the map to fall back on.
    static constexpr char MapPrefab[] = "HILLCLIMB";

    HillClimbFlowStates State() const override { return _state; }
    void Load() override { SetState(HillClimbFlowStates::Initialize); }
    void Unload() override { SetState(HillClimbFlowStates::Dispose); }

    // Null until a map with its view is loaded, and again after Disposed. The manager keeps
    // ownership, so the pointer must not be held past Unload.
    HillClimbMapMediator* Map() const { return _mapMediator.get(); }

private:
    void SetState(HillClimbFlowStates state);
    void Run(HillClimbFlowStates state);
    void LoadMapTemplate(const std::string& name);
    void OnMapLoaded(shell::PrefabResult& result);
    void AfterLoadingHidden();
    void AfterAdverts();
    bool ComesFromMain() const;

    Inject<IInjector> _injector{this};
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<IHillClimbManager> _hillClimbManager{this};
    Inject<IHillClimbSkinManager> _skinManager{this};
    Inject<shell::ILoadPrefabHelpManager> _loadPrefabHelpManager{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    // This and the next two are tested before use and the flow goes on without them; the services
    // above are used untested and must be bound before Load.
    Inject<game::IMapFlowTasks> _mapFlowTasks{this};
    Inject<map::IRewardFlightTasks> _rewardFlightTasks{this};
    Inject<shell::IUILayers> _uiLayers{this};

    // Reads Initialize even before the first Load.
    HillClimbFlowStates _state = HillClimbFlowStates::Initialize;
    Handle<SceneObject> _map;
    std::shared_ptr<HillClimbMapMediator> _mapMediator;
    // Let go as soon as the result arrives.
    std::shared_ptr<shell::PrefabResult> _mapLoad;
    /// Counts the builds, so that what a taken-down build waited for does nothing.
    int _generation = 0;
};

}  // namespace hv::events
