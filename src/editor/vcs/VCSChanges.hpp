#pragma once

#include <memory>
#include <optional>

#include "editor/library/LevelsConfigDTO.hpp"
#include "editor/remote/IStorageSyncService.hpp"

namespace hv::editor {

/// One block or level as the device and the store hold it; at least one side is there.
template <class T>
struct VCSEntityChangesDTO {
    std::optional<T> Local;
    std::optional<T> Remote;

    const Guid& GUID() const { return Local ? Local->GUID : Remote->GUID; }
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

}  // namespace hv::editor
