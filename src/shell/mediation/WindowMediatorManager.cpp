/*
 * Supplies windows with views and keeps a registry from mediator type to class, provider and path.
 * An entry outlives the closing of its window, so ReMap can drop the context's mapping and make it
 * anew from what is stored, while UnMap removes both. The provider reports a view that is ready or
 * has failed to the mediator through IWindowMediator.
 */
#include "shell/mediation/WindowMediatorManager.hpp"

#include "framework/util/Conversions.hpp"

namespace hv::shell {

void WindowPrefabProvider::StartMediating(IMediator& mediator) { CastTo<IWindowMediator>(mediator).InvokeMediated(); }

void WindowPrefabProvider::StopMediating(IMediator& mediator) {
    if (CastTo<IWindowMediator>(mediator).IsMediated()) mediator.UnMediate();
}

void WindowPrefabProvider::OnError(const std::string& error) {
    CastTo<IWindowMediator>(*Mediator()).InvokeViewFailed(error);
}

void WindowPrefabProvider::ReleaseTemplate(PrefabResult& prefab, SceneObject* instance) {
    if (instance) _prefabManager->Release(*instance);
    if (!prefab.HasLink()) prefab.Unload(true);
}

void WindowMediatorManager::Map(const MediatorClass& window, std::string prefabPath, MediatorProviderPtr provider) {
    // The path is copied here because the next statement moves it into the registry entry.
    if (!provider) provider = std::make_shared<WindowPrefabProvider>(prefabPath);
    // A duplicate throws before the context is touched, so the earlier mapping stays in force.
    if (!_providersMap.emplace(window.Type(), WindowMediatorInfo{window, provider, std::move(prefabPath)}).second) {
        throw std::logic_error(fmt::format("{} is registered already", window.Type().Name()));
    }
    _context.Map(window, provider);
}

void WindowMediatorManager::UnMap(TypeId mediator) {
    _providersMap.erase(mediator);
    _context.Unmap(mediator);
}

void WindowMediatorManager::UnloadView(TypeId mediator) {
    const auto window = _providersMap.find(mediator);
    if (window != _providersMap.end()) _context.Map(window->second.Class.Mediator).DisposeTarget();
}

void WindowMediatorManager::ReMap(TypeId mediator) {
    _context.Unmap(mediator);
    const WindowMediatorInfo& window = _providersMap.at(mediator);
    _context.Map(window.Class, window.Provider);
}

std::string WindowMediatorManager::PathByType(TypeId mediator) const {
    const auto window = _providersMap.find(mediator);
    return window == _providersMap.end() ? "" : window->second.Path;
}

}  // namespace hv::shell
