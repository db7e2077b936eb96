#pragma once

#include <string_view>

#include "editor/remote/IStorageSyncService.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::editor {

class ILocalStorageService;
class IRemoteStorageService;

class StorageSyncService final : public IStorageSyncService, public Tracked {
public:
    void RequestChangedFiles(const std::string& directory, ChangesFound callback) override;
    void ResolveChangedFiles(const std::string& directory, const FileChanges& changes, const Check& check,
                             Resolved complete) override;

    /// Whether a manifest entry's path stays inside its folder: not empty, not rooted, no "\" and no ".." part.
    static bool IsSafeEntryPath(std::string_view path);

private:
    using ManifestsLoaded =
        std::function<void(bool success, const std::string& error, ManifestDTO local, ManifestDTO remote)>;
    void LoadManifests(const std::string& directory, ManifestsLoaded callback);

    Inject<ILocalStorageService> _local{this};
    Inject<IRemoteStorageService> _remote{this};
};

}  // namespace hv::editor
