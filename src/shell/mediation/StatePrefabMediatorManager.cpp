/*
 * Ties prefab views and their mediators to states. Map registers a mediator with the context and
 * files a record of its states; this class requests nothing until a state begins. ChangeState then
 * works in a fixed order: it notes the objects in use that the new state does not want, unloads
 * those whose unload states name it, releases the rest by their action, and requests what the
 * state and its ancestors list. The Requested flags and _currentList carry the outcome from one
 * change to the next.
 */
#include "shell/mediation/StatePrefabMediatorManager.hpp"

#include <algorithm>

#include "framework/states/StateDispatcher.hpp"

namespace hv::shell {
namespace {

// Compares by value, so a different instance of an equal state matches too; null entries are
// skipped.
bool Lists(const StateList& states, const State& state) {
    return std::ranges::any_of(states, [&](const State* listed) { return listed && listed->ValueEquals(state); });
}

}  // namespace

void StatePrefabTargetProvider::Provide(const MediatorPtr& mediator, const ViewType& expected) {
    ProvideStates(*mediator);
    PrefabTargetProvider::Provide(mediator, expected);
}

void StatePrefabTargetProvider::SetActive(bool active) {
    if (Target() && Target()->Object().ActiveSelf() != active) Target()->Object().SetActive(active);
}

void StatePrefabTargetProvider::StartMediating(IMediator& mediator) {
    mediator.Mediate();
    // Mediating may have let the view go again.
    if (Mediator().get() == &mediator && Target()) OnPostMediate(*Target());
}

void StatePrefabTargetProvider::StopMediating(IMediator& mediator) {
    OnPreUnmediate();
    mediator.UnMediate();
}

StatePrefabMediatorManager::StatePrefabMediatorManager(IMediatorContext& context, IStateListener& stateListener)
    : _context(context) {
    stateListener.CHANGE.Add(this, [this](const State*, const State* current) { ChangeState(*current); });
}

std::shared_ptr<StatePrefabTargetProvider> StatePrefabMediatorManager::ProviderFactory(std::string prefabPath,
                                                                                       const StateList&) {
    return std::make_shared<StatePrefabTargetProvider>(std::move(prefabPath));
}

void StatePrefabMediatorManager::Map(const MediatorClass& mediator, std::string prefabPath, StateAction stateAction,
                                     StateList states, StateList unloadStates) {
    const auto provider = ProviderFactory(std::move(prefabPath), states);
    _context.Map(mediator, provider);
    // The factory has read the states by now, so they can be moved. A deque keeps its elements in
    // place when it grows at the end, which the pointers in _currentList rely on.
    _collection.push_back({mediator, stateAction, std::move(states), std::move(unloadStates), provider});
}

void StatePrefabMediatorManager::ChangeState(const State& state, bool force) {
    // Releasing erases from _currentList, so what has to go is collected in a list of its own
    // first.
    std::vector<MediatorStateDependency*> unwanted;
    std::ranges::copy_if(_currentList, std::back_inserter(unwanted), [&](const MediatorStateDependency* dependency) {
        return force || !state.Any(dependency->States);
    });
    for (MediatorStateDependency& dependency : _collection) {
        if (dependency.Requested && Lists(dependency.UnloadStates, state)) {
            Unload(dependency);
            // With the flag cleared, the next loop does not release the object a second time, and
            // a later request counts as its first.
            dependency.Requested = false;
        }
    }
    for (MediatorStateDependency* dependency : unwanted) {
        if (dependency->Requested) Release(*dependency);
    }
    RequestAllOf(state);
}

void StatePrefabMediatorManager::Unload(MediatorStateDependency& dependency) {
    _context.Unmap(dependency.Class.Type());
    std::erase(_currentList, &dependency);
    // Mapping the same class and provider again leaves the object ready for the next GetMediator.
    _context.Map(dependency.Class, dependency.Provider);
}

void StatePrefabMediatorManager::Release(MediatorStateDependency& dependency) {
    switch (dependency.Action) {
        // The object stays in _currentList, which is why Request looks for it there before adding
        // it.
        case StateAction::None: return;
        case StateAction::UnloadInAnotherState: Unload(dependency); break;
        case StateAction::UnMediateInAnotherState: _context.Map(dependency.Class.Mediator).DisposeTarget(); break;
        case StateAction::DeactiveInAnotherState: dependency.Provider->SetActive(false); break;
    }
    std::erase(_currentList, &dependency);
}

void StatePrefabMediatorManager::RequestAllOf(const State& state) {
    if (state.Parent()) RequestAllOf(*state.Parent());
    for (MediatorStateDependency& dependency : _collection) {
        if (Lists(dependency.States, state)) Request(dependency);
    }
}

void StatePrefabMediatorManager::Request(MediatorStateDependency& dependency) {
    if (std::ranges::count(_currentList, &dependency) == 0) _currentList.push_back(&dependency);
    const bool wasRequested = std::exchange(dependency.Requested, true);
    // A repeated request just switches the view back on; the first one has to go on to
    // GetMediator.
    if (wasRequested && dependency.Action == StateAction::DeactiveInAnotherState) {
        dependency.Provider->SetActive(true);
        return;
    }
    if (wasRequested && dependency.Action == StateAction::UnMediateInAnotherState) {
        // The release disposed of the target but kept the mapping, so the view type and provider
        // are set again before the mediator is fetched.
        _context.Map(dependency.Class.Mediator).Target(dependency.Class.View, dependency.Provider);
    }
    _context.GetMediator(dependency.Class.Type());
}

}  // namespace hv::shell
