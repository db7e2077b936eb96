/*
 * Converts between the document's grid of element chains and the field's layered cells. Loading
 * goes by signals: the field is sized first, then each position gets one signal for its cell state
 * and one for its elements, and the element command raises its own signal again to walk down the
 * chain. Saving runs in a single pass without signals and links each cell's elements through
 * `ChildElement`. Stored generations count from 0 and gradations from 1, so the two directions
 * shift by one.
 */
#include "editor/document/FieldConversion.hpp"

#include <fmt/format.h>

#include "editor/base/OperationReport.hpp"
#include "editor/common/Optionals.hpp"
#include "editor/document/FieldModel.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/document/LevelConfigExtensions.hpp"
#include "platform/core/Console.hpp"

namespace hv::editor {
namespace {

bool StandsForNoElement(ElementType type) {
    return type == ElementType::DisabledCellPassable || type == ElementType::DisabledCellNotPassable ||
           type == ElementType::EmptyCell || type == ElementType::None;
}

}  // namespace

void LoadFieldFromConfigCommand::Execute(LevelDocument document) {
    _field->SetSize(0, 0);
    _field->SetSize(document->Rows(), document->Columns());
    const ElementGrid* grid = IfPresent(document->FillElements);
    if (grid == nullptr) return;
    for (int x = 0; x < document->Rows(); ++x) {
        for (int y = 0; y < document->Columns(); ++y) {
            // The column count comes from the first row, so a shorter row yields null here and its
            // missing cells load as switched on and empty: with 9 columns and a row of 7 entries,
            // y = 7 and y = 8 are null.
            const ElementPtr head = y < static_cast<int>((*grid)[x].size()) ? (*grid)[x][y] : nullptr;
            Raise<LoadCellStateFromConfigSignal>(head, FieldPoint{x, y});
            Raise<LoadElementFromConfigSignal>(head, FieldPoint{x, y});
        }
    }
}

void LoadCellStateFromConfigCommand::Execute(ElementPtr element, FieldPoint coord) {
    if (!element) return Raise<HandleChangeCellStateSignal>(coord, CellState::Empty);
    if (element->Type == ElementType::DisabledCellPassable || element->Type == ElementType::DisabledCellNotPassable)
        return Raise<HandleChangeCellStateSignal>(coord, CellState::None);
    if (element->Type == ElementType::EmptyCell || element->Type == ElementType::None ||
        element->Color != ElementColor::FromGroupColor)
        Raise<HandleChangeCellStateSignal>(coord, CellState::Empty);
}

void LoadElementFromConfigCommand::Execute(ElementPtr element, FieldPoint coord) {
    // Returning here also drops the children, since their signal is raised only at the end.
    if (!element || StandsForNoElement(element->Type) || element->Color == ElementColor::Super) return;
    CellModel* cell = _field->GetCell(coord);
    if (!cell) return;
    const std::string id = LevelConfigExtensions::NameOf(element->Type);
    if (const ElementMetaPtr meta = _meta->GetElementByDeveloperId(id)) {
        const int layer = meta->LayerId();
        // A stored 0 that the conversion leaves unchanged becomes gradation 1; saving subtracts 1
        // before it converts.
        const int gradation = LevelConfigExtensions::ConvertGeneration(*element, element->Generations) + 1;
        // The entry that came first keeps the layer; a later one is reported and left out, yet its
        // own child is still tried.
        if (cell->IsLayerFree(layer)) {
            cell->AddElement(MakeElement(id, element->Color, gradation), layer);
        } else {
            Raise<ReportOperationSignal>(OperationReport(
                OperationResultStatus::Failed, "Element loading",
                fmt::format("Cannot place 2 elements on the same layer at point ({}, {})! Elements: {} | {}. Layer: {}",
                            coord.x, coord.y, cell->GetElement(layer)->Id, id, layer)));
        }
    } else if (id != "DetonatorChild") {
        Console::Warning("Warning! Asset for {} not found!", id);
    }
    if (element->ChildElement) Raise<LoadElementFromConfigSignal>(element->ChildElement, coord);
}

void SaveFieldToConfigCommand::Execute(LevelDocument document) {
    ElementGrid grid(static_cast<size_t>(_field->SizeX), std::vector<ElementPtr>(static_cast<size_t>(_field->SizeY)));
    _field->ForeachCells([&](int x, int y, CellModel& cell) {
        if (cell.IsEmpty()) {
            auto entry = std::make_shared<ElementDTO>();
            entry->Color = ElementColor::None;
            if (cell.State() == CellState::None) {
                // The type depends on the row alone: with 9 rows, row 8 is written as not passable
                // and rows 0 to 7 as passable, whichever was loaded.
                entry->Type =
                    x == _field->SizeX - 1 ? ElementType::DisabledCellNotPassable : ElementType::DisabledCellPassable;
            } else {
                entry->Type = ElementType::EmptyCell;
            }
            grid[x][y] = std::move(entry);
            return;
        }
        // The tail of this cell's chain: elements A, B, C give A in the grid, B as A's child and C
        // as B's.
        ElementPtr last;
        for (const ElementModelPtr& element : cell.ElementsList()) {
            auto entry = std::make_shared<ElementDTO>();
            std::string sizeId = element->Id;
            if (const std::optional<ElementType> type = ParseElementType(element->Id)) {
                entry->Type = *type;
            } else {
                Console::Warning("Cannot parse elementId {} to elementType, using default Cube element", element->Id);
                entry->Type = ElementType::Cell;
                // Width and height have to match the substituted type, not the id that failed to
                // parse.
                sizeId = "Cell";
            }
            entry->Color = element->Color;
            // The conversion receives the entry itself, so type and colour are filled in first.
            entry->Generations = LevelConfigExtensions::ConvertGeneration(*entry, element->Gradation - 1);
            if (const ElementMetaPtr meta = _meta->GetElementByDeveloperId(sizeId)) {
                entry->Width = meta->Size().X;
                entry->Height = meta->Size().Y;
            }
            if (last) {
                last->ChildElement = entry;
            } else {
                grid[x][y] = entry;
            }
            last = entry;
        }
    });
    document->FillElements = std::move(grid);
}

}  // namespace hv::editor
