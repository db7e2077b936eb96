#pragma once

#include "framework/context/Processors.hpp"
#include "shell/mediation/HUDPrefabProvider.hpp"

namespace hv::game {
class GameState;
class IGameStateManager;
}  // namespace hv::game

namespace hv::shell {

/// A HUD provider that also tells its mediator whether the game is in one of the HUD's states.
class GameHUDPrefabProvider : public HUDPrefabProvider, public IStatePrefabTargetProvider {
public:
    GameHUDPrefabProvider(std::string prefabPath, StateList states)
        : HUDPrefabProvider(std::move(prefabPath)), _stateList(std::move(states)) {}

    bool IsContainsState() const override;

protected:
    void ProvideStates(IMediator& mediator) override;

private:
    Inject<game::IGameStateManager> _gameStateManager{this};
    StateList _stateList;
};

/// Keeps the world map, following the game's states.
class MapMediatorManager : public StatePrefabMediatorManager {
public:
    using Constructor = ConstructorDescription<IMediatorContext, IStateListener, game::IGameStateManager>;

    MapMediatorManager(IMediatorContext& context, IStateListener& stateListener, game::IGameStateManager& stateManager);

private:
    void StateListenerChange(const game::GameState& state);
    std::shared_ptr<StatePrefabTargetProvider> ProviderFactory(std::string prefabPath, const StateList&) override {
        return std::make_shared<MapPrefabProvider>(std::move(prefabPath));
    }
};

/// Keeps the HUDs, following the game's states.
class GameHUDMediatorManager final : public HUDMediatorManager {
public:
    using Constructor = MapMediatorManager::Constructor;

    GameHUDMediatorManager(IMediatorContext& context, IStateListener& stateListener,
                           game::IGameStateManager& stateManager);

private:
    void StateListenerChange(const game::GameState& state);
    std::shared_ptr<StatePrefabTargetProvider> ProviderFactory(std::string prefabPath,
                                                               const StateList& states) override;
};

// The two tables. They name their mediators, which enrol with HV_MEDIATOR; a row whose class is not in the program
// is left out.

class HUDMediatorConfigurationBase : public IConfigurable {
protected:
    void Map(const MediatorClass& mediator, std::string prefabPath, StateAction stateAction, StateList states,
             StateList unloadStates) {
        _mediatorManager->Map(mediator, std::move(prefabPath), stateAction, std::move(states), std::move(unloadStates));
    }

private:
    Inject<GameHUDMediatorManager> _mediatorManager{this};
};

class HUDMediatorConfiguration final : public HUDMediatorConfigurationBase {
public:
    void Config(IContext& context) override;
};

class MapMediatorConfiguration final : public IConfigurable {
public:
    void Config(IContext& context) override;

private:
    Inject<MapMediatorManager> _mediatorManager{this};
};

/// Installs both managers and both tables. It needs an `IGameStateManager`.
class HUDExtension final : public IExtension {
public:
    void Extend(IContext& context) override;
};

}  // namespace hv::shell
