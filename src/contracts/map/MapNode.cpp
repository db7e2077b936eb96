/*
 * Copies, culls, searches and builds what the map's tree is made of. The generic searches walk
 * ChildNodes downwards from a given parent, while the searches by level or id take their nodes
 * from an IMapNodeManager and look at the concrete model behind each one. A search without a match
 * gives a null pointer, which the caller has to test.
 */
#include "contracts/map/MapNode.hpp"

#include <fmt/format.h>

#include "contracts/map/IMapNodeManager.hpp"

namespace hv::map {

// A missing record stays missing in the copy. The others are cloned, so a change to the copy's
// progress does not reach the node that it was taken from.
MapInfoPoint::MapInfoPoint(const MapInfoPoint& other)
    : State(other.State),
      Meta(other.Meta ? std::make_shared<MapInfoPointMeta>(*other.Meta) : nullptr),
      Progress(other.Progress ? std::make_shared<MapInfoPointProgress>(*other.Progress) : nullptr),
      EpisodeOffset(other.EpisodeOffset) {}

std::string MapNode::MakeId(std::string_view kind, std::string_view key) {
    return fmt::format("Node_{}_{}", kind, key);
}

// Testing one corner per plane is enough: if even the furthest one is outside, the whole box is.
// With normal (1, 0, 0) and distance 5, a box of half width 2 centred at x = -6 gives -4 + 5 = 1
// and stays; centred at x = -8 it gives -1 and is culled. A frustum without planes culls nothing.
bool MapNodeExtensions::IsVisible(const MapBounds& bounds, const MapFrustum& frustum) {
    for (const MapPlane& plane : frustum) {
        // The corner of the box that lies furthest along the plane's normal.
        const Vec3 corner = bounds.Center + glm::sign(plane.Normal) * bounds.Extents;
        if (glm::dot(plane.Normal, corner) + plane.Distance < 0) return false;
    }
    return true;
}

bool MapNodeExtensions::IsVisible(const MapNode& node, const MapFrustum& frustum) {
    return IsVisible(node.Bounds, frustum);
}

MapNode& MapNodeExtensions::AddChild(MapNode& parent, std::string id, MapBounds bounds,
                                     std::shared_ptr<MapModelBase> model) {
    // The reference is to the node, not to the slot in the vector, so it survives later additions
    // for as long as something owns the node. Iterators over the parent's ChildNodes may not.
    return *parent.ChildNodes.emplace_back(std::make_shared<MapNode>(std::move(id), bounds, std::move(model)));
}

std::shared_ptr<MapNode> MapNodeExtensions::FindChildWideRecursive(const MapNode& parent,
                                                                   const MapNodePredicate& predicate) {
    for (const auto& child : parent.ChildNodes) {
        if (predicate(*child)) return child;
    }
    // This is not strictly level by level: a match deep below the first child wins over a
    // shallower one below the second.
    for (const auto& child : parent.ChildNodes) {
        if (auto found = FindChildWideRecursive(*child, predicate)) return found;
    }
    return nullptr;
}

void MapNodeExtensions::FindChildrenWideRecursive(const MapNode& parent, const MapNodePredicate& predicate, int deep,
                                                  std::vector<std::shared_ptr<MapNode>>& filteredNodes) {
    for (const auto& child : parent.ChildNodes) {
        if (predicate(*child)) filteredNodes.push_back(child);
    }
    // The depth counts down to 1, so 2 takes children and grandchildren. Starting from 0 it goes
    // to -1, -2 and on, never meets 1, and the walk ends at the leaves. Matches are appended; what
    // the list already held stays.
    if (deep == 1) return;
    for (const auto& child : parent.ChildNodes) FindChildrenWideRecursive(*child, predicate, deep - 1, filteredNodes);
}

void MapNodeExtensions::LerpPosition(MapNode& node, Vec3 oldPos, Vec3 newPos, float time) {
    // A time past the end holds the node at newPos instead of overshooting: from x = 2 to x = 6,
    // 0.25 gives 3 and 1.5 gives 6.
    SetPosition(node, oldPos + (newPos - oldPos) * Clamp01(time));
}

std::shared_ptr<MapEpisode> MapRuntimeModelsFactory::CreateEpisode(const MapEpisodeMeta& meta,
                                                                   const MapEpisodeProgress& progress) {
    // The episode's node gets its own copies of both records, so later changes to the caller's
    // progress do not show in it.
    return std::make_shared<MapEpisode>(meta, progress);
}
std::shared_ptr<MapEpisodeCaption> MapRuntimeModelsFactory::CreateEpisodeCaption(std::optional<MapEpisodeMeta> meta) {
    return std::make_shared<MapEpisodeCaption>(std::move(meta));
}
std::shared_ptr<MapRoyalRushHead> MapRuntimeModelsFactory::CreateRoyalRushHead() {
    return std::make_shared<MapRoyalRushHead>();
}
std::shared_ptr<MapPoint> MapRuntimeModelsFactory::CreatePoint(std::shared_ptr<MapPointMeta> meta,
                                                               std::shared_ptr<MapPointProgress> progress) {
    // Unlike an episode, a point shares its records with whoever passed them in, and a change made
    // in place is seen by both.
    return std::make_shared<MapPoint>(std::move(meta), std::move(progress));
}
std::shared_ptr<MapInfoPoint> MapRuntimeModelsFactory::CreateInfoPoint(std::shared_ptr<MapInfoPointMeta> meta,
                                                                       std::shared_ptr<MapInfoPointProgress> progress) {
    return std::make_shared<MapInfoPoint>(std::move(meta), std::move(progress));
}
std::shared_ptr<MapPlayer> MapRuntimeModelsFactory::CreatePlayer(int levelIndex) {
    return std::make_shared<MapPlayer>(levelIndex);
}
std::shared_ptr<MapDecoration> MapRuntimeModelsFactory::CreateDecoration(MapBounds originBounds) {
    return std::make_shared<MapDecoration>(originBounds);
}
std::shared_ptr<MapChest> MapRuntimeModelsFactory::CreateChest(rewards::ChestType type, int level) {
    return std::make_shared<MapChest>(type, level);
}

namespace {

template <class Model>
Model* As(const MapNode& node) {
    // Null for a node without a model as well as for one of another class, hence the test before
    // each use.
    return dynamic_cast<Model*>(node.Model.get());
}

}  // namespace

std::shared_ptr<MapNode> HVMapNodeExtensions::FindPoint(const IMapNodeManager& manager, int levelIndex) {
    return manager.GetNode([levelIndex](const MapNode& node) {
        const MapPoint* point = As<MapPoint>(node);
        return point && point->Progress && point->Progress->LevelIndex == levelIndex;
    });
}

std::shared_ptr<MapNode> HVMapNodeExtensions::FindInfoPoint(const IMapNodeManager& manager, const std::string& id) {
    // The predicate only borrows the id, so it must not be kept beyond this call.
    return manager.GetNode([&id](const MapNode& node) {
        const MapInfoPoint* info = As<MapInfoPoint>(node);
        return info && info->Progress && info->Progress->Id == id;
    });
}

std::shared_ptr<MapNode> HVMapNodeExtensions::FindEpisode(const IMapNodeManager& manager,
                                                          const std::string& episodeId) {
    for (const auto& node : manager.GetEpisodeNodes()) {
        if (const MapEpisode* episode = As<MapEpisode>(*node); episode && episode->Progress.Id == episodeId)
            return node;
    }
    return nullptr;
}

std::shared_ptr<MapNode> HVMapNodeExtensions::FindChestNode(const IMapNodeManager& manager, int level) {
    for (const auto& node : manager.GetChestNodes()) {
        // Level is the chest's own number, one below the level index of its point: the chest on
        // point 8 is found with 7.
        if (const MapChest* chest = As<MapChest>(*node); chest && chest->Level == level) return node;
    }
    return nullptr;
}

}  // namespace hv::map
