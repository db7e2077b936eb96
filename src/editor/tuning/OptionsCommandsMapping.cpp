/*
 * Ties the level option signals to the commands that carry them out. There are three kinds: loads
 * copy a level document into the models, saves copy the models back, and changes apply one edit
 * from a panel. The six change bindings are Pooled, and so is the load of the star scores.
 */
#include "editor/tuning/OptionsCommandsMapping.hpp"

#include "editor/tuning/TuningCommands.hpp"
#include "editor/tuning/TuningConversions.hpp"

namespace hv::editor {

void OptionsCommandsMapping::Map() {
    // A signal's arguments become the parameters of Execute, so the two types have to agree.
    commandBinder.Bind<LoadGeneratorsFromConfigSignal>().To<LoadGeneratorsFromConfigCommand>();
    commandBinder.Bind<SaveGeneratorsToConfigSignal>().To<SaveGeneratorsToConfigCommand>();
    commandBinder.Bind<ChangeGeneratorColorPercentageSignal>().To<ChangeGeneratorsColorPercentageCommand>().Pooled();
    commandBinder.Bind<LoadLevelAbilityFromConfigSignal>().To<LoadLevelAbilityFromConfigCommand>();
    // The saves of generators, ability and power-ups share the document's LevelOptions. Each
    // creates it if absent and writes its own fields, so their order does not matter.
    commandBinder.Bind<SaveLevelAbilityToConfigSignal>().To<SaveLevelAbilityToConfigCommand>();
    commandBinder.Bind<ChangeLevelAbilityColorPercentageSignal>()
        .To<ChangeLevelAbilityColorPercentageCommand>()
        .Pooled();
    commandBinder.Bind<LevelAbilityChangeBoostersCountSignal>().To<LevelAbilityChangeBoostersCountCommand>().Pooled();
    commandBinder.Bind<LoadStarsScoreFromConfigSignal>().To<LoadStarsScoreFromConfigCommand>().Pooled();
    commandBinder.Bind<SaveStarsScoreToConfigSignal>().To<SaveStarsScoreToConfigCommand>();
    commandBinder.Bind<ChangeStarScoreSignal>().To<ChangeStarScoreCommand>().Pooled();
    commandBinder.Bind<LoadMovesFromConfigSignal>().To<LoadMovesFromConfigCommand>();
    commandBinder.Bind<SaveMovesToConfigSignal>().To<SaveMovesToConfigCommand>();
    commandBinder.Bind<ChangeMovesSignal>().To<ChangeMovesCommand>().Pooled();
    // The power-up settings travel with the level options.
    commandBinder.Bind<LoadPowerUpSettingsFromConfigSignal>().To<LoadPowerUpSettingsFromConfigCommand>();
    // Of the saves bound here, this one can fail: a setting id that names no element type stops
    // it.
    commandBinder.Bind<SavePowerUpSettingsToConfigSignal>().To<SavePowerUpSettingsToConfigCommand>();
    commandBinder.Bind<ChangePowerUpSettingPropertySignal>().To<ChangePowerUpSettingPropertyCommand>().Pooled();
}

}  // namespace hv::editor
