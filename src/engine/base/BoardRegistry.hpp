#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/injection/AnyObject.hpp"

namespace hv::engine {

class BaseSystem;

/// The classes that the service table and the pipeline's tables name. Each enrols itself in its own source file, so
/// the tables include none of them and a system needs no header.
class BoardRegistry {
public:
    using ServiceFactory = AnyObject (*)();
    using SystemFactory = std::unique_ptr<BaseSystem> (*)();

    /// A base of a service that a lower floor owns, and by which that floor reaches the service above it.
    struct Interface {
        TypeId type;
        /// From a pointer to the service, as the type that it enrolled as, to the same object as the interface.
        AnyObject::Upcast upcast;
    };

    /// Null when no class of that name has enrolled.
    static ServiceFactory FindService(std::string_view name);
    static SystemFactory FindSystem(std::string_view name);
    /// The interfaces that the service of this type is also handed out as; none for a type that did not enrol.
    static std::span<const Interface> InterfacesOf(TypeId service);

    /// A service with a static `Instance()` outlives the level: the container adopts it instead of making one. It is
    /// handed out as each of the interfaces too, and no two services may be handed out as one.
    template <class T, class... Interfaces>
    static bool AddService(std::string_view name) {
        static_assert((std::is_base_of_v<Interfaces, T> && ...), "A service is handed out only as one of its bases");
        const auto create = [] {
            if constexpr (requires { T::Instance(); }) {
                return AnyObject(std::shared_ptr<T>(&T::Instance(), [](T*) {}));
            } else {
                return AnyObject(std::make_shared<T>());
            }
        };
        return AddService(name, create, TypeId::Of<T>(),
                          {Interface{TypeId::Of<Interfaces>(), &Upcast<T, Interfaces>}...});
    }

    template <class T>
    static bool AddSystem(std::string_view name) {
        return AddSystem(name, []() -> std::unique_ptr<BaseSystem> { return std::make_unique<T>(); });
    }

private:
    template <class T, class Base>
    static void* Upcast(void* service) {
        return static_cast<Base*>(static_cast<T*>(service));
    }

    static bool AddService(std::string_view name, ServiceFactory factory, TypeId type,
                           std::vector<Interface> interfaces);
    static bool AddSystem(std::string_view name, SystemFactory factory);
};

}  // namespace hv::engine

/// Once for each row of the service table, in the class's source file, followed by the interfaces that the floors
/// below the class's own reach it by: `HV_BOARD_SERVICE(WallService, IWallService);`.
#define HV_BOARD_SERVICE(Class, ...)                     \
    [[maybe_unused]] static const bool enrolled##Class = \
        ::hv::engine::BoardRegistry::AddService<Class __VA_OPT__(, ) __VA_ARGS__>(#Class)

/// Once for each system that a pipeline names, in the class's source file.
#define HV_BOARD_SYSTEM(Class) \
    [[maybe_unused]] static const bool enrolled##Class = ::hv::engine::BoardRegistry::AddSystem<Class>(#Class)
