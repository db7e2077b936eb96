#pragma once

#include <string>
#include "engine/base/ServicesContext.hpp"
#include "engine/model/Element.hpp"
#include "engine/model/GameEntity.hpp"
#include "engine/views/BaseItemView.hpp"

namespace hv::engine {

class ColoredCrateView;
class GameContext;

/// Throws "View {name} not created!".
[[noreturn]] void ThrowViewNotCreated(std::string_view name);

/// Throws when the template's view is of another class.
template <class View>
View& RequireView(BaseItemView& view) {
    auto* typed = dynamic_cast<View*>(&view);
    if (!typed) ThrowViewNotCreated(view.Object().Name());
    return *typed;
}

/// An element in the making: it has its view, its type and its cell, and a recipe adds what is its own.
struct NewElement {
    template <class T>
    T& Service() const {
        return services.Get<T>();
    }

    template <class View>
    View& ViewAs() const {
        return RequireView<View>(view);
    }

    /// Gives the entity this many layers, and a view that shows layers too.
    void SetLayers(int count) const;
    Sprite GetSprite(const std::string& name) const;
    /// One of the six plain colours, by the level's odds.
    ElementColors RandomColor() const;
    /// The colour as it is, or a random one where the level names none.
    ElementColors Resolve(ElementColors color) const;
    void PaintCrate(const ColoredCrateView& crate, ElementColors color) const;

    const Element& element;
    Vec2i cell;
    ElementCreateType createType;
    BaseItemView& view;
    GameEntity& entity;
    GameContext& context;
    const ServicesContext& services;
};

}  // namespace hv::engine
