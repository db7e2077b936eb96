/*
 * Carries out the editor's actions on walls and detonators by changing the walls model and the
 * field's elements, then raising signals about the result. A wall piece carries its wall's number
 * in ExtraIndex, whereas a detonator carries its wall's element count there. Pieces therefore find
 * their wall by number, and detonators find theirs by cell. An active wall index of 0 means that
 * no wall is picked.
 */
#include "editor/linked/WallCommands.hpp"

#include "editor/document/FieldSignals.hpp"
#include "editor/linked/LinkedElements.hpp"
#include "editor/linked/LinkedSignals.hpp"

namespace hv::editor {

void AddWallCommand::Execute() {
    // Gaps are not filled: with walls 1 and 4 the new one is 5.
    const int32_t index = _model->GetMaxWallIndex() + 1;
    _model->AddWall(index, Wall{});
    Raise<WallAddedSignal>(index, *_model->GetWall(index));
}

void RemoveWallCommand::Execute() {
    if (_model->ActiveWallIndex == 0) _model->ChangeActiveWallIndex(_model->GetMaxWallIndex());
    // A copy of the number, because the active index is set to 0 below while the detonator must
    // still be looked up by this one.
    const int32_t index = _model->ActiveWallIndex;
    const Wall* wall = _model->GetWall(index);
    if (wall == nullptr) return;
    // Each removal takes its cell out of the wall, so walk a copy.
    for (const FieldPoint cell : wall->Coords())
        Raise<RemoveElementSignal>(cell, std::string(DetonatorWallsModel::WallDeveloperId));
    // The wall goes only after its cells, since RemoveWallElementCommand looks the wall up by
    // number to take a cell out.
    _model->RemoveWall(index);
    Raise<WallRemovedSignal>(index);
    _model->ChangeActiveWallIndex(0);
    if (_model->IsDetonatorExists(index)) {
        // The detonator's cell is known only through its record, so it is read before the record
        // is dropped.
        Raise<RemoveElementSignal>(_model->GetDetonatorCoord(index),
                                   std::string(DetonatorWallsModel::DetonatorDeveloperId));
        _model->RemoveDetonator(index);
    }
}

// A number without a wall changes nothing and raises no signal.
void ChangeWallColorCommand::Execute(int32_t index, ElementColor color) {
    Wall* wall = _model->GetWall(index);
    if (wall == nullptr) return;
    wall->UpdateColor(color);
    Raise<WallChangedSignal>(index, *wall);
}

void ChangeWallElementsCountCommand::Execute(int32_t index, int64_t count) {
    Wall* wall = _model->GetWall(index);
    if (wall == nullptr) return;
    wall->UpdateElementsCount(static_cast<int32_t>(count));
    Raise<WallChangedSignal>(index, *wall);
}

void ChangeActiveElementToWallCommand::Execute(int32_t index) {
    _model->ChangeActiveWallIndex(index);
    Raise<ChangeActiveElementSignal>(std::string(DetonatorWallsModel::WallDeveloperId));
    Raise<ChangeActiveElementColorSignal>(ElementColor::None);
}

void AppendWallElementCommand::Execute(FieldPoint coord, std::string id, ElementColor /*color*/, bool /*force*/) {
    if (id != DetonatorWallsModel::WallDeveloperId) return;
    const ElementModelPtr element = ElementOfKind(*_field, *_catalogue, coord, id);
    if (element == nullptr) return;
    // A piece already in its wall was not placed again.
    const Wall* current = _model->GetWall(element->ExtraIndex);
    // Both must match: a piece whose number names a wall that does not hold this cell counts as
    // newly placed and goes on to join the active wall.
    if (current != nullptr && current->IsCoordExists(coord)) return;
    Wall* wall = _model->GetWall(_model->ActiveWallIndex);
    if (wall == nullptr) {
        // No wall to join: the piece would save as a wall of its own number and nothing would know it.
        Raise<RemoveElementSignal>(coord, id);
        return;
    }
    // The number must be on the element before the signal, and RemoveWallElementCommand later
    // relies on it to find the wall.
    element->ExtraIndex = _model->ActiveWallIndex;
    wall->AddCoord(coord);
    Raise<ElementChangedSignal>(coord, element);
}

void AppendDetonatorElementCommand::Execute(FieldPoint coord, std::string id, ElementColor /*color*/, bool /*force*/) {
    if (id != DetonatorWallsModel::DetonatorDeveloperId) return;
    const ElementModelPtr element = ElementOfKind(*_field, *_catalogue, coord, id);
    if (element == nullptr) return;
    // The detonator recorded here was not placed again; taking it off would leave its record behind.
    if (_model->IsDetonatorExists(coord)) return;
    // The wall is found by the cell under the detonator, whichever wall is active.
    Wall* wall = _model->FindWall([&](const Wall& candidate) { return candidate.IsCoordExists(coord); });
    const int32_t index = _model->GetWallIndex(wall);
    // The null test comes first, so the index is used only when a wall was found.
    if (wall == nullptr || _model->IsDetonatorExists(index)) {
        Raise<RemoveElementSignal>(coord, id);
        return;
    }
    // The detonator shows its wall's values: over a wall with an ElementsCount of 12 its
    // ExtraIndex becomes 12.
    element->Color = wall->Color;
    element->ExtraIndex = wall->ElementsCount;
    Raise<ElementChangedSignal>(coord, element);
    _model->AddDetonator(index, coord);
}

void ChangeDetonatorElementColorCommand::Execute(FieldPoint coord) {
    // The command receives only a cell, so the active tool tells whether a detonator was being
    // painted.
    if (_tool->ActiveElementId != DetonatorWallsModel::DetonatorDeveloperId) return;
    const ElementModelPtr element =
        ElementOfKind(*_field, *_catalogue, coord, DetonatorWallsModel::DetonatorDeveloperId);
    if (element == nullptr) return;
    const Wall* wall = _model->FindWall([&](const Wall& candidate) { return candidate.IsCoordExists(coord); });
    if (wall == nullptr) return;
    element->Color = wall->Color;
    Raise<ElementChangedSignal>(coord, element);
}

void RemoveWallElementCommand::Execute(FieldPoint coord, ElementModelPtr element) {
    if (element == nullptr || element->Id != DetonatorWallsModel::WallDeveloperId) return;
    // A wall that is no longer in the model has no cell list left to update, so nothing happens
    // then.
    if (Wall* wall = _model->GetWall(element->ExtraIndex)) wall->RemoveCoord(coord);
}

void RemoveDetonatorElementCommand::Execute(FieldPoint coord, ElementModelPtr element) {
    if (element == nullptr || element->Id != DetonatorWallsModel::DetonatorDeveloperId) return;
    // Looked up by cell, because a detonator's ExtraIndex is a count and not its wall's number.
    if (_model->IsDetonatorExists(coord)) _model->RemoveDetonator(_model->GetDetonatorIndex(coord));
}

}  // namespace hv::editor
