#pragma once

#include <array>

#include "platform/storage/BundleCache.hpp"
#include "shell/assets/AssetBundleResult.hpp"
#include "shell/assets/PrefabResult.hpp"

namespace hv::shell {

/// The asynchronous loads that can go ahead, by priority.
class LoadingPrefabsContainer {
public:
    void Add(const PrefabResultPtr& prefab) { _levels.at(static_cast<size_t>(prefab->Priority())).push_back(prefab); }
    void Clear() { _levels = {}; }
    bool IsEmpty() { return GetPrefabResults() == nullptr; }

    /// The most urgent level that has any, or null.
    std::vector<PrefabResultPtr>* GetPrefabResults() {
        for (std::vector<PrefabResultPtr>& level : _levels) {
            if (!level.empty()) return &level;
        }
        return nullptr;
    }

    std::vector<PrefabResultPtr> All() const {
        std::vector<PrefabResultPtr> all;
        for (const auto& level : _levels) all.insert(all.end(), level.begin(), level.end());
        return all;
    }

private:
    std::array<std::vector<PrefabResultPtr>, static_cast<size_t>(PrefabPriority::Low) + 1> _levels;
};

/// Where a bundle is downloaded from. The path is empty for an asset that lies in none.
struct BundleAddress {
    std::string Path;
    Hash128 Version;
};

/// One new load. A synchronous one ends the handle at once. An asynchronous one gives the handle its steps and puts
/// it into one of the two lists. What `Load` or a step throws fails that handle.
struct LoadRequest {
    PrefabResultPtr Result;
    bool Sync;
    BundleAddress Bundle;
    LoadingPrefabsContainer& LoadingFromResources;
    std::vector<PrefabResultPtr>& WaitingLoadingFromBundles;
};

class IAsyncLoader {
public:
    virtual ~IAsyncLoader() = default;

    virtual void Load(const LoadRequest& request) = 0;
};

class IAsyncResourceLoader : public IAsyncLoader {};
class IAsyncResourceFromBundleLoader : public IAsyncLoader {};
class IAsyncAvatarLoader : public IAsyncLoader {};

/// Keeps the bundles by key: the address, followed by "?" and the version unless it has a query already.
class IAsyncWWWBundleLoader {
public:
    virtual ~IAsyncWWWBundleLoader() = default;

    /// Raised when a download has succeeded, failed or been cancelled.
    OneListener<AssetBundleResult&> COMPLETE;

    /// The known bundle of exactly that key, or null.
    virtual AssetBundleResultPtr Get(const std::string& key) const = 0;
    /// Starts the download if the bundle is not known.
    virtual AssetBundleResultPtr Get(const std::string& bundleUrl, const Hash128& version) = 0;
    /// Makes known a bundle that somebody else downloaded. A key that is known keeps its bundle.
    virtual void ReportAssetBundle(const std::string& key, AssetBundleResultPtr bundle) = 0;

    /// Both cancel the downloads. `Collect` unloads the completed bundles that no handle uses, `ClearCache` all.
    virtual void Collect() = 0;
    virtual void ClearCache() = 0;
};

/// Says where the asset of a name lies and who loads it.
class IPrefabPathProvider {
public:
    struct Route {
        std::string Path;
        IAsyncLoader* Loader;
    };

    virtual ~IPrefabPathProvider() = default;

    virtual BundleAddress GetBundlePathAndVersion(const std::string& prefabName) = 0;
    virtual Route GetPath(const std::string& prefabName, const std::string& bundlePath) = 0;
};

}  // namespace hv::shell
