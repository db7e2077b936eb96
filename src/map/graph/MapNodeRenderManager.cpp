/*
 * Attaches views to the map's nodes while the camera sees them and takes them away again, so a
 * long map needs few views at a time. A new frustum starts a Pass down the tree that binds and
 * unbinds; each binding lives in a slot whose index the node stores. Views are borrowed from the
 * pool, except episode backdrops and their decorations, which come with a loaded asset and are
 * switched on and off. The derived class fills the tables from model to view and from view to
 * mediator, which must happen before any node is bound, and requests an episode's asset once its
 * node is generated.
 */
#include "map/graph/MapNodeRenderManager.hpp"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

#include "contracts/map/IInfoPointsManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/map/MapConsts.hpp"
#include "framework/log/DebugLogger.hpp"
#include "map/graph/MapNodeMediators.hpp"
#include "map/graph/MapNodeViews.hpp"
#include "platform/scene/SceneObject.hpp"
#include "shell/assets/PrefabResult.hpp"

namespace hv::map {

// Without a graph the frustum is just kept; UpdateNode and BindViewToNode test against it too.
void MapNodeRenderManager::SetCameraFrustum(MapFrustum frustum) {
    _cameraFrustum = std::move(frustum);
    if (const auto& root = _mapNodeManager->RootNode()) Pass(*root);
}

// The table is keyed by the model, though the view comes first in the arguments: a model has one
// view, while a view class may serve several models.
void MapNodeRenderManager::BindView(MapViewType viewType, MapViewType modelType) {
    if (!_viewBindings.emplace(modelType, viewType).second)
        throw std::logic_error(fmt::format("The map's model {} is bound twice", modelType.name()));
}

void MapNodeRenderManager::BindMediator(MapViewType viewType, MapMediatorFactory mediator) {
    if (!_mediationBindings.emplace(viewType, std::move(mediator)).second)
        throw std::logic_error(fmt::format("The map's view {} is bound twice", viewType.name()));
}

// Made on first use and shared by all views of the class, so whatever a mediator remembers is
// shared as well.
IMapNodeMediator& MapNodeRenderManager::GetMediator(MapViewType viewType) {
    auto& mediator = _mediators[viewType];
    if (!mediator) {
        const auto factory = _mediationBindings.find(viewType);
        if (factory == _mediationBindings.end())
            throw std::logic_error(fmt::format("No mediator for the map's view {}", viewType.name()));
        mediator = factory->second();
    }
    return *mediator;
}

// Asks for the model's real class and no base of it, so a class derived from a bound model needs a
// binding of its own. No model or no binding means no view, not an error.
std::optional<MapViewType> MapNodeRenderManager::ViewTypeOf(const MapNode& node) const {
    if (!node.Model) return std::nullopt;
    const MapModelBase& model = *node.Model;
    const auto found = _viewBindings.find(typeid(model));
    return found == _viewBindings.end() ? std::nullopt : std::optional(found->second);
}

// These two belong to the episode's asset: BindNode must not request them from the pool, nor
// UnbindNode return them to it.
bool MapNodeRenderManager::IsPooled(MapViewType viewType) const {
    return viewType != typeid(MapEpisodeView) && viewType != typeid(MapDecorationView);
}

// The index alone isn't enough, as slots are reused: the slot has to hold this very node. Don't
// keep the pointer across a Put or Remove.
MapNodeRenderManager::Binding* MapNodeRenderManager::Find(const MapNode& node) {
    if (node.ViewSlot < 0 || node.ViewSlot >= static_cast<int>(_slots.size())) return nullptr;
    std::optional<Binding>& slot = _slots[node.ViewSlot];
    return slot && slot->node.get() == &node ? &*slot : nullptr;
}

const MapNodeRenderManager::Binding* MapNodeRenderManager::Find(const MapNode& node) const {
    return const_cast<MapNodeRenderManager*>(this)->Find(node);
}

// Stricter than Find: a hidden episode keeps its slot but doesn't count as bound, so Pass switches
// it on again when it comes back into view.
bool MapNodeRenderManager::IsBound(const MapNode& node) const {
    const Binding* binding = Find(node);
    return binding && binding->active && binding->view;
}

void MapNodeRenderManager::SetActive(Binding& binding, bool active) {
    binding.active = active;
    if (binding.view) binding.view->SetIsActive(active);
}

// The node must have no slot yet. Freed slots are used first: with five slots and number 2
// released, the next node gets 2 and not 5, so the list grows only when no slot is free.
void MapNodeRenderManager::Put(const std::shared_ptr<MapNode>& node, MapNodeView& view) {
    size_t slot = _slots.size();
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        _slots.emplace_back();
    }
    _slots[slot] = Binding{node, &view, view.IsActive()};
    node->ViewSlot = static_cast<int>(slot);
}

