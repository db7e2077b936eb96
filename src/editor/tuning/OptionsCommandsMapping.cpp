#include "editor/tuning/OptionsCommandsMapping.hpp"

#include "editor/tuning/TuningCommands.hpp"

namespace hv::editor {

void OptionsCommandsMapping::Map() {
    commandBinder.Bind<ChangeGeneratorColorPercentageSignal>().To<ChangeGeneratorsColorPercentageCommand>().Pooled();
    commandBinder.Bind<ChangeLevelAbilityColorPercentageSignal>()
        .To<ChangeLevelAbilityColorPercentageCommand>()
        .Pooled();
    commandBinder.Bind<LevelAbilityChangeBoostersCountSignal>().To<LevelAbilityChangeBoostersCountCommand>().Pooled();
    commandBinder.Bind<ChangeStarScoreSignal>().To<ChangeStarScoreCommand>().Pooled();
    commandBinder.Bind<ChangeMovesSignal>().To<ChangeMovesCommand>().Pooled();
}

}  // namespace hv::editor
