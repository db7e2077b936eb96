#pragma once

#include "engine/model/BoardEnums.hpp"
#include "engine/model/ElementTypes.hpp"

namespace hv::engine {

struct NewElement;

/// How an element that holds a cell and has a view is made. Cubes, power-ups and overlays have ways of their own.
struct ElementRecipe {
    enum Trait : unsigned {
        /// It starts in its "Idle" state.
        Idles = 1,
        /// Its clips ask for effects.
        HasParticles = 2,
        /// Its removal makes the board fall and refill.
        UpdatesField = 4,
        /// Nothing can hit it.
        Inert = 8,
    };

    /// Null for a type that has no recipe.
    static const ElementRecipe* Find(ElementTypes type);

    ElementTypes type;
    /// `busy` falls, `notMovable` stays.
    TypeCell cellKind;
    /// None for an element that fireworks pass over.
    InteractionType fireworkTarget;
    unsigned traits;
    /// Adds what is the element's own; null when there is nothing to add.
    void (*setUp)(const NewElement&);
};

// The set-ups of elements that cover several cells.
void CreateBigDropElement(const NewElement& made);
void CreateBoxOfSweets(const NewElement& made);
void CreateGiantPinata(const NewElement& made);
void CreateColoredLanterns(const NewElement& made);
void CreateSameColoredLanterns(const NewElement& made);
void CreateSpaceRocket(const NewElement& made);
void CreateDetonator(const NewElement& made);
void CreateLog(const NewElement& made);

// And of those that show another element inside them.
void CreateCage(const NewElement& made);
void CreateClay(const NewElement& made);

void CreateDropElement(const NewElement& made);

}  // namespace hv::engine
