#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/injection/AnyObject.hpp"

namespace hv::engine {

class BaseSystem;

/// The classes that the service table and the pipeline's tables name. Each enrols itself in its own source file, so
/// the tables include none of them and a system needs no header.
class BoardRegistry {
public:
    using ServiceFactory = AnyObject (*)();
    using SystemFactory = std::unique_ptr<BaseSystem> (*)();

    /// Null when no class of that name has enrolled.
    static ServiceFactory FindService(std::string_view name);
    static SystemFactory FindSystem(std::string_view name);

    /// A service with a static `Instance()` outlives the level: the container adopts it instead of making one.
    template <class T>
    static bool AddService(std::string_view name) {
        return AddService(name, [] {
            if constexpr (requires { T::Instance(); }) {
                return AnyObject(std::shared_ptr<T>(&T::Instance(), [](T*) {}));
            } else {
                return AnyObject(std::make_shared<T>());
            }
        });
    }

    template <class T>
    static bool AddSystem(std::string_view name) {
        return AddSystem(name, []() -> std::unique_ptr<BaseSystem> { return std::make_unique<T>(); });
    }

private:
    static bool AddService(std::string_view name, ServiceFactory factory);
    static bool AddSystem(std::string_view name, SystemFactory factory);
};

}  // namespace hv::engine

/// Once for each row of the service table, in the class's source file.
#define HV_BOARD_SERVICE(Class) \
    [[maybe_unused]] static const bool enrolled##Class = ::hv::engine::BoardRegistry::AddService<Class>(#Class)

/// Once for each system that a pipeline names, in the class's source file.
#define HV_BOARD_SYSTEM(Class) \
    [[maybe_unused]] static const bool enrolled##Class = ::hv::engine::BoardRegistry::AddSystem<Class>(#Class)
