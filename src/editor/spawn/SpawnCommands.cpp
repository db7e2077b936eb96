/*
 * Turns input on the spawn row into tool and editing state, and forwards taps as signals for
 * adding or removing an element.
 */
#include "editor/spawn/SpawnCommands.hpp"

#include "editor/document/FieldSignals.hpp"
#include "editor/document/SpawnSignals.hpp"

namespace hv::editor {

void HandleDynamicCellTapCommand::Execute(FieldPoint position) {
    switch (_tool->ActiveBehaviour) {
        case EditorBehaviour::AddElement: Raise<AddDynamicElementSignal>(position); break;
        case EditorBehaviour::RemoveElement: Raise<RemoveDynamicElementSignal>(position); break;
        case EditorBehaviour::ChangeCell: break;
    }
}

void ChangeDynamicEditStateCommand::Execute(bool state) {
    // The end of a stroke clears the marks, so the next one can paint the same cells.
    if (!state) _handled->ClearHandledCoords();
    _model->IsEditing = state;
    Raise<DynamicEditStateChangedSignal>(state);
}

void ChangeActiveDynamicCommand::Execute(std::string id) {
    Raise<ChangeEditorBehaviourSignal>(EditorBehaviour::AddElement);
    _tool->ActiveDynamicId = id;
    _tool->ActiveElementId.clear();
    _tool->ActiveConditionIndex = 0;
    // Raised after all three fields are set, so listeners read a consistent tool.
    Raise<ActiveElementChangedSignal>(std::string());
    Raise<ActiveDynamicChangedSignal>(id);
    Raise<ActiveConditionChangedSignal>(0);
}

}  // namespace hv::editor
