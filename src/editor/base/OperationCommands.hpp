#pragma once

#include "editor/base/OperationReport.hpp"
#include "editor/wiring/Command.hpp"

namespace hv::editor {

/// Stores a copy of the report, then tells the reports panel.
class ReportOperationCommand final : public Command<OperationReport> {
public:
    void Execute(OperationReport report) override;

private:
    Inject<OperationReportsModel> _model{this};
};

/// First in the sequence of a long operation: the progress overlay shows "Starting".
class StartContiniousOperationCommand final : public Command<> {
public:
    void Execute() override { Raise<ContiniousOperationStartedSignal>(); }
};

/// Last in the sequence of a long operation: the overlay shows "Completed" and hides.
class CompleteContiniousOperationCommand final : public Command<> {
public:
    void Execute() override { Raise<ContiniousOperationCompletedSignal>(); }
};

}  // namespace hv::editor
