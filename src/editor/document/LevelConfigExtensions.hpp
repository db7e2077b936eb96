#pragma once

#include <string_view>
#include <vector>

#include "editor/document/LevelConfigDTO.hpp"

namespace hv::editor {

/// Operations on the chains of elements stacked in the cells of a document. The chain at a coordinate starts at
/// `FillElements[x][y]` (x the row, y the column) and follows `ChildElement`; an element's name is its type's name.
struct LevelConfigExtensions {
    /// The first element of the chain from `element` whose name is exactly `id`, or null.
    static ElementPtr FindElementRecursive(const ElementPtr& element, std::string_view id);
    static ElementPtr FindElementRecursive(const ElementGrid& elements, std::string_view id, FieldPoint coord);
    /// The last element of the chain; null for null.
    static ElementPtr FindLast(const ElementPtr& element);
    /// Moves an element that lies below the head of the chain to its head; otherwise nothing changes.
    static void SetAsFirst(ElementGrid& elements, const ElementPtr& targetElement, FieldPoint coord);
    /// Moves an element that lies below the head of the chain to its end, without a child.
    static void SetAsLast(ElementGrid& elements, const ElementPtr& targetElement, FieldPoint coord);
    /// Makes the element the head, with the old chain (possibly none) as its child.
    static void AddAsFirst(ElementGrid& elements, const ElementPtr& targetElement, FieldPoint coord);
    /// Appends the element, with its own child, at the end of the chain.
    static void AddAsLast(ElementGrid& elements, const ElementPtr& targetElement, FieldPoint coord);
    static void AddAsLast(ElementGrid& elements, const ElementPtr& targetElement, int x, int y);
    /// A head of that name empties the whole cell; a lower element leaves the chain and its child takes its place.
    /// False when no element has the name.
    static bool TryRemoveElement(ElementGrid& elements, std::string_view id, FieldPoint coord);
    static FieldPoint TransponateCoords(FieldPoint coords) { return {coords.y, coords.x}; }
    /// The generation value that the element's type keeps.
    static int ConvertGeneration(const ElementDTO& element, int generation);
    static bool IsPowerUpType(ElementType type);
    static bool IsPowerUpId(std::string_view id);
    /// Whether `position` lies in the `size.x` by `size.y` cells from `origin`.
    template <class Size>
    static bool IsInBounds(FieldPoint position, FieldPoint origin, const Size& size) {
        if constexpr (requires { size.X; }) {
            return IsInBounds(position, origin, FieldPoint{size.X, size.Y});
        } else {
            return origin.x <= position.x && position.x < origin.x + size.x && origin.y <= position.y &&
                   position.y < origin.y + size.y;
        }
    }
    /// The elements after `element` in its chain, in order.
    static std::vector<ElementPtr> ForeachChildren(const ElementPtr& element);
    /// The sprite variant of a goal's icon.
    static int GetGoalVariant(const LevelGoalElementDTO& goal);
    /// The number of elements at the coordinate.
    static int GetDeep(const ElementGrid& elements, FieldPoint coord);
    /// The type's name, or its number when it has none.
    static std::string NameOf(ElementType type);
};

}  // namespace hv::editor
