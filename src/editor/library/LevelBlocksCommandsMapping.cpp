#include "editor/library/LevelBlocksCommandsMapping.hpp"

#include "editor/library/LibraryCommands.hpp"
#include "editor/remote/LockCommands.hpp"
#include "editor/remote/LockSignals.hpp"
#include "editor/shell/OperationCommands.hpp"
#include "editor/users/AuthCommands.hpp"

namespace hv::editor {

void LevelBlocksCommandsMapping::Map() {
    // A device without a library gets one at once, and keeps it.
    commandBinder.Bind<GenerateLevelBlocksSignal>()
        .To<GenerateLevelBlocksCommand>()
        .To<SaveLevelBlocksCommand>()
        .InSequence();
    // Sorting is open only while this user holds the sorting lock; its end, by the user or at expiry, saves first.
    commandBinder.Bind<RequestStartLevelsSortingSignal>()
        .To<RequestAuthPermissionSortLevelBlocksCommand>()
        .To<StartContiniousOperationCommand>()
        .To<RequestStartLevelsSortingCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
    commandBinder.Bind<RequestCompleteLevelsSortingSignal>()
        .To<StartContiniousOperationCommand>()
        .To<SaveLevelBlocksCommand>()
        .To<RequestCompleteLevelsSortingCommand>()
        .To<CompleteContiniousOperationCommand>()
        .InSequence();
}

}  // namespace hv::editor
