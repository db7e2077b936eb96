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

/// The same four names for HUD objects. Nothing uses them.
enum class HUDStateAction { None, UnloadInAnotherState, DeactiveInAnotherState, UnMediateInAnotherState };

/// What a state-bound object's target provider adds: it can switch its view off and on again.
class IComponentTargetPrefabProvider {
public:
    virtual ~IComponentTargetPrefabProvider() = default;

    virtual const Handle<Component>& Target() const = 0;
    virtual bool Provided() const = 0;
    virtual void SetActive(bool active) = 0;
};

/// Loads a state-bound view at once, leaves it at the root of the scene and mediates it.
class StatePrefabTargetProvider : public PrefabTargetProvider, public IComponentTargetPrefabProvider {
public:
    using PrefabTargetProvider::PrefabTargetProvider;

    void Provide(const MediatorPtr& mediator, const ViewType& expected) override;
    const Handle<Component>& Target() const override { return PrefabTargetProvider::Target(); }
    bool Provided() const override { return Mediator() != nullptr; }
    void SetActive(bool active) override;

protected:
    /// Runs before the view is asked for.
    virtual void ProvideStates(IMediator&) {}
    void OnSetTarget(Component&) override { SetActive(true); }
    void StartMediating(IMediator& mediator) override;
    void StopMediating(IMediator& mediator) override;
    /// The mediator has just mediated its view.
    virtual void OnPostMediate(Component& view) {}
    /// The mediator is about to let its view go.
    virtual void OnPreUnmediate() {}
};

/// The world map's provider: its view stays where the template puts it.
class MapPrefabProvider final : public StatePrefabTargetProvider {
public:
    using StatePrefabTargetProvider::StatePrefabTargetProvider;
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
    virtual std::shared_ptr<StatePrefabTargetProvider> ProviderFactory(std::string prefabPath, const StateList& states);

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
