#pragma once

#include <chrono>
#include <map>

#include "framework/actions/ActionBase.hpp"
#include "framework/tasks/Task.hpp"
#include "shell/assets/LoadingContracts.hpp"

namespace hv {
class ITaskScheduler;
}

namespace hv::shell {

/// Fetches one bundle from the cache or the network, with three attempts; a server that leaves an attempt unanswered
/// gets no other, which would only keep the player waiting as long again. It completes with whether it got it.
class LoadBundleAction final : public ActionBase {
public:
    static constexpr int MaxAttempts = 3;
    /// The size only fills the progress bar: a server that does not tell it soon holds up no download.
    static constexpr std::chrono::seconds LongestSizeProbe{10};

    LoadBundleAction(AssetBundleResultPtr result, Hash128 version)
        : _assetBundleResult(std::move(result)), _version(std::move(version)) {}

    /// The size that a "Content-Length" gives, or 0 for none that can be read; the download goes on either way.
    static int64_t TotalBytesOf(std::string_view contentLength);

private:
    bool Do() override;
    void CancelCompleteHandler() override;

    TaskRoutine Download();
    TaskRoutine ProbeSize();
    TaskRoutine Attempt();

    Inject<ITaskScheduler> _scheduler{this};
    AssetBundleResultPtr _assetBundleResult;
    Hash128 _version;
    Handle<Task> _task;
    bool _wasUnanswered = false;
};

class AsyncWWWBundleLoader final : public IAsyncWWWBundleLoader, public IDisposable, public Injectable, public Tracked {
public:
    AssetBundleResultPtr Get(const std::string& key) const override;
    AssetBundleResultPtr Get(const std::string& bundleUrl, const Hash128& version) override;
    void ReportAssetBundle(const std::string& key, AssetBundleResultPtr bundle) override;
    void Collect() override;
    void ClearCache() override;
    void Dispose() override { ClearCache(); }

    std::vector<AssetBundleResultPtr> Loading() const;
    /// The completed bundles that some handle uses, and those that none does.
    std::vector<AssetBundleResultPtr> Used() const;
    std::vector<AssetBundleResultPtr> NotUsed() const;
    int LoadingCount() const { return static_cast<int>(Loading().size()); }
    int UsedCount() const { return static_cast<int>(Used().size()); }
    int NotUsedCount() const { return static_cast<int>(NotUsed().size()); }

private:
    std::vector<AssetBundleResultPtr> Select(bool (*isWanted)(const AssetBundleResult&)) const;
    void OnDownloadEnded(const AssetBundleResultPtr& bundle);
    void CancelDownloads();
    void Forget(const AssetBundleResultPtr& bundle);

    Inject<ActionManager> _actionManager{this};
    std::map<std::string, AssetBundleResultPtr> _assetBundleRefs;
    std::map<std::string, ActionPtr> _assetBundleActions;
};

}  // namespace hv::shell
