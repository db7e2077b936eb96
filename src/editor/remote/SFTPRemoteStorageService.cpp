#include "editor/remote/SFTPRemoteStorageService.hpp"

#include <filesystem>

#include <fmt/format.h>

#include "editor/base/FileSystemUtils.hpp"
#include "editor/base/ILocalStorageService.hpp"
#include "editor/base/LevelEditorConfig.hpp"
#include "editor/common/Optionals.hpp"
#include "platform/render/Texture.hpp"

namespace hv::editor {

std::string SFTPRemoteStorageService::ServerPath(const std::string& serverRoot, const std::string& remotePath) {
    std::string path = remotePath.starts_with('/') ? remotePath : FileSystemUtils::CombinePath(serverRoot, remotePath);
    if (path.starts_with('/')) return path;
    return "/~/" + path;
}

const SftpEndpoint* SFTPRemoteStorageService::Connect(std::string& error) {
    const SMTPConfigDTO settings = _configs->GetLevelEditorConfig().SMTP;
    if (settings.HostName.empty()) {
        error = "No file store is set: the settings have no HostName";
        return nullptr;
    }
    _serverRoot = settings.ServerRoot;
    SftpEndpoint endpoint{settings.HostName, settings.Port, settings.UserName,
                          settings.PrivateKey.empty() ? "" : _local->EmbeddedPath(settings.PrivateKey),
                          settings.KnownHosts.empty() ? "" : _local->EmbeddedPath(settings.KnownHosts)};
    const bool isKnown = _endpoint && _endpoint->host == endpoint.host && _endpoint->port == endpoint.port &&
                         _endpoint->user == endpoint.user && _endpoint->privateKeyFile == endpoint.privateKeyFile &&
                         _endpoint->knownHostsFile == endpoint.knownHostsFile;
    if (isKnown) return IfPresent(_endpoint);

    // The key stays in its file: the client reads it from there. Reading it here tells a missing key apart.
    bool isReadable = false;
    _local->LoadEmbedded(settings.PrivateKey, [&](bool success, const std::string& reason, const std::string&) {
        isReadable = success;
        if (!success) error = "Cannot find sftp key : " + reason;
    });
    if (!isReadable) return nullptr;
    return &_endpoint.emplace(std::move(endpoint));
}

std::string SFTPRemoteStorageService::ErrorOf(const SftpResult& result) {
    if (result.IsNotFound()) return fmt::format("{}: {}", NotFoundError, result.error);
    if (result.IsExisting()) return fmt::format("{}: {}", ExistsError, result.error);
    return result.error;
}

std::string SFTPRemoteStorageService::WriteErrorOf(const SftpResult& result, const std::string& serverPath) {
    // The store's folders are made when it is set up; a write never makes one, so name the one that is missing.
    if (!result.IsNotFound()) return ErrorOf(result);
    const std::string folder = std::filesystem::path(serverPath).parent_path().string();
    return fmt::format("{}: the store has no folder \"{}\" ({})", NotFoundError, folder, result.error);
}

void SFTPRemoteStorageService::Load(const std::string& remotePath, TextLoaded callback) {
    std::string error;
    const SftpEndpoint* endpoint = Connect(error);
    if (endpoint == nullptr) return callback(false, error, "");
    Sftp::Download(*endpoint, ServerPath(_serverRoot, remotePath),
                   {this, [callback = std::move(callback)](const SftpResult& result) {
                        callback(result.IsDone(), ErrorOf(result), result.data);
                    }});
}

void SFTPRemoteStorageService::Upload(const std::string& remotePath, const std::string& data, Done callback) {
    std::string error;
    const SftpEndpoint* endpoint = Connect(error);
    if (endpoint == nullptr) return callback(false, error);
    const std::string path = ServerPath(_serverRoot, remotePath);
    Sftp::Upload(*endpoint, path, data, {this, [path, callback = std::move(callback)](const SftpResult& result) {
                                             callback(result.IsDone(), WriteErrorOf(result, path));
                                         }});
}

void SFTPRemoteStorageService::LoadTexture(const std::string& remotePath, TextureLoaded callback) {
    std::string error;
    const SftpEndpoint* endpoint = Connect(error);
    if (endpoint == nullptr) return callback(false, error, nullptr);
    const std::string path = ServerPath(_serverRoot, remotePath);
    Sftp::Download(*endpoint, path, {this, [path, callback = std::move(callback)](const SftpResult& result) {
                                         if (!result.IsDone()) return callback(false, ErrorOf(result), nullptr);
                                         std::shared_ptr<Texture> texture;
                                         try {
                                             texture = Texture::Decode(result.data, path);
                                         } catch (const std::exception& failure) {
                                             return callback(false, failure.what(), nullptr);
                                         }
                                         callback(true, "", texture);
                                     }});
}

void SFTPRemoteStorageService::Delete(const std::string& remotePath, Done callback) {
    std::string error;
    const SftpEndpoint* endpoint = Connect(error);
    if (endpoint == nullptr) return callback(false, error);
    Sftp::Delete(*endpoint, ServerPath(_serverRoot, remotePath),
                 {this, [callback = std::move(callback)](const SftpResult& result) {
                      callback(result.IsDone(), ErrorOf(result));
                  }});
}

void SFTPRemoteStorageService::Create(const std::string& remotePath, const std::string& data, Done callback) {
    std::string error;
    const SftpEndpoint* endpoint = Connect(error);
    if (endpoint == nullptr) return callback(false, error);
    const std::string path = ServerPath(_serverRoot, remotePath);
    Sftp::Create(*endpoint, path, data, {this, [path, callback = std::move(callback)](const SftpResult& result) {
                                             callback(result.IsDone(), WriteErrorOf(result, path));
                                         }});
}

void SFTPRemoteStorageService::Rename(const std::string& remotePath, const std::string& newPath, Done callback) {
    std::string error;
    const SftpEndpoint* endpoint = Connect(error);
    if (endpoint == nullptr) return callback(false, error);
    Sftp::Rename(*endpoint, ServerPath(_serverRoot, remotePath), ServerPath(_serverRoot, newPath),
                 {this, [callback = std::move(callback)](const SftpResult& result) {
                      callback(result.IsDone(), ErrorOf(result));
                  }});
}

void SFTPRemoteStorageService::Dispose() {
    if (!_endpoint) return;
    _endpoint.reset();
    Sftp::Disconnect();
}

}  // namespace hv::editor
