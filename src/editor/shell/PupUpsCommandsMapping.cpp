#include "editor/shell/PupUpsCommandsMapping.hpp"

#include "editor/sheets/SheetsCommands.hpp"
#include "editor/shell/OperationCommands.hpp"

namespace hv::editor {

void PupUpsCommandsMapping::Map() {
    // RequestConfirmationSignal and ConfirmationReceivedSignal are plain signals of the context, with no command.
    commandBinder.Bind<ReportOperationSignal>().To<ReportOperationCommand>().Pooled();
    // OperationReportedSignal is a plain signal too.
    // The sheet randomiser closes the table; SheetRandomizedSignal is a plain signal.
    commandBinder.Bind<RandomizeSheetSignal>().To<RandomizeSheetCommand>();
}

}  // namespace hv::editor
