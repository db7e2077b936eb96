#pragma once

#include <string>

#include "editor/field/FieldSignals.hpp"
#include "editor/framework/Framework.hpp"

namespace hv::editor {

/// The goal bookkeeping of the append sequence: the placed kind's goal grows (`RootAppendGoalCommand`).
class AppendedElementGoalCommand final : public Command<FieldPoint, std::string, ElementColor, bool> {
public:
    void Execute(FieldPoint position, std::string id, ElementColor color, bool force) override;
};

/// Last of the removal sequence: the removed element's share of its goal goes (`RootRemoveGoalsCommand`).
class RemovedElementGoalCommand final : public Command<FieldPoint, ElementModelPtr> {
public:
    void Execute(FieldPoint position, ElementModelPtr removed) override;
};

}  // namespace hv::editor
