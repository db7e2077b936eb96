#pragma once

#include <map>
#include <string>
#include <vector>

#include "contracts/shell/Initialization.hpp"
#include "map/graph/IMapNodeRenderManager.hpp"

namespace hv {
class SceneObject;
}
namespace hv::shell {
class IPrefabManager;
}

namespace hv::map {

/// Views of the small node kinds by class: made from their templates the first time that none is idle, and parked
/// far to the left of the map between uses. The last one returned is the next one given.
class MapPoolManager final : public IMapPoolManager, public game::IInitializeManager, public Tracked {
public:
    static constexpr Vec3 PoolItemsOrigin{-10000, 0, 0};

    void Init() override;
    void BindView(MapViewType viewType, std::string templateName) override;
    void UnBindView(MapViewType viewType) override { _viewBindings.erase(viewType); }
    void ClearViewBindings() override { _viewBindings.clear(); }
    void GetNodeView(MapViewType viewType, std::function<void(MapNodeView&)> callback) override;
    void RetrieveNodeView(MapViewType viewType, MapNodeView& nodeView) override;
    void DestroyViewInstances() override;
    int IdleCount(MapViewType viewType) const override;

private:
    SceneObject& PoolRoot();
    const std::string& TemplateOf(MapViewType viewType) const;
    static void Park(MapNodeView& view);

    Inject<shell::IPrefabManager> _prefabManager{this};

    std::map<MapViewType, std::string> _viewBindings;
    std::map<MapViewType, std::vector<Handle<MapNodeView>>> _viewInstancesDict;
    Handle<SceneObject> _poolRoot;
    int _created = 0;
};

/// Loads each episode's backdrop once per map, under a parked root of its own.
class MapEpisodeViewsManager final : public IMapEpisodeViewsManager, public Tracked {
public:
    void LoadMapEpisodeView(const std::string& episodeAssetId, bool isSync, shell::PrefabPriority priority) override;
    void UnLoadMapEpisodeView(const std::string& episodeAssetId) override;
    void UnloadAllEpisodes() override;
    int LoadedCount() const override { return static_cast<int>(_episodes.size()); }

private:
    SceneObject& PoolRoot();

    Inject<shell::IPrefabManager> _prefabManager{this};

    std::map<std::string, Handle<MapEpisodeView>> _episodes;
    Handle<SceneObject> _poolRoot;
};

}  // namespace hv::map
