/*
 * Turns one signal about an element into goal entries, following the rules in _made, then
 * announces the change once for the whole list.
 */
#include "editor/goals/GoalAppenders.hpp"

#include "editor/document/GoalsSignals.hpp"

namespace hv::editor {

void GoalAppenderCommand::Execute(std::string id, ElementColor color, int32_t count, bool isForce) {
    if (!_elementId.empty() && id != _elementId) return;
    for (const AppendedGoal& made : _made) {
        // An empty made.id makes the goal take the incoming id.
        const std::string goalId = made.id.empty() ? id : made.id;
        const ElementColor goalColor = made.signalColor ? color : ElementColor::None;
        if (!_goals->IsExists(goalId, goalColor)) _goals->Add(goalId, goalColor, 0, made.variant);
        // A forced run only makes sure the goal exists; its count and activation stay as they
        // were.
        if (isForce) continue;
        _goals->Activate(goalId, goalColor);
        switch (made.gain) {
            case GoalGain::SignalCount: _goals->Increment(goalId, goalColor, count); break;
            // Ignores count: with 3 colours in use the goal grows by 3.
            case GoalGain::GeneratorColors: _goals->Increment(goalId, goalColor, _generators->UsedColorsCount()); break;
            case GoalGain::Nothing: break;
        }
    }
    Raise<GoalsChangedSignal>();
    Fail();
}

}  // namespace hv::editor
