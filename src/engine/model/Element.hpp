#pragma once

#include <memory>
#include <vector>

#include "engine/model/ElementTypes.hpp"
#include "platform/records/Fields.hpp"

namespace hv::engine {

/// One element of a level's cell. A cell is a chain: each element may have another beneath or inside it.
struct Element {
    static void Describe(Fields<Element>& f);
    /// An element of one generation without a child, as the refill makes them.
    static Element Of(ElementTypes type, ElementColors color = ElementColors::None, int generations = 1);

    /// Whether this element or one down its chain has the type.
    bool ChainHolds(ElementTypes type) const;
    /// Whether it lies over its cell without holding it.
    bool IsOverlay() const { return Type == ElementTypes::Bubble || Type == ElementTypes::Ivy; }
    /// Whether it makes its child itself, at once or when it is opened.
    bool KeepsItsChild() const;
    /// What a barrel releases: a compass unless the level says otherwise.
    ElementTypes BarrelContent() const {
        return PowerUpType == ElementTypes::Cell ? ElementTypes::ColorBomb : PowerUpType;
    }
    /// Whether the type covers Width by Height cells.
    bool IsMultiCell() const;
    /// The cells that the element covers when it stands on `cell`, that one first. A log is measured by its
    /// Generations and Direction, any other large element by its Width and Height.
    std::vector<Vec2i> Footprint(Vec2i cell) const;

    ElementTypes Type = ElementTypes::Cell;
    engine::TeleportType TeleportType = TeleportType::Enter;
    /// Pairs the ends of a teleport, and links a detonator with its walls.
    int TeleportIndex = 0;
    /// The order of a space rocket, or the chain of a billboard.
    int IndexValue = 0;
    /// The cubes that a detonator needs.
    int WallMatchCount = 0;
    /// The moves that an AdditionalMoves element gives, or the cubes that fill a space rocket.
    int CountValue = 0;
    engine::Direction Direction = Direction::Up;
    /// What a barrel releases.
    ElementTypes PowerUpType = ElementTypes::Cell;
    ElementColors Color = ElementColors::Blue;
    /// The hits that a blocker takes less one; the length of a log less one.
    int Generations = 0;
    std::shared_ptr<Element> ChildElement;
    int Width = 1;
    int Height = 1;
};

using ElementPtr = std::shared_ptr<Element>;
/// Indexed [row][column]; a cell without an element is null.
using ElementMatrix = std::vector<std::vector<ElementPtr>>;

}  // namespace hv::engine