void MapNodeRenderManager::Remove(MapNode& node) {
    if (!Find(node)) throw std::logic_error("Unbinding a map node that has no view: " + node.Id);
    _slots[node.ViewSlot].reset();
    _freeSlots.push_back(static_cast<size_t>(node.ViewSlot));
    node.ViewSlot = -1;
}

// Below a node that is out of view and has no view, nothing is looked at, even if a child's own
// box would be visible. A visible node that can't get a view yet, such as an episode still
// loading, is entered all the same, so its points can show before the backdrop.
void MapNodeRenderManager::Pass(const MapNode& parent) {
    for (size_t i = 0; i < parent.ChildNodes.size(); ++i) {
        const MapNode& look = *parent.ChildNodes[i];
        const bool visible = MapNodeExtensions::IsVisible(look, _cameraFrustum);
        const bool bound = look.ViewSlot >= 0 && IsBound(look);
        if (!visible && !bound) continue;  // Most of a long map: nothing to do, and nothing is held for it.
        const std::shared_ptr<MapNode> child = parent.ChildNodes[i];
        if (visible && !bound) BindNode(child);
        if (bound && !visible) {
            UnbindNode(child);
            UnbindSubtree(*child);  // What lies in a node out of view is out of view with it.
        } else {
            Pass(*child);
        }
    }
}

// Goes on below a child without a view, since its own children may have one.
void MapNodeRenderManager::UnbindSubtree(const MapNode& parent) {
    for (size_t i = 0; i < parent.ChildNodes.size(); ++i) {
        const std::shared_ptr<MapNode> child = parent.ChildNodes[i];
        if (IsBound(*child)) UnbindNode(child);
        UnbindSubtree(*child);
    }
}

// The view's real class picks the mediator, so callers can pass any view by its base.
void MapNodeRenderManager::Mediate(MapNodeView& view, const MapNode& node) {
    view.SetBounds(node.Bounds);
    const MapNodeView& base = view;
    GetMediator(typeid(base)).Update(view, node.Model);
}

// Also the way to refresh: a node with a slot is switched on and mediated again, without asking
// the pool. An asset's view that isn't attached yet is left to BindViewToNode.
void MapNodeRenderManager::BindNode(const std::shared_ptr<MapNode>& node) {
    if (Binding* binding = Find(*node)) {
        SetActive(*binding, true);
        return Mediate(*binding->view, *node);
    }
    const std::optional<MapViewType> viewType = ViewTypeOf(*node);
    if (!viewType || !IsPooled(*viewType)) return;
    MapNodeView* delivered = nullptr;
    bool requesting = true;
    _mapPoolManager->GetNodeView(*viewType, [this, node, &delivered, &requesting](MapNodeView& view) {
        Put(node, view);
        if (requesting) delivered = &view;
    });
    requesting = false;
    if (delivered) Mediate(*delivered, *node);
}

void MapNodeRenderManager::UnbindNode(const std::shared_ptr<MapNode>& node) {
    Binding* binding = Find(*node);
    if (!binding) throw std::logic_error("Unbinding a map node that has no view: " + node->Id);
    // Taken before Remove, which destroys the binding that leads to the view.
    MapNodeView& view = *binding->view;
    const std::optional<MapViewType> viewType = ViewTypeOf(*node);
    // An asset's view keeps its slot, so that BindNode can switch it back on.
    if (!viewType || !IsPooled(*viewType)) return SetActive(*binding, false);
    Remove(*node);
    const MapNodeView& base = view;
    _mapPoolManager->RetrieveNodeView(typeid(base), view);
}

