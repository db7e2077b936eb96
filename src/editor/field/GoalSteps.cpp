/*
 * Passes a placed or removed element on to the goals by signal; the position plays no part, and a
 * removal without an element raises nothing.
 */
#include "editor/field/GoalSteps.hpp"

#include "editor/goals/GoalsSignals.hpp"

namespace hv::editor {

void AppendedElementGoalCommand::Execute(FieldPoint /*position*/, std::string id, ElementColor color, bool force) {
    Raise<RootAppendGoalSignal>(id, color, force);
}

void RemovedElementGoalCommand::Execute(FieldPoint /*position*/, ElementModelPtr removed) {
    if (removed != nullptr) Raise<RootRemoveGoalSignal>(removed);
}

}  // namespace hv::editor
