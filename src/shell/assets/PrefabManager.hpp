/*
 * Ties together the cache of handles by name, the two lists of asynchronous loads and the table
 * that leads from an instance back to its handle. The loaders fill the lists through the
 * `LoadRequest` that they are given, and the private methods empty them again. The extension binds
 * the manager along with the loaders and the path provider that it works with.
 */
#pragma once

#include <map>
#include <unordered_map>

#include "framework/context/IContext.hpp"
#include "framework/context/Manager.hpp"
#include "shell/assets/AssetTables.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/assets/LoadingContracts.hpp"

namespace hv {
class ITaskScheduler;
class Task;
}  // namespace hv

namespace hv::shell {

class PrefabManager final : public Manager, public IPrefabManager {
public:
    void Initialize() override;
    void Dispose() override;

    PrefabResultPtr Get(const std::string& prefabName, bool sync,
                        PrefabPriority priority = PrefabPriority::Normal) override;
    // Answers from the table alone and does not ask the path provider, which may know of further
    // bundles.
    std::string GetBundleName(std::string_view name) const override { return _bundlesLibrary.BundleOf(name); }
    void Release(SceneObject& instance) override;
    // Stores a plain handle instead of the shared pointer, so an instance does not keep its
    // `PrefabResult` alive.
    void Retain(int instanceId, const PrefabResultPtr& prefab) override { _objectResults[instanceId] = prefab.get(); }
    void Collect() override;
    void UnloadUnusedAssets() override;
    void UnloadIfUnused(const std::string& prefabName) override;
    void ClearCache() override;
    std::vector<PrefabResultPtr> Loading() const override;
    std::vector<PrefabResultPtr> Used() const override;
    /// Loaded, without an instance or a use.
    std::vector<PrefabResultPtr> NotUsed() const;

private:
    void StartLoad(const PrefabResultPtr& prefab, bool sync);
    void StartLoadingRoutine();
    TaskRoutine LoadingRoutine();
    void ServeLevel(std::vector<PrefabResultPtr>& level);
    void CheckOnLoadResources(AssetBundleResult& bundle);
    std::vector<PrefabResultPtr> Cached() const;

    Inject<ITaskScheduler> _taskScheduler{this};
    Inject<IPrefabPathProvider> _pathProvider{this};
    Inject<IAsyncWWWBundleLoader> _asyncWwwBundleLoader{this};
    LoadingPrefabsContainer _loadingFromResources;
    // Loads whose bundle is still on its way; `CheckOnLoadResources` takes them out when it ends.
    std::vector<PrefabResultPtr> _waitingLoadingFromBundles;
    std::map<std::string, PrefabResultPtr> _cache;
    // By instance id. An entry can outlive its handle, so it has to be tested before use.
    std::unordered_map<int, Handle<PrefabResult>> _objectResults;
    PrefabBundlesLibrary _bundlesLibrary;
    // Set while `LoadingRoutine` runs, null otherwise.
    Handle<Task> _task;
};

/// Binds the loaders, a path provider that takes every name as a built-in path, and `IPrefabManager`.
/// Downloading a bundle also needs an `ActionManager`.
class PrefabManagerExtension final : public IExtension {
public:
    void Extend(IContext& context) override;
};

}  // namespace hv::shell
