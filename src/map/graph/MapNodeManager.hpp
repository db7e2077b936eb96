#pragma once

#include "contracts/map/IMapNodeManager.hpp"
#include "map/graph/IMapNodeRenderManager.hpp"

namespace hv {
class IManageableTaskScheduler;
}
namespace hv::events {
class IFirstAttemptManager;
class IRoyalRushManager;
class ITreasureChestManager;
}  // namespace hv::events
namespace hv::services {
class IPlayerManager;
class ISocialServiceConnection;
}  // namespace hv::services

namespace hv::map {

class IMapMetaManager;
class IMapNodeRenderManager;
class IMapPoolManager;
class IMapProgressManager;

/// The generic tree: a root, and an upright trunk on which nodes are stacked from the origin up.
class MapNodeManager : public virtual IMapNodeManager {
public:
    Vec3 EpisodeOrigin() const override { return _episodeOrigin; }
    Vec3 EpisodesTrunk() const override { return _episodesTrunk; }
    const std::shared_ptr<MapNode>& RootNode() const override { return _rootNode; }
    void GenerateGraph() override;
    void ClearGraph() override;
    void GenerateRoyalRushHead() override {}
    std::vector<std::shared_ptr<MapNode>> GetEpisodeCaptionNodes() const override;
    std::vector<std::shared_ptr<MapNode>> GetEpisodeNodes() const override;
    std::shared_ptr<MapNode> GetPlayerNode() const override;
    std::vector<std::shared_ptr<MapNode>> GetChestNodes() const override;
    std::shared_ptr<MapNode> GetNode(const MapNodePredicate& predicate) const override;
    std::shared_ptr<MapNode> AddChildNode(std::string id, MapBounds bounds, std::shared_ptr<MapModelBase> model,
                                          bool isAddToOrigin) override;
    /// Lowers the top of the trunk by the box's height; no node moves.
    void RemoveBoundFromTrunk(const MapBounds& bounds);

protected:
    virtual void GenerateChildNodes() {}
    virtual void Cleanup() {}

private:
    std::shared_ptr<MapNode> _rootNode;
    Vec3 _episodeOrigin{0};
    Vec3 _episodesTrunk{0};
};

/// The game's tree, bottom to top: a caption and an episode per opened episode, the boarding gate, the player's
/// token and, while the royal rush runs, its head. Captions and the token take their sizes from their views.
class KestruneMapNodeManager final : public MapNodeManager, public IKestruneMapNodeManager, public Tracked {
public:
    static constexpr char EmbeddedEpisodeId[] = "Amsterdam";
    static constexpr float ParkedX = -10000;

    MapRuntimeModelsFactory& RuntimeModelsFactory() override { return _factory; }
    void AddEpisode(const std::string& id) override;
    void GenerateChests() override;
    void GenerateRoyalRushHead() override;
    void ClearRoyalRushHead() override;
    /// A developer's sequence that puts the head up and takes it down four times.
    void TestRoyalRushHead();

private:
    void GenerateChildNodes() override;
    void Cleanup() override;
    void GenerateCaption(std::optional<MapEpisodeMeta> meta);
    void GenerateEpisode(const MapEpisodeMeta& meta, const MapEpisodeProgress& progress);
    void GeneratePlayer();
    void RefreshPicture();
    Sprite SocialPicture() const;
    /// The box of a view of that class once its mediator has shown the model.
    MapBounds Measure(MapViewType viewType, const std::shared_ptr<MapModelBase>& model);

    Inject<IMapPoolManager> _mapPoolManager{this};
    Inject<IMapNodeRenderManager> _nodeRenderManager{this};
    Inject<IMapMetaManager> _mapMetaManager{this};
    Inject<IMapProgressManager> _mapProgressManager{this};
    Inject<events::ITreasureChestManager> _treasureChestManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<services::ISocialServiceConnection> _facebookManager{this};
    Inject<events::IFirstAttemptManager> _firstAttemptManager{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<events::IRoyalRushManager> _royalRushManager{this};

    MapRuntimeModelsFactory _factory;
};

}  // namespace hv::map
