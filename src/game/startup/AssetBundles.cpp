/*
 * Decides which asset bundles the player needs and loads them, one after another, with progress
 * and retry windows. AssetBundleManager holds the manifest and judges whether a bundle is required
 * or cached. CheckBundlesTask waits for the cache, brings the manifest up to date, queues the
 * required bundles and runs a LoadAssetBundleTask for each. Results come back through events, and
 * a failure leaves the check open until a window calls Restart. The actions at the end tie this
 * work into an action chain, and the sprite provider looks textures up by name.
 */
#include "game/startup/AssetBundles.hpp"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/persistence/network/ServerConstants.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "framework/tasks/ITimer.hpp"
#include "game/startup/Downloads.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/net/BundleDownload.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "shell/assets/AssetBundleResult.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/assets/LoadingContracts.hpp"
#include "ui/scene/SceneComponents.hpp"
#include "ui/widgets/Sliders.hpp"

namespace hv::game {
namespace {

using namespace persistence;
// Status codes from here on count as failures: 399 would pass, 400 does not.
constexpr int FirstFailure = 400;
// A decimal megabyte, not 1,048,576 bytes. It is a double so that dividing a byte count keeps the
// fraction.
constexpr double MegaByte = 1'000'000;
constexpr float RestartDelay = 0.1f;

// Accepts 32 hexadecimal digits in either case, which is 128 bits at four bits each. The parameter
// is an unsigned char because std::isxdigit is undefined for negative values.
bool IsHash(std::string_view text) {
    return text.size() == 32 && std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c); });
}

std::string BundleAddress(const AssetBundleData& bundle) {
    return ServerConstants::ASSET_BUNDLES_PATH.Url() + ToLowerAscii(bundle.Name);
}

}  // namespace

// With 1,500,000 bytes of 12,900,000 and the unit "MB" the text is "1.50 MB / 12.00 MB".
std::string ProgressTextOf(int64_t current, int64_t total, std::string_view unit) {
    // The total counts whole megabytes only.
    const int64_t wholeMegaBytes = total / static_cast<int64_t>(MegaByte);
    const auto whole = static_cast<double>(wholeMegaBytes);
    return fmt::format("{:.2f} {} / {:.2f} {}", current / MegaByte, unit, whole, unit);
}

// Reads the local manifests. With no bundle manifest, _manifest stays empty; with no content
// manifest an empty one is used, and then no bundle counts as required. The updated flag is not
// set here, so a check made online still asks the server.
void AssetBundleManager::EarlyInit() {
    _manifest = _localDataManager->GetConfigOverridenByCDN<AssetBundlesManifest>(LocalPathConstants::BUNDLES_MANIFEST);
    _contentManifest =
        _localDataManager->GetConfigOverridenByCDN<game::ContentManifest>(LocalPathConstants::CONTENT_MANIFEST)
            .value_or(game::ContentManifest());
}

// Replaces the manifest in memory and stores the text as the server sent it. The flag lets later
// checks go straight to the queue without another request.
void AssetBundleManager::ApplyServerManifest(const AssetBundlesManifest& manifest, const std::string& serialized) {
    _manifest = manifest;
    _localDataManager->SaveData(LocalPathConstants::APPLICATION() + "/" + LocalPathConstants::BUNDLES_MANIFEST,
                                serialized);
    _isManifestUpdated = true;
}

// Gives a default hash both without a manifest and for a bundle that is not listed. Only the name
// asked for is lowered, so the lookup relies on lower-case names in the manifest.
Hash128 AssetBundleManager::GetBundleHash(std::string_view bundleName) const {
    if (!_manifest) return {};
    const std::string name = ToLowerAscii(bundleName);
    const auto listed = std::ranges::find(_manifest->Bundles, name, &AssetBundleData::Name);
    return listed == _manifest->Bundles.end() ? Hash128() : Hash128::Parse(listed->Hash);
}

bool AssetBundleManager::IsVersionCached(std::string_view bundleName) const {
    if (!_manifest) return false;
    const auto listed = std::ranges::find(_manifest->Bundles, bundleName, &AssetBundleData::Name);
    return listed != _manifest->Bundles.end() && IsVersionCached(*listed);
}

// The form of the hash is tested first, so a malformed version counts as not cached and is never
// parsed.
bool AssetBundleManager::IsVersionCached(const AssetBundleData& bundle) const {
    return IsHash(bundle.Hash) && BundleCache::IsVersionCached(ToLowerAscii(bundle.Name), Hash128::Parse(bundle.Hash));
}

