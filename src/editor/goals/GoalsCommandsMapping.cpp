#include "editor/goals/GoalsCommandsMapping.hpp"

#include "editor/goals/GoalAppenders.hpp"
#include "editor/goals/GoalsCommands.hpp"
#include "editor/goals/GoalsSignals.hpp"

namespace hv::editor {

void GoalsCommandsMapping::Map() {
    commandBinder.Bind<ActivateGoalSignal>().To<ActivateGoalCommand>().Pooled();
    commandBinder.Bind<DeactivateGoalSignal>().To<DeactivateGoalCommand>().Pooled();
    commandBinder.Bind<ChangeGoalCountSignal>().To<ChangeGoalCountCommand>().Pooled();
    commandBinder.Bind<AppendSpecificGoalSignal>()
        .To<AppendPumpElementGoalCommand>()
        .To<AppendColoredBall2GoalCommand>()
        .To<AppendBoxOfSweetsGoalCommand>()
        .To<AppendSameBoxOfSweetsGoalCommand>()
        .To<AppendGeneratorGoalCommand>()
        .To<AppendGeneratorBubbleGoalCommand>()
        .To<AppendSuitCaseGoalCommand>()
        .To<AppendSoapGoalCommand>()
        .To<AppendPopcornGeneratorGoalCommand>()
        .To<AppendBirdhouseGoalCommand>()
        .To<AppendGenericGoalCommand>()
        .InSequence()
        .Pooled();
}

}  // namespace hv::editor
