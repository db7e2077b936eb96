#include "editor/spawn/SpawnCommands.hpp"

#include <algorithm>
#include <vector>

#include "editor/document/FieldSignals.hpp"
#include "editor/spawn/SpawnSignals.hpp"

namespace hv::editor {

void HandleDynamicCellTapCommand::Execute(FieldPoint position) {
    switch (_tool->ActiveBehaviour) {
        case EditorBehaviour::AddElement: Raise<AddDynamicElementSignal>(position); break;
        case EditorBehaviour::RemoveElement: Raise<RemoveDynamicElementSignal>(position); break;
        case EditorBehaviour::ChangeCell: break;
    }
}

void ChangeDynamicEditStateCommand::Execute(bool state) {
    if (!state) _handled->ClearHandledCoords();
    _model->IsEditing = state;
    Raise<DynamicEditStateChangedSignal>(state);
}

void ChangeActiveDynamicCommand::Execute(std::string id) {
    Raise<ChangeEditorBehaviourSignal>(EditorBehaviour::AddElement);
    _tool->ActiveDynamicId = id;
    _tool->ActiveElementId.clear();
    _tool->ActiveConditionIndex = 0;
    Raise<ActiveElementChangedSignal>(std::string());
    Raise<ActiveDynamicChangedSignal>(id);
    Raise<ActiveConditionChangedSignal>(0);
}

void UpdateDynamicConfigurationIndexesCommand::Execute() {
    std::vector<int32_t> available;
    const auto collect = [&](const Configurations& list) {
        for (const Configuration& configuration : list)
            if (configuration.Enabled && std::ranges::find(available, configuration.Index) == available.end())
                available.push_back(configuration.Index);
    };
    if (const AlternativeConfiguration* active = _configurations->Active()) {
        collect(active->ConfigurationsList);
        for (const Condition& condition : active->ConditionsList)
            if (condition.IsEnabled) collect(condition.ConfigurationsList);
    }
    for (int32_t column = 0; column < _model->SizeY; ++column) {
        const FieldPoint position{0, column};
        DynamicCellModel* cell = _model->GetCell(position);
        if (cell == nullptr || std::ranges::find(available, cell->ConfigIndex) != available.end()) continue;
        cell->ConfigIndex = 0;
        Raise<DynamicCellChangedSignal>(position);
    }
}

}  // namespace hv::editor
