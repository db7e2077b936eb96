/*
 * Turns the editor's file operations into Sftp calls on one endpoint made from the settings. Each
 * file operation first calls Connect, which replaces the endpoint when the settings have changed,
 * then maps its path with ServerPath and words the outcome with ErrorOf. Connect has to come
 * first, as it sets the _serverRoot that ServerPath is given. A new endpoint also starts a sweep
 * for files that cut-off uploads left behind; if a folder cannot be swept, Answered starts the
 * sweep again later. Picture reads of one folder share a single listing.
 */
#include "editor/remote/SFTPRemoteStorageService.hpp"

#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "editor/base/FileSystemUtils.hpp"
#include "editor/base/ILocalStorageService.hpp"
#include "editor/base/LevelEditorConfig.hpp"
#include "editor/common/Optionals.hpp"
#include "editor/remote/EditorIdentity.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/net/SftpNames.hpp"
#include "platform/render/Texture.hpp"

namespace hv::editor {
namespace {

/// The stores and identities whose leftovers this run has removed.
PerRun<std::set<std::string>> swept;

/// The folders of the store that the editor writes files into, each once; "" is the root.
std::vector<std::string> UploadFolders(const LevelEditorConfigDTO& settings) {
    std::vector<std::string> folders{""};
    const auto add = [&folders](const std::string& folder) {
        // The root is in the list from the start, so an empty setting adds nothing. Two settings
        // that name the same folder give one entry, and the folder is swept once.
        if (!folder.empty() && std::ranges::find(folders, folder) == folders.end()) folders.push_back(folder);
    };
    add(settings.WorkingCopyLevelsPath);
    add(settings.PublishedLevelsPath);
    add(settings.PublishedLinearLevelsPath);
    for (const GameModeDTO& mode : settings.LevelBlocks.GameModes) {
        // A mode's folder is joined from two settings, and with either of them empty there is none
        // to add.
        if (!settings.PublishedLinearLevelsPath.empty() && !mode.LinearProgressName.empty())
            add(FileSystemUtils::CombinePath(settings.PublishedLinearLevelsPath, mode.LinearProgressName));
    }
    add(settings.LevelBlocksConfigPath);
    return folders;
}

}  // namespace

// The result begins with a slash in every case. An absolute remotePath ignores the root and comes
// back unchanged, so mapping a path twice does no harm. A relative root gets the prefix: levels
// with a.json gives /~/levels/a.json, while /srv/levels gives /srv/levels/a.json.
std::string SFTPRemoteStorageService::ServerPath(const std::string& serverRoot, const std::string& remotePath) {
    std::string path = remotePath.starts_with('/') ? remotePath : FileSystemUtils::CombinePath(serverRoot, remotePath);
    if (path.starts_with('/')) return path;
    return "/~/" + path;
}

// Gives the endpoint to use, or null with the reason in error. The pointer leads into _endpoint,
// so it holds until Dispose or until a later Connect finds other settings; callers use it at once
// and do not keep it.
const SftpEndpoint* SFTPRemoteStorageService::Connect(std::string& error) {
    const SMTPConfigDTO settings = _configs->GetLevelEditorConfig().SMTP;
    if (settings.HostName.empty()) {
        error = "No file store is set: the settings have no HostName";
        return nullptr;
    }
    // Set before the comparison below, which does not cover the root: a root changed in the
    // settings counts from the next operation on, even when the endpoint stays the same.
    _serverRoot = settings.ServerRoot;
    SftpEndpoint endpoint{settings.HostName, settings.Port, settings.UserName,
                          settings.PrivateKey.empty() ? "" : _local->EmbeddedPath(settings.PrivateKey),
                          settings.KnownHosts.empty() ? "" : _local->EmbeddedPath(settings.KnownHosts)};
    // The settings are asked at each operation, so a changed host, user or key file takes effect
    // at the next one. While nothing differs, the key check and the sweep below are skipped.
    const bool isKnown = _endpoint && _endpoint->host == endpoint.host && _endpoint->port == endpoint.port &&
                         _endpoint->user == endpoint.user && _endpoint->privateKeyFile == endpoint.privateKeyFile &&
                         _endpoint->knownHostsFile == endpoint.knownHostsFile;
    if (isKnown) return IfPresent(_endpoint);

    // The key stays in its file: the client reads it from there. Reading it here tells a missing key apart.
    bool isReadable = false;
    // The callback writes to locals that are read right after this call, so it has to run before
    // LoadEmbedded returns. When the key cannot be read, _endpoint stays as it was and the next
    // operation tries the key again.
    _local->LoadEmbedded(settings.PrivateKey, [&](bool success, const std::string& reason, const std::string&) {
        isReadable = success;
        if (!success) error = "Cannot find sftp key : " + reason;
    });
    if (!isReadable) return nullptr;
    // Has to stand before the next line, which moves the endpoint away.
    RemoveLeftovers(endpoint);
    return &_endpoint.emplace(std::move(endpoint));
}

const std::string& SFTPRemoteStorageService::Identity() {
    if (_identity.empty()) _identity = EditorIdentity(*_local);
    return _identity;
}

// User ann on host store, port 22, with the root levels gives ann@store:22 levels, followed by the
// identity. The key and known-hosts files are no part of it, so changing just those makes a new
// endpoint but does not repeat a sweep already noted.
std::string SFTPRemoteStorageService::SweepKey(const SftpEndpoint& endpoint) {
    return fmt::format("{}@{}:{} {} {}", endpoint.user, endpoint.host, endpoint.port, _serverRoot, Identity());
}

void SFTPRemoteStorageService::Answered(const SftpResult& result) {
    // Any answer but a fault of the store or of the way to it tells that the store is there again.
    if (!_isSweepDue || !_endpoint || result.outcome == SftpOutcome::Failed) return;
    // Cleared before the new sweep starts, so that a folder failing again can set it for another
    // try.
    _isSweepDue = false;
    // With the key still in the set, RemoveLeftovers would take the store for swept and return at
    // once.
    swept->erase(SweepKey(*_endpoint));
    RemoveLeftovers(*_endpoint);
}

void SFTPRemoteStorageService::RemoveLeftovers(const SftpEndpoint& endpoint) {
    // The set belongs to the run and not to this object, and the key goes in before the sweep has
    // finished. A second service for the same store and identity therefore starts no sweep of its
    // own.
    if (!swept->insert(SweepKey(endpoint)).second) return;
    std::vector<std::string> folders;
    for (const std::string& folder : UploadFolders(_configs->GetLevelEditorConfig()))
        folders.push_back(ServerPath(_serverRoot, folder));
    // Uploads of this run are never taken, so the operation that asked for the connection need not wait; the folders
    // go one after another, as a server lets a client open only so many connections at once.
    RemoveLeftoversIn(endpoint, std::move(folders));
}

// Sweeps the first folder and calls itself with the rest from the callback, until the list is
// empty. A folder that fails does not stop those after it.
void SFTPRemoteStorageService::RemoveLeftoversIn(const SftpEndpoint& endpoint, std::vector<std::string> folders) {
    if (folders.empty()) return;
    const std::string folder = folders.front();
    folders.erase(folders.begin());
    Sftp::RemoveLeftovers(endpoint, folder, Identity(),
                          {this, [this, endpoint, folder, folders = std::move(folders)](const SftpResult& result) {
                               for (const std::string& name : result.names)
                                   Console::Info("Removed {}/{}, left on the store by an upload cut off", folder, name);
                               // A folder that the store does not have holds nothing to remove. One that could not
                               // be swept is swept again once the store answers.
                               if (!result.IsDone() && !result.IsNotFound()) {
                                   Console::Warning("What uploads cut off left in {} on the store stays: {}", folder,
                                                    result.error);
                                   _isSweepDue = true;
                               }
                               RemoveLeftoversIn(endpoint, folders);
                           }});
}

// RemoteLocksService and other callers tell failures apart by how the text begins, so
// NotFoundError, ExistsError, TooLargeError and UnansweredError have to stay at the very front. A
// refusal for lack of rights has no such prefix and reads as a plain failure.
std::string SFTPRemoteStorageService::ErrorOf(const SftpResult& result, Operation operation,
                                              const std::string& remotePath) const {
    const std::string serverPath = ServerPath(_serverRoot, remotePath);
    const std::string folder = std::filesystem::path(serverPath).parent_path().string();
    const std::string user = _endpoint ? _endpoint->user : std::string();
    const bool isWrite = operation == Operation::Write;
    if (result.IsNotFound()) {
        // The store's folders are made when it is set up; a write never makes one, so name the one that is missing.
        if (isWrite) return fmt::format("{}: the store has no folder \"{}\" ({})", NotFoundError, folder, result.error);
        return fmt::format("{}: \"{}\" is not on the store ({})", NotFoundError, remotePath, result.error);
    }
    if (result.IsExisting())
        return fmt::format("{}: the store already has a file \"{}\" ({})", ExistsError, remotePath, result.error);
    if (result.IsTooLarge()) {
        return fmt::format("{}: \"{}\" on the store is refused by its size ({})", TooLargeError, remotePath,
                           result.error);
    }
    const char* doing = operation == Operation::Read     ? "read"
                        : operation == Operation::Write  ? "write"
                        : operation == Operation::Delete ? "delete"
                                                         : "rename";
    if (result.IsDenied() && operation == Operation::Read) {
        return fmt::format("Cannot read \"{}\": the store does not let the user \"{}\" read {} ({})", remotePath, user,
                           serverPath, result.error);
    }
    // Writing, deleting and renaming change the entries of a folder, so the folder is named here,
    // where a refused read names the file.
    if (result.IsDenied()) {
        return fmt::format("Cannot {} \"{}\": the store does not let the user \"{}\" change its folder {} ({})", doing,
                           remotePath, user, folder, result.error);
    }
    if (result.isUnanswered)
        return fmt::format("{}: cannot {} \"{}\" on the store: {}", UnansweredError, doing, remotePath, result.error);
    return fmt::format("Cannot {} \"{}\" on the store: {}", doing, remotePath, result.error);
}

void SFTPRemoteStorageService::LoadAtMost(const std::string& remotePath, size_t largest, TextLoaded callback) {
    std::string error;
    const SftpEndpoint* endpoint = Connect(error);
    // A failed Connect answers the caller before this method returns, here and in the other
    // operations.
    if (endpoint == nullptr) return callback(false, error, "");
    Sftp::Download(*endpoint, ServerPath(_serverRoot, remotePath),
                   {this,
                    [this, remotePath, callback = std::move(callback)](const SftpResult& result) {
                        // Goes before the callback, since the caller may call Dispose there and so
                        // drop the endpoint that a due sweep needs.
                        Answered(result);
                        callback(result.IsDone(), ErrorOf(result, Operation::Read, remotePath), result.data);
                    }},
                   largest);
}

void SFTPRemoteStorageService::LoadEntry(const std::string& remotePath, const FileDTO& entry, EntryLoaded callback) {
    std::string error;
    const SftpEndpoint* endpoint = Connect(error);
    if (endpoint == nullptr) return callback(false, error, "", {});
    // The size is compared first, so a copy of another length is never hashed. With a Size of 120
    // and no Checksum, any copy of 120 bytes passes. The entry is captured by value because the
    // test may run after the caller's reference is gone.
    const auto isEntry = [entry](std::string_view bytes) {
        return static_cast<int64_t>(bytes.size()) == entry.Size &&
               (entry.Checksum.empty() || FileSystemUtils::GetHashFromString(std::string(bytes)) == entry.Checksum);
    };
    // A negative Size is raised to 0 for the limit: cast to size_t as it is, -1 would become the
    // largest limit there can be.
    Sftp::Download(*endpoint, ServerPath(_serverRoot, remotePath),
                   {this,
                    [this, remotePath, callback = std::move(callback)](const SftpResult& result) {
                        Answered(result);
                        if (!result.keptCopy.empty()) {
                            Console::Warning(
                                "\"{}\" is missing on the store; read in its place the copy an upload kept, {}: {}",
                                remotePath, result.isKeptChosen ? "the one its manifest entry describes" : "the newest",
                                result.keptCopy);
                        }
                        callback(result.IsDone(), ErrorOf(result, Operation::Read, remotePath), result.data,
                                 {result.keptCopy, result.isKeptChosen});
                    }},
                   static_cast<size_t>(std::max<int64_t>(entry.Size, 0)), isEntry);
}

void SFTPRemoteStorageService::Upload(const std::string& remotePath, const std::string& data, Done callback) {
    std::string error;
    const SftpEndpoint* endpoint = Connect(error);
    if (endpoint == nullptr) return callback(false, error);
    const std::string path = ServerPath(_serverRoot, remotePath);
    // The identity passed here is the one RemoveLeftoversIn sweeps with, which ties what a cut-off
    // upload leaves to this editor.
    Sftp::Upload(*endpoint, path, data,
                 {this,
                  [this, remotePath, callback = std::move(callback)](const SftpResult& result) {
                      Answered(result);
                      callback(result.IsDone(), ErrorOf(result, Operation::Write, remotePath));
                  }},
                 Identity());
}

// Lists the picture's folder once for all the reads that overlap, then downloads just the files
// that may be there. Three pictures asked for together from a folder that holds two of them cost
// one List and two Downloads; the third is answered as not found from the listing.
void SFTPRemoteStorageService::ReadPicture(const SftpEndpoint& endpoint, const std::string& path,
                                           std::function<void(const SftpResult&)> done) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    std::shared_ptr<FolderListing>& shared = _pictureFolders[folder];
    const bool isFirst = !shared;
    if (isFirst) shared = std::make_shared<FolderListing>();
    // A copy of the pointer, as the reference above ends with the map entry, while the callbacks
    // need the listing for longer.
    const std::shared_ptr<FolderListing> listing = shared;
    ++listing->reads;
    const auto finish = [this, folder, listing, done = std::move(done)](const SftpResult& result) {
        // The last read under way drops the listing, so a later read lists the folder anew and
        // sees files added since. It is dropped before done runs, so a read started from there
        // does not get the old one.
        if (--listing->reads > 0) return done(result);
        // The entry is erased only while it still holds this very listing, not one that has taken
        // its place.
        if (const auto shared = _pictureFolders.find(folder);
            shared != _pictureFolders.end() && shared->second == listing)
            _pictureFolders.erase(shared);
        done(result);
    };
    const auto read = [this, endpoint, path, folder, listing, finish] {
        // Set by now: read runs either after the check of listed below or from the callback of
        // List, which fills it first.
        const SftpResult& listed = *listing->listed;
        const std::string name = std::filesystem::path(path).filename().string();
        // A copy kept beside a missing file counts as the file, so the download is still tried.
        const bool isListed = std::ranges::find(listed.names, name) != listed.names.end() ||
                              std::ranges::any_of(listed.names, [&](const std::string& other) {
                                  return SftpNames::IsKeptCopyOf(other, name);
                              });
        if (listed.IsNotFound() || (listed.IsDone() && !isListed)) {
            return finish(SftpResult{
                SftpOutcome::NotFound, fmt::format("No such file in the store's listing of {}", folder), {}, {}});
        }
        // A listing that failed tells nothing: the file is asked for.
        Sftp::Download(endpoint, path, {this, finish});
    };
    if (listing->listed) return read();
    // Queued before List is called, so that the first read, too, is among those its callback runs.
    // Reads that come while the listing is on its way just join the queue.
    listing->waiting.push_back(read);
    if (!isFirst) return;
    Sftp::List(endpoint, folder, {this, [listing](const SftpResult& listed) {
                                      listing->listed = listed;
                                      // The queue is emptied before its reads run. Each read holds
                                      // the listing, so reads left in it would keep the listing,
                                      // and with it themselves, alive for good.
                                      for (const auto& waiting : std::exchange(listing->waiting, {})) waiting();
                                  }});
}

