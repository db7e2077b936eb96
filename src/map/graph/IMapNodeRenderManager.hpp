#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "contracts/map/MapNode.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/core/Event.hpp"

namespace hv::shell {
enum class PrefabPriority;
}

namespace hv::map {

class MapNodeView;
class MapEpisodeView;

/// Copies a node's model onto a view of one class. One instance serves every view of that class.
class IMapNodeMediator {
public:
    virtual ~IMapNodeMediator() = default;
    virtual void Update(MapNodeView& view, const std::shared_ptr<MapModelBase>& model) = 0;
};

using MapViewType = std::type_index;
using MapMediatorFactory = std::function<std::unique_ptr<IMapNodeMediator>()>;

/// Puts views on the nodes that the camera sees and takes them off those that it leaves, and finds the nodes under
/// a tap.
class IMapNodeRenderManager : public virtual Injectable {
public:
    virtual MapBounds CameraBounds() const = 0;
    virtual void SetCameraBounds(MapBounds bounds) = 0;
    virtual const MapFrustum& CameraFrustum() const = 0;
    /// Runs the pass of visibility over the tree.
    virtual void SetCameraFrustum(MapFrustum frustum) = 0;
    virtual void DeInit() = 0;
    virtual void SubscribeToEvents() = 0;
    virtual void UnsubscribeFromEvents() = 0;
    /// A model's exact class gets views of this class.
    virtual void BindView(MapViewType viewType, MapViewType modelType) = 0;
    virtual void BindMediator(MapViewType viewType, MapMediatorFactory mediator) = 0;
    virtual IMapNodeMediator& GetMediator(MapViewType viewType) = 0;
    /// For views that are not pooled, such as an episode's backdrop.
    virtual void BindViewToNode(MapNodeView& view, const std::shared_ptr<MapNode>& node) = 0;
    virtual void UnbindViewFromNode(MapNodeView& view, const std::shared_ptr<MapNode>& node) = 0;
    virtual void RebindAllViews() = 0;
    virtual void ClearAllViews() = 0;
    virtual std::shared_ptr<MapNode> GetNodeByView(const MapNodeView& view) const = 0;
    virtual MapNodeView& GetViewByNode(const MapNode& node) const = 0;
    /// In the order of the table of views; an info point hit by box and outline is listed twice.
    virtual std::vector<std::shared_ptr<MapNode>> FindClickedNodes(const MapRay& clickRay) const = 0;
    /// Binds or unbinds the node by whether it is seen now, and mediates its view again.
    virtual void UpdateNode(const std::shared_ptr<MapNode>& node) = 0;
};

/// The game's renderer: the episode backdrops and the decorations authored in them.
class IKestruneMapNodeRenderManager : public virtual IMapNodeRenderManager {
public:
    /// With the backdrop's template name.
    Event<const std::string&> OnEpisodeLoadedEvent;
    Event<> OnAllEpisodesLoadedEvent;

    virtual void BindEpisodeView(const std::string& assetId, MapEpisodeView& episodeView) = 0;
    virtual void UnBindEpisodeView(MapEpisodeView& episodeView) = 0;
    virtual void BindEpisodeDecorationViews(MapEpisodeView& episodeView, const std::shared_ptr<MapNode>& node) = 0;
    virtual void UnBindEpisodeDecorationViews(const std::shared_ptr<MapNode>& node) = 0;
};

/// Views of the small node kinds, made from templates and parked off the map when idle.
class IMapPoolManager : public virtual Injectable {
public:
    virtual void BindView(MapViewType viewType, std::string templateName) = 0;
    virtual void UnBindView(MapViewType viewType) = 0;
    virtual void ClearViewBindings() = 0;
    /// At once when one is idle or the template is at hand; throws for a class without a template.
    virtual void GetNodeView(MapViewType viewType, std::function<void(MapNodeView&)> callback) = 0;
    virtual void RetrieveNodeView(MapViewType viewType, MapNodeView& nodeView) = 0;
    virtual void DestroyViewInstances() = 0;
    /// Idle views of that class.
    virtual int IdleCount(MapViewType viewType) const = 0;
};

/// Loads each episode's backdrop by its template name.
class IMapEpisodeViewsManager : public virtual Injectable {
public:
    Event<const std::string&, MapEpisodeView&> OnViewLoadedEvent;
    Event<const std::string&, MapEpisodeView&> OnViewUnloadedEvent;

    virtual void LoadMapEpisodeView(const std::string& episodeAssetId, bool isSync, shell::PrefabPriority priority) = 0;
    virtual void UnLoadMapEpisodeView(const std::string& episodeAssetId) = 0;
    virtual void UnloadAllEpisodes() = 0;
    virtual int LoadedCount() const = 0;
};

}  // namespace hv::map
