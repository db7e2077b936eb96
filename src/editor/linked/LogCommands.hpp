#pragma once

#include <string>

#include "editor/document/FieldModel.hpp"
#include "editor/document/IElementsMetaService.hpp"
#include "editor/document/LogsModel.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

/// A painted log piece next to the piece painted last, in its log's direction, extends that log; any other starts
/// a new one.
class AppendLogElementCommand final : public Command<FieldPoint, std::string, ElementColor, bool> {
public:
    void Execute(FieldPoint coord, std::string id, ElementColor color, bool force) override;

private:
    void AskForGoal();

    Inject<LogsModel> _model{this};
    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _catalogue{this};
};

/// A log piece left the field: the log is cut there, and the pieces on its head side go too.
class RemoveLogElementCommand final : public Command<FieldPoint, ElementModelPtr> {
public:
    void Execute(FieldPoint coord, ElementModelPtr element) override;

private:
    Inject<LogsModel> _model{this};
    Inject<FieldModel> _field{this};
    Inject<IElementsMetaService> _catalogue{this};
};

}  // namespace hv::editor
