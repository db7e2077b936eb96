/*
 * Supplies views that are not components by binding the view type just long enough to inject the
 * mediator; the derived provider also calls Mediate and UnMediate.
 */
#include "shell/mediation/MediatorProviders.hpp"

#include <fmt/core.h>

#include "framework/injection/Injector.hpp"

namespace hv::shell {

void DefaultTargetProvider::Provide(const MediatorPtr& mediator, const ViewType& expected) {
    if (!expected.Plain.CreateInstance) {
        throw std::logic_error(fmt::format("The view '{}' needs a target provider", expected.Type.Name()));
    }
    _injector->MapProvider(expected.Type, std::make_shared<SingletonProvider>(expected.Plain, true));
    // The binding is a singleton, so this is the same instance that the mediator receives below.
    // It is kept for UnProvide to dispose.
    _expectedResult = _injector->Get(expected.Type);
    _injector->Inject(*mediator);
    _injector->Unmap(expected.Type);
}

void DefaultTargetProvider::UnProvide() { std::exchange(_expectedResult, {}).DisposeIfDisposable(); }

void DefaultMediatorTargetProvider::Provide(const MediatorPtr& mediator, const ViewType& expected) {
    DefaultTargetProvider::Provide(mediator, expected);
    _target = mediator;
    mediator->Mediate();
}

void DefaultMediatorTargetProvider::UnProvide() {
    // Unmediated first, while its view still exists.
    if (const MediatorPtr mediator = std::exchange(_target, nullptr)) mediator->UnMediate();
    DefaultTargetProvider::UnProvide();
}

}  // namespace hv::shell
