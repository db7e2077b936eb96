#include "editor/library/LevelBlocksCommandsMapping.hpp"

#include "editor/library/LibraryCommands.hpp"

namespace hv::editor {

void LevelBlocksCommandsMapping::Map() {
    // A device without a library gets one at once, and keeps it.
    commandBinder.Bind<GenerateLevelBlocksSignal>()
        .To<GenerateLevelBlocksCommand>()
        .To<SaveLevelBlocksCommand>()
        .InSequence();
}

}  // namespace hv::editor
