/*
 * Keeps the tables through which services and systems are created by name, plus a table of the
 * interfaces each service type is handed out as. Enrolment fills them during static initialisation
 * and throws on a clash; lookups afterwards return null or an empty span for anything unknown.
 */
#include "engine/base/BoardRegistry.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "platform/core/Strings.hpp"

namespace hv::engine {
namespace {

/// Filled before main() and never changed afterwards.
template <class Factory>
StringMap<Factory>& Factories() {
    // A function-local static is built on first use, so enrolment works whichever source file is
    // initialised first. Each factory type has its own map, so a service and a system may share a
    // name.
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
    // An existing entry is not overwritten by emplace, which reports the duplicate through a false
    // second.
    if (!Factories<Factory>().emplace(name, factory).second) {
        throw std::logic_error("Two board classes are named " + std::string(name));
    }
    // The value exists to initialise the static constant that the enrolment macros declare.
    return true;
}

/// By the type of the service. Filled before main() as well.
std::unordered_map<TypeId, std::vector<BoardRegistry::Interface>>& Interfaces() {
    static std::unordered_map<TypeId, std::vector<BoardRegistry::Interface>> interfaces;
    return interfaces;
}

}  // namespace

BoardRegistry::ServiceFactory BoardRegistry::FindService(std::string_view name) { return Find<ServiceFactory>(name); }

BoardRegistry::SystemFactory BoardRegistry::FindSystem(std::string_view name) { return Find<SystemFactory>(name); }

std::span<const BoardRegistry::Interface> BoardRegistry::InterfacesOf(TypeId service) {
    const auto found = Interfaces().find(service);
    // The span points into the stored vector, without a copy; entries are never erased, so it
    // stays valid while the table lives.
    return found == Interfaces().end() ? std::span<const Interface>() : found->second;
}

bool BoardRegistry::AddService(std::string_view name, ServiceFactory factory, TypeId type,
                               std::vector<Interface> interfaces) {
    // Checked before anything is added, so that a refused service leaves no trace.
    for (const auto& [service, theirs] : Interfaces()) {
        // If one service is already handed out as IWallService, a second one listing IWallService
        // throws here, whatever its name.
        for (const Interface& interface : interfaces) {
            if (std::ranges::find(theirs, interface.type, &Interface::type) != theirs.end()) {
                throw std::logic_error(fmt::format("Both {} and {} are handed out as {}", service.Name(), type.Name(),
                                                   interface.type.Name()));
            }
        }
    }
    // Throws on a duplicate name, so it precedes the storing of the interfaces.
    Add(name, factory);
    if (!interfaces.empty()) Interfaces().emplace(type, std::move(interfaces));
    return true;
}

bool BoardRegistry::AddSystem(std::string_view name, SystemFactory factory) { return Add(name, factory); }

}  // namespace hv::engine
