/*
 * Copies the visible state of the running level out of the engine and turns it into a value for
 * printing. Take reads the moves, score and goals, describes the board cell by cell and then adds
 * the covers to the cells it found. The result holds plain copies, so it does not follow the game
 * afterwards. Take fills the cells in row order, and At depends on that order for its search.
 */
#include "tools/board/BoardSnapshot.hpp"

#include <algorithm>

#include "engine/host/Zirur2Events.hpp"
#include "engine/model/Contexts.hpp"
#include "engine/model/Element.hpp"

namespace hv::tools {
namespace {

using namespace engine;

/// The board keeps some types under one name; a player tells them apart.
ElementTypes SeenType(const GameEntity& element) {
    // The first match decides, so a rocket is told by its orientation before its stored type is
    // looked at.
    if (const auto* rocket = element.Find<RocketComponent>()) {
        return rocket->orientation == Orientation::Vertical ? ElementTypes::LineVert : ElementTypes::LineHor;
    }
    if (element.Has<SuperCellComponent>()) return ElementTypes::SuperCell;
    // A drop element counts as big when it has child parts.
    if (element.Is(ElementTypes::DropElement) && element.Has<ChildsComponent>()) return ElementTypes::BigDropElement;
    return element.Type();
}

// The colour sits in a different component for each kind of element. The first one present is
// used, and the cube colour is the fallback.
ElementColors SeenColor(const GameEntity& element) {
    if (const auto* color = element.Find<ElementColorComponent>()) return color->Value;
    if (const auto* compass = element.Find<ColorCompassComponent>()) return compass->Value;
    if (const auto* detonator = element.Find<DetonatorComponent>()) return detonator->Color;
    if (const auto* rocket = element.Find<SpaceRocketComponent>()) return rocket->color;
    return element.CubeColor();
}

template <class Overlay>
void AddCovers(const GameContext& game, ElementTypes type, std::vector<CellSnapshot>& cells) {
    for (const GameEntity* overlay : game.With<Overlay>()) {
        const auto covered = std::ranges::find(cells, overlay->Get<Overlay>().position, &CellSnapshot::cell);
        // A cover over a cell that has no snapshot is left out, so the cells must be gathered
        // first.
        if (covered != cells.end()) covered->covers.push_back(type);
    }
}

// An element with none of these three components counts as not closed.
bool IsClosed(const GameEntity& element) {
    if (const auto* diamond = element.Find<DiamondComponent>()) return !diamond->IsOpen;
    if (const auto* generator = element.Find<GeneratorGoalsComponent>()) return !generator->isActive;
    const auto* generator = element.Find<GeneratorElementsComponent>();
    return generator && !generator->IsActive;
}

ElementTypes SeenContent(const GameEntity& element) {
    // Other elements with a child report None, because only a cage or clay lets a player see what
    // is inside.
    const auto* child = element.HasAny<CageComponent, ClayComponent>() ? element.Find<ChildComponent>() : nullptr;
    return child ? child->Value->Type : ElementTypes::None;
}

std::optional<CellSnapshot> Describe(const GameContext& game, Vec2i cell) {
    GameEntity* holder = game.GetEntityWithItemPosition(cell);
    // The entity on a cell may be one part of a large element. Going to its head makes every cell
    // of that element report the same type, colour and state, each under its own position.
    const GameEntity* element = holder ? holder->Head() : nullptr;
    // An empty cell, or one whose entity has no type, gets no snapshot at all.
    if (!element || !element->Has<ElementTypeComponent>()) return std::nullopt;

    const auto* gradation = element->Find<GradationComponent>();
    const auto* lantern = element->Find<ColoredLanternsComponent>();
    const auto* billboard = element->Find<BillboardComponent>();
    return CellSnapshot{.cell = cell,
                        .head = element->Has<ItemPositionComponent>() ? element->Position() : cell,
                        .type = SeenType(*element),
                        .color = SeenColor(*element),
                        .layers = gradation ? std::optional(gradation->RemainingCount) : std::nullopt,
                        .lamps = lantern ? lantern->ContainColors : std::vector<ElementColors>(),
                        .isLit = billboard && billboard->isActive,
                        .isClosed = IsClosed(*element),
                        .content = SeenContent(*element)};
}

void SetTypeAndColor(Value& object, ElementTypes type, ElementColors color) {
    object.Set("type", EnumName(type));
    // An element without a colour has no "color" key, rather than one that says None.
    if (color != ElementColors::None) object.Set("color", EnumName(color));
}

// Writes only part of the snapshot: head, lamps, isLit, isClosed and content are left to callers
// that hold the CellSnapshot.
Value CellValue(const CellSnapshot& cell) {
    Value object = Value::Of({{"x", cell.cell.x}, {"y", cell.cell.y}});
    SetTypeAndColor(object, cell.type, cell.color);
    if (cell.layers) object.Set("layers", *cell.layers);

    // Stays null until the first Add, so a cell without covers gets no "covers" key.
    Value covers;
    for (const ElementTypes cover : cell.covers) covers.Add(EnumName(cover));
    if (!covers.IsNull()) object.Set("covers", covers);
    return object;
}

Value GoalValue(const GoalSnapshot& goal) {
    Value object;
    SetTypeAndColor(object, goal.type, goal.color);
    object.Set("left", goal.left);
    return object;
}

}  // namespace

bool CellSnapshot::IsCovered(ElementTypes cover) const { return std::ranges::count(covers, cover) > 0; }

BoardSnapshot BoardSnapshot::Take() {
    const GameContext& game = Contexts::SharedInstance().game;
    // Comes before the level and the board are read, since both are used below without a further
    // check.
    if (!game.GameBoardEntity()) throw std::logic_error("no level is running");

    const Zirur2Events& level = Zirur2Events::Instance();
    BoardSnapshot snapshot{.moves = level.CountMove(), .score = level.CountStars()};
    for (const auto& goal : level.LevelGoal()) snapshot.goals.push_back({goal->Type, goal->Color, goal->CountGoal});

    const GameBoardComponent& board = game.GameBoard();
    // Rows are the outer loop, which leaves the cells sorted by y and then x, as At needs.
    for (int y = 0; y < board.Rows; ++y) {
        for (int x = 0; x < board.Columns; ++x) {
            if (auto cell = Describe(game, {x, y})) snapshot.cells.push_back(std::move(*cell));
        }
    }
    // The order of these two calls is the order within a cell's covers: ivy first, then the
    // bubble.
    AddCovers<Ivy>(game, ElementTypes::Ivy, snapshot.cells);
    AddCovers<BubbleComponent>(game, ElementTypes::Bubble, snapshot.cells);
    return snapshot;
}

const CellSnapshot* BoardSnapshot::At(Vec2i cell) const {
    // Puts y first to match the order of the cells: (5, 0) comes before (0, 1).
    const auto inRows = [](Vec2i of) { return std::pair(of.y, of.x); };
    const auto found =
        std::ranges::lower_bound(cells, inRows(cell), {}, [&](const auto& known) { return inRows(known.cell); });
    // The search gives the first cell that is not before the one wanted. For a cell without an
    // element that is a later neighbour or the end, hence both tests. The pointer leads into cells
    // and lasts only while that vector is unchanged.
    return found != cells.end() && found->cell == cell ? &*found : nullptr;
}

// The outcome and the frame count come from the caller, as the snapshot does not record them.
Value BoardSnapshot::ToValue(Outcome outcome, int64_t frames) const {
    // Both lists are always put into the object, even when they are empty, unlike the covers of a
    // cell.
    Value::Array goalValues;
    Value::Array cellValues;
    std::ranges::transform(goals, std::back_inserter(goalValues), GoalValue);
    std::ranges::transform(cells, std::back_inserter(cellValues), CellValue);
    return Value::Of({{"outcome", EnumName(outcome)},
                      {"moves", moves},
                      {"score", score},
                      {"frames", frames},
                      {"goals", goalValues},
                      {"cells", cellValues}});
}

}  // namespace hv::tools
