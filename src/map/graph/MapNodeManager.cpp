/*
 * Builds the map's tree out of the episodes' descriptions and the player's progress, then changes
 * it in place as episodes open, chests appear and the royal rush starts or ends. GenerateGraph
 * makes the root and calls the virtual GenerateChildNodes, which stacks captions and episodes
 * through AddChildNode; the top of the trunk is the shared state that gives a stacked node its
 * height. Later changes are made visible by handing the node to the render manager or by raising
 * an event. ClearGraph has to come before the next GenerateGraph.
 */
#include "map/graph/MapNodeManager.hpp"

#include <algorithm>

#include "contracts/events/IFirstAttemptManager.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/events/ITreasureChestManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/map/MapConsts.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "framework/log/EngineDebug.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "map/graph/IMapNodeRenderManager.hpp"
#include "map/graph/MapNodeViews.hpp"
#include "map/graph/MapStands.hpp"
#include "platform/core/Random.hpp"
#include "shell/sprites/PhotoSprite.hpp"

namespace hv::map {
namespace {

template <class Model>
MapNodePredicate Exactly() {
    return [](const MapNode& node) { return IsExactly<Model>(node.Model); };
}

// GenerateCaption uses the same key when it gets no description, so this id leads to the boarding
// gate.
const std::string AirportCaptionId = MapNode::MakeId(MapConsts::CaptionNodeName, "Airport");
const std::string RoyalRushHeadId = MapNode::MakeId(MapConsts::RoyalRushHeadName, "Single");

// Without a root the list is empty, so the queries below may be asked before generation and after
// ClearGraph.
std::vector<std::shared_ptr<MapNode>> Collect(const std::shared_ptr<MapNode>& root, const MapNodePredicate& match) {
    std::vector<std::shared_ptr<MapNode>> nodes;
    if (root) MapNodeExtensions::FindChildrenWideRecursive(*root, match, 0, nodes);
    return nodes;
}

}  // namespace

// The trunk isn't reset here: a second call without ClearGraph in between would stack the new
// nodes from the old height up. The event goes out last, when the children are in place.
void MapNodeManager::GenerateGraph() {
    _rootNode = std::make_shared<MapNode>(MapConsts::RootNodeName, MapBounds(), std::make_shared<MapModelBase>());
    GenerateChildNodes();
    OnGraphGeneratedEvent.Invoke();
}

// The root is dropped before the event, yet the render manager can still give its views back, as
// its slots share ownership of the nodes.
void MapNodeManager::ClearGraph() {
    _rootNode.reset();
    _episodeOrigin = _episodesTrunk = Vec3(0);
    OnGraphClearedEvent.Invoke();
    Cleanup();
}

std::vector<std::shared_ptr<MapNode>> MapNodeManager::GetEpisodeCaptionNodes() const {
    return Collect(_rootNode, Exactly<MapEpisodeCaption>());
}

std::vector<std::shared_ptr<MapNode>> MapNodeManager::GetEpisodeNodes() const {
    return Collect(_rootNode, [](const MapNode& node) {
        if (!node.Model) EngineDebug::LogError("Null model error! " + node.Id);
        return IsExactly<MapEpisode>(node.Model);
    });
}

std::shared_ptr<MapNode> MapNodeManager::GetPlayerNode() const { return GetNode(Exactly<MapPlayer>()); }

std::vector<std::shared_ptr<MapNode>> MapNodeManager::GetChestNodes() const {
    return Collect(_rootNode, Exactly<MapChest>());
}

std::shared_ptr<MapNode> MapNodeManager::GetNode(const MapNodePredicate& predicate) const {
    return _rootNode ? MapNodeExtensions::FindChildWideRecursive(*_rootNode, predicate) : nullptr;
}

// Needs a root. With `isAddToOrigin` the given centre is replaced and the height alone decides the
// place: from a trunk at 0, a caption 100 high gets its centre at y 50 and lifts the trunk to 100;
// an episode 600 high after it gets 400 and lifts the trunk to 700. Without the flag the box is
// kept and the trunk stays.
std::shared_ptr<MapNode> MapNodeManager::AddChildNode(std::string id, MapBounds bounds,
                                                      std::shared_ptr<MapModelBase> model, bool isAddToOrigin) {
    if (isAddToOrigin) {
        const float height = bounds.Size().y;
        bounds.Center = _episodesTrunk + Vec3(0, height / 2, 0);
        _episodesTrunk += Vec3(0, height, 0);
        // Raised before the node is in the tree: a listener sees the new top, but not yet the
        // node.
        OnEpisodeTrunkChangedEvent.Invoke(_episodesTrunk);
    }
    _rootNode->ChildNodes.push_back(std::make_shared<MapNode>(std::move(id), bounds, std::move(model)));
    return _rootNode->ChildNodes.back();
}

void MapNodeManager::RemoveBoundFromTrunk(const MapBounds& bounds) {
    _episodesTrunk -= Vec3(0, bounds.Size().y, 0);
    OnEpisodeTrunkChangedEvent.Invoke(_episodesTrunk);
}

// Shows the model on a borrowed view and reads the box afterwards, because the size depends on
// what the mediator sets. The view goes back within the callback, so measuring binds nothing. The
// callers set the centre themselves.
MapBounds KestruneMapNodeManager::Measure(MapViewType viewType, const std::shared_ptr<MapModelBase>& model) {
    MapBounds bounds;
    _mapPoolManager->GetNodeView(viewType, [&](MapNodeView& view) {
        _nodeRenderManager->GetMediator(viewType).Update(view, model);
        bounds = view.Bounds();
        _mapPoolManager->RetrieveNodeView(viewType, view);
    });
    return bounds;
}

// Episodes are stacked in the order of the progress, not of the descriptions. The gate has to
// follow them to land on top, and the head comes after the gate; the token is off the trunk, so
// its turn shifts nothing.
void KestruneMapNodeManager::GenerateChildNodes() {
    const std::vector<MapEpisodeMeta> metas = _mapMetaManager->EpisodesMeta();
    for (const MapEpisodeProgress& progress : _mapProgressManager->Episodes()) {
        const auto meta = std::ranges::find(metas, progress.Id, &MapEpisodeMeta::Id);
        if (meta == metas.end()) continue;  // Its description is gone: the progress stays, the map leaves it out.
        GenerateCaption(*meta);
        GenerateEpisode(*meta, progress);
    }
    GenerateCaption(std::nullopt);
    GeneratePlayer();
    if (_royalRushManager && _royalRushManager->IsActive()) GenerateRoyalRushHead();
}

void KestruneMapNodeManager::GenerateCaption(std::optional<MapEpisodeMeta> meta) {
    // Key and flag are worked out first, since the description is moved into the factory below.
    const std::string key = meta ? meta->Id : "Airport";
    const bool hideName =
        meta && meta->Id == EmbeddedEpisodeId && _firstAttemptManager && _firstAttemptManager->IsEnable();
    std::shared_ptr<MapEpisodeCaption> model = _factory.CreateEpisodeCaption(std::move(meta));
    model->IsEpisodeNameViewDisable = hideName && model->Meta;
    const MapBounds bounds = Measure(typeid(MapEpisodeCaptionView), model);
    AddChildNode(MapNode::MakeId(MapConsts::CaptionNodeName, key), bounds, model, true);
}

void KestruneMapNodeManager::GenerateEpisode(const MapEpisodeMeta& meta, const MapEpisodeProgress& progress) {
    const std::shared_ptr<MapNode> episode =
        AddChildNode(MapNode::MakeId(MapConsts::EpisodeNodeName, meta.Id), ToNativeBounds(meta.Bounds),
                     _factory.CreateEpisode(meta, progress), true);
    // Read after stacking, when AddChildNode has replaced the described centre.
    const Vec3 center = episode->Bounds.Center;
    const bool firstAttempt = _firstAttemptManager && _firstAttemptManager->IsEnable();
    for (size_t i = 0; i < meta.Points.size(); ++i) {
        const MapPointMeta& pointMeta = meta.Points[i];
        // Matched by level number, not by position, as the progress may lack a point; the mediator
        // then draws it closed. The node gets copies of both records.
        const auto found = std::ranges::find(progress.Points, pointMeta.LevelNumber, &MapPointProgress::LevelNumber);
        auto point =
            _factory.CreatePoint(std::make_shared<MapPointMeta>(pointMeta),
                                 found == progress.Points.end() ? nullptr : std::make_shared<MapPointProgress>(*found));
        point->IsFirstAttemptViewEnable = firstAttempt;
        if (point->Progress) {
            // One attempt of the FA mechanics with Completed equal to 1 is enough.
            point->IsVisualizeCrown = std::ranges::any_of(point->Progress->Attempt, [](const MapPointAttemps& a) {
                return a.Mechanics == AttemptMechanics::FA && a.Completed == 1;
            });
        }
        MapBounds bounds = ToNativeBounds(pointMeta.Bounds);
        // Points are described from the episode's centre: with the centre at (0, 400), a point at
        // (50, -20) lands at (50, 380).
        bounds.Center += center;
        // The index starts from 0 in each episode, so the id tells points apart only below one
        // episode.
        MapNodeExtensions::AddChild(*episode, MapNode::MakeId(MapConsts::PointNodeName, std::to_string(i)), bounds,
                                    point);
    }
    for (size_t i = 0; i < meta.InfoPoints.size(); ++i) {
        const MapInfoPointMeta& infoMeta = meta.InfoPoints[i];
        const auto found = std::ranges::find(progress.InfoPoints, infoMeta.Id, &MapInfoPointProgress::Id);
        auto info = _factory.CreateInfoPoint(
            std::make_shared<MapInfoPointMeta>(infoMeta),
            found == progress.InfoPoints.end() ? nullptr : std::make_shared<MapInfoPointProgress>(*found));
        // The corners of the tap shape stay relative to the episode; FindClickedNodes adds this
        // offset to them.
        info->EpisodeOffset = center;
        MapBounds bounds = ToNativeBounds(infoMeta.Bounds);
        bounds.Center += center;
        MapNodeExtensions::AddChild(*episode, MapNode::MakeId(MapConsts::InfoPointNodeName, std::to_string(i)), bounds,
                                    info);
    }
    // Has to follow the adding of the node: the render manager answers by looking the episode up
    // by this id and requesting its view.
    OnEpisodeGeneratedEvent.Invoke(meta.Id);
}

Sprite KestruneMapNodeManager::SocialPicture() const {
    const services::UserServiceData* user = _facebookManager ? _facebookManager->GetUserData() : nullptr;
    // Without one the token shows the fox.
    return user ? shell::PhotoSprite(user->photo, "map-player-photo") : Sprite();
}

// The token starts at ParkedX, and GenerateChests reads that x as a sign that it has no stand yet.
// The centre is set after measuring, because Measure returns a whole new box.
void KestruneMapNodeManager::GeneratePlayer() {
    auto player = _factory.CreatePlayer(_playerManager ? _playerManager->Level() : 0);
    player->State = MapPlayer::ViewStates::Idle;
    player->IconSprite = SocialPicture();
    MapBounds bounds = Measure(typeid(MapPlayerView), player);
    bounds.Center = Vec3(ParkedX, 0, 0);
    AddChildNode(MapNode::MakeId(MapConsts::PlayerNodeName, "0"), bounds, player, false);
    if (_facebookManager && !_facebookManager->IsConnected())
        _facebookManager->OnUserLoad.Add(this, &KestruneMapNodeManager::RefreshPicture);
}

// Runs once: it unsubscribes first, then puts the picture into the model and lets OnChange carry
// it to the view. Without a graph or a token it ends there.
void KestruneMapNodeManager::RefreshPicture() {
    _facebookManager->OnUserLoad.Remove(this, &KestruneMapNodeManager::RefreshPicture);
    const std::shared_ptr<MapNode> node = GetPlayerNode();
    auto* player = node ? dynamic_cast<MapPlayer*>(node->Model.get()) : nullptr;
    if (!player) return;
    player->IconSprite = SocialPicture();
    player->OnChange.Invoke();
}

void KestruneMapNodeManager::Cleanup() {
    if (_facebookManager) _facebookManager->OnUserLoad.Remove(this, &KestruneMapNodeManager::RefreshPicture);
}

// Grows the map by one episode: the old gate becomes its caption in place, then the episode and a
// fresh gate go on top. From a trunk at 700, an episode 600 high gets its centre at 1000 and a
// gate 100 high gets 1350. Nothing happens unless description, progress and graph are all there.
void KestruneMapNodeManager::AddEpisode(const std::string& id) {
    const std::optional<MapEpisodeMeta> meta = _mapMetaManager->GetEpisodeById(id);
    const std::optional<MapEpisodeProgress> progress = _mapProgressManager->GetEpisodeById(id);
    if (!meta || !progress || !RootNode()) return;
    const auto captions = GetEpisodeCaptionNodes();
    if (!captions.empty()) {
        // The gate becomes the episode's caption, and its id says so: the royal rush looks the gate up by its id,
        // and would otherwise take this caption for it.
        captions.back()->Id = MapNode::MakeId(MapConsts::CaptionNodeName, meta->Id);
        captions.back()->Model = _factory.CreateEpisodeCaption(meta);
    }
    GenerateEpisode(*meta, *progress);
    GenerateCaption(std::nullopt);
}

void KestruneMapNodeManager::GenerateChests() {
    if (!_treasureChestManager || !RootNode()) return OnChestGeneratedEvent.Invoke();
    // One view is borrowed for the whole loop, just for its size, and returned once the new nodes
    // are updated.
    _mapPoolManager->GetNodeView(typeid(MapChestView), [this](MapNodeView& view) {
        std::vector<std::shared_ptr<MapNode>> added;
        const int playerLevel = _playerManager ? _playerManager->Level() : 0;
        for (const auto& [type, level] : _treasureChestManager->GetChestsLevels()) {
            // A chest of level `level` stands by the point of `level + 1`: with the player at 12,
            // a chest at 11 is skipped and one at 12 goes to point 13.
            if (level < playerLevel) continue;
            const MapEpisodeProgress* episode = _mapProgressManager->GetEpisodeByLevelIndex(level + 1);
            const std::shared_ptr<MapNode> point = HVMapNodeExtensions::FindPoint(*this, level + 1);
            if (!episode || !point) continue;
            auto chest = _factory.CreateChest(type, level);
            chest->AnimationOffset = 2.0f * Random::Value();
            // A crate from an earlier call stays as it is, so a repeated call adds only what is
            // new.
            if (HVMapNodeExtensions::FindChestNode(*this, level)) continue;
            const std::shared_ptr<MapNode> episodeNode = HVMapNodeExtensions::FindEpisode(*this, episode->Id);
            if (!episodeNode) continue;
            const Vec3 size = view.Bounds().Size();
            // The point's own centre serves when no stand is found.
            const Vec3 center = MapStands::CrateAt(*this, level + 1, Vec2(size)).value_or(point->Bounds.Center);
            episodeNode->ChildNodes.push_back(
                std::make_shared<MapNode>("Chest", MapBounds::FromCenterSize(center, size), chest));
            added.push_back(episodeNode->ChildNodes.back());
        }
        for (const auto& node : added) _nodeRenderManager->UpdateNode(node);
        _mapPoolManager->RetrieveNodeView(typeid(MapChestView), view);
        // A token at rest steps aside for a crate laid beside it; a hop ends by the crates anyway, and a token still
        // parked off the map keeps waiting for its first stand.
        const auto playerNode = GetPlayerNode();
        auto* player = playerNode ? dynamic_cast<MapPlayer*>(playerNode->Model.get()) : nullptr;
        if (!added.empty() && player && player->State != MapPlayer::ViewStates::Fly &&
            playerNode->Bounds.Center.x != ParkedX) {
            if (const auto stand = MapStands::TokenAt(*this, player->LevelIndex)) {
                MapNodeExtensions::SetPosition(*playerNode, *stand);
                _nodeRenderManager->UpdateNode(playerNode);
            }
        }
    });
    OnChestGeneratedEvent.Invoke();
}

// Clears first, so a repeated call leaves one head and lifts the trunk once. The gate then gets a
// description that holds just a name, which the caption's mediator turns into the term
// City/RoyalRush.
void KestruneMapNodeManager::GenerateRoyalRushHead() {
    ClearRoyalRushHead();
    if (const auto caption = GetNode([](const MapNode& node) { return node.Id == AirportCaptionId; })) {
        MapEpisodeMeta meta;
        meta.NameLocale = "RoyalRush";
        caption->Model = _factory.CreateEpisodeCaption(meta);
        _nodeRenderManager->UpdateNode(caption);
    }
    auto head = _factory.CreateRoyalRushHead();
    const MapBounds bounds = Measure(typeid(MapRoyalRushHeadView), head);
    _nodeRenderManager->UpdateNode(AddChildNode(RoyalRushHeadId, bounds, head, true));
}

// Also the first step of GenerateRoyalRushHead, so finding no head is normal; the gate has its own
// caption back by then.
void KestruneMapNodeManager::ClearRoyalRushHead() {
    if (!RootNode()) return;
    if (const auto caption = GetNode([](const MapNode& node) { return node.Id == AirportCaptionId; })) {
        caption->Model = _factory.CreateEpisodeCaption(std::nullopt);
        _nodeRenderManager->UpdateNode(caption);
    }
    const auto head = GetNode([](const MapNode& node) { return node.Id == RoyalRushHeadId; });
    if (!head) return;
    head->Bounds.Center = Vec3(head->Bounds.Center.x + 10000, head->Bounds.Center.y, 0);
    _nodeRenderManager->UpdateNode(head);
    // The shift above changed x alone, so the height taken off is still the head's. This restores
    // the earlier top as long as nothing was stacked after the head.
    RemoveBoundFromTrunk(head->Bounds);
    std::erase(RootNode()->ChildNodes, head);
    _nodeRenderManager->UpdateNode(RootNode());
}

void KestruneMapNodeManager::TestRoyalRushHead() {
    if (!_taskScheduler) return;
    TaskSequenceBuilder sequence;
    // A wait comes before each step; even steps put the head up and odd ones take it down: up at
    // 10, down at 15, up at 20, down at 25, then up at 35 and 45, down at 40 and 50.
    constexpr float Waits[] = {10, 5, 5, 5, 10, 5, 5, 5};
    for (size_t i = 0; i < std::size(Waits); ++i) {
        sequence.Add(std::make_shared<TimerAsyncTaskBase>(Waits[i]));
        if (i % 2 == 0) {
            sequence.Add({this, [this](Task&) { GenerateRoyalRushHead(); }});
        } else {
            sequence.Add({this, [this](Task&) { ClearRoyalRushHead(); }});
        }
    }
    _taskScheduler->ExecuteImmediately(sequence.Build());
}

}  // namespace hv::map
