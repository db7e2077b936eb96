#pragma once

#include <tuple>
#include <utility>

#include "framework/injection/AnyObject.hpp"
#include "framework/injection/IDisposable.hpp"

namespace hv {

class IInjector;

/// Lists what an injector passes to a constructor, each by reference:
/// `using Constructor = ConstructorDescription<ITimer, ThreadEnvironment>;`. A class without it is default-built.
template <class... Parameters>
struct ConstructorDescription {};

/// Describes a class to an injector: how to build one, and how to see it as the type that it is bound under.
struct TypeProvider {
    TypeId Type;
    TypeId Api;
    /// Builds an instance without filling its members. Null in the description of an existing object.
    AnyObject (*CreateInstance)(IInjector&) = nullptr;
    AnyObject::Upcast Upcast = nullptr;

    template <class T, class TApi = T>
    static TypeProvider Of() {
        static_assert(!std::is_abstract_v<T>, "Only a concrete class can be created");
        TypeProvider description = OfExisting<T, TApi>();
        description.CreateInstance = &Create<T>;
        return description;
    }

    template <class T, class TApi = T>
    static TypeProvider OfExisting() {
        static_assert(std::is_base_of_v<Injectable, T> || !std::is_base_of_v<IDisposable, T>,
                      "A container disposes only what derives from Injectable");
        const auto upcast = [](void* object) -> void* {
            TApi* api = static_cast<T*>(object);
            return api;
        };
        return {TypeId::Of<T>(), TypeId::Of<TApi>(), nullptr, upcast};
    }

    AnyObject ToApi(const AnyObject& instance) const { return instance.SeenAs(Api, Upcast); }

private:
    /// Throws std::logic_error naming the class, the parameter and its position when nothing is bound.
    static void* GetParameterValue(IInjector& injector, TypeId target, TypeId parameter, int position);

    template <class T>
    static AnyObject Create(IInjector& injector) {
        if constexpr (requires { typename T::Constructor; }) {
            return Construct<T>(injector, typename T::Constructor());
        } else {
            return AnyObject(std::make_shared<T>());
        }
    }

    template <class T, class... Parameters>
    static AnyObject Construct([[maybe_unused]] IInjector& injector, ConstructorDescription<Parameters...>) {
        [[maybe_unused]] int position = 0;
        // The braces make the arguments resolve from left to right.
        const std::tuple<Parameters*...> arguments{static_cast<Parameters*>(
            GetParameterValue(injector, TypeId::Of<T>(), TypeId::Of<Parameters>(), ++position))...};
        return std::apply([](auto*... argument) { return AnyObject(std::make_shared<T>(*argument...)); }, arguments);
    }
};

}  // namespace hv
