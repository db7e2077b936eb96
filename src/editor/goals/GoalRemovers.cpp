/*
 * Takes a departing element's share out of the goals for a whole family of commands that differ
 * only in constructor data. Execute filters by element id, lowers the listed goals, then checks
 * the dependent goal against the field. One change signal follows, after the model has settled.
 */
#include "editor/goals/GoalRemovers.hpp"

#include "editor/document/FieldModel.hpp"
#include "editor/document/GoalsSignals.hpp"

namespace hv::editor {

void GoalRemoverCommand::Execute(std::string id, ElementColor color, int32_t count) {
    if (!_elementId.empty() && id != _elementId) return;
    for (const GoalRemoval& removal : _removals) Lower(removal, id, color, count);
    if (!_dependentGoal.empty()) ApplyDependencyRule();
    Raise<GoalsChangedSignal>();
    // Ending the sequence keeps the catch-all remover, bound last, from handling the same element
    // again.
    Fail();
}

void GoalRemoverCommand::Lower(const GoalRemoval& removal, const std::string& id, ElementColor color, int32_t count) {
    const std::string goalId = removal.id.empty() ? id : removal.id;
    const ElementColor goalColor = removal.signalColor ? color : ElementColor::None;
    if (!_goals->IsExists(goalId, goalColor)) return;
    const int32_t steps = removal.byGeneratorColors ? _generators->UsedColorsCount() : count;
    // Decrement stops at 0, so lowering a count of 2 by 3 steps leaves 0.
    for (int32_t step = 0; step < steps; ++step) _goals->Decrement(goalId, goalColor);
    if (_goals->GetCount(goalId, goalColor) >= 1) return;
    if (!removal.keptWhile.empty() && _goals->IsExists(removal.keptWhile, ElementColor::None)) return;
    _goals->Remove(goalId, goalColor);
}

// With no registered producers the loop finds nothing and the goal goes, so the dependencies must
// be registered beforehand.
void GoalRemoverCommand::ApplyDependencyRule() {
    for (const std::string& producer : _goals->GetDependencies(_dependentGoal))
        if (_field->IsElementExists(producer, ElementColor::None)) return;
    _goals->Remove(_dependentGoal, ElementColor::None);
}

}  // namespace hv::editor
