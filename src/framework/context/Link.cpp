/*
 * Carries a binding from description to live object in two steps. MapInto publishes the API in the
 * injector, and Resolve later fills an existing object or fetches the one to be created. Both
 * branch on whether `_instance` is set, so a class link behaves like an object link once it is
 * resolved.
 */
#include "framework/context/Link.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/injection/Injector.hpp"

namespace hv {

Link::Link(const TypeProvider& description, AnyObject instance, std::string name)
    : _description(description), _instance(std::move(instance)), _name(std::move(name)) {
    // Tests the members, since the parameters have been moved from.
    if (!_instance && !_description.CreateInstance) {
        throw std::invalid_argument(fmt::format("A link of {} needs an object", Type().Name()));
    }
}

void Link::MapInto(IInjector& injector) const {
    if (_instance) {
        injector.MapProvider(Api(), std::make_shared<ValueProvider>(_description.ToApi(_instance)));
    } else {
        injector.MapProvider(Api(), std::make_shared<SingletonProvider>(_description, true));
    }
}

void Link::Resolve(IInjector& injector) {
    if (_instance) {
        injector.InjectIfInjectable(_instance);
    } else {
        // Asks under the API, so the mapping made by MapInto has to be in place by now.
        _instance = injector.Get(Api());
    }
}

std::string Link::ToString() const {
    // Until a class link is resolved, its instance is the class that it will make.
    const std::string instance =
        _instance ? fmt::format("{}", fmt::ptr(_instance.Pointer())) : std::string(Type().Name());
    return fmt::format("hv::Link (Instance:{}, Type:{}, Api:{}, Name:{})", instance, Type().Name(), Api().Name(),
                       _name);
}

}  // namespace hv
