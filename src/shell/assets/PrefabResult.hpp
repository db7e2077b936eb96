#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "framework/events/OneListener.hpp"
#include "framework/tasks/TaskRoutine.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/scene/Template.hpp"

namespace hv::shell {

class AssetBundleResult;
class IPrefabManager;

/// While a level has loads under way, the levels after it make no progress.
enum class PrefabPriority { High, AboveNormal, Normal, BelowNormal, Low };

/// Whatever can be loaded by name.
using AnyAsset = std::variant<std::monostate, Template, Sprite, AudioClip>;

/// The handle of one named asset, shared by everybody who asked for it. It goes from loading to completed or failed,
/// and `Unload(true)` leaves it neither.
///
///     _prefabManager->Get("Coin", true)->WhenDone({this, [this](PrefabResult& coin) {
///         if (!coin.IsError()) _coin = coin.Instantiate();
///     }});
class PrefabResult final : public Tracked, public std::enable_shared_from_this<PrefabResult> {
public:
    PrefabResult(Handle<IPrefabManager> manager, std::string name, PrefabPriority priority);

    /// Raised when the load ends, well or badly; for a synchronous load, that is before anybody can subscribe.
    OneListener<PrefabResult&> COMPLETE;
    /// The download of the asset's bundle, from 0 to 1.
    OneListener<float> ProgressChange;

    /// Calls the handler at once if the load has ended, and otherwise adds it to `COMPLETE`.
    void WhenDone(const Delegate<void(PrefabResult&)>& handler);

    /// As it was asked for.
    const std::string& Name() const { return _name; }
    PrefabPriority Priority() const { return _priority; }
    bool IsLoading() const { return _isLoading; }
    bool IsCompleted() const { return _isCompleted; }
    bool IsError() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }
    float Progress() const { return _isCompleted ? 1 : 0; }
    float BundleDownloadProgress() const;

    bool HasAsset() const { return _asset.index() != 0; }
    /// A `Template`, `Sprite` or `AudioClip`; an empty one when the asset is of another kind or not loaded.
    template <class T>
    T Asset() const {
        const T* asset = std::get_if<T>(&_asset);
        return asset ? *asset : T();
    }

    /// The instance that was released last, or else a new one; active in either case. Give it back through the
    /// manager's `Release`. Throws std::runtime_error, with the load's error, when there is no template.
    SceneObject& Instantiate(SceneObject* parent = nullptr);
    /// Count the uses of a sprite or a clip. Retaining a failed load throws as above.
    void RetainAsset();
    void ReleaseAsset();

    /// The live instances and the retained uses.
    int LinksCount() const;
    bool HasLink() const { return LinksCount() > 0; }

    /// Destroys the released instances.
    void Collect();
    /// With false, the same as `Collect`. With true the live instances and the asset go too, and a load is given up.
    void Unload(bool destroyInstances);

    // For the manager and the loaders.

    /// Switches the instance off and keeps it for reuse.
    void Release(SceneObject& instance);
    void Succeed(AnyAsset asset);
    void Fail(std::string error);
    void SetBundle(std::shared_ptr<AssetBundleResult> bundle);
    const std::shared_ptr<AssetBundleResult>& Bundle() const { return _bundle; }
    /// The steps of an asynchronous load.
    void SetEnumerator(TaskRoutine routine);
    void StepEnumerator();

    /// What the path provider made of the name.
    std::string PrefabPath;

private:
    void EndLoad();
    void ThrowIfError() const;
    void ChangeBundleLinks(int change);

    Handle<IPrefabManager> _prefabManager;
    std::string _name;
    PrefabPriority _priority;
    bool _isLoading = true;
    bool _isCompleted = false;
    std::string _error;
    AnyAsset _asset;
    std::shared_ptr<TaskRoutine> _enumerator;
    std::shared_ptr<AssetBundleResult> _bundle;
    std::vector<Handle<SceneObject>> _instanceStack;
    std::vector<Handle<SceneObject>> _releaseStack;
    int _assetUses = 0;
};

using PrefabResultPtr = std::shared_ptr<PrefabResult>;

}  // namespace hv::shell
