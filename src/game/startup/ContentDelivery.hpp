#pragma once

#include <memory>
#include <optional>

#include "contracts/persistence/ICDNManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/IPlayerPrefsManager.hpp"
#include "contracts/persistence/config/CDNManifestDTO.hpp"
#include "framework/actions/ActionBase.hpp"
#include "game/startup/Downloads.hpp"

namespace hv::map {
class IMapMetaManager;
}

namespace hv::system {
class IConfirmationWindowService;
}

namespace hv::persistence {
class INetworkManager;
struct ExtendedResponseData;
}  // namespace hv::persistence

namespace hv::game {

/// The manifest that the clean-up saw, for the steps after it: the clean-up may delete the downloaded one.
using ManifestCell = std::shared_ptr<std::optional<persistence::CDNManifestDTO>>;

/// The downloaded manifest, or else the built-in one. Nothing when neither is a manifest.
std::optional<persistence::CDNManifestDTO> ReadLocalManifest(persistence::ILocalDataManager& localDataManager);

/// Fetches the manifest of this version of the application; an answer that is not one keeps the copy at hand. It ends
/// once the manifest is on the disk, or has failed to get there.
class DownloadCDNManifestAction final : public ActionBase {
public:
    /// At the start, the loading screen waits for it only as long as the start waits for the servers.
    explicit DownloadCDNManifestAction(bool isStart = false) : _isStart(isStart) {}

private:
    bool Do() override;
    void OnAnswer(const persistence::ExtendedResponseData& response);
    void OnWritten(bool isWritten);

    bool _isStart;
    ServerWait _wait;
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<ITimer> _timer{this};
};

/// Discards every downloaded copy when a forced revision arrives.
class ForceCleanCDNFilesAction final : public ActionBase {
public:
    explicit ForceCleanCDNFilesAction(ManifestCell seen) : _seen(std::move(seen)) {}

private:
    bool Do() override;

    ManifestCell _seen;
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<persistence::IPlayerPrefsManager> _playerPrefsManager{this};
};

/// Queues the event caches that a new revision resets.
class CDNResetEventCacheAction final : public ActionBase {
public:
    explicit CDNResetEventCacheAction(ManifestCell seen) : _seen(std::move(seen)) {}

private:
    bool Do() override;

    ManifestCell _seen;
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<persistence::IPlayerPrefsManager> _playerPrefsManager{this};
    Inject<persistence::ICDNManager> _cdnManager{this};
};

/// Downloads the files whose content differs from the copy that the game would read, once the manifest's revision is
/// the recorded one. A manifest of a new revision is only recorded, and its files come at the next pass.
class DownloadCDNFilesAction final : public ActionBase {
public:
    explicit DownloadCDNFilesAction(bool isWaitForCompletion, bool isStart = false)
        : _isWaitForCompletion(isWaitForCompletion), _isStart(isStart) {}

private:
    bool Do() override;
    bool MustDownload(const persistence::FileDTO& file);
    void OnFileEnded(const persistence::FileDTO& file, bool isManifest,
                     const persistence::ExtendedResponseData& answer);

    bool _isWaitForCompletion;
    bool _isStart;
    ServerWait _wait;
    Inject<ITimer> _timer{this};
    int _revision = 0;
    int _totalFiles = 0;
    int _requiredFiles = 0;
    int _loadedFiles = 0;
    int _loadedRequiredFiles = 0;
    Inject<persistence::IPlayerPrefsManager> _playerPrefsManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
};

/// The manifest and the changed files again, for whoever misses a file later.
class ReloadCDNAction final : public ActionBase {
public:
    explicit ReloadCDNAction(Callback doneCallback) : _doneCallback(std::move(doneCallback)) {}

private:
    bool Do() override;

    Callback _doneCallback;
};

/// Holds the start while the map lacks a file that it cannot do without (`IMapMetaManager::MissingFiles`): a window
/// over the loading screen says so and offers to try again, which downloads the content once more and reads the
/// map's files again.
class RequireMapContentAction final : public ActionBase {
private:
    bool Do() override;
    void Stop();
    void TryAgain();
    void OnReloaded();

    Inject<map::IMapMetaManager> _mapMetaManager{this};
    Inject<system::IConfirmationWindowService> _confirmationWindowService{this};
};

class CDNState final : public ActionBase {
    bool Do() override;
};

}  // namespace hv::game
