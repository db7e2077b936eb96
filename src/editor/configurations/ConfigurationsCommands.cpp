/*
 * Applies edits to the active alternative configuration and clears spawn row indexes that no
 * longer lead to an enabled configuration. An edit looks up its target by index, changes the model
 * in place and then raises a signal, so listeners find the new value already stored. Commands that
 * work on configurations share ListOf to reach either the main list or a condition's own list.
 * Removing or switching a configuration raises a signal to which
 * UpdateDynamicConfigurationIndexesCommand is bound, so those edits carry on into the spawn row.
 */
#include "editor/configurations/ConfigurationsCommands.hpp"

#include <algorithm>
#include <vector>

#include "editor/configurations/ConfigurationsSignals.hpp"
#include "editor/document/FieldSignals.hpp"
#include "editor/document/SpawnSignals.hpp"

namespace hv::editor {

// The pointer leads into the model itself, not to a copy, so a push_back or erase through it is
// the edit.
Configurations* ConfigurationCommandBase::ListOf(int32_t conditionIndex) {
    AlternativeConfiguration* active = _model->Active();
    if (active == nullptr) return nullptr;
    // Tested before the conditions, so a condition numbered with this same value could not be
    // reached from here.
    if (conditionIndex == MainConfigurationsList) return &active->ConfigurationsList;
    Condition* condition = FindCondition(active->ConditionsList, conditionIndex);
    return condition == nullptr ? nullptr : &condition->ConfigurationsList;
}

void AddConditionCommand::Execute(ConditionTarget target) {
    AlternativeConfiguration* active = _model->Active();
    if (active == nullptr) return;
    Condition condition = ConditionFactory::CreateCondition(target);
    // Counts from the highest index, not from the number of conditions: with 1 and 3 present the
    // new one gets 4, where size plus one would give 3 a second time.
    condition.UpdateIndex(active->MaxConditionIndex() + 1);
    active->AddCondition(std::move(condition));
    Raise<ConditionAddedSignal>();
}

void RemoveConditionCommand::Execute(int32_t index) {
    AlternativeConfiguration* active = _model->Active();
    if (active == nullptr) return;
    active->RemoveCondition(index);
    Raise<ConditionRemovedSignal>();
}

void ChangeConditionActivityCommand::Execute(int32_t index, bool state) {
    AlternativeConfiguration* active = _model->Active();
    Condition* condition = active == nullptr ? nullptr : FindCondition(active->ConditionsList, index);
    if (condition == nullptr) return;
    condition->UpdateActivity(state);
    Raise<ConditionActivityChangedSignal>(index, state);
}

void ChangeConditionPropertyCommand::Execute(ChangeConditionPropertyDTO record) {
    AlternativeConfiguration* active = _model->Active();
    // No active configuration, no such condition and no such property all pass down as null to the
    // single check below, which leaves without a signal.
    Condition* condition = active == nullptr ? nullptr : FindCondition(active->ConditionsList, record.ConditionIndex);
    ConditionPropertyModel* property =
        condition == nullptr ? nullptr : condition->GetProperty(record.Kind, record.Property);
    if (property == nullptr) return;
    property->value = record.Value;
    Raise<ConditionPropertyChangedSignal>(record);
}

void ChangeConditionColorPercentageCommand::Execute(ChangeConditionColorPercentageDTO record) {
    AlternativeConfiguration* active = _model->Active();
    Condition* condition = active == nullptr ? nullptr : FindCondition(active->ConditionsList, record.ConditionIndex);
    ConditionPropertyModel* property =
        condition == nullptr ? nullptr : condition->GetProperty(record.Kind, record.Property);
    if (property == nullptr) return;
    property->colorsSettings.SetPercentage(record.Color, record.Value);
    Raise<ConditionColorPercentageChangedSignal>(record);
}

void AddConfigurationCommand::Execute(AddConfigurationDTO record) {
    Configurations* list = ListOf(record.ConditionIndex);
    if (list == nullptr) return;
    Configuration configuration;
    configuration.ReplaceIndex(MaxIndexOf(*list) + 1);
    list->push_back(std::move(configuration));
    Raise<ConfigurationAddedSignal>(record);
}

void RemoveSpecificConfigurationCommand::Execute(RemoveConfigurationDTO record) {
    // ListOf gives null both when nothing is active and when the condition is absent. Only the
    // first case is silent, so it needs its own check; an absent condition still gets the removal
    // signal.
    if (_model->Active() == nullptr) return;
    if (Configurations* list = ListOf(record.ConditionIndex)) {
        std::erase_if(*list, [&](const Configuration& held) { return held.Index == record.ConfigurationIndex; });
    }
    // Comes after the erase because the spawn row check bound to this signal reads the lists again
    // and must not find the removed entry.
    Raise<ConfigurationRemovedSignal>(record);
}

void ChangeConfigurationActivityCommand::Execute(ChangeConfigurationActivityDTO record) {
    Configurations* list = ListOf(record.ConditionIndex);
    Configuration* configuration = list == nullptr ? nullptr : FindConfiguration(*list, record.ConfigurationIndex);
    if (configuration == nullptr) return;
    // Stored before the signal, since the spawn row check bound to it reads the Enabled flags.
    configuration->UpdateActivity(record.State);
    Raise<ConfigurationActivityChangedSignal>(record);
}

void ChangeConfigurationColorPercentageCommand::Execute(ChangeConfigurationColorPercentageDTO record) {
    Configurations* list = ListOf(record.ConditionIndex);
    Configuration* configuration = list == nullptr ? nullptr : FindConfiguration(*list, record.ConfigurationIndex);
    if (configuration == nullptr) return;
    configuration->Generators.SetPercentage(record.Color, record.Percentage);
    Raise<ConfigurationColorPercentageChangedSignal>(record);
}

void ChangeActiveConditionCommand::Execute(int32_t index) {
    Raise<ChangeEditorBehaviourSignal>(EditorBehaviour::AddElement);
    // All three fields are set before the three change signals below, so a listener to one of them
    // that reads the tool sees the final state and not a mix of old and new.
    _tool->ActiveElementId.clear();
    _tool->ActiveDynamicId.clear();
    _tool->ActiveConditionIndex = index;
    Raise<ActiveElementChangedSignal>(std::string());
    Raise<ActiveDynamicChangedSignal>(std::string());
    Raise<ActiveConditionChangedSignal>(index);
}

// Gathers the indexes still usable, then sets spawn row cells with any other index to 0. With 1
// and 3 available, columns holding 1, 2, 3 become 1, 0, 3 and only the middle position is
// signalled.
void UpdateDynamicConfigurationIndexesCommand::Execute() {
    std::vector<int32_t> available;
    // An index counts as available once any list offers it enabled: 2 switched off in the main
    // list stays valid if an enabled condition holds an enabled 2.
    const auto collect = [&](const Configurations& list) {
        for (const Configuration& configuration : list)
            if (configuration.Enabled && std::ranges::find(available, configuration.Index) == available.end())
                available.push_back(configuration.Index);
    };
    // With nothing active the collection stays empty, so no column keeps an index.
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
