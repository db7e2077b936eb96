/*
 * Translates elements whose stored form differs from their form on the board, in both directions.
 * The load commands take one stored entry and its coordinate, return early unless it is their
 * kind, and then add or adjust models in the field cell. The save commands first ask the field
 * whether their kind is present, then rework the document's grid of entry chains or its level
 * options in place. They expect the grid to hold the entries already, since they look entries up
 * and rearrange them. Field coordinates are row first, while the end positions written to the
 * options are column first.
 */
#include "editor/document/SpecialConversions.hpp"

#include <algorithm>

#include "editor/common/Optionals.hpp"
#include "editor/document/DynamicModel.hpp"
#include "editor/document/FieldConversion.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/document/LevelConfigExtensions.hpp"

namespace hv::editor {
namespace {

using Ext = LevelConfigExtensions;

// Gives -1 for an id the catalogue does not know, which the load commands test as `layer < 0`
// before they touch the cell.
int LayerOf(const IElementsMetaService& meta, const std::string& id) {
    const ElementMetaPtr found = meta.GetElementByDeveloperId(id);
    return found ? found->LayerId() : -1;
}

// The reference is writable although the handle is const, so edits through it land in the document
// itself.
ElementGrid& GridOf(const LevelDocument& document) { return EnsurePresent(document->FillElements); }

LevelOptionsConfigDTO& OptionsOf(const LevelDocument& document) { return EnsurePresent(document->LevelOptions); }

}  // namespace

void LoadClayElementFromConfigCommand::Execute(ElementPtr element, FieldPoint coord) {
    if (!element || element->Type != ElementType::Clay) return;
    CellModel* cell = _field->GetCell(coord);
    const int layer = LayerOf(*_meta, "ClayEmpty");
    // An occupied layer is left as it is, so an element that is already there is not replaced.
    if (!cell || layer < 0 || !cell->IsLayerFree(layer)) return;
    // The stored count is one lower than the model's gradation: an entry with `Generations` 2
    // becomes a clay of gradation 3.
    ElementModelPtr clay = MakeElement("ClayEmpty", element->Color, element->Generations + 1);
    clay->Variant = 2;
    cell->AddElement(clay, layer);
}

void LoadBarrelElementFromConfigCommand::Execute(ElementPtr element, FieldPoint coord) {
    if (!element || element->Type != ElementType::Barrel || !Ext::IsPowerUpType(element->PowerUpType)) return;
    CellModel* cell = _field->GetCell(coord);
    const int layer = LayerOf(*_meta, "Barrel");
    if (!cell || layer < 0) return;
    // The barrel model is only adjusted here, not created. When the layer holds none, the content
    // below is still sent on.
    if (const ElementModelPtr barrel = cell->GetElement(layer)) {
        barrel->Variant = 2;
        barrel->Color = ElementColor::None;
    }
    // The power-up becomes an entry of its own and goes out through the load signal at the same
    // coordinate. The barrel's entry carries the colour of its content, so a `ColorBomb` takes
    // that colour over and the other power-ups are sent without one. That is also why the barrel
    // model itself is set to `None` above.
    auto content = std::make_shared<ElementDTO>();
    content->Type = element->PowerUpType;
    content->Color = element->PowerUpType == ElementType::ColorBomb ? element->Color : ElementColor::None;
    Raise<LoadElementFromConfigSignal>(content, coord);
}

void LoadExtraMovesElementFromConfigCommand::Execute(ElementPtr element, FieldPoint coord) {
    if (!element || element->Type != ElementType::AdditionalMoves) return;
    CellModel* cell = _field->GetCell(coord);
    if (!cell) return;
    // The lookup asks for a colourless element, and a cell without one is left unchanged.
    if (const ElementModelPtr moves = cell->GetElement("AdditionalMoves", ElementColor::None))
        moves->Gradation = element->CountValue;
}

void LoadSuperColorElementFromConfigCommand::Execute(ElementPtr element, FieldPoint coord) {
    if (!element || element->Type != ElementType::Cell || element->Color != ElementColor::Super) return;
    CellModel* cell = _field->GetCell(coord);
    const int layer = LayerOf(*_meta, "SuperCube");
    // The super cube has a layer of its own, separate from the entry's `Cell` type, and is added
    // only while that layer is free.
    if (!cell || layer < 0 || !cell->IsLayerFree(layer)) return;
    cell->AddElement(MakeElement("SuperCube", ElementColor::None, 1), layer);
}

// Skips the grid walk when the field holds no colourless element of the kind. Otherwise each chain
// is searched to any depth, and chains without the kind stay as they are.
void SaveHeadElementsCommandBase::Execute(LevelDocument document) {
    if (!_field->IsElementExists(_id, ElementColor::None)) return;
    ElementGrid& grid = GridOf(document);
    for (int x = 0; x < static_cast<int>(grid.size()); ++x) {
        for (int y = 0; y < static_cast<int>(grid[x].size()); ++y) {
            const ElementPtr found = Ext::FindElementRecursive(grid[x][y], _id);
            if (!found) continue;
            // The move has to come before `Adjust`, because the overrides read `ChildElement` as
            // the entry right behind the head.
            Ext::SetAsFirst(grid, found, {x, y});
            Adjust(*found);
        }
    }
}

// Folds the power-up into the barrel and closes the gap it leaves. A chain Barrel, Bomb, Cell
// becomes a Barrel with `PowerUpType` Bomb, followed directly by Cell.
// `LoadBarrelElementFromConfigCommand` unfolds it again.
void SaveBarrelElementsToConfigCommand::Adjust(ElementDTO& head) {
    const ElementPtr content = head.ChildElement;
    if (!content || !Ext::IsPowerUpType(content->Type)) return;
    head.PowerUpType = content->Type;
    head.Color = content->Color;
    // Must come last: it unlinks the content, whose type and colour have been copied by then. The
    // local pointer keeps the content readable during the assignment.
    head.ChildElement = content->ChildElement;
}

void SaveClayElementsToConfigCommand::Adjust(ElementDTO& head) {
    const ElementPtr behind = head.ChildElement;
    // A clay with nothing behind it keeps its type, as does one in front of the three listed
    // types. A Clay entry is what `LoadClayElementFromConfigCommand` reacts to, so the type
    // decides whether the clay loads in variant 2.
    if (behind && behind->Type != ElementType::Wall && behind->Type != ElementType::Detonator &&
        behind->Type != ElementType::DetonatorChild)
        head.Type = ElementType::Clay;
}

void SaveSuperCubeElementsToConfigCommand::Execute(LevelDocument document) {
    if (!_field->IsElementExists("SuperCube", ElementColor::None)) return;
    ElementGrid& grid = GridOf(document);
    _field->ForeachCells([&](int x, int y, CellModel& cell) {
        if (!cell.IsElementExists("SuperCube", ElementColor::None)) return;
        // The walk follows the field's size, so a cell beyond the document's grid is skipped
        // rather than indexed.
        if (x >= static_cast<int>(grid.size()) || y >= static_cast<int>(grid[x].size())) return;
        if (const ElementPtr cube = Ext::FindElementRecursive(grid[x][y], "Cell")) {
            cube->Type = ElementType::Cell;
            cube->Color = ElementColor::Super;
        }
    });
}

void SaveExtraMovesElementsToConfigCommand::Execute(LevelDocument document) {
    if (!_field->IsElementExists("AdditionalMoves", ElementColor::None)) return;
    for (std::vector<ElementPtr>& row : GridOf(document)) {
        for (ElementPtr& head : row) {
            if (const ElementPtr moves = Ext::FindElementRecursive(head, "AdditionalMoves"))
                moves->CountValue = moves->Generations;
        }
    }
}

// Scans each column from its last row upwards and stops at the first cell in state `Empty`, so a
// column adds at most one position. With `SizeX` 9, if rows 8 and 7 of column 3 are in other
// states and row 6 is `Empty`, the result is {3, 6}. A column without an `Empty` cell adds
// nothing.
void AddColumnEndPositions(const FieldModel& field, std::vector<DropElementEndPositionDTO>& positions) {
    for (int column = 0; column < field.SizeY; ++column) {
        for (int row = field.SizeX - 1; row >= 0; --row) {
            const CellModel* cell = field.GetCell(row, column);
            if (cell->State() != CellState::Empty) continue;
            // A teleport in that lowest cell ends the scan, so the column gets no end position,
            // not even from a cell higher up.
            if (cell->IsElementExists(std::string("Teleport"))) break;
            // The list may come in with earlier entries. Skipping equal ones keeps a repeated save
            // of the same field from growing it.
            const bool listed =
                std::any_of(positions.begin(), positions.end(),
                            [&](const DropElementEndPositionDTO& p) { return p.x == column && p.y == row; });
            if (!listed) positions.push_back({column, row});
            break;
        }
    }
}

void SaveDropElementsToConfigCommand::Execute(LevelDocument document) {
    // A drop element that only enters through the spawn row needs its ways out as much as one placed on the board.
    if (!_field->IsElementExists("DropElement", ElementColor::None) &&
        !_dynamics->IsElementExists("DropElement", ElementColor::None))
        return;
    LevelOptionsConfigDTO& options = OptionsOf(document);
    // Starts from the stored goals, so positions already in the level survive, and an absent list
    // counts as empty.
    std::vector<DropElementEndPositionDTO> positions =
        options.EndGoals.value_or(std::vector<DropElementEndPositionDTO>{});
    AddColumnEndPositions(*_field, positions);
    options.EndGoals = std::move(positions);
}

void SaveUFOElementsToConfigCommand::Execute(LevelDocument document) {
    if (!_field->IsElementExists("Ufo", ElementColor::None)) return;
    LevelOptionsConfigDTO& options = OptionsOf(document);
    // Uses the same `EndGoals` list as the drop elements. In a level with both kinds, the second
    // command finds the column ends listed and adds none twice.
    std::vector<DropElementEndPositionDTO> positions =
        options.EndGoals.value_or(std::vector<DropElementEndPositionDTO>{});
    AddColumnEndPositions(*_field, positions);
    options.EndGoals = std::move(positions);
}

void SaveBigDropElementsToConfigCommand::Execute(LevelDocument document) {
    if (!_field->IsElementExists("BigDropElement", ElementColor::None)) return;
    const ElementMetaPtr meta = _meta->GetElementByDeveloperId("BigDropElement");
    ElementGrid& grid = GridOf(document);
    std::vector<BigDropElementEndPositionDTO> positions;
    _field->ForeachCells([&](int x, int y, CellModel& cell) {
        if (cell.State() != CellState::Empty || !cell.IsElementExists("BigDropElement", ElementColor::None)) return;
        // The scan stops at the element's own row at the latest, because that cell was just
        // checked to be `Empty`. Each element that gets this far therefore has an end position.
        for (int row = _field->SizeX - 1; row >= x; --row) {
            if (_field->GetCell(row, y)->State() != CellState::Empty) continue;
            const Vector2IntDTO end{y, row};
            // Two big drop elements in one column share an end. At rows 2 and 5 of column 4, with
            // row 8 the lowest `Empty` one, both lead to {4, 8}, which is listed once.
            const bool listed = std::any_of(positions.begin(), positions.end(),
                                            [&](const BigDropElementEndPositionDTO& p) { return p.matrix == end; });
            if (!listed) positions.push_back({1, end});
            break;
        }
        // The size comes from the catalogue. Without a record the entry keeps its width and
        // height, while the end position above is still recorded.
        if (x < static_cast<int>(grid.size()) && y < static_cast<int>(grid[x].size()) && meta) {
            if (const ElementPtr big = Ext::FindElementRecursive(grid[x][y], "BigDropElement")) {
                big->Width = meta->Size().X;
                big->Height = meta->Size().Y;
            }
        }
    });
    LevelOptionsConfigDTO& options = OptionsOf(document);
    // The insert below needs a list to append to, so an absent one is created first. Entries
    // already stored stay in front.
    if (!options.EndDropMultiCell) options.EndDropMultiCell.emplace();
    options.EndDropMultiCell->insert(options.EndDropMultiCell->end(), positions.begin(), positions.end());
}

}  // namespace hv::editor