void SFTPRemoteStorageService::LoadTexture(const std::string& remotePath, TextureLoaded callback) {
    std::string error;
    const SftpEndpoint* endpoint = Connect(error);
    if (endpoint == nullptr) return callback(false, error, nullptr);
    const std::string path = ServerPath(_serverRoot, remotePath);
    ReadPicture(*endpoint, path, [this, path, remotePath, callback = std::move(callback)](const SftpResult& result) {
        if (!result.IsDone()) return callback(false, ErrorOf(result, Operation::Read, remotePath), nullptr);
        std::shared_ptr<Texture> texture;
        // Bytes that arrived whole can still fail to decode; the caller then gets the decoder's
        // text and not one made by ErrorOf.
        try {
            texture = Texture::Decode(result.data, path);
        } catch (const std::exception& failure) {
            return callback(false, failure.what(), nullptr);
        }
        callback(true, "", texture);
    });
}

void SFTPRemoteStorageService::Delete(const std::string& remotePath, Done callback) {
    std::string error;
    const SftpEndpoint* endpoint = Connect(error);
    if (endpoint == nullptr) return callback(false, error);
    Sftp::Delete(*endpoint, ServerPath(_serverRoot, remotePath),
                 {this, [this, remotePath, callback = std::move(callback)](const SftpResult& result) {
                      Answered(result);
                      callback(result.IsDone(), ErrorOf(result, Operation::Delete, remotePath));
                  }});
}

