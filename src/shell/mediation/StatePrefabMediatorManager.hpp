#pragma once

#include <deque>

#include "framework/states/State.hpp"
#include "shell/mediation/MediatorContext.hpp"
#include "shell/mediation/PrefabTargetProvider.hpp"

namespace hv {
class IStateListener;
}

namespace hv::shell {

/// What becomes of a state-bound object when a state begins that is not among its own.
enum class StateAction {
    /// It stays.
    None,
    /// Its mediator and its view go.
    UnloadInAnotherState,
    /// Its view is switched off.
    DeactiveInAnotherState,
    /// Its view goes; the mediator stays and later gets a new one.
    UnMediateInAnotherState,
};

/// Loads a state-bound view at once, leaves it at the root of the scene and mediates it.
class StatePrefabTargetProvider : public PrefabTargetProvider {
public:
    using PrefabTargetProvider::PrefabTargetProvider;

    void Provide(const MediatorPtr& mediator, const ViewType& expected) override;
    bool Provided() const { return Mediator() != nullptr; }
    virtual void SetActive(bool active);

protected:
    /// Runs before the view is asked for.
    virtual void ProvideStates(IMediator&) {}
    void OnSetTarget(Component&) override { SetActive(true); }
};

/// Keeps objects that belong to states: each change of state releases what the new one does not want, then requests
/// what it wants, that of its ancestors first.
class StatePrefabMediatorManager : public virtual Injectable, public Tracked {
public:
    using Constructor = ConstructorDescription<IMediatorContext, IStateListener>;

    StatePrefabMediatorManager(IMediatorContext& context, IStateListener& stateListener);

    /// The beginning of one of the `unloadStates` unloads the object completely, whatever its action.
    void Map(const MediatorClass& mediator, std::string prefabPath, StateAction stateAction, StateList states,
             StateList unloadStates);

    /// With `force` every object in use is released by its action, whatever its states.
    void ChangeState(const State& state, bool force = false);

protected:
    virtual std::shared_ptr<StatePrefabTargetProvider> ProviderFatory(std::string prefabPath, const StateList& states);

private:
    struct MediatorStateDependency {
        MediatorClass Class;
        StateAction Action;
        StateList States;
        StateList UnloadStates;
        std::shared_ptr<StatePrefabTargetProvider> Provider;
        bool Requested = false;
    };

    void Unload(MediatorStateDependency& dependency);
    void Release(MediatorStateDependency& dependency);
    void RequestAllOf(const State& state);
    void Request(MediatorStateDependency& dependency);

    IMediatorContext& _context;
    std::deque<MediatorStateDependency> _collection;
    /// What was requested for the current state.
    std::vector<MediatorStateDependency*> _currentList;
};

}  // namespace hv::shell