// A bundle is required if its content has been reached by level, or if the map needs it early. One
// that has no entry in the content manifest is not required, even when the map shows it.
bool AssetBundleManager::IsBundleRequired(const AssetBundleData& bundle) const {
    const auto entry = std::ranges::find(_contentManifest.ContentData, bundle.Name,
                                         [](const ContentData& data) { return EnumName(data.BundleNamel); });
    if (entry == _contentManifest.ContentData.end()) return false;
    // With a start level of 20, a player at level 20 needs the bundle; at 19 the map decides.
    if (_playerManager->Level() >= entry->StartLevelIndex) return true;
    // A city that the player has chosen, or one that the map shows, needs its bundle before its levels come.
    if (!_mapProgressManager->SelectedEpisodeId().empty()) {
        // The episode may have no data, and its asset may lie outside the bundles, so both are
        // ruled out before the names are compared.
        if (const std::optional<map::MapEpisodeMeta> selected = _mapProgressManager->SelectedEpisodeMeta();
            selected && _prefabManager->IsInBundle(selected->AssetName) &&
            _prefabManager->GetBundleName(selected->AssetName) == bundle.Name)
            return true;
    }
    for (const std::string& asset : _mapProgressManager->BusyEpisodesAssets()) {
        if (!asset.empty() && _prefabManager->GetBundleName(asset) == bundle.Name) return true;
    }
    return false;
}

TaskRoutine WaitCachingReadyTask::Wait() {
    while (!BundleCache::IsReady()) co_yield NextPass;
}

// The routine is set in the body, when the bundle data and the loader are already in place. The
// loader may be absent; Load tests it before each use.
LoadAssetBundleTask::LoadAssetBundleTask(IInjector& injector, BundleLoadingData bundleData)
    : _bundleData(std::move(bundleData)), _asyncWwwBundleLoader(injector.Get<shell::IAsyncWWWBundleLoader>()) {
    SetRoutine(Load());
}

// Defined here, where BundleDownload is a complete type, because destroying the owned download
// needs it.
LoadAssetBundleTask::~LoadAssetBundleTask() = default;

// Measures the silence since the last change, not the whole download, so a slow download that
// keeps moving does not time out.
bool LoadAssetBundleTask::IsTimeOut() const {
    return _lastProgressChangeTime + TimeOutMilliseconds <= Clock::Milliseconds();
}

// Announces the difference, not the sum: going from 300 to 500 bytes reports 200. CheckBundlesTask
// adds these up over all its bundles, so an unchanged count must stay silent.
void LoadAssetBundleTask::SetBytesDownloaded(int64_t bytes) {
    if (bytes == _bytesDownloaded) return;
    const int64_t delta = bytes - std::exchange(_bytesDownloaded, bytes);
    ProgressChange.Invoke(delta);
}

// Small steps are held back but not lost: after 0.50 a value of 0.505 is skipped, and 0.51 or so
// is then compared with 0.50 again.
void LoadAssetBundleTask::ReportProgress(float progress) {
    constexpr float SmallestChange = 0.01f;
    if (!_bundleData.OnProgressChange || std::abs(progress - _bundleData.Progress) < SmallestChange) return;
    _bundleData.Progress = progress;
    _bundleData.OnProgressChange(progress);
}

