#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/common/Guid.hpp"
#include "platform/records/Fields.hpp"

namespace hv::editor {

class ILocalStorageService;

/// A level whose copy on the store a sync would not take while this device had none of its own: the library lists
/// it, and no working copy of it is here.
struct RefusedLevelDTO {
    Guid GUID;
    /// Why the store's copy was not taken.
    std::string Reason;
    static void Describe(Fields<RefusedLevelDTO>& f);
};

/// What this device's editor knows of its own last sync. It is kept in the profile beside the editor's other files,
/// never on the store, and the library's file keeps its form without it.
struct LevelSyncRecordDTO {
    static constexpr char File[] = "LevelEditor/SyncRecord.json";

    /// The levels of the device's library as the last sync left it; none before this device's first sync.
    std::optional<std::vector<Guid>> Levels;
    std::vector<RefusedLevelDTO> Refused;

    static void Describe(Fields<LevelSyncRecordDTO>& f);

    /// The record of the profile; a missing file is an empty record, and so is one that cannot be read (a warning
    /// says so).
    static LevelSyncRecordDTO Load(ILocalStorageService& storage);
    /// False, with a warning, when the file could not be written.
    static bool Save(ILocalStorageService& storage, const LevelSyncRecordDTO& record);

    /// Whether the level was in the library at the last sync; false before the first.
    bool WasSynced(const Guid& level) const;
    const RefusedLevelDTO* FindRefused(const Guid& level) const;
};

}  // namespace hv::editor
