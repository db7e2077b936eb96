#pragma once

#include <cstddef>
#include <string>

namespace hv::editor {

struct LevelEditorConfigDTO;

/// Gives back a lock of the shared store for an editor that is going away. The release runs on a store of its own,
/// made from the settings given, and lives on until the store has answered, however soon the editor that asked for
/// it ends. The key and known-hosts files of the settings must be full paths. A release the store refuses is logged.
class LockRelease {
public:
    /// `holder` is the identity of the editor that took the lock (`IRemoteLocksService::HolderId`).
    static void Start(const LevelEditorConfigDTO& settings, const std::string& lockName, const std::string& author,
                      const std::string& holder);
    /// The releases the store has not answered yet.
    static size_t PendingCount();
};

}  // namespace hv::editor