// Visibility is settled at once; otherwise the view would stay as it was delivered until the next
// Pass.
void MapNodeRenderManager::BindViewToNode(MapNodeView& view, const std::shared_ptr<MapNode>& node) {
    Put(node, view);
    view.SetBounds(node->Bounds);
    SetActive(*Find(*node), MapNodeExtensions::IsVisible(*node, _cameraFrustum));
}

void MapNodeRenderManager::UnbindViewFromNode(MapNodeView& view, const std::shared_ptr<MapNode>& node) {
    view.SetIsActive(false);
    Remove(*node);
}

// Walks a copied list, because UnbindNode empties slots on the way. Episodes and decorations are
// only hidden here and keep their slots until the asset's view is unloaded.
void MapNodeRenderManager::ClearAllViews() {
    for (const auto& node : BoundNodes()) UnbindNode(node);
}

std::vector<std::shared_ptr<MapNode>> MapNodeRenderManager::BoundNodes() const {
    std::vector<std::shared_ptr<MapNode>> nodes;
    for (const auto& slot : _slots) {
        if (slot) nodes.push_back(slot->node);
    }
    return nodes;
}

// Goes through all slots instead of stopping at the first match, so that a view bound twice is
// noticed.
std::shared_ptr<MapNode> MapNodeRenderManager::GetNodeByView(const MapNodeView& view) const {
    std::shared_ptr<MapNode> node;
    for (const auto& slot : _slots) {
        if (!slot || slot->view.Get() != &view) continue;
        if (node) throw std::logic_error("A map view is bound to two nodes");
        node = slot->node;
    }
    if (!node) throw std::logic_error("A map view is bound to no node");
    return node;
}

MapNodeView& MapNodeRenderManager::GetViewByNode(const MapNode& node) const {
    const Binding* binding = Find(node);
    if (!binding) throw std::logic_error("The map node has no view: " + node.Id);
    return *binding->view;
}

void MapNodeRenderManager::UpdateNode(const std::shared_ptr<MapNode>& node) {
    const bool visible = MapNodeExtensions::IsVisible(*node, _cameraFrustum);
    const bool bound = IsBound(*node);
    if (bound && !visible) {
        UnbindNode(node);
        // A view that stays attached is mediated below all the same.
    }
    if (node->Model && !IsExactly<MapModelBase>(node->Model)) BindNode(node);
}

// Narrows the span of distances at which the ray is inside the box, one axis at a time. From (5,
// 5, -10) along +z, a box of 0 to 10 in x and y and -1 to 1 in z gives 9 to 11, a hit. From z 10
// it gives -11 to -9, which lies behind the start: a miss.
bool MapNodeRenderManager::RayHitsBox(const MapRay& ray, const MapBounds& box) {
    float near = -std::numeric_limits<float>::infinity();
    float far = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.Origin[axis];
        const float direction = ray.Direction[axis];
        const float low = box.Min()[axis];
        const float high = box.Max()[axis];
        // The ray runs parallel to these two faces and can't be divided by its direction, so the
        // origin itself has to lie between them, edges included.
        if (direction == 0) {
            if (origin < low || origin > high) return false;
            continue;
        }
        float t1 = (low - origin) / direction;
        float t2 = (high - origin) / direction;
        if (t1 > t2) std::swap(t1, t2);
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) return false;
    }
    // `near` may be negative: a ray that starts inside the box hits it.
    return far >= 0;
}

