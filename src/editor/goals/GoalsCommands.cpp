/*
 * Thin commands that pass one request each to the shared goals model. Those that edit goals raise
 * the change signal afterwards, so listeners read the new state. The two setup commands, for the
 * limit and the dependencies, raise nothing.
 */
#include "editor/goals/GoalsCommands.hpp"

#include "editor/base/LevelEditorConfig.hpp"
#include "editor/document/GoalsSignals.hpp"

namespace hv::editor {

void ActivateGoalCommand::Execute(std::string id, ElementColor color) {
    _goals->Activate(id, color);
    // Raised even when the model silently refused at the limit, so views redraw from the real
    // state.
    Raise<GoalsChangedSignal>();
}

void DeactivateGoalCommand::Execute(std::string id, ElementColor color) {
    _goals->Deactivate(id, color);
    Raise<GoalsChangedSignal>();
}

void ChangeGoalCountCommand::Execute(std::string id, ElementColor color, int32_t count) {
    _goals->ChangeCount(id, color, count);
    Raise<GoalsChangedSignal>();
}

void ClearGoalsCommand::Execute() {
    _goals->Clear();
    Raise<GoalsChangedSignal>();
}

// Goals already active stay active under a lower limit; the limit is consulted on activation.
void SetGoalsMaxCountCommand::Execute() { _goals->SetGoalsMaxCount(_configs->GetLevelEditorConfig().GoalsMaxCount); }

void RegisterGoalsDependenciesCommand::Execute() {
    // Goal kind first, producer second; a goal may have several producers, as Bubble does.
    const std::pair<ElementType, ElementType> pairs[] = {{ElementType::Bubble, ElementType::GeneratorBubble},
                                                         {ElementType::Bubble, ElementType::Soap},
                                                         {ElementType::Ball, ElementType::Pump},
                                                         {ElementType::Popcorn, ElementType::PopcornGenerator}};
    for (const auto& [goal, producer] : pairs)
        _goals->RegisterDependency(std::string(NameOf(goal)), std::string(NameOf(producer)));
}

}  // namespace hv::editor
