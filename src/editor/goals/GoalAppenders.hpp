#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/goals/GoalsModel.hpp"
#include "editor/tuning/TuningModels.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

/// What one appender adds to a goal it makes, unless the signal only makes the goal available.
enum class GoalGain {
    /// The signal's count.
    SignalCount,
    /// Nothing: the goal is activated and the designer sets its count.
    Nothing,
    /// The number of generator colours with a share above 0.
    GeneratorColors,
};

/// A goal that an appender makes: an id ("" for the signal's), whether it takes the signal's colour or is colourless,
/// the icon variant and what it gains.
struct AppendedGoal {
    std::string id;
    bool signalColor = true;
    int32_t variant = 1;
    GoalGain gain = GoalGain::SignalCount;
};

/// One member of the family bound in sequence to `AppendSpecificGoalSignal`: it returns at once for another element
/// id, and for its own makes its goals, activates and counts them, raises `GoalsChangedSignal` and ends the sequence.
class GoalAppenderCommand : public Command<std::string, ElementColor, int32_t, bool> {
public:
    void Execute(std::string id, ElementColor color, int32_t count, bool isForce) override;

protected:
    /// `elementId` empty takes every id.
    GoalAppenderCommand(std::string elementId, std::vector<AppendedGoal> goals)
        : _elementId(std::move(elementId)), _made(std::move(goals)) {}

private:
    std::string _elementId;
    std::vector<AppendedGoal> _made;
    Inject<GoalsModel> _goals{this};
    Inject<GeneratorsModel> _generators{this};
};

#define HV_GOAL_APPENDER(Name, ...)                  \
    class Name final : public GoalAppenderCommand {  \
    public:                                          \
        Name() : GoalAppenderCommand(__VA_ARGS__) {} \
    };

HV_GOAL_APPENDER(AppendPumpElementGoalCommand, "Pump", {{"Ball", false, 1, GoalGain::Nothing}})
HV_GOAL_APPENDER(AppendColoredBall2GoalCommand, "ColoredBall2", {{"ColoredBall2", true, 1}, {"Ball", false, 1}})
HV_GOAL_APPENDER(AppendBoxOfSweetsGoalCommand, "BoxOfSweets", {{"BoxOfSweets", false, 1, GoalGain::GeneratorColors}})
HV_GOAL_APPENDER(AppendSameBoxOfSweetsGoalCommand, "SameBoxOfSweets", {{"BoxOfSweets", false, 1}})
HV_GOAL_APPENDER(AppendGeneratorGoalCommand, "Generator", {{"Generator", true, 2}})
HV_GOAL_APPENDER(AppendGeneratorBubbleGoalCommand, "GeneratorBubble", {{"Bubble", false, 1, GoalGain::Nothing}})
HV_GOAL_APPENDER(AppendSuitCaseGoalCommand, "SuitCase", {{"SuitCase", true, 2}})
HV_GOAL_APPENDER(AppendSoapGoalCommand, "Soap", {{"Soap", true, 1}, {"Bubble", false, 1, GoalGain::Nothing}})
HV_GOAL_APPENDER(AppendPopcornGeneratorGoalCommand, "PopcornGenerator", {{"Popcorn", false, 1, GoalGain::Nothing}})
HV_GOAL_APPENDER(AppendBirdhouseGoalCommand, "Birdhouse", {{"Birdhouse", true, 2}})
HV_GOAL_APPENDER(AppendGenericGoalCommand, "", {{"", true, 1}})

#undef HV_GOAL_APPENDER

}  // namespace hv::editor
