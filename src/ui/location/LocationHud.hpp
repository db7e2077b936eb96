#pragma once

#include "framework/context/ContextParts.hpp"
#include "shell/mediation/ChildContexts.hpp"
#include "shell/mediation/HUDPrefabProvider.hpp"

// The HUD of a building location, which follows the location's state as well as the game's. Halvane has no such
// location and installs none of this.
namespace hv::ui {

class LocationState;
class LocationStateManager;

class IHUDManager : public virtual Injectable {};

/// Owns the context in which the location's HUD pieces and panels are mediated.
class HUDManager final : public IHUDManager, public IConfigurable {
public:
    using Constructor = ConstructorDescription<IContext>;

    explicit HUDManager(IContext& parent);
    ~HUDManager() override { _context.Dispose(); }

    void Config(IContext&) override { _context.Initialize(); }

private:
    shell::HUDContext _context;
};

/// Keeps HUD pieces by the states of the location, and says so on the console.
class HUDLocationMediatorManager : public shell::HUDMediatorManager {
public:
    using Constructor = ConstructorDescription<shell::IMediatorContext, IStateListener, LocationStateManager>;

    HUDLocationMediatorManager(shell::IMediatorContext& context, IStateListener& stateListener,
                               LocationStateManager& stateManager)
        : HUDLocationMediatorManager(context, stateListener, stateManager, true) {}

    void StateListenerChange(const LocationState& current);

protected:
    HUDLocationMediatorManager(shell::IMediatorContext& context, IStateListener& stateListener,
                               LocationStateManager& stateManager, bool writesConsole);

private:
    std::shared_ptr<shell::StatePrefabTargetProvider> ProviderFactory(std::string prefabPath,
                                                                      const StateList& states) override;

    bool _writesConsole;
};

/// The same for panels, quietly; a panel is told to show or hide and leaves its object alone.
class HUDPanelMediatorManager final : public HUDLocationMediatorManager {
public:
    HUDPanelMediatorManager(shell::IMediatorContext& context, IStateListener& stateListener,
                            LocationStateManager& stateManager)
        : HUDLocationMediatorManager(context, stateListener, stateManager, false) {}

private:
    std::shared_ptr<shell::StatePrefabTargetProvider> ProviderFactory(std::string prefabPath,
                                                                      const StateList&) override;
};

/// A table of HUD pieces: Config calls Map for each.
template <class TManager>
class LocationConfiguration : public IConfigurable {
protected:
    template <class TMediator>
    void Map(std::string prefabPath, shell::StateAction stateAction, StateList states, StateList unloadStates) {
        _mediatorManager->Map(shell::MediatorClass::Of<TMediator>(), std::move(prefabPath), stateAction,
                              std::move(states), std::move(unloadStates));
    }

private:
    Inject<TManager> _mediatorManager{this};
};
using HUDLocationMediatorConfigurationBase = LocationConfiguration<HUDLocationMediatorManager>;
using HUDPanelMediatorConfigurationBase = LocationConfiguration<HUDPanelMediatorManager>;

/// Installs the HUD manager and the location's state. It needs an `IGameStateManager`.
class LocationExtension final : public IExtension {
public:
    void Extend(IContext& context) override;
};

}  // namespace hv::ui
