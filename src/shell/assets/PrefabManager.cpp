/*
 * Gives out one shared handle per asset name and drives its load to the end. `Get` asks the path
 * provider for a route, and the chosen loader either ends the handle at once or puts it into one
 * of two lists: loads that can be stepped now, and loads that wait for a bundle. One repeating
 * task steps the most urgent level once a pass, and the end of a bundle download moves its waiters
 * to that task or fails them. Handlers may ask for or unload assets at nearly any point, so loops
 * that call them run over copies.
 */
#include "shell/assets/PrefabManager.hpp"

#include <algorithm>

#include "framework/tasks/ITaskScheduler.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Memory.hpp"
#include "platform/storage/Resources.hpp"
#include "shell/assets/AssetLoaders.hpp"
#include "shell/assets/AsyncWWWBundleLoader.hpp"
#include "shell/assets/PrefabPathProviders.hpp"

namespace hv::shell {
namespace {

/// Some names come from downloaded configuration.
bool LeavesTheResources(std::string_view name) {
    // Both kinds of slash count as separators, and only a whole ".." part is refused: "a\..\b"
    // becomes "a/../b" and is refused, "a..b" passes.
    const std::string path = ReplaceAll(name, "\\", "/");
    return path.starts_with('/') || std::ranges::count(Split(path, '/'), "..") > 0;
}

// Keeps a throwing loader or step from stopping the loads that come after it: the exception ends
// this one handle.
template <class Work>
void FailOnError(PrefabResult& prefab, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        prefab.Fail(error.what());
    }
}

}  // namespace

void PrefabManager::Initialize() {
    Manager::Initialize();
    _asyncWwwBundleLoader->COMPLETE.Add(this, &PrefabManager::CheckOnLoadResources);
}

void PrefabManager::Dispose() {
    // Taken off first, because `ClearCache` cancels downloads and a cancelled download raises
    // `COMPLETE` too.
    _asyncWwwBundleLoader->COMPLETE.Remove(this, &PrefabManager::CheckOnLoadResources);
    ClearCache();
}

PrefabResultPtr PrefabManager::Get(const std::string& prefabName, bool sync, PrefabPriority priority) {
    PrefabResultPtr& cached = _cache[prefabName];
    // A failed or unloaded handle is neither completed nor loading, so asking for its name again
    // starts a new load.
    if (cached && (cached->IsCompleted() || cached->IsLoading())) return cached;

    const auto prefab = std::make_shared<PrefabResult>(this, prefabName, priority);
    // Stored before the load starts, so that a request for the same name from within it finds this
    // handle. `cached` points into the map and must not be used after `StartLoad`, which may
    // change the map.
    cached = prefab;
    // Drops the entries whose handle is gone; apart from this, only `Release` takes entries out.
    std::erase_if(_objectResults, [](const auto& instance) { return !instance.second; });
    FailOnError(*prefab, [&] { StartLoad(prefab, sync); });
    StartLoadingRoutine();
    return prefab;
}

void PrefabManager::StartLoad(const PrefabResultPtr& prefab, bool sync) {
    if (LeavesTheResources(prefab->Name())) {
        prefab->Fail(fmt::format("'{}' is not the name of an asset", prefab->Name()));
        return;
    }
    // The bundle has to be known first, since its path helps to choose the loader.
    const BundleAddress bundle = _pathProvider->GetBundlePathAndVersion(prefab->Name());
    const auto [path, loader] = _pathProvider->GetPath(prefab->Name(), bundle.Path);
    prefab->PrefabPath = path;
    loader->Load({prefab, sync, bundle, _loadingFromResources, _waitingLoadingFromBundles});
}

void PrefabManager::StartLoadingRoutine() {
    // One routine serves all asynchronous loads, so nothing starts while `_task` is set.
    if (!_task && !_loadingFromResources.IsEmpty()) _task = _taskScheduler->Execute(LoadingRoutine()).get();
}

TaskRoutine PrefabManager::LoadingRoutine() {
    // The level is chosen anew each pass: a Normal load that arrives among Low ones is served from
    // the next pass on, and the Low ones wait until its level is empty.
    while (std::vector<PrefabResultPtr>* level = _loadingFromResources.GetPrefabResults()) {
        ServeLevel(*level);
        co_yield NextPass;
    }
    // Without this, `StartLoadingRoutine` would never start another routine.
    _task = nullptr;
}

// Takes out the loads that ended since the last pass and announces the successful ones, then steps
// the rest. A load that ends in a step of pass 1 is therefore announced in pass 2.
void PrefabManager::ServeLevel(std::vector<PrefabResultPtr>& level) {
    // A copy, because handlers ask for and unload assets.
    const std::vector<PrefabResultPtr> served = level;
    // The last use of `level`: the handlers and steps below may add to it or clear it.
    std::erase_if(level, std::not_fn(&PrefabResult::IsLoading));
    std::for_each(served.rbegin(), served.rend(), [this](const PrefabResultPtr& prefab) {
        if (prefab->IsCompleted()) Console::Guard([&] { LOADED.Invoke(*prefab); });
    });
    for (const PrefabResultPtr& prefab : served) {
        // Asked again, because a handler or an earlier step may have ended or unloaded this one.
        if (prefab->IsLoading()) FailOnError(*prefab, [&] { prefab->StepEnumerator(); });
    }
}

