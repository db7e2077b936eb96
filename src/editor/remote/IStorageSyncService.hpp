#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
    /// What a file of the folder must be: the reason why the bytes are not that, or nothing when they are.
    using Check = std::function<std::optional<std::string>(std::string_view bytes)>;
    /// A file of the store that a resolve would not take.
    struct RefusedFile {
        /// The folder joined with the entry's path.
        std::string path;
        /// Why its bytes were not taken.
        std::string reason;
    };
    /// A file of the store that was missing and that a resolve took from the copy an upload kept beside it.
    struct StandIn {
        /// The folder joined with the entry's path.
        std::string path;
        /// The name of the kept copy that was taken.
        std::string copy;
        /// Whether that copy is the one the manifest's entry describes, rather than the newest.
        bool isTheEntry = false;
    };
    /// What a resolve tells beside its error: the files of the store that it refused, whatever its error says of
    /// them, and those it took from a kept copy.
    struct Resolution {
        std::vector<RefusedFile> refused;
        std::vector<StandIn> standIns;
    };
    using Resolved = std::function<void(bool success, const std::string& error, const Resolution& resolution)>;

    ~IStorageSyncService() override = default;

    /// The files whose entries differ between the two manifests, every one at Remote. A manifest that is not there
    /// counts as empty; one that cannot be read or holds an unsafe path fails the request.
    virtual void RequestChangedFiles(const std::string& directory, ChangesFound callback) = 0;
    /// Carries out each change's side, then writes both manifests. A file from the store replaces the device's only
    /// once `check` has read it as what it must be: one that is refused is left on both sides as it was, the rest go
    /// on, and the end fails naming it and hands it in `refused`. Any other failure ends it with the error; what was
    /// done before stays done, and the manifests are then not written.
    virtual void ResolveChangedFiles(const std::string& directory, const FileChanges& changes, const Check& check,
                                     Resolved complete) = 0;

    /// The line of a resolve's error that tells a file of the store was refused, and whether the device keeps a
    /// copy of its own. `path` is the folder joined with the entry's path.
    static std::string RefusalText(const std::string& path, bool isKeptHere, const std::string& reason);
    /// The line of a report that tells a missing file of the store was taken from a copy an upload kept.
    static std::string StandInText(const StandIn& standIn);
};

}  // namespace hv::editor