// Announces its outcome through OnLoadingFinished before it ends: on success it runs to its end
// and completes, on failure it aborts.
TaskRoutine LoadAssetBundleTask::Load() {
    // A version that is not one would name no cache entry, or the wrong one.
    if (!IsHash(_bundleData.StrHash128)) {
        Console::Warning("The bundle at {} has the version \"{}\", which is no hash; it cannot be loaded",
                         _bundleData.Path, _bundleData.StrHash128);
        OnLoadingFinished.Invoke(AssetBundleState::Error);
        Abort();
        // Abort does not leave the coroutine by itself; the yield hands control back so that the
        // code below is not run for an ended task.
        co_yield NextPass;
    }
    while (!BundleCache::IsReady()) co_yield NextPass;
    const Hash128 version = Hash128::Parse(_bundleData.StrHash128);
    // The key under which the templates of the bundle look for it.
    const std::string key = _bundleData.Path + "?" + version.ToString();
    // Only the wanted version stays in the cache, so old ones do not pile up with each new
    // manifest.
    BundleCache::ClearOtherVersions(ToLowerAscii(_bundleData.FileName), version);
    if (_asyncWwwBundleLoader) {
        // A bundle the loader already knows is not fetched again. No bytes are reported for it, so
        // the progress sum does not grow.
        if (const shell::AssetBundleResultPtr known = _asyncWwwBundleLoader->Get(key); known && !known->Canceled) {
            OnLoadingFinished.Invoke(AssetBundleState::Success);
            co_return;
        }
    }
    _download = std::make_unique<BundleDownload>(_bundleData.Path, version);
    // The clock starts with the download; otherwise the time spent waiting for the cache would
    // count towards the time-out.
    _lastProgressChangeTime = Clock::Milliseconds();
    while (!_download->IsDone()) {
        co_yield NextPass;
        if (_download->DownloadedBytes() != _bytesDownloaded) {
            SetBytesDownloaded(_download->DownloadedBytes());
            ReportProgress(_download->Progress());
            _lastProgressChangeTime = Clock::Milliseconds();
        } else if (IsTimeOut()) {
            _download.reset();
            ReportProgress(0);
            OnLoadingFinished.Invoke(AssetBundleState::BundleLoadingTimeOut);
            Abort();
            // The download is gone by now, so going round the loop again would dereference null.
            co_yield NextPass;
        }
    }
    // A download that is done at the first test never enters the loop, so its bytes are counted
    // here.
    SetBytesDownloaded(_download->DownloadedBytes());
    // The bundle and the error text are taken before the download is released; the shared pointer
    // keeps the bundle alive. Only a missing bundle counts as failure, while an error text alone
    // is just logged.
    const std::shared_ptr<AssetBundle> loaded = _download->Bundle();
    const bool isLoaded = static_cast<bool>(loaded);
    if (!_download->Error().empty())
        Console::Warning("The bundle at {} could not be loaded: {}", _bundleData.Path, _download->Error());
    _download.reset();
    if (!isLoaded) {
        ReportProgress(0);
        OnLoadingFinished.Invoke(AssetBundleState::Error);
        Abort();
        co_yield NextPass;
    }
    OnLoadingFinished.Invoke(AssetBundleState::Success);
    // Hands the bundle over as a finished result under the same key that is asked for above, so a
    // later load of this version can find it.
    if (_asyncWwwBundleLoader) {
        auto handle = std::make_shared<shell::AssetBundleResult>(key);
        handle->AssetBundle = loaded;
        handle->IsLoading = false;
        handle->IsCompleted = true;
        _asyncWwwBundleLoader->ReportAssetBundle(key, std::move(handle));
    }
}

// Releases the download at once instead of when the task is destroyed, which matters when Execute
// aborts a running load.
void LoadAssetBundleTask::OnAbort() {
    Task::OnAbort();
    _download.reset();
}

// Injection comes first, because the localization manager used on the next line is filled by it.
CheckBundlesTask::CheckBundlesTask(IInjector& injector, bool isStart) : _injector(injector), _isStart(isStart) {
    _injector.Inject(*this);
    _mbText = _hvLocalizationManager->Localize("TXT_MB", LocalesCategory::UI);
}

// Starts the check, also for a restart, so everything left from an earlier run is cleared. Each
// run has a number that its callbacks capture: a reply to run 1 that arrives during run 2 sees a
// different number and is ignored.
void CheckBundlesTask::Execute() {
    ++_run;
    if (_loadingTask) _loadingTask->Abort();
    _loadingTask = nullptr;
    // A restart counts again from nothing.
    _loadingQueue.clear();
    _next = 0;
    _totalLoadBytesCount = _currentLoadedBytes = 0;
    const auto wait = std::make_shared<WaitCachingReadyTask>();
    wait->Complete.Add(this, [this, run = _run] {
        if (run == _run) OnCacheReady();
    });
    _manageableTaskScheduler->ExecuteImmediately(wait);
}

// Counts bundles that are both required and not cached. Without a manifest the count is 0, so
// "nothing missing" may also mean that nothing is known.
int CheckBundlesTask::CountMissing() const {
    const AssetBundlesManifest* manifest = _assetBundleManager->Manifest();
    if (!manifest) return 0;
    return static_cast<int>(std::ranges::count_if(manifest->Bundles, [this](const AssetBundleData& bundle) {
        return !_assetBundleManager->IsVersionCached(bundle) && _assetBundleManager->IsBundleRequired(bundle);
    }));
}

