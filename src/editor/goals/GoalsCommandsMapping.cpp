/*
 * Connects each goal signal to the command or chain of commands that answers it. Loading runs as a
 * fixed series of steps. Element arrivals and departures each go through a chain of specialised
 * commands that ends in a catch-all. The order of the To calls is therefore behaviour, not layout.
 */
#include "editor/goals/GoalsCommandsMapping.hpp"

#include "editor/document/GoalsSignals.hpp"
#include "editor/goals/GoalAppenders.hpp"
#include "editor/goals/GoalRemovers.hpp"
#include "editor/goals/GoalsCommands.hpp"
#include "editor/goals/GoalsConversions.hpp"
#include "editor/goals/RootGoalCommands.hpp"

namespace hv::editor {

void GoalsCommandsMapping::Map() {
    // Clearing comes first because adding to the model never checks for duplicates. The document's
    // goals precede those found in the field and dynamics, so they come first in the model's
    // order.
    commandBinder.Bind<LoadGoalsFromConfigSignal>()
        .To<ClearGoalsCommand>()
        .To<LoadGoalsFromConfigCommand>()
        .To<LoadAvailableGoalsFromFieldCommand>()
        .To<LoadAvailableGoalsFromDynamicsCommand>()
        .InSequence();
    commandBinder.Bind<SaveGoalsToConfigSignal>().To<SaveGoalsToConfigCommand>();
    commandBinder.Bind<ActivateGoalSignal>().To<ActivateGoalCommand>().Pooled();
    commandBinder.Bind<DeactivateGoalSignal>().To<DeactivateGoalCommand>().Pooled();
    commandBinder.Bind<ChangeGoalCountSignal>().To<ChangeGoalCountCommand>().Pooled();
    // A matching appender ends the sequence, so the generic one, which takes every id, must stay
    // last. Placed first, it would answer "Pump" with a goal of that id instead of "Ball".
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
        .To<AppendLogGoalCommand>()
        .To<AppendGenericGoalCommand>()
        .InSequence()
        .Pooled();
    // The same rule holds here: "SameBoxOfSweets" must reach its own remover, which lowers
    // "BoxOfSweets", before the generic one looks for a goal under the signal's id.
    commandBinder.Bind<RemoveSpecificGoalSignal>()
        .To<RemovePumpElementGoalCommand>()
        .To<RemoveColoredBall2GoalCommand>()
        .To<RemoveBoxOfSweetsGoalCommand>()
        .To<RemoveSameBoxOfSweetsGoalCommand>()
        .To<RemoveBigDropElementGoalCommand>()
        .To<RemoveGeneratorGoalCommand>()
        .To<RemoveGeneratorBubbleGoalCommand>()
        .To<RemoveSuitCaseGoalCommand>()
        .To<RemoveSoapGoalCommand>()
        .To<RemoveBubbleElementGoalCommand>()
        .To<RemovePopcornGeneratorGoalCommand>()
        .To<RemoveBirdhouseGoalCommand>()
        .To<RemoveLogGoalCommand>()
        .To<RemoveGenericGoalCommand>()
        .InSequence()
        .Pooled();
    commandBinder.Bind<RootAppendGoalSignal>().To<RootAppendGoalCommand>().Pooled();
    commandBinder.Bind<RootRemoveGoalSignal>().To<RootRemoveGoalsCommand>().Pooled();
}

}  // namespace hv::editor
