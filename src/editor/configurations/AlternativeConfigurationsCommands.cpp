/*
 * Carries out the edits on the list of alternative configurations and keeps its first entry in
 * step with the main generator and level-ability models. Each command changes the shared model
 * first and raises its signals afterwards, so listeners that read the model find the new state.
 * Edits of alternatives work on the active configuration, while the CopyMain commands write to the
 * first one whichever is active. Data flows the other way, from the first configuration to the
 * main models, through SyncFirstWithMain.
 */
#include "editor/configurations/AlternativeConfigurationsCommands.hpp"

#include "editor/configurations/ConfigurationsSignals.hpp"
#include "editor/tuning/TuningSignals.hpp"

namespace hv::editor {
namespace {

// Writes one value at a time and dispatches its signal right after, so a listener sees the main
// model already holding that value. It is a free function without a command's Raise, which is why
// the signal hub is passed in. With an empty list the main models stay as they are.
void SyncFirstWithMain(AlternativeConfigurationsModel& model, GeneratorsModel& generators, LevelAbilityModel& ability,
                       SignalHub& hub) {
    const AlternativeConfiguration* first = model.FirstConfiguration();
    if (first == nullptr) return;
    for (const auto& [color, percent] : first->Generators.ColorsPercentage()) {
        generators.SetPercentage(color, percent);
        hub.Get<GeneratorsColorPercentageChangedSignal>().Dispatch(color, percent);
    }
    for (const auto& [color, percent] : first->LevelAbility.ColorsPercentage()) {
        ability.SetPercentage(color, percent);
        hub.Get<LevelAbilityColorPercentageChangedSignal>().Dispatch(color, percent);
    }
    ability.SetBoostersCount(first->BoostersCount);
    hub.Get<LevelAbilityBoostersCountChangedSignal>().Dispatch(first->BoostersCount);
}

}  // namespace

void AddAlternativeConfigurationCommand::Execute() {
    const AlternativeConfiguration* last = _model->LastConfiguration();
    AlternativeConfiguration added;
    // An empty list starts at 1. Otherwise the number follows the last entry: with attempts 1, 3
    // and 4 in the list, the new one gets 5 and the ascending order holds without a sort.
    added.ReplaceAttemptsToActivate(last == nullptr ? 1 : last->AttemptsToActivate + 1);
    // Without an active configuration the new one keeps its default shares and empty lists, and is
    // still added.
    if (const AlternativeConfiguration* active = _model->Active()) {
        added.ReplaceGenerators(active->Generators);
        added.ReplaceLevelAbility(active->LevelAbility, active->BoostersCount);
        added.ReplaceConfigurations(active->ConfigurationsList);
        added.ReplaceConditions(active->ConditionsList);
    }
    _model->AddConfiguration(added);
    Raise<AlternativeConfigurationAddedSignal>(added);
}

void RemoveAlternativeConfigurationCommand::Execute() {
    const int32_t removed = _model->ActiveIndex();
    // Position 0 is the level's own configuration, so it is refused even when others follow it.
    // The position is read before the removal because the model may change it then.
    if (_model->ConfigurationsCount() <= 1 || removed == 0 || _model->Active() == nullptr) return;
    _model->RemoveActiveConfiguration();
    // Asks for the new selection before announcing the removal: removing position 2 requests
    // position 1 and then reports 2 as removed. The check above keeps the requested position at 0
    // or higher.
    Raise<SelectAlternativeConfigurationSignal>(removed - 1);
    Raise<AlternativeConfigurationRemovedSignal>(removed);
}

void SelectAlternativeConfigurationCommand::Execute(int32_t index) {
    _model->ChangeActiveIndex(index);
    Raise<AlternativeConfigurationChangedSignal>();
}

void ChangeAlternativeConfigurationAttemptsCommand::Execute(int32_t attempts) {
    AlternativeConfiguration* active = _model->Active();
    if (active == nullptr) return;
    active->ReplaceAttemptsToActivate(attempts);
    // SortConfigurations takes a position and returns where that entry ended up. With attempts 1,
    // 3, 5 and position 1 active, a change to 7 sorts the list to 1, 5, 7 and makes position 2
    // active. The active pointer may refer to another entry after the sort, so it is not used
    // again.
    _model->ChangeActiveIndex(_model->SortConfigurations(_model->ActiveIndex()));
    Raise<AlternativeConfigurationAttemptsChangedSignal>(attempts);
    // Has to follow the sort, which can bring another entry to the front. With attempts 1 and 3,
    // changing the first to 5 leaves 3 in front, and its shares go to the main models.
    SyncFirstWithMain(*_model, *_generators, *_ability, *_hub);
    Raise<AlternativeConfigurationChangedSignal>();
}

void ChangeAlternativeGeneratorColorPercentageCommand::Execute(ElementColor color, int32_t percent) {
    AlternativeConfiguration* active = _model->Active();
    // With no active configuration the command ends as failed, and neither the model nor any
    // listener is touched.
    if (active == nullptr) return Fail();
    active->Generators.SetPercentage(color, percent);
    Raise<AlternativeGeneratorColorPercentageChangedSignal>(color, percent);
}

void ChangeAlternativeLevelAbilityColorPercentageCommand::Execute(ElementColor color, int32_t percent) {
    AlternativeConfiguration* active = _model->Active();
    if (active == nullptr) return Fail();
    active->LevelAbility.SetPercentage(color, percent);
    Raise<AlternativeLevelAbilityColorPercentageChangedSignal>(color, percent);
}

void ChangeAlternativeLevelAbilityBoostersCountCommand::Execute(int32_t count) {
    AlternativeConfiguration* active = _model->Active();
    if (active == nullptr) return Fail();
    active->BoostersCount = count;
    Raise<AlternativeLevelAbilityBoostersCountChangedSignal>(count);
}

void SyncAlternativeConfigurationWithMainCommand::Execute() {
    SyncFirstWithMain(*_model, *_generators, *_ability, *_hub);
}

void CopyMainGeneratorShareCommand::Execute(ElementColor color, int32_t percent) {
    AlternativeConfiguration* first = _model->FirstConfiguration();
    if (first == nullptr) return;
    first->Generators.SetPercentage(color, percent);
    // Puts the first configuration back at attempt 1 with every copied edit, even if it had been
    // renumbered to 3, say. The list is not sorted here.
    first->ReplaceAttemptsToActivate(1);
    Raise<AlternativeConfigurationChangedSignal>();
}

void CopyMainLevelAbilityShareCommand::Execute(ElementColor color, int32_t percent) {
    AlternativeConfiguration* first = _model->FirstConfiguration();
    if (first == nullptr) return;
    first->LevelAbility.SetPercentage(color, percent);
    first->ReplaceAttemptsToActivate(1);
    Raise<AlternativeConfigurationChangedSignal>();
}

void CopyMainBoostersCountCommand::Execute(int32_t count) {
    AlternativeConfiguration* first = _model->FirstConfiguration();
    if (first == nullptr) return;
    first->BoostersCount = count;
    first->ReplaceAttemptsToActivate(1);
    Raise<AlternativeConfigurationChangedSignal>();
}

void InitAlternativeConfigurationsCommand::Execute() {
    // Drops the previous level's configurations first, so the one added below lands at position 0.
    _model->Clear();
    AlternativeConfiguration main;
    main.ReplaceGenerators(*_generators);
    main.ReplaceLevelAbility(*_ability, _ability->BoostersCount());
    _model->AddConfiguration(main);
    _model->ChangeActiveIndex(0);
    // The signals go out once the entry exists and is active: first the addition, then the change.
    Raise<AlternativeConfigurationAddedSignal>(main);
    Raise<AlternativeConfigurationChangedSignal>();
}

}  // namespace hv::editor