// Offline, a missing bundle opens the window; with none missing the required ones are still
// queued, to be loaded from the cache. Online, the server's manifest is fetched unless it has
// already been applied.
void CheckBundlesTask::OnCacheReady() {
    if (!_networkManager->IsInternetAvailable()) {
        if (CountMissing() > 0)
            OpenNoInternetWindow();
        else if (_assetBundleManager->IsManifestLoaded())
            BuildQueue();
        else
            Finish();
        return;
    }
    if (_assetBundleManager->IsManifestUpdated())
        BuildQueue();
    else
        FetchManifest();
}

// The time in the address changes every second, so that an HTTP cache on the way does not answer
// with an older manifest.
void CheckBundlesTask::FetchManifest() {
    const std::string url = ServerConstants::ASSET_BUNDLES_PATH.Url() + LocalPathConstants::BUNDLES_MANIFEST +
                            LocalPathConstants::ModelsJsonFormat +
                            "?jj=" + std::to_string(Clock::UtcNow().UnixSeconds());
    _manifestWait = std::make_unique<ServerWait>();
    // The run is compared first, because after a restart _manifestWait belongs to the newer run
    // and an old reply must not touch it.
    _networkManager->SendRequest(url, {this, [this, run = _run](const ExtendedResponseData& response) {
                                           if (run == _run && _manifestWait->Answer()) OnManifest(response);
                                       }});
    // A check made outside the start sets no limit of its own and waits for the request to be
    // answered.
    if (!_isStart && !_isRetry) return;
    // As when the server cannot be reached: the bundles at hand, or the window that offers to try again.
    const auto giveUp = [this] {
        // The text is no record with "Bundles", so OnManifest treats it like any other failed
        // reply.
        OnManifest({.Json = "TimedOut", .StatusCode = persistence::ExtendedResponseData::TimeOut});
    };
    // A retry gets the full limit counted from now.
    if (_isRetry)
        _manifestWait->Begin(*_timer, giveUp, Clock::SteadyUtcNow() + ServerWait::Limit);
    else
        _manifestWait->Begin(*_timer, giveUp);
}

// Status and shape are tested before parsing. Without a usable reply the check goes on with the
// manifest at hand, provided no required bundle is missing; otherwise it stops here until the
// window restarts it.
void CheckBundlesTask::OnManifest(const ExtendedResponseData& response) {
    const std::optional<AssetBundlesManifest> manifest =
        response.StatusCode < FirstFailure && IsRecordWith(response.Json, {"Bundles"})
            ? _localDataManager->Deserialize<AssetBundlesManifest>(response.Json)
            : std::nullopt;
    if (manifest) {
        // Stored in the JSON folder here and in the application folder by ApplyServerManifest.
        _localDataManager->SaveData(LocalPathConstants::JSON() + "/" + LocalPathConstants::BUNDLES_MANIFEST,
                                    response.Json);
        _assetBundleManager->ApplyServerManifest(*manifest, response.Json);
    } else if (CountMissing() > 0) {
        OpenFailedWindow();
        return;
    }
    if (_assetBundleManager->IsManifestLoaded())
        BuildQueue();
    else
        Finish();
}

// The manifest must be present, which each caller ensures. Cached bundles are queued too, as they
// still have to be opened, and their sizes count in the total.
void CheckBundlesTask::BuildQueue() {
    for (const AssetBundleData& bundle : _assetBundleManager->Manifest()->Bundles) {
        if (!_assetBundleManager->IsBundleRequired(bundle)) continue;
        _loadingQueue.push_back(bundle);
        _totalLoadBytesCount += bundle.FileSize;
    }
    RunQueue();
}

void CheckBundlesTask::RunQueue() {
    if (_loadingQueue.empty()) {
        Finish();
        return;
    }
    ShowProgress(true);
    LoadNext();
}

// Loads one bundle at a time. _next moves on before the task starts, so that a task ending inside
// ExecuteImmediately can call this again and get the next bundle.
void CheckBundlesTask::LoadNext() {
    if (_next == _loadingQueue.size()) {
        Finish();
        return;
    }
    const AssetBundleData& bundle = _loadingQueue[_next++];
    _loadingTask = std::make_shared<LoadAssetBundleTask>(
        _injector,
        BundleLoadingData{.FileName = bundle.Name, .Path = BundleAddress(bundle), .StrHash128 = bundle.Hash});
    _loadingTask->ProgressChange.Add(this, &CheckBundlesTask::OnProgress);
    _loadingTask->OnLoadingFinished.Add(this, &CheckBundlesTask::OnBundleFinished);
    _loadingTask->Complete.Add(this, &CheckBundlesTask::OnBundleEnded);
    _manageableTaskScheduler->ExecuteImmediately(_loadingTask);
}