void SFTPRemoteStorageService::Create(const std::string& remotePath, const std::string& data, Done callback) {
    std::string error;
    const SftpEndpoint* endpoint = Connect(error);
    if (endpoint == nullptr) return callback(false, error);
    const std::string path = ServerPath(_serverRoot, remotePath);
    // Unlike Upload, this relies on the store refusing a taken name. ErrorOf turns that refusal
    // into ExistsError, on which TryLock goes on to read the record in the way.
    Sftp::Create(*endpoint, path, data,
                 {this,
                  [this, remotePath, callback = std::move(callback)](const SftpResult& result) {
                      Answered(result);
                      callback(result.IsDone(), ErrorOf(result, Operation::Write, remotePath));
                  }},
                 Identity());
}

void SFTPRemoteStorageService::Rename(const std::string& remotePath, const std::string& newPath, Done callback) {
    std::string error;
    const SftpEndpoint* endpoint = Connect(error);
    if (endpoint == nullptr) return callback(false, error);
    // Both names are mapped from the same root. MoveAside in RemoteLocksService depends on a taken
    // new name being refused here, or putting a lock back could overwrite a newer one.
    Sftp::Rename(*endpoint, ServerPath(_serverRoot, remotePath), ServerPath(_serverRoot, newPath),
                 {this, [this, remotePath, callback = std::move(callback)](const SftpResult& result) {
                      Answered(result);
                      callback(result.IsDone(), ErrorOf(result, Operation::Rename, remotePath));
                  }});
}

// Works on the path as the caller gave it, without ServerPath, because the name goes back to the
// caller and is mapped when it is handed to Rename.
std::string SFTPRemoteStorageService::AsideName(const std::string& remotePath) {
    return Sftp::AsideName(remotePath, Identity());
}

// A second call does nothing. The store stays usable: the next operation's Connect checks the key
// and makes the endpoint again, but a sweep already noted for this run is not repeated.
void SFTPRemoteStorageService::Dispose() {
    if (!_endpoint) return;
    _endpoint.reset();
    Sftp::Disconnect();
}

}  // namespace hv::editor