// Counts the edges to the right of the point at its height; an odd number means inside. In a
// square from 0 to 10, (5, 5) has only the edge at x 10 to its right and is inside, while (-5, 5)
// has two and is outside. Without vertices the loop never runs and the answer is no, whatever n -
// 1 wraps to.
bool MapNodeRenderManager::IsInsidePolygon(Vec2 point, const std::vector<Vec2>& vertices) {
    bool inside = false;
    const size_t n = vertices.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = vertices[i];
        const Vec2 b = vertices[j];
        // A corner level with the point counts as below it, so an outline that passes through that
        // height there is counted once. A level edge fails this test, which keeps its zero height
        // out of the division.
        if (((a.y <= point.y && b.y > point.y) || (b.y <= point.y && a.y > point.y)) &&
            point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Searches the slots, not the tree, so a node without a view can't be hit. The hits come in slot
// order, which says nothing about depth.
std::vector<std::shared_ptr<MapNode>> MapNodeRenderManager::FindClickedNodes(const MapRay& clickRay) const {
    std::vector<std::shared_ptr<MapNode>> hits;
    for (const auto& slot : _slots) {
        if (!slot) continue;
        const MapNode& node = *slot->node;
        if (dynamic_cast<const IClickableMapNodeView*>(slot->view.Get()) && RayHitsBox(clickRay, node.Bounds))
            hits.push_back(slot->node);
        const auto* info = dynamic_cast<const MapInfoPoint*>(node.Model.get());
        if (!info || !info->Meta || info->Meta->CollisionShapePoints.empty()) continue;
        std::vector<Vec2> polygon;
        // The corners are relative to the episode: with an offset of (0, 400), the corner (50,
        // -20) is tested at (50, 380).
        for (const MapVector3Meta& corner : info->Meta->CollisionShapePoints)
            polygon.emplace_back(info->EpisodeOffset.x + corner.X, info->EpisodeOffset.y + corner.Y);
        // Only the ray's origin is used here, which fits a ray that runs straight along z.
        if (IsInsidePolygon(Vec2(clickRay.Origin), polygon)) hits.push_back(slot->node);
    }
    return hits;
}

void KestruneMapNodeRenderManager::Init() {
    if (IsInitialized()) return;  // Once: a second start-up pass finds them made.
    // A new kind of node needs a line in both tables. Without the first its nodes silently stay
    // without a view; without the second GetMediator throws when the view is first mediated.
    BindView(typeid(MapEpisodeView), typeid(MapEpisode));
    BindView(typeid(MapEpisodeCaptionView), typeid(MapEpisodeCaption));
    BindView(typeid(MapDecorationView), typeid(MapDecoration));
    BindView(typeid(MapPointView), typeid(MapPoint));
    BindView(typeid(MapInfoPointView), typeid(MapInfoPoint));
    BindView(typeid(MapPlayerView), typeid(MapPlayer));
    BindView(typeid(MapChestView), typeid(MapChest));
    BindView(typeid(MapRoyalRushHeadView), typeid(MapRoyalRushHead));

    BindMediator(typeid(MapEpisodeView), [] { return std::make_unique<MapEpisodeMediator>(); });
    BindMediator(typeid(MapEpisodeCaptionView), [] { return std::make_unique<MapEpisodeCaptionMediator>(); });
    BindMediator(typeid(MapDecorationView), [] { return std::make_unique<MapDecorationMediator>(); });
    BindMediator(typeid(MapPointView), [] { return std::make_unique<MapPointMediator>(); });
    BindMediator(typeid(MapInfoPointView), [] { return std::make_unique<MapInfoPointMediator>(); });
    BindMediator(typeid(MapPlayerView), [] { return std::make_unique<MapPlayerMediator>(); });
    BindMediator(typeid(MapChestView), [] { return std::make_unique<MapChestMediator>(); });
    BindMediator(typeid(MapRoyalRushHeadView), [] { return std::make_unique<MapRoyalRushHeadMediator>(); });
}

// A node manager that lacks the game's interface ends in an exception here, not in a null
// reference at the caller.
IKestruneMapNodeManager& KestruneMapNodeRenderManager::Builder() {
    auto* builder = dynamic_cast<IKestruneMapNodeManager*>(&*_mapNodeManager);
    if (!builder) throw std::bad_cast();
    return *builder;
}

// Has to run before the graph is generated: an episode announced earlier would get no request for
// its view.
void KestruneMapNodeRenderManager::SubscribeToEvents() {
    Builder().OnEpisodeGeneratedEvent.Add(this, &KestruneMapNodeRenderManager::RequestEpisodeView);
    _mapNodeManager->OnGraphClearedEvent.Add(this, &KestruneMapNodeRenderManager::ClearAllViews);
    _mapEpisodeViewsManager->OnViewLoadedEvent.Add(this, &KestruneMapNodeRenderManager::OnEpisodeViewLoaded);
    _mapEpisodeViewsManager->OnViewUnloadedEvent.Add(this, &KestruneMapNodeRenderManager::OnEpisodeViewUnloaded);
    if (_infoPointsManager) {
        _infoPointsManager->OnInfoPointOpenedEvent.Add(this, &KestruneMapNodeRenderManager::UpdateInfoPoint);
        _infoPointsManager->OnInfoPointPassedEvent.Add(this, &KestruneMapNodeRenderManager::UpdateInfoPoint);
    }
}

void KestruneMapNodeRenderManager::UnsubscribeFromEvents() {
    Builder().OnEpisodeGeneratedEvent.Remove(this, &KestruneMapNodeRenderManager::RequestEpisodeView);
    _mapNodeManager->OnGraphClearedEvent.Remove(this, &KestruneMapNodeRenderManager::ClearAllViews);
    _mapEpisodeViewsManager->OnViewLoadedEvent.Remove(this, &KestruneMapNodeRenderManager::OnEpisodeViewLoaded);
    _mapEpisodeViewsManager->OnViewUnloadedEvent.Remove(this, &KestruneMapNodeRenderManager::OnEpisodeViewUnloaded);
    if (_infoPointsManager) {
        _infoPointsManager->OnInfoPointOpenedEvent.Remove(this, &KestruneMapNodeRenderManager::UpdateInfoPoint);
        _infoPointsManager->OnInfoPointPassedEvent.Remove(this, &KestruneMapNodeRenderManager::UpdateInfoPoint);
    }
}

void KestruneMapNodeRenderManager::RequestEpisodeView(const std::string& episodeId) {
    const std::shared_ptr<MapNode> node = HVMapNodeExtensions::FindEpisode(*_mapNodeManager, episodeId);
    const auto* episode = node ? dynamic_cast<const MapEpisode*>(node->Model.get()) : nullptr;
    if (!episode) return;
    // Counted before the request, so a view delivered during the call already finds itself in the
    // count.
    ++_queuedEpisodesCount;
    _mapEpisodeViewsManager->LoadMapEpisodeView(episode->Meta.AssetName, true, shell::PrefabPriority::High);
}

// Binds before it reports, so listeners find the view at its node. With three requests pending,
// the arrivals take the count to 2, 1 and 0, and the last one raises the event for all.
void KestruneMapNodeRenderManager::OnEpisodeViewLoaded(const std::string& assetId, MapEpisodeView& view) {
    BindEpisodeView(assetId, view);
    --_queuedEpisodesCount;
    OnEpisodeLoadedEvent.Invoke(assetId);
    if (_queuedEpisodesCount == 0) OnAllEpisodesLoadedEvent.Invoke();
}

void KestruneMapNodeRenderManager::OnEpisodeViewUnloaded(const std::string&, MapEpisodeView& view) {
    UnBindEpisodeView(view);
}

// The loader knows the asset's id and the tree the episode's, so the description links the two. If
// either is missing, the view stays unbound.
void KestruneMapNodeRenderManager::BindEpisodeView(const std::string& assetId, MapEpisodeView& episodeView) {
    const std::optional<MapEpisodeMeta> meta = _mapMetaManager->GetEpisodeByAssetId(assetId);
    const std::shared_ptr<MapNode> node = meta ? HVMapNodeExtensions::FindEpisode(*_mapNodeManager, meta->Id) : nullptr;
    if (!node) return;
    BindViewToNode(episodeView, node);
    BindEpisodeDecorationViews(episodeView, node);
}

// Looks for the view among the slots and not for the episode in the tree, so it still works after
// ClearGraph has dropped the root.
void KestruneMapNodeRenderManager::UnBindEpisodeView(MapEpisodeView& episodeView) {
    for (const auto& node : BoundNodes()) {
        if (&GetViewByNode(*node) != &episodeView) continue;
        UnBindEpisodeDecorationViews(node);
        return UnbindViewFromNode(episodeView, node);
    }
}

void KestruneMapNodeRenderManager::BindEpisodeDecorationViews(MapEpisodeView& episodeView,
                                                              const std::shared_ptr<MapNode>& node) {
    std::vector<MapDecorationView*> decorations;
    const std::function<void(SceneObject&)> collect = [&](SceneObject& object) {
        for (SceneObject* child : object.Children()) {
            if (auto* decoration = child->GetComponent<MapDecorationView>()) decorations.push_back(decoration);
            collect(*child);
        }
    };
    collect(episodeView.Object());
    for (MapDecorationView* view : decorations) {
        // As authored: its place within the backdrop, relative to the episode's centre.
        const MapBounds origin{view->Object().LocalPosition(), view->Bounds().Extents};
        auto model = Builder().RuntimeModelsFactory().CreateDecoration(origin);
        // With the episode's centre at (0, 400), a decoration authored at (30, -50) is placed at
        // (30, 350).
        view->SetBounds({node->Bounds.Center + origin.Center, origin.Extents});
        MapNode& child = MapNodeExtensions::AddChild(
            *node, MapNode::MakeId(MapConsts::DecorationNodeName, view->Object().Name()), view->Bounds(), model);
        // The slot needs the tree's shared pointer, while AddChild returns a plain reference.
        BindViewToNode(*view, node->ChildNodes.back());
        (void)child;
    }
}

void KestruneMapNodeRenderManager::UnBindEpisodeDecorationViews(const std::shared_ptr<MapNode>& node) {
    std::vector<std::shared_ptr<MapNode>> decorations;
    MapNodeExtensions::FindChildrenWideRecursive(
        *node, [](const MapNode& child) { return dynamic_cast<const MapDecoration*>(child.Model.get()) != nullptr; }, 0,
        decorations);
    for (const auto& decoration : decorations) {
        MapNodeView& view = GetViewByNode(*decoration);
        const auto& model = static_cast<const MapDecoration&>(*decoration->Model);
        // The authored place has to be put back, because BindEpisodeDecorationViews reads the
        // local position as the origin; from a shifted place the episode's centre would be added
        // twice.
        view.SetBounds(model.OriginBounds);
        view.Object().SetLocalPosition(model.OriginBounds.Center);
        UnbindViewFromNode(view, decoration);
    }
}

void KestruneMapNodeRenderManager::UpdateInfoPoint(const MapInfoPoint& infoPoint) {
    if (!infoPoint.Progress) return;
    const std::shared_ptr<MapNode> node = HVMapNodeExtensions::FindInfoPoint(*_mapNodeManager, infoPoint.Progress->Id);
    const auto* current = node ? dynamic_cast<const MapInfoPoint*>(node->Model.get()) : nullptr;
    if (!current) return;
    // The node's own records: a later change of the event's progress must not reach the view unannounced.
    auto copy = std::make_shared<MapInfoPoint>(infoPoint);
    if (copy->Meta) copy->Meta = std::make_shared<MapInfoPointMeta>(*copy->Meta);
    copy->Progress = std::make_shared<MapInfoPointProgress>(*copy->Progress);
    // The offset belongs to the episode's place in this tree, so it is taken from the node and not
    // from the event's model.
    copy->EpisodeOffset = current->EpisodeOffset;
    // Missing progress counts as closed, as in the mediator. Only a change picks a new view state:
    // Closed to Opened gives NewInfo, while a repeated Opened keeps the state that came with the
    // event.
    const MapInfoPointStates before = current->Progress ? current->Progress->State : MapInfoPointStates::Closed;
    if (before != infoPoint.Progress->State) {
        switch (infoPoint.Progress->State) {
            case MapInfoPointStates::Passed: copy->State = MapInfoPoint::States::Idle; break;
            case MapInfoPointStates::Opened: copy->State = MapInfoPoint::States::NewInfo; break;
            case MapInfoPointStates::Closed: copy->State = MapInfoPoint::States::Locked; break;
        }
    }
    // `current` points into the old model, which this assignment may free, so everything needed
    // from it is read above.
    node->Model = copy;
    UpdateNode(node);
}

}  // namespace hv::map
