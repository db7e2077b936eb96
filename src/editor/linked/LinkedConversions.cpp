/*
 * Carries the linked elements between the level document's chains of entries and the editor's
 * models. A load clears its model, walks the grid and fills the model, then writes numbers and
 * variants onto the elements that already stand on the field. A save goes the other way: it finds
 * the entries already in the chains and completes them with types, numbers and sizes from the
 * model. Entries are shared pointers into the document, so changing one changes the document.
 * Where two passes run in one load, the second needs all that the first has gathered.
 */
#include "editor/linked/LinkedConversions.hpp"

#include <algorithm>
#include <functional>
#include <map>

#include "editor/base/OperationReport.hpp"
#include "editor/common/Optionals.hpp"
#include "editor/document/LevelConfigExtensions.hpp"
#include "editor/linked/LinkedElements.hpp"
#include "editor/linked/LinkedSignals.hpp"

namespace hv::editor {

namespace {

using Extensions = LevelConfigExtensions;

std::string Text(FieldPoint cell) { return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")"; }

void ReportSkipped(SignalHub& hub, const std::string& result) {
    hub.Get<ReportOperationSignal>().Dispatch(OperationReport(OperationResultStatus::Failed, "Load level", result));
}

/// The chain at the cell, or null off the document's grid.
ElementPtr ChainAt(const LevelConfigDTO& document, FieldPoint cell) {
    // The checks run in this order because grid[cell.x] may be read only once x is known to be in
    // range. The first index is x, and the length is taken from that x's own list, so lists of
    // unequal length are handled.
    if (!document.FillElements || cell.x < 0 || cell.y < 0) return nullptr;
    const ElementGrid& grid = *document.FillElements;
    if (cell.x >= static_cast<int>(grid.size()) || cell.y >= static_cast<int>(grid[cell.x].size())) return nullptr;
    return grid[cell.x][cell.y];
}

// A cell off the grid arrives at the search as a null chain, the same as an empty cell, so callers
// test just the result.
ElementPtr EntryAt(const LevelConfigDTO& document, FieldPoint cell, std::string_view id) {
    return Extensions::FindElementRecursive(ChainAt(document, cell), id);
}

/// The first entry of the kind in each cell's chain, row by row.
void ForEachEntry(const LevelConfigDTO& document, std::string_view id,
                  const std::function<void(FieldPoint, const ElementPtr&)>& visit) {
    // A document without a grid has no entries to visit, which leaves a load with its freshly
    // cleared model.
    if (!document.FillElements) return;
    const ElementGrid& grid = *document.FillElements;
    // The order matters to callers that let the first entry win. A grid of 2 by 3 is visited as
    // (0, 0), (0, 1), (0, 2), (1, 0) and so on. Visitors may reorder the chains while the walk
    // runs, since the entry is held by its own pointer, but they must not resize the grid.
    for (int x = 0; x < static_cast<int>(grid.size()); ++x) {
        for (int y = 0; y < static_cast<int>(grid[x].size()); ++y) {
            if (const ElementPtr entry = Extensions::FindElementRecursive(grid[x][y], id)) visit({x, y}, entry);
        }
    }
}

// Makes the same test as ChainAt, whose null cannot tell an empty cell on the grid from a cell
// outside it.
bool IsOnGrid(const LevelConfigDTO& document, FieldPoint cell) {
    if (!document.FillElements || cell.x < 0 || cell.y < 0) return false;
    const ElementGrid& grid = *document.FillElements;
    return cell.x < static_cast<int>(grid.size()) && cell.y < static_cast<int>(grid[cell.x].size());
}

// Gives -1 for a kind the catalogue lacks; callers must test for a negative layer before they ask
// a cell for it.
int LayerOf(const IElementsMetaService& catalogue, const std::string& id) {
    const ElementMetaPtr meta = catalogue.GetElementByDeveloperId(id);
    return meta == nullptr ? -1 : meta->LayerId();
}

// Returns whatever element lies on the kind's layer, without comparing its Id. ElementOfKind is
// the variant that compares.
ElementModelPtr ElementOnLayerOf(const FieldModel& field, const IElementsMetaService& catalogue, FieldPoint cell,
                                 const std::string& id) {
    const CellModel* model = field.GetCell(cell);
    const int layer = LayerOf(catalogue, id);
    return model == nullptr || layer < 0 ? nullptr : model->GetElement(layer);
}

ElementPtr NewEntry(ElementType type) {
    auto entry = std::make_shared<ElementDTO>();
    entry->Type = type;
    return entry;
}

/// A chain of one or two entries gets a filler at its end, as the game expects under a detonator.
void FillShortChain(ElementGrid& grid, FieldPoint cell) {
    // A detonator part put over a single entry makes a chain of two, so a None entry follows as
    // the third; a chain of three or more stays as it is.
    if (Extensions::GetDeep(grid, cell) <= 2) Extensions::AddAsLast(grid, NewEntry(ElementType::None), cell);
}

}  // namespace

// --- Loading ------------------------------------------------------------------------------------------------------

void LoadTeleportsFromConfigCommand::Execute(LevelDocument document) {
    _model->CleanUp();
    ForEachEntry(*document, TeleportModel::DeveloperId, [&](FieldPoint cell, const ElementPtr& entry) {
        const CellModel* model = _field->GetCell(cell);
        // The element must already stand on the field, since this load numbers teleports but makes
        // none. Without it the entry stays out of the model too.
        const ElementModelPtr element =
            model == nullptr ? nullptr : model->GetElement(TeleportModel::DeveloperId, ElementColor::None);
        if (element == nullptr) {
            ReportSkipped(*_hub, "The teleport at " + Text(cell) + " has no element");
            return;
        }
        // Only Exit is tested, so an entry of any other teleport type is taken as an entrance.
        if (entry->TeleportType == TeleportType::Exit) {
            _model->InsertOut(cell, entry->TeleportIndex);
            _model->MoveOutNext();
            // The number is read back from the model, so the insertion has to come first. Variant
            // 2 marks an exit, variant 1 an entrance.
            element->ExtraIndex = _model->GetOutIndex(cell);
            element->Variant = 2;
        } else {
            _model->InsertIn(cell, entry->TeleportIndex);
            _model->MoveInNext();
            element->ExtraIndex = _model->GetInIndex(cell);
            element->Variant = 1;
        }
    });
}

void LoadSpaceRocketFromConfigCommand::Execute(LevelDocument document) {
    _model->CleanUp();
    ForEachEntry(*document, "SpaceRocket", [&](FieldPoint cell, const ElementPtr& entry) {
        // The document has one rocket kind with a direction field, while the catalogue has a kind
        // per direction, so the direction picks the id to look up.
        const std::string id = SpaceRocketsModel::DirectionToDeveloperId(entry->Direction);
        const ElementMetaPtr meta = _catalogue->GetElementByDeveloperId(id);
        CellModel* model = _field->GetCell(cell);
        // An occupied layer counts as no room: the element already there is kept and the rocket is
        // skipped.
        if (meta == nullptr || model == nullptr || !model->IsLayerFree(meta->LayerId())) {
            ReportSkipped(*_hub, "The space rocket at " + Text(cell) + " has no room");
            return;
        }
        const ElementModelPtr element = MakeElement(id, entry->Color, meta->InitialGradation());
        element->ExtraIndex = entry->IndexValue;
        model->AddElement(element, meta->LayerId());
        // The model learns of the rocket only after its element is on the field, so a skipped
        // rocket appears in neither.
        _model->PushElement(cell, entry->IndexValue, entry->Direction, entry->CountValue);
    });
}

void LoadGroupSettingsFromConfigCommand::Execute(LevelDocument document) {
    _model->ClearGroups();
    const auto& options = document->LevelOptions;
    // Options or groups may be absent, which leaves the model empty. In the same way a group may
    // lack colours or cells and is still added under its number.
    if (options && options->GroupColor) {
        for (const auto& [number, dto] : *options->GroupColor) {
            Group group;
            if (dto.type)
                for (const ElementColor color : *dto.type) group.AddColor(color);
            if (dto.cm) {
                for (const GroupPositionDTO& position : *dto.cm) {
                    // Positions are stored with the axes swapped: the save writes cell (2, 5) as
                    // 5, 2, and this call turns it back to (2, 5).
                    const FieldPoint cell = LevelConfigExtensions::TransponateCoords({position.x, position.y});
                    // A cell off the field cannot hold the group's cube, nor be written back.
                    if (!_field->Contains(cell)) {
                        ReportSkipped(*_hub, "Group " + std::to_string(number) + " names the cell " + Text(cell) +
                                                 ", which lies off the field");
                        continue;
                    }
                    group.AddPosition(cell);
                }
            }
            _model->AddGroup(number, group);
        }
    }
    // Raised even when no group was found, so that a listening view also drops the groups of the
    // previous level.
    Raise<GroupSettingsLoadedSignal>();
}

void LoadGroupsElementsFromConfigCommand::Execute(LevelDocument document) {
    // The model is read on the very next line, so the groups must be loaded by the time Raise
    // returns.
    Raise<LoadGroupSettingsFromConfigSignal>(document);
    if (!_model->IsAnyGroupsExists()) return;
    const int layer = LayerOf(*_catalogue, "Cell");
    for (const auto& [number, group] : _model->Groups()) {
        for (const FieldPoint cell : group.Positions()) {
            const CellModel* model = _field->GetCell(cell);
            const ElementModelPtr element = model == nullptr || layer < 0 ? nullptr : model->GetElement(layer);
            // Only a plain "Cell" element is converted, in place. Its own colour is cleared
            // because the group supplies the colour, and it keeps the group's number in
            // ExtraIndex.
            if (element != nullptr && element->Id == "Cell") {
                element->Id = GroupsModel::DeveloperId;
                element->Color = ElementColor::None;
                element->ExtraIndex = _model->GetGroupIndex(cell);
                continue;
            }
            // Reached for another kind of element, for an empty layer and for a cell without a
            // model. The element is left as it was, and the position stays in its group.
            Raise<ReportOperationSignal>(
                OperationReport(OperationResultStatus::Failed, "Load Group Elements",
                                Text(cell) + " is busy by " + (element == nullptr ? "Empty" : element->Id)));
        }
    }
}

void LoadDetonatorWallsFromConfigCommand::Execute(LevelDocument document) {
    _model->ClearWalls();
    _model->ClearDetonators();
    // Walls are gathered in a pass of their own because a detonator needs its wall to exist. With
    // a detonator at (0, 0) and its wall at (4, 1), a single pass would meet the detonator first
    // and report it as naming no wall.
    ForEachEntry(*document, DetonatorWallsModel::WallDeveloperId, [&](FieldPoint cell, const ElementPtr& entry) {
        // TeleportIndex holds the wall number here. Cells with the same number join one wall,
        // which has no colour and a count of 0 until its detonator supplies them.
        if (!_model->IsWallExists(entry->TeleportIndex))
            _model->AddWall(entry->TeleportIndex, Wall(ElementColor::None, 0));
        _model->GetWall(entry->TeleportIndex)->AddCoord(cell);
    });
    ForEachEntry(*document, DetonatorWallsModel::DetonatorDeveloperId, [&](FieldPoint cell, const ElementPtr& entry) {
        Wall* wall = _model->GetWall(entry->TeleportIndex);
        if (wall == nullptr) {
            ReportSkipped(*_hub, "The detonator at " + Text(cell) + " names no wall");
            return;
        }
        // The first detonator with a number fixes the position, but later ones still update the
        // wall. Two detonators numbered 3 with counts 5 and 8 leave the first one's cell and the
        // count 8.
        if (!_model->IsDetonatorExists(entry->TeleportIndex)) _model->AddDetonator(entry->TeleportIndex, cell);
        wall->UpdateColor(entry->Color);
        wall->UpdateElementsCount(entry->WallMatchCount);
    });
    // Raised once the walls have their final colours and counts. Views that listen read the model,
    // so they need not wait for the field elements below.
    Raise<DetonatorWallChangedSignal>();
    for (const auto& [number, cell] : _model->Detonators()) {
        // A detonator's element carries the wall's count, while a wall's element carries the
        // wall's number. GetWall cannot give null here, as a detonator is added only after its
        // wall was found.
        if (const ElementModelPtr element =
                ElementOnLayerOf(*_field, *_catalogue, cell, DetonatorWallsModel::DetonatorDeveloperId))
            element->ExtraIndex = _model->GetWall(number)->ElementsCount;
    }
    for (const auto& [number, wall] : _model->Walls()) {
        for (const FieldPoint cell : wall.Coords()) {
            if (const ElementModelPtr element =
                    ElementOnLayerOf(*_field, *_catalogue, cell, DetonatorWallsModel::WallDeveloperId))
                element->ExtraIndex = number;
        }
    }
}

void LoadBillboardsFromConfigCommand::Execute(LevelDocument document) {
    _model->ClearBillboards();
    ForEachEntry(*document, BillboardsModel::DeveloperId, [&](FieldPoint cell, const ElementPtr& entry) {
        // Cells with the same IndexValue make up one billboard, created when its first cell is
        // met.
        if (!_model->IsBillboardExists(entry->IndexValue)) _model->AddBillboard(entry->IndexValue, Billboard{});
        _model->GetBillboard(entry->IndexValue)->AddPoint(cell);
    });
    Raise<BillboardChangedSignal>();
    for (const auto& [number, billboard] : _model->Billboards()) {
        for (const FieldPoint cell : billboard.Points()) {
            const ElementPtr entry = EntryAt(*document, cell, BillboardsModel::DeveloperId);
            const ElementModelPtr element = ElementOnLayerOf(*_field, *_catalogue, cell, BillboardsModel::DeveloperId);
            // The entry is the one the cell was grouped by above, so its IndexValue is also the
            // billboard's number.
            if (entry != nullptr && element != nullptr) element->ExtraIndex = entry->IndexValue;
        }
    }
}

void LoadLogsFromConfigCommand::Execute(LevelDocument document) {
    _model->Clear();
    // May be null. The parts still enter the model then, but no elements are made for them.
    const ElementMetaPtr meta = _catalogue->GetElementByDeveloperId(LogsModel::DeveloperId);
    std::vector<int> order;  // Log numbers in the order their first part was added.
    ForEachEntry(*document, LogsModel::DeveloperId, [&](FieldPoint cell, const ElementPtr& entry) {
        // The walk along an earlier log may already have covered this cell, and a cell belongs to
        // one log at most.
        if (_model->GetLog(cell)) return;
        // A log is one cell thick, so the larger side is its length. An entry of 1 by 3 gives k =
        // 0, 1 and 2, the first being the tail's own cell; a length of 0 gives no parts.
        const int length = std::max(entry->Width, entry->Height);
        for (int k = 0; k < length; ++k) {
            const FieldPoint point = StepFrom(cell, entry->Direction, k);
            CellModel* model = _field->GetCell(point);
            if (model == nullptr) {
                ReportSkipped(*_hub,
                              "Log " + std::to_string(entry->IndexValue) + " runs off the field at " + Text(point));
                // The parts placed so far stay, so the log is cut short at the edge rather than
                // dropped.
                break;
            }
            if (_model->GetLog(point)) continue;
            // The type stays Undefined for now, because the head is known only when all parts of
            // the number are in the model.
            _model->AddLog(
                std::make_shared<LogModel>(entry->IndexValue, point, entry->Direction, LogElementType::Undefined));
            if (std::ranges::find(order, entry->IndexValue) == order.end()) order.push_back(entry->IndexValue);
            // The tail usually has its element from the field's load; this fills in the other
            // cells. An occupied layer is left alone.
            if (meta != nullptr && model->IsLayerFree(meta->LayerId())) {
                model->AddElement(
                    MakeElement(meta->DeveloperId(), meta->ColorChange() ? ElementColor::Rnd : ElementColor::None, 0),
                    meta->LayerId());
            }
        }
    });
    for (const int number : order) {
        std::vector<std::shared_ptr<LogModel>> parts;
        for (const LogModel& part : _model->Logs())
            if (part.Index == number) parts.push_back(_model->GetLog(part.Point));
        if (parts.empty()) continue;
        // The first part's direction stands for the whole log. Without a direction there is no
        // line to sort along, so just one part is kept for typing.
        const Direction direction = parts.front()->Direction;
        if (direction == Direction::None) {
            parts.resize(1);
        } else {
            parts = _model->GetSortedWholeLog(number);
        }
        const bool single = _model->GetSortedWholeLog(number).size() == 1;
        for (size_t i = 0; i < parts.size(); ++i) {
            // The parts must run from tail to head. Three parts become Tail, Body, Head and two
            // become Tail, Head. A single part is a Tail, because the first test wins.
            const LogElementType type = i == 0                  ? LogElementType::Tail
                                        : i + 1 == parts.size() ? LogElementType::Head
                                                                : LogElementType::Body;
            parts[i]->SetType(type);
            if (const ElementModelPtr element =
                    ElementOfKind(*_field, *_catalogue, parts[i]->Point, LogsModel::DeveloperId))
                element->Variant = LogVariant(type, direction, single);
        }
    }
    // Adding parts is part of loading here, not of drawing a log, so no loaded part may remain as
    // the last added one.
    _model->LastAddedModel.reset();
}

// --- Saving -------------------------------------------------------------------------------------------------------

void SaveTeleportElementsToConfigCommand::Execute(LevelDocument document) {
    ElementGrid* filled = IfPresent(document->FillElements);
    if (!_field->IsElementExists(TeleportModel::DeveloperId, ElementColor::None) || filled == nullptr) return;
    ElementGrid& grid = *filled;
    ForEachEntry(*document, TeleportModel::DeveloperId, [&](FieldPoint cell, const ElementPtr& entrance) {
        // Each pair is written from its entrance; an exit met by the walk is passed over, as its
        // entrance takes care of it.
        if (!_model->IsIn(cell)) return;
        const FieldPoint exitCell = _model->GetOutForIn(cell);
        const ElementPtr exit = EntryAt(*document, exitCell, TeleportModel::DeveloperId);
        // Tested before anything is changed, so a pair is written whole or not at all.
        if (exit == nullptr) return;
        entrance->TeleportType = TeleportType::Enter;
        entrance->TeleportIndex = _model->GetInIndex(cell);
        Extensions::SetAsFirst(grid, entrance, cell);
        exit->TeleportType = TeleportType::Exit;
        exit->TeleportIndex = _model->GetOutIndex(exitCell);
        Extensions::SetAsFirst(grid, exit, exitCell);
    });
}

void SaveSpaceRocketToConfigCommand::Execute(LevelDocument document) {
    for (const RocketModel& rocket : _model->Rockets()) {
        const FieldPoint cell = rocket.Coord;
        // At this point the rocket's entry is still a "Cell" one; the lines below turn it into the
        // SpaceRocket entry that the load looks for.
        const ElementPtr entry = EntryAt(*document, cell, "Cell");
        if (entry == nullptr || !_model->IsElementExists(cell)) continue;
        const Direction direction = _model->GetDirection(cell);
        entry->Type = ElementType::SpaceRocket;
        entry->Direction = direction;
        entry->IndexValue = _model->GetIndex(cell);
        entry->CountValue = _model->GetCount(cell);
        // A rocket covers two cells along its direction: Left gives 2 by 1, while Up gives 1 by 2,
        // as does any direction other than Left and Right.
        const bool across = direction == Direction::Right || direction == Direction::Left;
        entry->Width = across ? 2 : 1;
        entry->Height = across ? 1 : 2;
    }
}

void SaveColorGroupsToConfigCommand::Execute(LevelDocument document) {
    if (!_model->IsAnyGroupsExists()) return;
    for (const auto& [number, group] : _model->Groups()) {
        for (const FieldPoint cell : group.Positions()) {
            if (const ElementPtr entry = EntryAt(*document, cell, "Cell")) {
                entry->Type = ElementType::Cell;
                // The entry says only that a group gives the colour. Which group it is follows
                // from the cells listed by SaveGroupSettingsToConfigCommand, so both saves are
                // needed to restore a group.
                entry->Color = ElementColor::FromGroupColor;
            }
        }
    }
}

void SaveDetonatorWallsToConfigCommand::Execute(LevelDocument document) {
    ElementGrid* filled = IfPresent(document->FillElements);
    if (!_field->IsElementExists(DetonatorWallsModel::WallDeveloperId, ElementColor::None) || filled == nullptr) return;
    ElementGrid& grid = *filled;
    for (const auto& [number, wall] : _model->Walls()) {
        for (const FieldPoint cell : wall.Coords()) {
            const ElementPtr entry = EntryAt(*document, cell, DetonatorWallsModel::WallDeveloperId);
            if (entry == nullptr) continue;
            entry->TeleportIndex = number;
            Extensions::SetAsFirst(grid, entry, cell);
        }
    }
    for (const auto& [number, cell] : _model->Detonators()) {
        const Wall* wall = _model->GetWall(number);
        const ElementPtr entry = EntryAt(*document, cell, DetonatorWallsModel::DetonatorDeveloperId);
        if (wall == nullptr || entry == nullptr) continue;
        // The detonator's entry carries the wall's count and colour, which is where the load reads
        // them. A detonator without its wall or entry is skipped together with its block.
        entry->WallMatchCount = wall->ElementsCount;
        entry->TeleportIndex = number;
        entry->Color = wall->Color;
        entry->Width = 2;
        entry->Height = 2;
        Extensions::SetAsFirst(grid, entry, cell);
        FillShortChain(grid, cell);
        // The block is two by two with the detonator at its lowest x and y. A detonator at (4, 2)
        // puts children at (5, 2), (5, 3) and (4, 3).
        for (const FieldPoint child :
             {FieldPoint{cell.x + 1, cell.y}, FieldPoint{cell.x + 1, cell.y + 1}, FieldPoint{cell.x, cell.y + 1}}) {
            // Placement keeps a detonator's block on the field; a block over the edge loses only its outer part.
            if (!IsOnGrid(*document, child)) continue;
            const ElementPtr part = NewEntry(ElementType::DetonatorChild);
            part->TeleportIndex = number;
            part->Color = wall->Color;
            // The child is a new entry and goes in front of what the cell already holds, unlike
            // the detonator itself, which is an existing entry moved to the front.
            Extensions::AddAsFirst(grid, part, child);
            FillShortChain(grid, child);
        }
    }
}

void SaveBillboardsToConfigCommand::Execute(LevelDocument document) {
    if (!_field->IsElementExists(BillboardsModel::DeveloperId, ElementColor::None)) return;
    ForEachEntry(*document, BillboardsModel::DeveloperId, [&](FieldPoint cell, const ElementPtr& entry) {
        entry->Type = ElementType::Billboard;
        entry->IndexValue = _model->GetIndex(cell);
    });
}

void SaveLogElementsToConfigCommand::Execute(LevelDocument document) {
    if (!_field->IsElementExists(LogsModel::DeveloperId, ElementColor::None)) return;
    ForEachEntry(*document, LogsModel::DeveloperId, [&](FieldPoint cell, const ElementPtr& entry) {
        // Only the tail describes the log. The other cells become EmptyCell entries, and the load
        // makes their parts again from the tail's direction and size.
        if (_model->GetLogType(cell) != LogElementType::Tail) {
            entry->Type = ElementType::EmptyCell;
            return;
        }
        const int number = _model->GetIndex(cell);
        const auto [rows, columns] = _model->GetSize(number);
        entry->Type = ElementType::Log;
        entry->IndexValue = number;
        entry->Direction = _model->GetDirection(cell);
        entry->Width = rows;
        entry->Height = columns;
        // Counts the cells beyond the tail: a log of 1 by 4 gives 3.
        entry->Generations = std::max(rows, columns) - 1;
    });
}

void SaveGroupSettingsToConfigCommand::Execute(LevelDocument document) {
    // Returning here also keeps a level without groups from getting options made just for them.
    if (!_model->IsAnyGroupsExists()) return;
    LevelOptionsConfigDTO& options = EnsurePresent(document->LevelOptions);
    OrderedMap<int32_t, GroupDTO> groups;
    for (const auto& [number, group] : _model->Groups()) {
        GroupDTO dto;
        dto.type = group.Colors();
        // The list is created even for a group without cells, so such a group is written with an
        // empty list rather than none.
        auto& positions = dto.cm.emplace();
        for (const FieldPoint cell : group.Positions()) positions.push_back(GroupPositionDTO{cell.y, cell.x});
        groups[number] = std::move(dto);
    }
    // Replaces the whole map instead of merging, so a group deleted in the editor does not linger
    // in the document.
    options.GroupColor = std::move(groups);
}

}  // namespace hv::editor
