#pragma once

#include <string_view>

#include "framework/injection/TypeProvider.hpp"
#include "platform/scene/SceneObject.hpp"
#include "shell/mediation/IMediator.hpp"

namespace hv::shell {

/// The class of view that a target provider is to supply.
struct ViewType {
    template <class View>
    static ViewType Of() {
        if constexpr (std::is_base_of_v<Component, View>) {
            return {TypeId::Of<View>(), [](const SceneObject& on) -> Component* { return on.GetComponent<View>(); }};
        } else {
            return {TypeId::Of<View>(), nullptr, TypeProvider::Of<View>()};
        }
    }

    TypeId Type;
    /// For a component: finds it on an instance of a template.
    Component* (*FindOn)(const SceneObject&) = nullptr;
    /// For any other class: lets an injector create it.
    TypeProvider Plain;
};

/// A mediator class with the class of its view.
struct MediatorClass {
    template <std::derived_from<IMediator> TMediator, class TView = typename TMediator::ViewClass>
    static MediatorClass Of() {
        return {TypeProvider::Of<TMediator>(), ViewType::Of<TView>()};
    }

    TypeId Type() const { return Mediator.Type; }

    TypeProvider Mediator;
    ViewType View;
};

/// The mediator classes that tables can name, although they belong to features that the tables cannot see.
class MediatorClasses {
public:
    static bool Add(std::string_view name, const MediatorClass& mediator);
    /// Null when the program holds no class of that name.
    static const MediatorClass* Find(std::string_view name);
};

/// Lets tables name a mediator; once, in its source file. A second argument names the view when the class does not.
#define HV_MEDIATOR(Class, ...)                                                \
    [[maybe_unused]] static const bool HV_UNIQUE_NAME(enrolled, __COUNTER__) = \
        ::hv::shell::MediatorClasses::Add(#Class, ::hv::shell::MediatorClass::Of<Class __VA_OPT__(, ) __VA_ARGS__>())

}  // namespace hv::shell