// The comparison ignores the end of a task that a restart has replaced. Only Complete is wired to
// this method.
void CheckBundlesTask::OnBundleEnded(Task& task) {
    if (&task == _loadingTask.get()) LoadNext();
}

// Turns the sum over all bundles into bar and text: 3,000,000 of 12,000,000 bytes set the bar to
// 0.25. The test of the total avoids a division by zero when the manifest gives no sizes.
void CheckBundlesTask::OnProgress(int64_t delta) {
    _currentLoadedBytes += delta;
    if (_totalLoadBytesCount > 0 && _currentLoadedBytes > 0)
        _text = ProgressTextOf(_currentLoadedBytes, _totalLoadBytesCount, _mbText);
    if (!_loadingComponent) return;
    if (_totalLoadBytesCount > 0)
        _loadingComponent->ProgressBar().SetValueInstant(static_cast<float>(_currentLoadedBytes) /
                                                         _totalLoadBytesCount);
    _loadingComponent->ProgressText().SetText(_text);
}

// A time-out is shown as a lost connection, other errors as a failed load. Both windows lead to
// Restart, and success needs no window.
void CheckBundlesTask::OnBundleFinished(AssetBundleState state) {
    using enum AssetBundleState;
    if (state == Error || state == BundleNotLoaded) OpenFailedWindow();
    if (state == NoInternet || state == BundleLoadingTimeOut) OpenNoInternetWindow();
}

void CheckBundlesTask::OpenNoInternetWindow() {
    if (!_confirmationWindowService) {
        Console::Warning("The bundles cannot be had, and there is no window to say so");
        return;
    }
    _confirmationWindowService->OpenNoInternetConnectionWindowOverlay({this, &CheckBundlesTask::Restart});
}

void CheckBundlesTask::OpenFailedWindow() {
    if (!_confirmationWindowService) {
        Console::Warning("The bundles could not be loaded, and there is no window to say so");
        return;
    }
    _confirmationWindowService->OpenFailedWindowOverlay("BUNDLES_LOAD_FAILED_TXT", "TITLE_FAILED",
                                                        {this, &CheckBundlesTask::Restart});
}

// Only a check made at the start is marked as a retry, which changes the time limit in
// FetchManifest. The short delay lets the window's callback return before everything is reset.
void CheckBundlesTask::Restart() {
    _isRetry = _isStart;
    _manageableTaskScheduler->Execute(TaskAction(this, [this] { Execute(); }), RestartDelay);
}

void CheckBundlesTask::ShowProgress(bool isShown) {
    if (!_loadingComponent) return;
    _loadingComponent->ProgressBar().Object().SetActive(isShown);
    _loadingComponent->ProgressText().Object().SetActive(isShown);
}

void CheckBundlesTask::Finish() {
    ShowProgress(false);
    SetCompleted();
}

// Returning false keeps the action open until OnChecked completes it. Both endings are listened
// to, so an aborted check does not hold up the chain.
bool LoadBundlesAction::Do() {
    const auto task = std::make_shared<CheckBundlesTask>(*_injector, /*isStart=*/true);
    task->Complete.Add(this, &LoadBundlesAction::OnChecked);
    task->Aborted.Add(this, &LoadBundlesAction::OnChecked);
    _manageableTaskScheduler->ExecuteImmediately(task);
    return false;
}

// Both handlers are removed before completing, so the action cannot be completed twice by the same
// task.
void LoadBundlesAction::OnChecked(Task& task) {
    task.Complete.Remove(this, &LoadBundlesAction::OnChecked);
    task.Aborted.Remove(this, &LoadBundlesAction::OnChecked);
    Complete(true);
}

// Returning true ends the action at once when there is no font manager or nothing to download.
// Otherwise the callback ends it, and a failed download counts as done too.
bool LoadLanguageBundlesAction::Do() {
    if (!_fontManager || !_fontManager->NeedDownloadLanguageBundle(_hvLocalizationManager->Language())) return true;
    _fontManager->BundleLoad({}, {this, [this](bool) { Complete(true); }}, false);
    return false;
}

// Gives default data until the map is ready and for unknown names. The name is lowered to match
// the keys, so "Icon" and "icon" find the same entry.
BundleData BundleSpriteTextureProvider::GetTexturePathAndVersion(std::string_view spriteName) const {
    if (!_isReady) return {};
    const auto entry = _bundleMap.find(ToLowerAscii(spriteName));
    return entry == _bundleMap.end() ? BundleData() : entry->second;
}

}  // namespace hv::game
