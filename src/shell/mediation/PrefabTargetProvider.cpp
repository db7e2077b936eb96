/*
 * Loads a template, finds the view on an instance of it and mediates. Provide only records its
 * arguments and asks for the template; OnLoaded does the rest, and UnProvide undoes it at whatever
 * stage it has reached.
 */
#include "shell/mediation/PrefabTargetProvider.hpp"

#include "platform/core/Console.hpp"

namespace hv::shell {

void PrefabTargetProvider::Provide(const MediatorPtr& mediator, const ViewType& expected) {
    _mediator = mediator;
    _viewType = expected;
    const PrefabResultPtr prefab = _prefabManager->Get(_prefabPath, SyncLoad(), PrefabPriority::Normal);
    // Stored before WhenDone, so that an UnProvide reached from OnLoaded finds it to release.
    _prefab = prefab;
    prefab->WhenDone({this, &PrefabTargetProvider::OnLoaded});
}

void PrefabTargetProvider::OnLoaded(PrefabResult& prefab) {
    // Mediating may unmap the mediator, and with it this provider.
    const MediatorProviderPtr self = shared_from_this();
    // UnProvide clears the member, so a local copy keeps the mediator alive through the calls
    // below.
    const MediatorPtr mediator = _mediator;
    try {
        _instance = prefab.Instantiate();
    } catch (const std::exception& error) {
        OnError(error.what());
        return;
    }
    _target = _viewType.FindOn ? _viewType.FindOn(*_instance) : nullptr;
    if (!_target) {
        _instance->SetActive(false);
        OnError(fmt::format("The template '{}' has no {}", _prefabPath, _viewType.Type.Name()));
        return;
    }
    OnSetTarget(*_target);
    prefab.Unload(false);
    mediator->SetTarget(_target);
    StartMediating(*mediator);
}

void PrefabTargetProvider::OnError(const std::string& error) { Console::Error("{}", error); }

void PrefabTargetProvider::UnProvide() {
    // After a failed load there is no target, so UnMediate is not called without a matching
    // Mediate.
    if (const MediatorPtr mediator = _mediator; mediator && _target) {
        StopMediating(*mediator);
        mediator->SetTarget(nullptr);
    }
    _mediator = nullptr;
    _target = nullptr;
    if (const PrefabResultPtr prefab = std::exchange(_prefab, nullptr)) {
        // Keeps a load still under way from calling back after the release.
        prefab->COMPLETE.Remove(this, &PrefabTargetProvider::OnLoaded);
        ReleaseTemplate(*prefab, std::exchange(_instance, nullptr).Get());
    }
}

}  // namespace hv::shell
