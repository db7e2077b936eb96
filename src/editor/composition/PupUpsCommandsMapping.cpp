#include "editor/composition/PupUpsCommandsMapping.hpp"

#include "editor/base/LifeCycleCommands.hpp"
#include "editor/base/OperationCommands.hpp"
#include "editor/library/LevelsRepository.hpp"
#include "editor/library/LibraryCommands.hpp"
#include "editor/publishing/PublishTransfers.hpp"
#include "editor/publishing/PublishingCommands.hpp"
#include "editor/sheets/SheetsCommands.hpp"
#include "editor/users/AuthCommands.hpp"

namespace hv::editor {

void PupUpsCommandsMapping::Map() {
    // RequestConfirmationSignal and ConfirmationReceivedSignal are plain signals of the context, with no command.
    commandBinder.Bind<ReportOperationSignal>().To<ReportOperationCommand>().Pooled();
    // OperationReportedSignal is a plain signal too.

    // Publishing: the published copies are brought up to date before the changed levels are listed.
    commandBinder.Bind<PrepareLevelsToPublishSignal>()
        .To<RequestAuthPermissionPublishCommand>()
        .To<StartContiniousOperationCommand>()
        .To<AsyncWaitCommand>()
        .To<PullPublishedLevelsCommand>()
        .To<PullPublishedLinearLevelsCommand>()
        .To<InitLevelsRepositoryCommand>()
        .To<PrepareLevelsToPublishCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    // LevelsPublishingReadySignal is a plain signal.
    commandBinder.Bind<SelectPublishingLevelSignal>().To<SelectPublishingLevelCommand>();
    // PublishingLevelSelectedSignal is a plain signal.
    commandBinder.Bind<SelectAllPublishingLevelsSignal>().To<SelectAllPublishingLevelsCommand>().Pooled();
    commandBinder.Bind<PublishSelectedLevelsSignal>()
        .To<StartContiniousOperationCommand>()
        .To<AsyncWaitCommand>()
        .To<PublishSelectedLevelsCommand>()
        .To<UpdatePublishedLevelsManifestsCommand>()
        .To<PushPublishedLevelsCommand>()
        .To<PushPublishedLinearLevelsCommand>()
        .To<OverrideLinearLevelsInStreamingAssetsCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    // SelectedLevelsPublishedSignal is a plain signal; CreateCDNSignal is bound in the content-delivery table.

    // The sheet randomiser closes the table; SheetRandomizedSignal is a plain signal.
    commandBinder.Bind<RandomizeSheetSignal>().To<RandomizeSheetCommand>();
}

}  // namespace hv::editor
