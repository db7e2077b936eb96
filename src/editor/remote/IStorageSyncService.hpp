#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/base/FolderManifest.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::editor {

/// The side a change keeps: the device's version or the store's.
enum class VCSChangesStatus : int32_t { Local = 0, Remote = 1 };

/// One file that differs between the device's manifest and the store's; kept in memory only.
struct FileStateDTO {
    /// The file name without its extension when that is a GUID, else a fresh one.
    std::string GUID;
    std::optional<FileDTO> localFile;
    std::optional<FileDTO> remoteFile;
};

/// Changes in the order they were found, each with the side chosen for it. An entry is told by its record's
/// identity, so two equal records stay two changes.
template <class T>
using ChangeSet = std::vector<std::pair<std::shared_ptr<T>, VCSChangesStatus>>;
using FileChanges = ChangeSet<FileStateDTO>;

/// Keeps a folder of files in step between the device and the shared store by comparing their manifests.
/// `directory` lies below the device's persistent folder and below the store's root alike.
class IStorageSyncService : public virtual Injectable {
public:
    using ChangesFound = std::function<void(bool success, const std::string& error, const FileChanges& changes)>;
    using Done = std::function<void(bool success, const std::string& error)>;

    ~IStorageSyncService() override = default;

    /// The files whose entries differ between the two manifests, every one at Remote. A manifest that is not there
    /// counts as empty; one that cannot be read or holds an unsafe path fails the request.
    virtual void RequestChangedFiles(const std::string& directory, ChangesFound callback) = 0;
    /// Carries out each change's side, then writes both manifests. Any failure ends it with the error; what was
    /// done before stays done, and the manifests are then not written.
    virtual void ResolveChangedFiles(const std::string& directory, const FileChanges& changes, Done complete) = 0;
};

}  // namespace hv::editor
