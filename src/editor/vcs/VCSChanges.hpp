#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "editor/library/LevelsConfigDTO.hpp"
#include "editor/remote/IStorageSyncService.hpp"

namespace hv::editor {

/// One block or level as the device and the store hold it; at least one side is there.
template <class T>
struct VCSEntityChangesDTO {
    std::optional<T> Local;
    std::optional<T> Remote;

    /// Throws for an entry with neither side, which no comparison makes.
    const Guid& GUID() const {
        if (Local) return Local->GUID;
        if (Remote) return Remote->GUID;
        throw std::logic_error("A change has neither a local nor a remote side");
    }
};

using VCSBlockChangesDTO = VCSEntityChangesDTO<BlockConfigDTO>;
using VCSLevelChangesDTO = VCSEntityChangesDTO<BlockLevelConfigDTO>;
using BlockChanges = std::shared_ptr<VCSBlockChangesDTO>;
using LevelChanges = std::shared_ptr<VCSLevelChangesDTO>;

/// What a sync compares and resolves: both libraries, and every block, level and file with its chosen side.
struct VCSChangesSnapshotDTO {
    LevelsConfigDTO LocalLevelsConfigDTO;
    LevelsConfigDTO RemoteLevelsConfigDTO;
    ChangeSet<VCSBlockChangesDTO> Blocks;
    ChangeSet<VCSLevelChangesDTO> Levels;
    FileChanges Files;
};

/// Why Apply applied nothing: the store, or the sync's lock, changed since the changes were shown; the store did not
/// answer its check; or the store could not be read for it.
enum class VCSOutdatedCause { Changed, Unanswered, Unread };

}  // namespace hv::editor
