#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/goals/GoalsModel.hpp"
#include "editor/tuning/TuningModels.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

class FieldModel;

/// How one remover takes a leaving element's share from its goal.
struct GoalRemoval {
    /// The goal to lower ("" for the signal's id), in the signal's colour or colourless.
    std::string id;
    bool signalColor = true;
    /// Lower by the number of generator colours with a share above 0 rather than by the signal's count.
    bool byGeneratorColors = false;
    /// Keep the goal at 0 while this colourless goal exists.
    std::string keptWhile;
};

/// One member of the family bound in sequence to `RemoveSpecificGoalSignal`: it returns at once for another element
/// id, and for its own lowers its goals, applies its dependency rule, raises `GoalsChangedSignal` and ends the
/// sequence.
///
/// The dependency rule removes a goal kind whatever its count once the field holds no colourless element of any kind
/// that stands for it.
class GoalRemoverCommand : public Command<std::string, ElementColor, int32_t> {
public:
    void Execute(std::string id, ElementColor color, int32_t count) override;

protected:
    /// `elementId` empty takes every id; `dependentGoal` empty has no dependency rule.
    GoalRemoverCommand(std::string elementId, std::vector<GoalRemoval> removals, std::string dependentGoal = {})
        : _elementId(std::move(elementId)), _removals(std::move(removals)), _dependentGoal(std::move(dependentGoal)) {}

private:
    void Lower(const GoalRemoval& removal, const std::string& id, ElementColor color, int32_t count);
    void ApplyDependencyRule();

    std::string _elementId;
    std::vector<GoalRemoval> _removals;
    std::string _dependentGoal;
    Inject<GoalsModel> _goals{this};
    Inject<GeneratorsModel> _generators{this};
    Inject<FieldModel> _field{this};
};

#define HV_GOAL_REMOVER(Name, ...)                  \
    class Name final : public GoalRemoverCommand {  \
    public:                                         \
        Name() : GoalRemoverCommand(__VA_ARGS__) {} \
    };

HV_GOAL_REMOVER(RemovePumpElementGoalCommand, "Pump", {}, "Ball")
HV_GOAL_REMOVER(RemoveColoredBall2GoalCommand, "ColoredBall2", {{"ColoredBall2"}, {"Ball", false}})
HV_GOAL_REMOVER(RemoveBoxOfSweetsGoalCommand, "BoxOfSweets", {{"BoxOfSweets", false, true}})
HV_GOAL_REMOVER(RemoveSameBoxOfSweetsGoalCommand, "SameBoxOfSweets", {{"BoxOfSweets", false}})
HV_GOAL_REMOVER(RemoveBigDropElementGoalCommand, "BigDropElement", {{"BigDropElement"}})
HV_GOAL_REMOVER(RemoveGeneratorGoalCommand, "Generator", {{"Generator"}})
HV_GOAL_REMOVER(RemoveGeneratorBubbleGoalCommand, "GeneratorBubble", {}, "Bubble")
HV_GOAL_REMOVER(RemoveSuitCaseGoalCommand, "SuitCase", {{"SuitCase"}})
HV_GOAL_REMOVER(RemoveSoapGoalCommand, "Soap", {{"Soap"}}, "Bubble")
HV_GOAL_REMOVER(RemoveBubbleElementGoalCommand, "Bubble", {{"Bubble", true, false, "Soap"}})
HV_GOAL_REMOVER(RemovePopcornGeneratorGoalCommand, "PopcornGenerator", {}, "Popcorn")
HV_GOAL_REMOVER(RemoveBirdhouseGoalCommand, "Birdhouse", {{"Birdhouse"}})
HV_GOAL_REMOVER(RemoveGenericGoalCommand, "", {{""}})

#undef HV_GOAL_REMOVER

}  // namespace hv::editor
