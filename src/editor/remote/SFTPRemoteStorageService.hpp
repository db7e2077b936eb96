#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/remote/IRemoteStorageService.hpp"
#include "platform/core/Tracked.hpp"
#include "platform/net/Sftp.hpp"

namespace hv::editor {

class ILevelEditorConfigsService;
class ILocalStorageService;
struct SMTPConfigDTO;

/// The shared file store on an SSH file server, by the settings' `SMTP` block. The server must be one whose key the
/// known-hosts file of the settings holds. A missing file's error begins with `NotFoundError`.
///
/// An upload writes under a temporary name that carries this editor's identity (`EditorIdentity`) and then renames
/// it; an editor killed on the way leaves that file behind. So at its first operation of a run on a store the editor
/// lists the folders it uploads to and removes the leftovers of its own earlier runs, never another editor's upload;
/// a sweep that the store did not answer is made again at the store's next answer.
///
/// Pictures are read as a load asks for many at once: the reads of one folder share one listing of it, taken when
/// the first of them comes, and a file that the listing shows missing is answered as missing without asking the
/// store for it. Once the last of those reads has ended the listing goes, and a later load lists the folder again.
class SFTPRemoteStorageService final : public IRemoteStorageService, public Tracked {
public:
    void LoadAtMost(const std::string& remotePath, size_t largest, TextLoaded callback) override;
    void LoadEntry(const std::string& remotePath, const FileDTO& entry, EntryLoaded callback) override;
    void Upload(const std::string& remotePath, const std::string& data, Done callback) override;
    void LoadTexture(const std::string& remotePath, TextureLoaded callback) override;
    void Delete(const std::string& remotePath, Done callback) override;
    void Create(const std::string& remotePath, const std::string& data, Done callback) override;
    void Rename(const std::string& remotePath, const std::string& newPath, Done callback) override;
    void Dispose() override;
    std::string AsideName(const std::string& remotePath) override;

    using IRemoteStorageService::Load;
    using IRemoteStorageService::Upload;

    /// The path on the server: the root joined with the path, which stays as it is when rooted. A path that is
    /// not rooted then lies below the user's home.
    static std::string ServerPath(const std::string& serverRoot, const std::string& remotePath);

private:
    /// The endpoint of the settings, made again when they changed; null, with the reason, when there is none.
    const SftpEndpoint* Connect(std::string& error);
    /// Once a run for each store and identity: removes what this editor's uploads of earlier runs left behind.
    void RemoveLeftovers(const SftpEndpoint& endpoint);
    void RemoveLeftoversIn(const SftpEndpoint& endpoint, std::vector<std::string> folders);
    /// The store and identity that a sweep is for.
    std::string SweepKey(const SftpEndpoint& endpoint);
    /// Sweeps again, once the store answers, when a sweep of this run could not reach it.
    void Answered(const SftpResult& result);
    /// Reads a picture through the shared listing of its folder.
    void ReadPicture(const SftpEndpoint& endpoint, const std::string& path,
                     std::function<void(const SftpResult&)> done);
    /// This editor's identity, which the temporary names of its uploads carry.
    const std::string& Identity();
    /// What an operation of the store does to its file, as its errors tell it.
    enum class Operation { Read, Write, Delete, Rename };
    /// The error of an operation, naming what was being done to which file and, when the store refused it, the
    /// folder that the user may not change. It begins with `NotFoundError` or `ExistsError` when it is one of those.
    std::string ErrorOf(const SftpResult& result, Operation operation, const std::string& remotePath) const;

    Inject<ILevelEditorConfigsService> _configs{this};
    Inject<ILocalStorageService> _local{this};
    std::optional<SftpEndpoint> _endpoint;
    /// The listing of a folder that pictures are being read from, shared by the reads under way.
    struct FolderListing {
        std::optional<SftpResult> listed;
        std::vector<std::function<void()>> waiting;
        int reads = 0;
    };
    std::map<std::string, std::shared_ptr<FolderListing>> _pictureFolders;
    std::string _serverRoot;
    std::string _identity;
    /// A sweep of this run failed: the next answer of the store starts it again.
    bool _isSweepDue = false;
};

}  // namespace hv::editor
