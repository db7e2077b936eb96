/*
 * Adds the report to the model first, then raises the signal that announces it.
 */
#include "editor/base/OperationCommands.hpp"

namespace hv::editor {

void ReportOperationCommand::Execute(OperationReport report) {
    _model->AddReport(report);
    Raise<OperationReportedSignal>(report);
}

}  // namespace hv::editor
