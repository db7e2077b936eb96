/*
 * Connects the editor's signals to the commands that handle them, one mapping class per area. A
 * request signal runs a command that edits the model, and the command reports back with a signal
 * of its own. Two of those reports are bound here as well, which makes the spawn row check a
 * second stage after the edit. Where several commands hang on one signal, InSequence keeps them in
 * the order listed.
 */
#include "editor/configurations/ConfigurationsCommandsMappings.hpp"

#include "editor/configurations/AlternativeConfigurationsCommands.hpp"
#include "editor/configurations/AlternativeConfigurationsConversionCommands.hpp"
#include "editor/configurations/ConfigurationsCommands.hpp"
#include "editor/configurations/ConfigurationsSignals.hpp"
#include "editor/tuning/TuningSignals.hpp"

namespace hv::editor {

// The values a signal carries are the arguments of the command's Execute, so the two types change
// together: ChangeConditionActivitySignal carries an int32_t and a bool, and its command takes
// exactly those.
void ConditionsCommandsMapping::Map() {
    commandBinder.Bind<AddConditionSignal>().To<AddConditionCommand>();
    commandBinder.Bind<RemoveConditionSignal>().To<RemoveConditionCommand>();
    commandBinder.Bind<ChangeConditionActivitySignal>().To<ChangeConditionActivityCommand>();
    commandBinder.Bind<ChangeConditionColorPercentageSignal>().To<ChangeConditionColorPercentageCommand>();
    commandBinder.Bind<ChangeConditionPropertySignal>().To<ChangeConditionPropertyCommand>();
}

void ConfigurationsCommandsMapping::Map() {
    commandBinder.Bind<AddConfigurationSignal>().To<AddConfigurationCommand>();
    commandBinder.Bind<RemoveConfigurationSignal>().To<RemoveSpecificConfigurationCommand>();
    // Bound to the report, not to the request, so the check runs on lists already edited. The
    // command takes no arguments and ignores the record the signal carries. It raises only
    // DynamicCellChangedSignal, so it does not set itself off again.
    commandBinder.Bind<ConfigurationRemovedSignal>().To<UpdateDynamicConfigurationIndexesCommand>();
    commandBinder.Bind<ChangeConfigurationActivitySignal>().To<ChangeConfigurationActivityCommand>();
    commandBinder.Bind<ConfigurationActivityChangedSignal>().To<UpdateDynamicConfigurationIndexesCommand>();
    commandBinder.Bind<ChangeConfigurationColorPercentageSignal>().To<ChangeConfigurationColorPercentageCommand>();
}

void AlternativeConfigurationsCommandsMapping::Map() {
    // Initialisation is listed ahead of loading; swapping the two would run it after the values
    // have been read.
    commandBinder.Bind<LoadAlternativeConfigurationsFromConfigSignal>()
        .To<InitAlternativeConfigurationsCommand>()
        .To<LoadAlternativeConfigurationsFromConfigCommand>()
        .InSequence();
    commandBinder.Bind<SaveAlternativeConfigurationsToConfigSignal>()
        .To<SaveAlternativeConfigurationsToConfigCommand>()
        .InSequence();
    commandBinder.Bind<AddAlternativeConfigurationSignal>().To<AddAlternativeConfigurationCommand>();
    commandBinder.Bind<RemoveAlternativeConfigurationSignal>().To<RemoveAlternativeConfigurationCommand>();
    commandBinder.Bind<SelectAlternativeConfigurationSignal>().To<SelectAlternativeConfigurationCommand>();
    commandBinder.Bind<ChangeAlternativeConfigurationAttemptsSignal>()
        .To<ChangeAlternativeConfigurationAttemptsCommand>();
    // The edit precedes the sync, here and in the two bindings below. In the other order the sync
    // would run before the new value is stored.
    commandBinder.Bind<ChangeAlternativeGeneratorColorPercentageSignal>()
        .To<ChangeAlternativeGeneratorColorPercentageCommand>()
        .To<SyncAlternativeConfigurationWithMainCommand>()
        .InSequence();
    commandBinder.Bind<ChangeAlternativeLevelAbilityColorPercentageSignal>()
        .To<ChangeAlternativeLevelAbilityColorPercentageCommand>()
        .To<SyncAlternativeConfigurationWithMainCommand>()
        .InSequence();
    commandBinder.Bind<ChangeAlternativeLevelAbilityBoostersCountSignal>()
        .To<ChangeAlternativeLevelAbilityBoostersCountCommand>()
        .To<SyncAlternativeConfigurationWithMainCommand>()
        .InSequence();
    // Edits in the main panels reach the first configuration.
    commandBinder.Bind<ChangeGeneratorColorPercentageSignal>().To<CopyMainGeneratorShareCommand>();
    // Listens to the request signal of the main panel, so these copies start from the main side,
    // while the sync steps above follow an edit of an alternative configuration.
    commandBinder.Bind<ChangeLevelAbilityColorPercentageSignal>().To<CopyMainLevelAbilityShareCommand>();
    commandBinder.Bind<LevelAbilityChangeBoostersCountSignal>().To<CopyMainBoostersCountCommand>();
}

}  // namespace hv::editor
