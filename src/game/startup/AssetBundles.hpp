#pragma once

#include <memory>
#include <optional>

#include "contracts/game/IAssetBundleManager.hpp"
#include "contracts/game/IAsyncSpriteTextureProvider.hpp"
#include "contracts/game/IFontManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "framework/actions/ActionBase.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "game/startup/Downloads.hpp"

namespace hv {
class BundleDownload;
}
namespace hv::persistence {
class INetworkManager;
struct ExtendedResponseData;
}  // namespace hv::persistence
namespace hv::map {
class IMapProgressManager;
}
namespace hv::shell {
class IAsyncWWWBundleLoader;
class IPrefabManager;
}  // namespace hv::shell
namespace hv::system {
class IConfirmationWindowService;
}
namespace hv::ui {
class LoadingComponent;
}

namespace hv::game {

/// "3.47 MB / 12.00 MB" for 3,470,000 of 12,900,000 bytes, with the language's unit.
std::string ProgressTextOf(int64_t current, int64_t total, std::string_view unit);

class AssetBundleManager final : public IAssetBundleManager {
public:
    void EarlyInit() override;
    void ApplyServerManifest(const AssetBundlesManifest& manifest, const std::string& serialized) override;
    Hash128 GetBundleHash(std::string_view bundleName) const override;
    bool IsVersionCached(std::string_view bundleName) const override;
    bool IsVersionCached(const AssetBundleData& bundle) const override;
    bool IsBundleRequired(const AssetBundleData& bundle) const override;
    bool IsManifestLoaded() const override { return _manifest.has_value(); }
    const AssetBundlesManifest* Manifest() const override { return _manifest ? &*_manifest : nullptr; }
    bool IsManifestUpdated() const override { return _isManifestUpdated; }
    const game::ContentManifest& ContentManifest() const { return _contentManifest; }

private:
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<map::IMapProgressManager> _mapProgressManager{this};
    Inject<shell::IPrefabManager> _prefabManager{this};
    std::optional<AssetBundlesManifest> _manifest;
    game::ContentManifest _contentManifest;
    bool _isManifestUpdated = false;
};

/// What became of one bundle.
enum class AssetBundleState {
    Undefined,
    Success,
    Error,
    NoInternet,
    BundleIsEmpty,
    BundleNotLoaded,
    BundleNotCached,
    BundleNotFound,
    BundleSkipped,
    BundleLoadingTimeOut
};
HV_ENUM(AssetBundleState, Undefined, Success, Error, NoInternet, BundleIsEmpty, BundleNotLoaded, BundleNotCached,
        BundleNotFound, BundleSkipped, BundleLoadingTimeOut)

/// The request for one bundle.
struct BundleLoadingData {
    float Progress = 0;
    int Bytes = 0;
    /// The bundle's name as listed.
    std::string FileName;
    /// Where it is downloaded from.
    std::string Path;
    std::string StrHash128;
    /// Told the download's progress, from 0 to 1; may be empty.
    Delegate<void(float)> OnProgressChange;
};

/// Ends once the bundle cache can be used.
class WaitCachingReadyTask final : public Task {
public:
    WaitCachingReadyTask() { SetRoutine(Wait()); }

private:
    static TaskRoutine Wait();
};

/// Takes one bundle from the cache, or downloads it. It ends without completing when the bundle cannot be had, having
/// reported exactly one outcome; a download that gets no new data for 30 seconds is abandoned.
class LoadAssetBundleTask final : public Task {
public:
    static constexpr int TimeOutMilliseconds = 30'000;

    /// The bundle loader of the injector, when it has one, is told of the loaded bundle, so that the templates in it
    /// load from it at once.
    LoadAssetBundleTask(IInjector& injector, BundleLoadingData bundleData);
    ~LoadAssetBundleTask() override;

    /// Bytes received since the last report.
    OneListener<int64_t> ProgressChange;
    OneListener<AssetBundleState> OnLoadingFinished;

    int64_t BytesDownloaded() const { return _bytesDownloaded; }
    /// No new data has come for the stall limit.
    bool IsTimeOut() const;

private:
    TaskRoutine Load();
    void SetBytesDownloaded(int64_t bytes);
    void ReportProgress(float progress);
    void OnAbort() override;

    BundleLoadingData _bundleData;
    shell::IAsyncWWWBundleLoader* _asyncWwwBundleLoader = nullptr;
    int64_t _bytesDownloaded = 0;
    int64_t _lastProgressChangeTime = 0;
    std::unique_ptr<BundleDownload> _download;
};

/// Makes sure that every bundle the player needs now is in the cache. A failure opens a window whose button runs the
/// whole check again.
class CheckBundlesTask final : public AsyncTaskBase {
public:
    /// At the start, the loading screen waits for the bundles' manifest only as long as the start waits for the
    /// servers; a try again that the player asks for waits as long again.
    explicit CheckBundlesTask(IInjector& injector, bool isStart = false);

    void Execute() override;

    /// The text of the progress bar, such as "3.47 MB / 12.00 MB".
    const std::string& ProgressText() const { return _text; }

private:
    void OnCacheReady();
    void FetchManifest();
    void OnManifest(const persistence::ExtendedResponseData& response);
    int CountMissing() const;
    void BuildQueue();
    void RunQueue();
    void LoadNext();
    void OnBundleEnded(Task& task);
    void OnProgress(int64_t delta);
    void OnBundleFinished(AssetBundleState state);
    void Finish();
    void OpenNoInternetWindow();
    void OpenFailedWindow();
    void Restart();
    void ShowProgress(bool isShown);

    IInjector& _injector;
    bool _isStart;
    bool _isRetry = false;
    std::unique_ptr<ServerWait> _manifestWait;
    Inject<ITimer> _timer{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<IAssetBundleManager> _assetBundleManager{this};
    Inject<system::IConfirmationWindowService> _confirmationWindowService{this};
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    Inject<IHVLocalizationManager> _hvLocalizationManager{this};
    Inject<ui::LoadingComponent> _loadingComponent{this};
    std::vector<AssetBundleData> _loadingQueue;
    size_t _next = 0;
    int64_t _totalLoadBytesCount = 0;
    int64_t _currentLoadedBytes = 0;
    std::shared_ptr<LoadAssetBundleTask> _loadingTask;
    std::string _mbText;
    std::string _text;
    /// Counts the runs of the check, so that a late answer of an earlier one changes nothing.
    int _run = 0;
};

class LoadBundlesAction final : public ActionBase {
    bool Do() override;
    void OnChecked(Task& task);

    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    Inject<IInjector> _injector{this};
};

class LoadLanguageBundlesAction final : public ActionBase {
    bool Do() override;

    Inject<IFontManager> _fontManager{this};
    Inject<IHVLocalizationManager> _hvLocalizationManager{this};
};

/// Names sprites kept in downloaded bundles. None are, so far: it answers nothing.
class BundleSpriteTextureProvider final : public IAsyncSpriteTextureProvider {
public:
    BundleData GetTexturePathAndVersion(std::string_view spriteName) const override;
    std::vector<BundleData> GetMainBundles() const override { return _mainBundles; }
    /// No names are kept out of the bundles.
    std::vector<std::string> GetExcludeBundlePrefixs() const { return {}; }
    void Reset() {
        _mainBundles.clear();
        _isReady = false;
    }

private:
    std::vector<BundleData> _mainBundles;
    std::map<std::string, BundleData> _bundleMap;
    bool _isReady = false;
};

}  // namespace hv::game
