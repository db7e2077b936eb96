#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/model/BoardComponents.hpp"

// What an element is and where it stands.
namespace hv::engine {

struct ElementTypeComponent {
    ElementTypes Value = ElementTypes::None;
};

/// The key of the sprite and the template, such as "cellblue".
struct AssetComponent {
    std::string ResourceId;
};

struct GameBoardElementComponent {
    engine::TypeCell TypeCell = engine::TypeCell::none;
};

/// The cell that the entity holds: column from the left, row from the top. At most one entity holds a cell.
struct ItemPositionComponent {
    Vec2i Value{0};
};

struct ItemPositionListenerComponent {
    std::vector<IItemPositionListener*> value;
};

/// The cell that the element held before its last move.
struct ItemPreviousPosition {
    Vec2i Value{0};
};

/// The view's place in board units. Overlays, which hold no cell, are found by it.
struct ItemLocalPositionComponent {
    Vec2 Value{0};
};

/// The extent in cells of a multi-cell element.
struct Size {
    int X = 1;
    int Y = 1;
};

/// The parts of a multi-cell element, or the rockets of a line power-up that is being fired.
struct ChildsComponent {
    Entities Childs;
};

/// The entity that owns this part.
struct ParentComponent {
    GameEntity* Value = nullptr;
};

/// The level element that a cage, wall, detonator or clay tile holds.
struct ChildComponent {
    std::shared_ptr<Element> Value;
};

/// The colour of a cube. Only cubes have it.
struct ColorComponent {
    ElementColors Value = ElementColors::None;
    PossiblePowerUpTypes PossiblePowerUpType = PossiblePowerUpTypes::None;
};

/// The colour of anything that is not a cube.
struct ElementColorComponent {
    ElementColors Value = ElementColors::None;
};

/// The hits that a layered element takes after the next one; below 0 it is destroyed.
struct GradationComponent {
    int RemainingCount = 0;
};

/// The element stands in for another while its own type and colour are removed.
struct MockComponent {
    ElementTypes elementType = ElementTypes::None;
};

}  // namespace hv::engine