void PrefabManager::CheckOnLoadResources(AssetBundleResult& bundle) {
    // A copy, because the handlers that `Fail` runs may start loads that join the waiting list.
    const std::vector<PrefabResultPtr> waiting = _waitingLoadingFromBundles;
    std::erase_if(_waitingLoadingFromBundles, [&](const PrefabResultPtr& prefab) {
        return !prefab->IsLoading() || prefab->Bundle().get() == &bundle;
    });
    std::for_each(waiting.rbegin(), waiting.rend(), [&](const PrefabResultPtr& prefab) {
        if (prefab->Bundle().get() != &bundle) return;
        if (bundle.IsCompleted) {
            _loadingFromResources.Add(prefab);
        } else {
            prefab->Fail(fmt::format("Could not load '{}' asset from {}", prefab->Name(), bundle.Path));
            // Lets go of the bundle, after the handlers have heard of the failure; the error text
            // stays.
            prefab->Unload(true);
        }
    });
    StartLoadingRoutine();
}

void PrefabManager::Release(SceneObject& instance) {
    // Taking the entry out makes a second release of the same instance do nothing. `Instantiate`
    // enters a reused instance again.
    const auto retained = _objectResults.extract(instance.InstanceId());
    if (retained && retained.mapped()) retained.mapped()->Release(instance);
}

void PrefabManager::Collect() {
    // Handles in use lose only their released instances, which are kept for reuse.
    for (const PrefabResultPtr& prefab : Used()) prefab->Collect();
    UnloadUnusedAssets();
    // Comes last, when the handles unloaded above have let go of their bundles.
    _asyncWwwBundleLoader->Collect();
}

void PrefabManager::UnloadUnusedAssets() {
    for (const PrefabResultPtr& prefab : Cached()) {
        // A failed handle without links passes this test too, and so leaves the cache.
        if (prefab->IsLoading() || prefab->HasLink()) continue;
        prefab->Unload(true);
        _cache.erase(prefab->Name());
    }
    // What the handles let go of stays in the resources' own caches while anything else holds it.
    Template::ReleaseUnused();
    Resources::ReleaseUnusedDocuments();
    Sprite::ReleaseUnused();
    AudioClip::ReleaseUnused();
    Memory::ReturnFreePages();
}

void PrefabManager::UnloadIfUnused(const std::string& prefabName) {
    const auto cached = _cache.find(prefabName);
    if (cached == _cache.end() || cached->second->IsLoading() || cached->second->HasLink()) return;
    // Keeps the handle alive once its cache entry is erased.
    const PrefabResultPtr prefab = cached->second;
    _cache.erase(cached);
    prefab->Unload(true);
}

void PrefabManager::ClearCache() {
    // The routine stops and both lists are emptied before any handle is unloaded, so no later pass
    // meets one. With `_task` null, the next `Get` can start a new routine.
    if (const Handle<Task> task = std::exchange(_task, nullptr)) task->Abort();
    _loadingFromResources.Clear();
    _waitingLoadingFromBundles.clear();
    for (const auto& [name, prefab] : std::exchange(_cache, {})) prefab->Unload(true);
    _asyncWwwBundleLoader->ClearCache();
}

std::vector<PrefabResultPtr> PrefabManager::Loading() const {
    // A load that has just ended still counts here until the next pass takes it out.
    std::vector<PrefabResultPtr> loading = _loadingFromResources.All();
    loading.insert(loading.end(), _waitingLoadingFromBundles.begin(), _waitingLoadingFromBundles.end());
    return loading;
}

std::vector<PrefabResultPtr> PrefabManager::Used() const {
    std::vector<PrefabResultPtr> used = Cached();
    std::erase_if(used, std::not_fn(&PrefabResult::HasLink));
    return used;
}

std::vector<PrefabResultPtr> PrefabManager::NotUsed() const {
    std::vector<PrefabResultPtr> unused = Cached();
    std::erase_if(unused, [](const PrefabResultPtr& prefab) { return prefab->HasLink() || !prefab->IsCompleted(); });
    return unused;
}

std::vector<PrefabResultPtr> PrefabManager::Cached() const {
    std::vector<PrefabResultPtr> cached;
    cached.reserve(_cache.size());
    for (const auto& [name, prefab] : _cache) cached.push_back(prefab);
    return cached;
}

void PrefabManagerExtension::Extend(IContext& context) {
    context.Install({
        Link::Create<AsyncWWWBundleLoader, IAsyncWWWBundleLoader>("bundleLoader"),
        Link::Create<AsyncResourceFromBundleLoader, IAsyncResourceFromBundleLoader>("resourceFromBundleLoader"),
        Link::Create<AsyncResourceLoader, IAsyncResourceLoader>("resourceLoader"),
        Link::Create<AsyncAvatarLoader, IAsyncAvatarLoader>("avatarLoader"),
        Link::Create<PrefabPathProvider, IPrefabPathProvider>("prefabPathProvider"),
        Link::Create<PrefabManager, IPrefabManager>("prefabManager"),
    });
}

}  // namespace hv::shell
