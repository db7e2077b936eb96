/*
 * Builds objects on request: a factory makes and fills one each time, while a singleton keeps its
 * first.
 */
#include "framework/injection/Providers.hpp"

#include "framework/injection/Injector.hpp"

namespace hv {

AnyObject FactoryProvider::Apply(IInjector& injector, TypeId) {
    const AnyObject instance = _implementation.CreateInstance(injector);
    if (auto* injectable = instance.As<Injectable>()) {
        injector.Inject(*injectable);
        injectable->OnPostConstructor();
    }
    return _implementation.ToApi(instance);
}

AnyObject SingletonProvider::Apply(IInjector& injector, TypeId type) {
    // Asking the injector for the implementation's own type from within that type's mapping would
    // recurse forever, hence the type check. An empty answer falls through to building one here.
    if (!_instance && _oneInstance && type != _implementation.Type) {
        _instance = injector.Get(_implementation.Type);
    }
    if (!_instance) {
        // Stored before it is filled, so singletons that inject each other find one another.
        _instance = _implementation.CreateInstance(injector);
        injector.InjectIfInjectable(_instance);
    }
    return _implementation.ToApi(_instance);
}

}  // namespace hv
