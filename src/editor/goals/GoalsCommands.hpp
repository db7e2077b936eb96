#pragma once

#include <cstdint>
#include <string>

#include "editor/goals/GoalsModel.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

class ILevelEditorConfigsService;

class ActivateGoalCommand final : public Command<std::string, ElementColor> {
public:
    void Execute(std::string id, ElementColor color) override;

private:
    Inject<GoalsModel> _goals{this};
};

class DeactivateGoalCommand final : public Command<std::string, ElementColor> {
public:
    void Execute(std::string id, ElementColor color) override;

private:
    Inject<GoalsModel> _goals{this};
};

/// Sets a goal's count as typed, without bounds.
class ChangeGoalCountCommand final : public Command<std::string, ElementColor, int32_t> {
public:
    void Execute(std::string id, ElementColor color, int32_t count) override;

private:
    Inject<GoalsModel> _goals{this};
};

class ClearGoalsCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<GoalsModel> _goals{this};
};

/// Copies the settings' goal limit into the goals model.
class SetGoalsMaxCountCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<GoalsModel> _goals{this};
    Inject<ILevelEditorConfigsService> _configs{this};
};

/// The kinds whose elements stand for a goal kind on the board: a bubble generator or a soap for "Bubble", a pump for
/// "Ball", a popcorn generator for "Popcorn". Running it again changes nothing.
class RegisterGoalsDependenciesCommand final : public Command<> {
public:
    void Execute() override;

private:
    Inject<GoalsModel> _goals{this};
};

}  // namespace hv::editor
