#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/map/MapNode.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/core/Event.hpp"

namespace hv::map {

/// Owns the map's tree and stacks the episodes and their captions on an upright trunk from the origin.
class IMapNodeManager : public virtual Injectable {
public:
    /// With the new top of the trunk.
    Event<Vec3> OnEpisodeTrunkChangedEvent;
    Event<> OnGraphGeneratedEvent;
    Event<> OnGraphClearedEvent;

    virtual Vec3 EpisodeOrigin() const = 0;
    virtual Vec3 EpisodesTrunk() const = 0;
    /// None outside a loaded map.
    virtual const std::shared_ptr<MapNode>& RootNode() const = 0;
    virtual void GenerateGraph() = 0;
    virtual void ClearGraph() = 0;
    virtual void GenerateRoyalRushHead() = 0;
    virtual std::vector<std::shared_ptr<MapNode>> GetEpisodeCaptionNodes() const = 0;
    virtual std::vector<std::shared_ptr<MapNode>> GetEpisodeNodes() const = 0;
    virtual std::shared_ptr<MapNode> GetPlayerNode() const = 0;
    virtual std::vector<std::shared_ptr<MapNode>> GetChestNodes() const = 0;
    virtual std::shared_ptr<MapNode> GetNode(const MapNodePredicate& predicate) const = 0;
    /// On the trunk, the node is recentred on it and rests on the node below.
    virtual std::shared_ptr<MapNode> AddChildNode(std::string id, MapBounds bounds, std::shared_ptr<MapModelBase> model,
                                                  bool isAddToOrigin) = 0;
};

/// The game's tree: what the graph builder adds beyond the generic tree.
class IKestruneMapNodeManager : public virtual IMapNodeManager {
public:
    /// With the episode's id, once its points and info points exist.
    Event<const std::string&> OnEpisodeGeneratedEvent;
    Event<> OnChestGeneratedEvent;

    virtual MapRuntimeModelsFactory& RuntimeModelsFactory() = 0;
    virtual void AddEpisode(const std::string& id) = 0;
    virtual void GenerateChests() = 0;
    virtual void ClearRoyalRushHead() = 0;
};

/// Searches of the tree by what the nodes show.
struct HVMapNodeExtensions {
    static std::shared_ptr<MapNode> FindPoint(const IMapNodeManager& manager, int levelIndex);
    static std::shared_ptr<MapNode> FindInfoPoint(const IMapNodeManager& manager, const std::string& id);
    static std::shared_ptr<MapNode> FindEpisode(const IMapNodeManager& manager, const std::string& episodeId);
    static std::shared_ptr<MapNode> FindChestNode(const IMapNodeManager& manager, int level);
};

}  // namespace hv::map
