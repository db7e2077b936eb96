#pragma once

#include "shell/assets/PrefabResult.hpp"

namespace hv::shell {

/// The one door to templates, sprites, clips and avatars by name.
class IPrefabManager {
public:
    virtual ~IPrefabManager() = default;

    /// Raised for each asynchronous load that succeeded, one tick after its `COMPLETE`.
    OneListener<PrefabResult&> LOADED;

    /// The shared handle of the name as it is spelt; a failed or unloaded one is replaced by a new load. With `sync`
    /// a new load ends inside the call, except that of an avatar. A load under way is returned as it is.
    virtual PrefabResultPtr Get(const std::string& prefabName, bool sync,
                                PrefabPriority priority = PrefabPriority::Normal) = 0;

    /// Empty for a built-in asset.
    virtual std::string GetBundleName(std::string_view prefabName) const = 0;
    bool IsInBundle(std::string_view prefabName) const { return !GetBundleName(prefabName).empty(); }

    /// Gives an instance back to its handle. Any other object is left alone.
    virtual void Release(SceneObject& instance) = 0;
    /// Called by a handle for each instance that it gives out.
    virtual void Retain(int instanceId, const PrefabResultPtr& prefab) = 0;

    /// Unloads what is not in use, and cancels the downloads of bundles.
    virtual void Collect() = 0;
    /// Unloads the loaded assets that are not in use, with what the resources keep of them (expanded templates, parsed
    /// files, pictures and sounds that nothing else holds), and leaves loads and bundles alone. Whoever keeps a handle
    /// to instantiate it later keeps a use of it (`RetainAsset`) for that time.
    virtual void UnloadUnusedAssets() = 0;
    /// Unloads that one cached handle when it is loaded and nothing uses it: no instance, no use of its asset.
    virtual void UnloadIfUnused(const std::string& prefabName) = 0;
    /// Unloads everything, instances included.
    virtual void ClearCache() = 0;

    virtual std::vector<PrefabResultPtr> Loading() const = 0;
    virtual std::vector<PrefabResultPtr> Used() const = 0;
    int LoadingCount() const { return static_cast<int>(Loading().size()); }
};

}  // namespace hv::shell
