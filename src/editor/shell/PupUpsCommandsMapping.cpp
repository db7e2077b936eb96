#include "editor/shell/PupUpsCommandsMapping.hpp"

#include "editor/shell/OperationCommands.hpp"

namespace hv::editor {

void PupUpsCommandsMapping::Map() {
    // RequestConfirmationSignal and ConfirmationReceivedSignal are plain signals of the context, with no command.
    commandBinder.Bind<ReportOperationSignal>().To<ReportOperationCommand>().Pooled();
    // OperationReportedSignal is a plain signal too.
}

}  // namespace hv::editor
