/*
 * Describes the stored fields of a level element, searches its chain and lists the cells it
 * covers. ChainHolds follows ChildElement downwards, while Footprint looks at one element alone: a
 * log is measured by direction and length, a multi-cell type by Width and Height, and anything
 * else is a single cell.
 */
#include "engine/model/Element.hpp"

namespace hv::engine {
namespace {

Vec2i StepTowards(Direction direction) {
    switch (direction) {
        case Direction::Up: return {0, -1};
        case Direction::Right: return {1, 0};
        case Direction::Down: return {0, 1};
        case Direction::Left: return {-1, 0};
    }
    // Reached only by a number outside the four directions. The zero step makes Footprint keep
    // just the log's own cell.
    return {0, 0};
}

}  // namespace

void Element::Describe(Fields<Element>& f) {
    f("Type", &Element::Type);
    f("TeleportType", &Element::TeleportType);
    f("TeleportIndex", &Element::TeleportIndex);
    f("IndexValue", &Element::IndexValue);
    f("WallMatchCount", &Element::WallMatchCount);
    f("CountValue", &Element::CountValue);
    f("Direction", &Element::Direction);
    f("PowerUpType", &Element::PowerUpType);
    f("Color", &Element::Color);
    f("Generations", &Element::Generations).AlwaysWritten();
    f("ChildElement", &Element::ChildElement);
    f("Width", &Element::Width);
    f("Height", &Element::Height);
}

Element Element::Of(ElementTypes type, ElementColors color, int generations) {
    return {.Type = type, .Color = color, .Generations = generations};
}

bool Element::ChainHolds(ElementTypes type) const {
    // The recursion ends at the first match or at a null child, so a chain must not loop back on
    // itself.
    return Type == type || (ChildElement && ChildElement->ChainHolds(type));
}

bool Element::KeepsItsChild() const {
    using enum ElementTypes;
    return Type == Wall || Type == Detonator || Type == DetonatorChild || Type == Teleport || Type == Cage ||
           Type == Clay || Type == ClayEmpty;
}

bool Element::IsMultiCell() const {
    using enum ElementTypes;
    return Type == BigDropElement || Type == BoxOfSweets || Type == GiantPinata || Type == ColoredLanterns ||
           Type == SameColoredLanterns || Type == SpaceRocket || Type == Detonator;
}

std::vector<Vec2i> Element::Footprint(Vec2i cell) const {
    std::vector<Vec2i> cells{cell};
    if (Type == ElementTypes::Log) {
        const Vec2i step = StepTowards(Direction);
        // A log at (2, 5) facing Right with Generations 3 covers (2, 5), (3, 5), (4, 5) and (5,
        // 5).
        for (int i = 1; i <= Generations && step != Vec2i(0); ++i) cells.push_back(cell + step * i);
    } else if (IsMultiCell()) {
        for (int x = 0; x < Width; ++x) {
            // Column 0 starts at row 1 because the cell itself is already in the list: 2 by 2 at
            // (2, 5) gives (2, 5), (2, 6), (3, 5), (3, 6).
            for (int y = x == 0 ? 1 : 0; y < Height; ++y) cells.push_back(cell + Vec2i(x, y));
        }
    }
    return cells;
}

}  // namespace hv::engine
