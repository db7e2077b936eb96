/*
 * Plugs the location HUD into a context. LocationExtension installs one extension that links the
 * HUD manager and another that adds the location's state manager. HUDManager in turn installs the
 * configurations, the processors and two mediator managers. The mediator managers choose, through
 * ProviderFactory, which kind of provider stands behind a prefab, and the location one also passes
 * on each change of the location's state.
 */
#include "ui/location/LocationHud.hpp"

#include <algorithm>

#include "contracts/game/IGameStateManager.hpp"
#include "framework/context/Processors.hpp"
#include "platform/core/Console.hpp"
#include "shell/mediation/GameStateObjects.hpp"
#include "ui/location/HudGeneral.hpp"
#include "ui/location/LocationStateManager.hpp"

namespace hv::ui {
namespace {

// Ties a HUD prefab to the location's state as well as to whatever the base class checks.
class HUDLocationPrefabProvider final : public shell::GameHUDPrefabProvider {
public:
    // The states go to the base and are also kept here, because IsContainsState compares them with
    // the location's state itself.
    HUDLocationPrefabProvider(std::string prefabPath, const StateList& states)
        : GameHUDPrefabProvider(std::move(prefabPath), states), _states(states) {}

    bool IsContainsState() const override {
        // One match is enough, and the base is asked first. With an empty list only the base's
        // answer counts.
        const auto isCurrent = [this](const State* state) { return state->Is(_location->Current()); };
        return GameHUDPrefabProvider::IsContainsState() || std::ranges::any_of(_states, isCurrent);
    }

private:
    // IsContainsState dereferences this without a check, so it has to be injected before the
    // provider is asked.
    Inject<LocationStateManager> _location{this};
    StateList _states;
};

class HUDPanelPrefabProvider final : public shell::HUDPrefabProvider {
public:
    using HUDPrefabProvider::HUDPrefabProvider;
    // Activation is only passed on to the mediator; nothing else is switched here.
    void SetActive(bool active) override { TellMediator(active); }
};

class HUDMediatorConfiguration final : public HUDLocationMediatorConfigurationBase {
    void Config(IContext&) override {
        // States are given by address, so they have to outlive the mapping.
        Map<HudGeneralMediator>("Gui/Prefabs/BaseHud/BaseHud - General", shell::StateAction::DeactiveInAnotherState,
                                {&LocationState::Loading}, {&LocationState::Disposed});
    }
};

/// Registers no panel yet.
class HUDPanelMediatorConfiguration final : public HUDPanelMediatorConfigurationBase {
    void Config(IContext&) override {}
};

class LocationHUDExtension final : public IExtension {
    // Linked under the interface, so users depend on IHUDManager and not on the class.
    void Extend(IContext& context) override { context.Install(Link::Create<HUDManager, IHUDManager>("hudManager")); }
};

class LocationManagerExtension final : public IExtension {
    void Extend(IContext& context) override { context.Install(std::make_shared<LocationStateManager>()); }
};

}  // namespace

HUDManager::HUDManager(IContext& parent) : _context(parent) {
    _context.Install(std::make_shared<HUDMediatorConfiguration>());
    _context.Install(std::make_shared<HUDPanelMediatorConfiguration>());
    _context.Install(std::make_shared<ConfigurationProcessor>());
    _context.Install(std::make_shared<InitializeProcessor>());
    // The mediator managers are installed by type, unlike the configurations, which are ready
    // objects: their constructor arguments, such as the LocationStateManager, have to come from
    // the context.
    _context.Install(TypeOf<HUDLocationMediatorManager>());
    _context.Install(TypeOf<HUDPanelMediatorManager>());
}

HUDLocationMediatorManager::HUDLocationMediatorManager(shell::IMediatorContext& context, IStateListener& stateListener,
                                                       LocationStateManager& stateManager, bool writesConsole)
    : HUDMediatorManager(context, stateListener), _writesConsole(writesConsole) {
    if (_writesConsole) Console::Info("HUDLocationMediatorManager {}", LocationState::Loading.Name());
    // Without this subscription a change of the location's state would not reach ChangeState
    // through this class.
    stateManager.STATE_CHANGE.Add(this, &HUDLocationMediatorManager::StateListenerChange);
}

// Hands the location's state to the same ChangeState that the base class offers.
void HUDLocationMediatorManager::StateListenerChange(const LocationState& current) {
    if (_writesConsole) Console::Info("StateListenerChange ");
    ChangeState(current);
}

std::shared_ptr<shell::StatePrefabTargetProvider> HUDLocationMediatorManager::ProviderFactory(std::string prefabPath,
                                                                                              const StateList& states) {
    // Gives each prefab of this manager a provider that also looks at the location's state.
    return std::make_shared<HUDLocationPrefabProvider>(std::move(prefabPath), states);
}

// The states are dropped, so a panel's provider knows nothing of them and just tells its mediator
// when it is switched on or off.
std::shared_ptr<shell::StatePrefabTargetProvider> HUDPanelMediatorManager::ProviderFactory(std::string prefabPath,
                                                                                           const StateList&) {
    return std::make_shared<HUDPanelPrefabProvider>(std::move(prefabPath));
}

void LocationExtension::Extend(IContext& context) {
    // Both parts are needed together: HUDLocationMediatorManager takes the LocationStateManager in
    // its constructor.
    context.Install({TypeOf<LocationHUDExtension>(), TypeOf<LocationManagerExtension>()});
}

}  // namespace hv::ui
