/*
 * Paints and erases cells of the spawn row and keeps goals and settings in step with what the
 * cells hold. Both commands change the cell themselves and raise signals for the rest: goals, the
 * settings of each element type, and the news that a cell has changed.
 */
#include "editor/spawn/DynamicElementCommands.hpp"

#include "editor/document/GoalsSignals.hpp"
#include "editor/document/SpawnSignals.hpp"
#include "editor/spawn/DynamicSettingsSignals.hpp"

namespace hv::editor {

void AddDynamicElementCommand::Execute(FieldPoint position) {
    if (_handled->IsCoordHandled(position)) return;
    // Marked before the checks below, so a position that fails them is not tried again until the
    // marks are cleared.
    _handled->SetCoordHandled(position);
    DynamicCellModel* cell = _model->GetCell(position);
    if (cell == nullptr) return;

    const std::string id = _tool->ActiveDynamicId;
    if (!id.empty()) {
        const ElementMetaPtr meta = _elements->GetElementByDeveloperId(id);
        if (meta == nullptr || !meta->Dynamic()) return;
        if (const ElementModelPtr held = cell->GetElement(DynamicCellModel::Layer)) {
            // Painting what the cell holds would drop its settings and make them again at zero.
            if (held->Id == id) return;
            cell->RemoveElement(DynamicCellModel::Layer);
            Raise<RootRemoveGoalSignal>(held);
            Raise<DynamicElementRemovedSignal>(position, held);
            // Asked after the removal: with the type in two cells the settings stay, and when its
            // last cell is cleared they go.
            if (!_model->ContainsDynamic(held->Id)) Raise<RemoveDynamicSettingSignal>(held->Id);
        }
        const ElementColor color = meta->ColorChange() ? ElementColor::Rnd : ElementColor::None;
        Raise<RootAppendGoalSignal>(id, color, false);
        Raise<AddDynamicSettingSignal>(id);
        ElementModelPtr element = MakeElement(meta->DeveloperId(), color, meta->InitialGradation());
        cell->AddElement(element, DynamicCellModel::Layer);
        Raise<DynamicElementAddedSignal>(position, element);
    } else if (_tool->ActiveConditionIndex > 0) {
        cell->ConfigIndex = _tool->ActiveConditionIndex;
        Raise<DynamicCellChangedSignal>(position);
    }
}

void RemoveDynamicElementCommand::Execute(FieldPoint position) {
    DynamicCellModel* cell = _model->GetCell(position);
    if (cell == nullptr) return;
    // A chosen element wins over the index: with index 2 and no element chosen only the index
    // falls to 0, and the cell's element stays.
    if (cell->ConfigIndex > 0 && _tool->ActiveDynamicId.empty()) {
        cell->ConfigIndex = 0;
        Raise<DynamicCellChangedSignal>(position);
        return;
    }
    const ElementModelPtr element = cell->GetElement(DynamicCellModel::Layer);
    if (element == nullptr || element->Id != _tool->ActiveDynamicId) return;
    cell->RemoveElement(DynamicCellModel::Layer);
    if (!_model->ContainsDynamic(element->Id)) Raise<RemoveDynamicSettingSignal>(element->Id);
    Raise<RootRemoveGoalSignal>(element);
    Raise<DynamicElementRemovedSignal>(position, element);
}

}  // namespace hv::editor
