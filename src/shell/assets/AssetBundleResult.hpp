#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/events/OneListener.hpp"

namespace hv {
class AssetBundle;
}

namespace hv::shell {

class PrefabResult;

/// One bundle, from the request for it on. One that somebody else downloaded and reported is neither loading nor
/// completed, which keeps it from ever being collected.
class AssetBundleResult final {
public:
    explicit AssetBundleResult(std::string path) : Path(std::move(path)) {}

    OneListener<AssetBundleResult&> COMPLETE;
    OneListener<float> ProgressChange;

    /// The bundle's key, which is also its address.
    const std::string Path;
    /// 0 when unknown.
    int64_t TotalBytes = 0;
    std::shared_ptr<hv::AssetBundle> AssetBundle;
    bool IsLoading = true;
    bool IsCompleted = false;
    bool IsError = false;
    bool Canceled = false;

    float Progress() const { return _progress; }
    void SetProgress(float progress);

    /// Count the links of the handles that use it.
    void AddPrefab(const PrefabResult& prefab) { ++_prefabsCountMap[&prefab]; }
    void RemovePrefab(const PrefabResult& prefab);
    void ForgetPrefab(const PrefabResult& prefab) { _prefabsCountMap.erase(&prefab); }
    bool HasLinks() const { return !_prefabsCountMap.empty(); }

    void Complete(bool isDone);
    void Cancel() { Canceled = true; }
    /// Cancels it and takes its resources away.
    void Dispose();

private:
    float _progress = 0;
    std::map<const PrefabResult*, int> _prefabsCountMap;
};

using AssetBundleResultPtr = std::shared_ptr<AssetBundleResult>;

}  // namespace hv::shell
