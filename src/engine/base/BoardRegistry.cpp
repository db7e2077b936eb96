#include "engine/base/BoardRegistry.hpp"

#include <stdexcept>

#include "platform/core/Strings.hpp"

namespace hv::engine {
namespace {

/// Filled before main() and never changed afterwards.
template <class Factory>
StringMap<Factory>& Factories() {
    static StringMap<Factory> factories;
    return factories;
}

template <class Factory>
Factory Find(std::string_view name) {
    const auto found = Factories<Factory>().find(name);
    return found == Factories<Factory>().end() ? nullptr : found->second;
}

template <class Factory>
bool Add(std::string_view name, Factory factory) {
    if (!Factories<Factory>().emplace(name, factory).second) {
        throw std::logic_error("Two board classes are named " + std::string(name));
    }
    return true;
}

}  // namespace

BoardRegistry::ServiceFactory BoardRegistry::FindService(std::string_view name) { return Find<ServiceFactory>(name); }

BoardRegistry::SystemFactory BoardRegistry::FindSystem(std::string_view name) { return Find<SystemFactory>(name); }

bool BoardRegistry::AddService(std::string_view name, ServiceFactory factory) { return Add(name, factory); }

bool BoardRegistry::AddSystem(std::string_view name, SystemFactory factory) { return Add(name, factory); }

}  // namespace hv::engine
