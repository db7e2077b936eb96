/*
 * Hands out views of the small map nodes from lists of idle ones, and loads episode backdrops
 * under a second root. GetNodeView passes its callback an idle view of a bound class, or
 * instantiates the bound template once the prefab manager answers. RetrieveNodeView puts a view
 * back on its list, and DestroyViewInstances releases the idle ones. The episode manager keeps a
 * handle by asset id and tells its listeners of loads and unloads.
 */
#include "map/graph/MapPoolManager.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "contracts/map/MapConsts.hpp"
#include "framework/log/DebugLogger.hpp"
#include "map/graph/MapNodeViews.hpp"
#include "platform/scene/SceneObject.hpp"
#include "shell/assets/IPrefabManager.hpp"
#include "shell/assets/PrefabResult.hpp"

namespace hv::map {
namespace {

// An object of that name already in the scene is taken before a new one is made. The search runs
// again only when the handle is empty.
SceneObject& FindOrCreate(Handle<SceneObject>& cached, const char* name) {
    if (!cached) {
        SceneObject* found = Scene::Find(name);
        cached = found ? found : &SceneObject::Create(name);
    }
    return *cached;
}

}  // namespace

void MapPoolManager::Init() {
    if (!_viewBindings.empty()) return;  // Once: a second start-up pass finds them made.
    BindView(typeid(MapPointView), MapConsts::PointAssetName);
    BindView(typeid(MapInfoPointView), MapConsts::InfoPointAssetName);
    BindView(typeid(MapEpisodeCaptionView), MapConsts::CaptionAssetName);
    BindView(typeid(MapPlayerView), MapConsts::PlayerAssetName);
    BindView(typeid(MapChestView), "MAPCHESTVIEW");
    BindView(typeid(MapRoyalRushHeadView), "MAPROYALRUSHHEADVIEW");
}

void MapPoolManager::BindView(MapViewType viewType, std::string templateName) {
    // emplace leaves an existing entry as it was, so a class must be unbound before it can get
    // another template.
    if (!_viewBindings.emplace(viewType, std::move(templateName)).second)
        throw std::logic_error(fmt::format("The map's pool binds {} twice", viewType.name()));
}

SceneObject& MapPoolManager::PoolRoot() { return FindOrCreate(_poolRoot, MapConsts::CommonViewsPoolRootName); }

const std::string& MapPoolManager::TemplateOf(MapViewType viewType) const {
    const auto found = _viewBindings.find(viewType);
    if (found == _viewBindings.end())
        throw std::invalid_argument(std::string("Pool item type is not supported : ") + viewType.name());
    return found->second;
}

void MapPoolManager::Park(MapNodeView& view) { view.SetBounds({PoolItemsOrigin, view.Bounds().Extents}); }

int MapPoolManager::IdleCount(MapViewType viewType) const {
    const auto found = _viewInstancesDict.find(viewType);
    return found == _viewInstancesDict.end() ? 0 : static_cast<int>(found->second.size());
}

void MapPoolManager::GetNodeView(MapViewType viewType, std::function<void(MapNodeView&)> callback) {
    SceneObject& root = PoolRoot();
    // Looked up before the idle list, so an unbound class throws even while views of it are idle.
    const std::string& name = TemplateOf(viewType);
    auto& idle = _viewInstancesDict[viewType];
    while (!idle.empty()) {
        const Handle<MapNodeView> view = idle.back();
        // Taken off the list before the callback runs, so a callback that asks for another view
        // cannot be given this one. Empty handles are dropped on the way.
        idle.pop_back();
        if (view) return callback(*view);
    }
    _prefabManager->Get(name, true, shell::PrefabPriority::Normal)
        ->WhenDone({this, [this, &root, callback = std::move(callback), viewType](shell::PrefabResult& prefab) {
                        if (prefab.IsError()) {
                            DebugLogger::LogError(prefab.Error(), LogTags::Map);
                            return;
                        }
                        SceneObject& instance = prefab.Instantiate(&root);
                        auto* view = dynamic_cast<MapNodeView*>(instance.GetComponent<MapNodeView>());
                        // The component is found by its base class, so its exact class is checked
                        // here; even a class derived from the bound one fails. The callback is not
                        // called then, nor after a load error.
                        if (!view || std::type_index(typeid(*view)) != viewType) {
                            DebugLogger::LogError("The template \"" + prefab.Name() + "\" lacks its map view",
                                                  LogTags::Map);
                            _prefabManager->Release(instance);
                            return;
                        }
                        ++_created;
                        Park(*view);
                        callback(*view);
                    }});
}

void MapPoolManager::RetrieveNodeView(MapViewType viewType, MapNodeView& nodeView) {
    // Both calls are made for their effect: the root exists afterwards, and an unbound class
    // throws before the view reaches a list.
    PoolRoot();
    TemplateOf(viewType);
    // A view must come back once per use and under the class it was taken by: listed twice, it
    // would go to two callers.
    _viewInstancesDict[viewType].push_back(&nodeView);
    Park(nodeView);
}

void MapPoolManager::DestroyViewInstances() {
    for (auto& [type, views] : _viewInstancesDict) {
        for (const Handle<MapNodeView>& view : views) {
            if (!view) continue;
            Park(*view);
            // Only idle views are reached: of three made with two idle, the count goes from 3 to
            // 1.
            --_created;
            _prefabManager->Release(view->Object());
        }
        views.clear();
    }
    _viewInstancesDict.clear();
}

SceneObject& MapEpisodeViewsManager::PoolRoot() { return FindOrCreate(_poolRoot, MapConsts::EpisodeViewsPoolRootName); }

void MapEpisodeViewsManager::LoadMapEpisodeView(const std::string& episodeAssetId, bool,
                                                shell::PrefabPriority priority) {
    SceneObject& root = PoolRoot();
    _prefabManager->Get(episodeAssetId, true, priority)
        ->WhenDone({this, [this, &root, episodeAssetId](shell::PrefabResult& prefab) {
                        MapEpisodeView* view = nullptr;
                        if (!prefab.IsError()) {
                            SceneObject& instance = prefab.Instantiate(&root);
                            view = instance.GetComponent<MapEpisodeView>();
                            if (!view) _prefabManager->Release(instance);
                        }
                        if (!view) {
                            // The map goes on without this backdrop: an empty one takes its place.
                            DebugLogger::LogError("The episode view \"" + episodeAssetId + "\" failed to load",
                                                  LogTags::Map);
                            view = &SceneObject::Create(episodeAssetId, &root).AddComponent<MapEpisodeView>();
                        }
                        view->SetBounds({Vec3(-10000, 0, 0), view->Bounds().Extents});
                        // Recorded before the event, so a listener can already count this id or
                        // unload it.
                        _episodes[episodeAssetId] = view;
                        OnViewLoadedEvent.Invoke(episodeAssetId, *view);
                    }});
}

void MapEpisodeViewsManager::UnLoadMapEpisodeView(const std::string& episodeAssetId) {
    PoolRoot();
    const auto found = _episodes.find(episodeAssetId);
    if (found == _episodes.end()) return;
    const Handle<MapEpisodeView> view = found->second;
    _episodes.erase(found);
    if (!view) return;
    view->SetBounds({Vec3(-10000, 0, 0), view->Bounds().Extents});
    // Listeners hear of it while the object still exists, but after its entry is gone; the release
    // comes last.
    OnViewUnloadedEvent.Invoke(episodeAssetId, *view);
    _prefabManager->Release(view->Object());
}

void MapEpisodeViewsManager::UnloadAllEpisodes() {
    // The names are copied because each unload erases its entry, which would invalidate both a
    // loop over the map and a key passed by reference.
    std::vector<std::string> names;
    names.reserve(_episodes.size());
    for (const auto& [name, view] : _episodes) names.push_back(name);
    for (const std::string& name : names) UnLoadMapEpisodeView(name);
}

}  // namespace hv::map
