#pragma once

#include <cstdint>
#include <string>

#include "editor/document/ElementModel.hpp"
#include "editor/document/LevelSignals.hpp"
#include "editor/goals/GoalAppenders.hpp"
#include "editor/goals/GoalsModel.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

struct ActiveToolModel;
class ElementMeta;
class FieldModel;
class IElementsMetaService;
class ILevelEditorConfigsService;
class LogsModel;

/// The colour under which an element counts toward its goal: its own when the settings list its id among those whose
/// goals are per colour, else any colour for a kind that changes colour, else none.
ElementColor GoalColorOf(const ElementMeta& meta, ElementColor color, const ILevelEditorConfigsService& configs);

/// An element arrived (id, colour, force): when its catalogue record makes goals, the goal family hears of it.
class RootAppendGoalCommand final : public Command<std::string, ElementColor, bool> {
public:
    void Execute(std::string id, ElementColor color, bool isForce) override;

private:
    Inject<IElementsMetaService> _elements{this};
    Inject<ILevelEditorConfigsService> _configs{this};
};

/// The same for an element placed on the field; runs in the placement sequence.
class RootAppendPlacedGoalCommand final : public Command<FieldPoint, std::string, ElementColor, bool> {
public:
    void Execute(FieldPoint cell, std::string id, ElementColor color, bool isForce) override;

private:
    Inject<IElementsMetaService> _elements{this};
    Inject<ILevelEditorConfigsService> _configs{this};
};

/// Runs before a cell's element takes the tool's colour: the new colour's goal grows, then the old one's shrinks.
class RootChangeGoalsCommand final : public Command<FieldPoint> {
public:
    void Execute(FieldPoint cell) override;

private:
    Inject<FieldModel> _field{this};
    Inject<ActiveToolModel> _tool{this};
    Inject<IElementsMetaService> _elements{this};
    Inject<ILevelEditorConfigsService> _configs{this};
};

/// An element left the spawn row.
class RootRemoveGoalsCommand final : public Command<ElementModelPtr> {
public:
    void Execute(ElementModelPtr element) override;

private:
    Inject<IElementsMetaService> _elements{this};
    Inject<ILevelEditorConfigsService> _configs{this};
};

/// The same for an element removed from the field; runs last in the removal sequence.
class RootRemovePlacedGoalsCommand final : public Command<FieldPoint, ElementModelPtr> {
public:
    void Execute(FieldPoint cell, ElementModelPtr element) override;

private:
    Inject<IElementsMetaService> _elements{this};
    Inject<ILevelEditorConfigsService> _configs{this};
};

/// The "Log" goal counts the logs on the field: after every log change it is set to their number, and removed when
/// none is left.
class AppendLogGoalCommand final : public Command<std::string, ElementColor, int32_t, bool> {
public:
    void Execute(std::string id, ElementColor color, int32_t count, bool isForce) override;

private:
    Inject<GoalsModel> _goals{this};
    Inject<LogsModel> _logs{this};
};

/// The removing side of the "Log" goal: set to the number of logs left on the field, removed at none.
class RemoveLogGoalCommand final : public Command<std::string, ElementColor, int32_t> {
public:
    void Execute(std::string id, ElementColor color, int32_t count) override;

private:
    Inject<GoalsModel> _goals{this};
    Inject<LogsModel> _logs{this};
};

/// Every goal element stacked in the document's cells becomes an available goal.
class LoadAvailableGoalsFromFieldCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;
};

/// Every goal element of the document's spawn row becomes an available goal.
class LoadAvailableGoalsFromDynamicsCommand final : public Command<LevelDocument> {
public:
    void Execute(LevelDocument document) override;

private:
    Inject<IElementsMetaService> _elements{this};
};

}  // namespace hv::editor
