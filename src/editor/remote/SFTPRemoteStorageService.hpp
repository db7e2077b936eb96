#pragma once

#include <optional>
#include <string>

#include "editor/remote/IRemoteStorageService.hpp"
#include "platform/core/Tracked.hpp"
#include "platform/net/Sftp.hpp"

namespace hv::editor {

class ILevelEditorConfigsService;
class ILocalStorageService;
struct SMTPConfigDTO;

/// The shared file store on an SSH file server, by the settings' `SMTP` block. The server must be one whose key the
/// known-hosts file of the settings holds. A missing file's error begins with `NotFoundError`.
class SFTPRemoteStorageService final : public IRemoteStorageService, public Tracked {
public:
    void Load(const std::string& remotePath, TextLoaded callback) override;
    void Upload(const std::string& remotePath, const std::string& data, Done callback) override;
    void LoadTexture(const std::string& remotePath, TextureLoaded callback) override;
    void Delete(const std::string& remotePath, Done callback) override;
    void Create(const std::string& remotePath, const std::string& data, Done callback) override;
    void Rename(const std::string& remotePath, const std::string& newPath, Done callback) override;
    void Dispose() override;

    using IRemoteStorageService::Load;
    using IRemoteStorageService::Upload;

    /// The path on the server: the root joined with the path, which stays as it is when rooted. A path that is
    /// not rooted then lies below the user's home.
    static std::string ServerPath(const std::string& serverRoot, const std::string& remotePath);

private:
    /// The endpoint of the settings, made again when they changed; null, with the reason, when there is none.
    const SftpEndpoint* Connect(std::string& error);
    /// What an operation of the store does to its file, as its errors tell it.
    enum class Operation { Read, Write, Delete, Rename };
    /// The error of an operation, naming what was being done to which file and, when the store refused it, the
    /// folder that the user may not change. It begins with `NotFoundError` or `ExistsError` when it is one of those.
    std::string ErrorOf(const SftpResult& result, Operation operation, const std::string& remotePath) const;

    Inject<ILevelEditorConfigsService> _configs{this};
    Inject<ILocalStorageService> _local{this};
    std::optional<SftpEndpoint> _endpoint;
    std::string _serverRoot;
};

}  // namespace hv::editor
