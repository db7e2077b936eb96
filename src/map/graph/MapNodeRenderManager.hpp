#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "contracts/shell/Initialization.hpp"
#include "map/graph/IMapNodeRenderManager.hpp"

namespace hv::map {

class IInfoPointsManager;
class IMapMetaManager;
class IMapNodeManager;
class IKestruneMapNodeManager;

/// The generic renderer: bindings of models to views and of views to mediators, the table of bound views, the
/// pass of visibility and the hit test.
class MapNodeRenderManager : public virtual IMapNodeRenderManager, public game::IInitializeManager, public Tracked {
public:
    void Init() override {}
    MapBounds CameraBounds() const override { return _cameraBounds; }
    void SetCameraBounds(MapBounds bounds) override { _cameraBounds = bounds; }
    const MapFrustum& CameraFrustum() const override { return _cameraFrustum; }
    void SetCameraFrustum(MapFrustum frustum) override;
    void DeInit() override {}
    void SubscribeToEvents() override {}
    void UnsubscribeFromEvents() override {}
    void BindView(MapViewType viewType, MapViewType modelType) override;
    void BindMediator(MapViewType viewType, MapMediatorFactory mediator) override;
    IMapNodeMediator& GetMediator(MapViewType viewType) override;
    void BindViewToNode(MapNodeView& view, const std::shared_ptr<MapNode>& node) override;
    void UnbindViewFromNode(MapNodeView& view, const std::shared_ptr<MapNode>& node) override;
    void RebindAllViews() override {}
    void ClearAllViews() override;
    std::shared_ptr<MapNode> GetNodeByView(const MapNodeView& view) const override;
    MapNodeView& GetViewByNode(const MapNode& node) const override;
    std::vector<std::shared_ptr<MapNode>> FindClickedNodes(const MapRay& clickRay) const override;
    void UpdateNode(const std::shared_ptr<MapNode>& node) override;

    bool IsInitialized() const { return !_viewBindings.empty(); }
    /// The nodes that hold a view now, in the table's order.
    std::vector<std::shared_ptr<MapNode>> BoundNodes() const;
    static bool IsInsidePolygon(Vec2 point, const std::vector<Vec2>& vertices);
    static bool RayHitsBox(const MapRay& ray, const MapBounds& box);

protected:
    Inject<IMapNodeManager> _mapNodeManager{this};
    Inject<IMapPoolManager> _mapPoolManager{this};

private:
    struct Binding {
        std::shared_ptr<MapNode> node;
        Handle<MapNodeView> view;
        /// The view is switched on; kept here, as the pass asks for it of every node that it visits.
        bool active = false;
    };

    void Pass(const MapNode& parent);
    void UnbindSubtree(const MapNode& parent);
    bool IsBound(const MapNode& node) const;
    void BindNode(const std::shared_ptr<MapNode>& node);
    void UnbindNode(const std::shared_ptr<MapNode>& node);
    void Mediate(MapNodeView& view, const MapNode& node);
    std::optional<MapViewType> ViewTypeOf(const MapNode& node) const;
    bool IsPooled(MapViewType viewType) const;
    /// Takes the most recently freed slot first, as the hit test's order depends on it.
    void Put(const std::shared_ptr<MapNode>& node, MapNodeView& view);
    void Remove(MapNode& node);
    Binding* Find(const MapNode& node);
    const Binding* Find(const MapNode& node) const;
    void SetActive(Binding& binding, bool active);

    std::map<MapViewType, MapViewType> _viewBindings;
    std::map<MapViewType, MapMediatorFactory> _mediationBindings;
    std::map<MapViewType, std::unique_ptr<IMapNodeMediator>> _mediators;
    std::vector<std::optional<Binding>> _slots;
    std::vector<size_t> _freeSlots;
    MapFrustum _cameraFrustum;
    MapBounds _cameraBounds;
};

/// The game's bindings, the episode backdrops with their decorations, and info points that change state.
class KestruneMapNodeRenderManager final : public MapNodeRenderManager, public IKestruneMapNodeRenderManager {
public:
    void Init() override;
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;
    void BindEpisodeView(const std::string& assetId, MapEpisodeView& episodeView) override;
    void UnBindEpisodeView(MapEpisodeView& episodeView) override;
    void BindEpisodeDecorationViews(MapEpisodeView& episodeView, const std::shared_ptr<MapNode>& node) override;
    void UnBindEpisodeDecorationViews(const std::shared_ptr<MapNode>& node) override;
    /// Puts the new progress of an info point on its node.
    void UpdateInfoPoint(const MapInfoPoint& infoPoint);

private:
    void RequestEpisodeView(const std::string& episodeId);
    void OnEpisodeViewLoaded(const std::string& assetId, MapEpisodeView& view);
    void OnEpisodeViewUnloaded(const std::string& assetId, MapEpisodeView& view);
    IKestruneMapNodeManager& Builder();

    Inject<IMapMetaManager> _mapMetaManager{this};
    Inject<IMapEpisodeViewsManager> _mapEpisodeViewsManager{this};
    Inject<IInfoPointsManager> _infoPointsManager{this};

    int _queuedEpisodesCount = 0;
};

}  // namespace hv::map
