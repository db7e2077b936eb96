/*
 * Animates the map by changing node models over time and asking the render manager to redraw them.
 * The timed tasks look up their nodes when the timer starts, not when they are built, and some
 * change them on updates or at the end. Camera tasks move nothing themselves: they raise events on
 * the animation manager and use their own timer to mark the end. MapAnimateOpenEpisodeTask joins
 * most of these tasks into one sequence once a new episode has loaded, then writes the player's
 * new level.
 */
#include "map/animations/MapAnimationTasks.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <typeindex>

#include "contracts/events/IFirstAttemptManager.hpp"
#include "contracts/game/ILoadingTasks.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/map/IMapAnimationManager.hpp"
#include "contracts/map/IMapNodeManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/map/MapConsts.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "map/graph/IMapNodeRenderManager.hpp"
#include "map/graph/MapNodeQueries.hpp"
#include "map/graph/MapNodeViews.hpp"
#include "map/graph/MapStands.hpp"

namespace hv::map {
namespace {

// The cast is unchecked, so the caller must pass a node whose model is a MapPoint, such as one
// from FindPoint or ChildrenOf<MapPoint>. The same holds for InfoPointOf and its own kind.
MapPoint& PointOf(const MapNode& node) { return static_cast<MapPoint&>(*node.Model); }
MapInfoPoint& InfoPointOf(const MapNode& node) { return static_cast<MapInfoPoint&>(*node.Model); }

}  // namespace

void SetPlayerState(IMapNodeRenderManager& renderManager, const std::shared_ptr<MapNode>& node, MapPlayer& player,
                    MapPlayer::ViewStates state, bool refresh) {
    // Without a refresh the new state waits in the model until some later UpdateNode. Callers use
    // this to store a state while the previous one stays drawn, or to set a position before
    // drawing.
    player.State = state;
    if (refresh) renderManager.UpdateNode(node);
}

MapTimedTask::MapTimedTask(IInjector& injector, float duration, float delay)
    : TimerAsyncTaskBase(duration, delay), _injector(injector) {}

// ---- A point's state ----

MapAnimatePointStateChangeTask::MapAnimatePointStateChangeTask(IInjector& injector, int levelIndex,
                                                               MapPointStates newState,
                                                               std::optional<std::vector<MapPointAttemps>> attempts,
                                                               float duration)
    : MapTimedTask(injector, duration), _levelIndex(levelIndex), _newState(newState), _attempts(std::move(attempts)) {
    _injector.Inject(*this);
}

void MapAnimatePointStateChangeTask::OnTimerStartedCallback() {
    // May be null when the point is not on the map; the end of the task then works on stored
    // progress alone.
    _node = HVMapNodeExtensions::FindPoint(*_nodeManager, _levelIndex);
}

void MapAnimatePointStateChangeTask::OnTimerFinishedCallback() {
    _soundManager->Play(game::AudioNames::PointRevealSound);
    std::shared_ptr<MapPointProgress> progress;
    MapPoint* point = _node ? &PointOf(*_node) : nullptr;
    if (point && point->Progress) {
        // The pointer is shared, so the edits below change the point's own progress in place. The
        // branch for stored progress edits a copy, which takes effect through ReportPoint.
        progress = point->Progress;
    } else if (auto stored = _progressManager->FindPoint(_levelIndex)) {
        // A point that is not on the map now still keeps its progress.
        progress = std::make_shared<MapPointProgress>(*stored);
    } else {
        return;
    }
    // Attempts are merged by mechanics, and an entry the point already has is kept as it is, so a
    // passed attempt never overwrites its Completed value.
    if (_attempts) {
        for (const MapPointAttemps& attempt : *_attempts) {
            const bool present = std::ranges::any_of(
                progress->Attempt, [&](const MapPointAttemps& own) { return own.Mechanics == attempt.Mechanics; });
            if (!present) progress->Attempt.push_back(attempt);
        }
    }
    progress->State = _newState;
    if (point) {
        point->IsFirstAttemptViewEnable = _firstAttemptManager && _firstAttemptManager->IsEnable();
        // The crown needs a completed FA attempt, so this must follow the merge above, which may
        // have just added one. UpdateNode comes last to draw the state and both flags together.
        point->IsVisualizeCrown = std::ranges::any_of(progress->Attempt, [](const MapPointAttemps& attempt) {
            return attempt.Mechanics == AttemptMechanics::FA && attempt.Completed == 1;
        });
        _renderManager->UpdateNode(_node);
    }
    // The progress is reported before the event is raised, so listeners that read the progress
    // manager find the new state.
    _progressManager->ReportPoint(*progress);
    _animationManager->RaiseOnAnimatePointStateChangeDone(_newState, _levelIndex);
}

// ---- Points and info points appear ----

template <class Kind>
std::vector<std::shared_ptr<MapNode>> MapEpisodePresentTask::EpisodeNodes() const {
    // The template's body is in this source file, so only code here can instantiate it; a call
    // from another source file would not link.
    const auto episode = HVMapNodeExtensions::FindEpisode(*_nodeManager, _episodeId);
    return episode ? ChildrenOf<Kind>(*episode) : std::vector<std::shared_ptr<MapNode>>();
}

size_t MapEpisodePresentTask::ComeSoFar(size_t total) const {
    // The product is cut to a whole number, so a node counts only when its full share of time has
    // passed: 10 nodes at factor 0.35 give 3. The cap keeps the result a valid bound for the
    // callers' loops if the factor goes past 1.
    return std::min(total, static_cast<size_t>(CalculateTimeLerpFactor() * static_cast<float>(total)));
}

void MapAnimatePointsPresentTask::OnTimerStartedCallback() {
    _points = EpisodeNodes<MapPoint>();
    for (const auto& node : _points) {
        // Everything is hidden first, so that points already drawn can appear one by one.
        PointOf(*node).State = MapPoint::ViewStates::Hidden;
        _renderManager->UpdateNode(node);
    }
}

void MapAnimatePointsPresentTask::OnTimerUpdatedCallback() {
    // Each update covers all points that have come so far, so points that came due between two
    // updates are not missed. Earlier ones are set to Appear and redrawn again.
    const size_t come = ComeSoFar(_points.size());
    for (size_t i = 0; i < come; ++i) {
        PointOf(*_points[i]).State = MapPoint::ViewStates::Appear;
        _renderManager->UpdateNode(_points[i]);
    }
}

void MapAnimatePointsPresentTask::OnTimerFinishedCallback() {
    // All points are settled, including those for which no update set Appear.
    for (const auto& node : _points) {
        PointOf(*node).State = MapPoint::ViewStates::Showed;
        _renderManager->UpdateNode(node);
    }
}

void MapAnimateInfoPointsPresentTask::OnTimerStartedCallback() {
    for (const auto& node : EpisodeNodes<MapInfoPoint>()) {
        InfoPointOf(*node).State = MapInfoPoint::States::Hidden;
        _renderManager->UpdateNode(node);
        // The flag records whether the node has dropped, so the update step sets Dropped and
        // redraws it just once.
        _infoPoints.emplace_back(node, false);
    }
}

void MapAnimateInfoPointsPresentTask::OnTimerUpdatedCallback() {
    const size_t come = ComeSoFar(_infoPoints.size());
    for (size_t i = 0; i < come; ++i) {
        auto& [node, dropped] = _infoPoints[i];
        if (dropped) continue;
        InfoPointOf(*node).State = MapInfoPoint::States::Dropped;
        _renderManager->UpdateNode(node);
        dropped = true;
    }
}

void MapAnimateInfoPointsPresentTask::OnTimerFinishedCallback() {
    for (const auto& [node, dropped] : _infoPoints) InfoPointOf(*node).State = MapInfoPoint::States::Idle;
}

// ---- The camera ----

void MapAnimateCameraMoveToEpisodeCornerTask::OnTimerStartedCallback() {
    // Stored before the view is requested, because MoveTo needs the bounds and may run within that
    // call.
    _cameraBounds = _renderManager->CameraBounds();
    // A caption view is borrowed just to measure its height. The callback may come after this task
    // is gone, so the life check must precede any use of members. The view goes back to the pool
    // once it has been measured.
    _poolManager->GetNodeView(typeid(MapEpisodeCaptionView), [this, life = Life()](MapNodeView& view) {
        if (!life.IsAlive()) return;
        MoveTo(view);
        _poolManager->RetrieveNodeView(typeid(MapEpisodeCaptionView), view);
    });
}

void MapAnimateCameraMoveToEpisodeCornerTask::MoveTo(MapNodeView& captionView) {
    const auto episode = HVMapNodeExtensions::FindEpisode(*_nodeManager, _episodeId);
    if (!episode) return;
    // The HUD's bars cover the screen's top and bottom edges, the Play button among them: the caption stands clear.
    constexpr float HudBarShare = 0.2f;
    const float hudBar = HudBarShare * _cameraBounds.Extents.y;
    // Extents are half sizes. With an episode half-height of 30, a camera half-height of 10, a
    // caption 2 high and a bar share of 2, the shift is 30 + 2 + 2 - 10 = 24. The camera's upper
    // edge then lies at 34, which leaves room for the caption and the bar above the episode's edge
    // at 30. The bottom corner mirrors this with -24.
    const float shift = episode->Bounds.Extents.y + captionView.Bounds().Size().y + hudBar - _cameraBounds.Extents.y;
    Vec3 target = episode->Bounds.Center;
    target.y += _corner == MapAnimationEpisodeCorners::Top ? shift : -shift;
    _animationManager->RaiseOnAnimateCameraPosition(target, Duration);
}

void MapAnimateCameraMoveToEpisodeCornerTask::OnTimerFinishedCallback() {
    // Raised even if no episode was found and no move began, so a listener must accept an end
    // without a start.
    _animationManager->RaiseOnAnimateCameraPositionDone();
}

void MapAnimateCameraMoveToInfoPointTask::OnTimerStartedCallback() {
    if (const auto node = HVMapNodeExtensions::FindInfoPoint(*_nodeManager, _infoPointId))
        _animationManager->RaiseOnAnimateCameraPosition(node->Bounds.Center, Duration);
}

void MapAnimateCameraMoveToInfoPointTask::OnTimerFinishedCallback() {
    _animationManager->RaiseOnAnimateCameraPositionDone();
}

// ---- The token ----

Curve MapAnimatePlayerPositionChangeTask::HopCurve() {
    // The height is 0 at both ends, so the token leaves and lands without a jump.
    return Curve({{0, 0}, {0.5f, 1, Ease::InOutSine}, {1, 0, Ease::InOutSine}});
}

MapAnimatePlayerPositionChangeTask::MapAnimatePlayerPositionChangeTask(IInjector& injector, int oldLevelIndex,
                                                                       int newLevelIndex, float duration)
    : MapTimedTask(injector, duration), _oldLevelIndex(oldLevelIndex), _newLevelIndex(newLevelIndex) {
    _injector.Inject(*this);
}

void MapAnimatePlayerPositionChangeTask::OnTimerStartedCallback() {
    _playerNode = _nodeManager->GetPlayerNode();
    _player = _playerNode ? std::dynamic_pointer_cast<MapPlayer>(_playerNode->Model) : nullptr;
    if (!_player) return;
    // Not drawn yet: UpdateNode follows below, once the position is set, or on the path without a
    // way.
    SetPlayerState(*_renderManager, _playerNode, *_player, MapPlayer::ViewStates::Fly, false);
    // The way starts where the token stands, whatever index the caller thought.
    std::optional<Vec3> from = MapStands::TokenAt(*_nodeManager, _player->LevelIndex);
    std::optional<Vec3> to = MapStands::TokenAt(*_nodeManager, _newLevelIndex);
    // If just one stand is known, it serves as both ends and the token hops in place. If neither
    // is known there is no way, and updates leave the token where it is.
    if (!from) from = to;
    if (!to) to = from;
    _hasWay = from.has_value();
    if (!_hasWay) {
        _renderManager->UpdateNode(_playerNode);
        return;
    }
    _from = *from;
    _to = *to;
    MapNodeExtensions::SetPosition(*_playerNode, _from);
    _renderManager->UpdateNode(_playerNode);
}

void MapAnimatePlayerPositionChangeTask::OnTimerUpdatedCallback() {
    if (!_player || !_hasWay) return;
    const float t = CalculateTimeLerpFactor();
    // The lift is added to the start point, whose weight falls as t grows. At t = 0.5 the curve
    // gives 1, but the blend halves it, so the token is 0.5 above the straight line.
    Vec3 raised = _from;
    raised.y += _curve.Evaluate(t);
    MapNodeExtensions::LerpPosition(*_playerNode, raised, _to, t);
    _renderManager->UpdateNode(_playerNode);
}

void MapAnimatePlayerPositionChangeTask::OnTimerFinishedCallback() {
    if (!_player) return;
    // The index is written even without a way, so the model names the new level although the token
    // did not move.
    _player->LevelIndex = _newLevelIndex;
    if (!_hasWay) return;
    // The old index serves only for this comparison: a token that stays on its level goes straight
    // to Idle and skips Activated.
    if (_oldLevelIndex == _newLevelIndex) {
        SetPlayerState(*_renderManager, _playerNode, *_player, MapPlayer::ViewStates::Idle);
        return;
    }
    SetPlayerState(*_renderManager, _playerNode, *_player, MapPlayer::ViewStates::Activated);
    // Idle is stored without a redraw, so the Activated look just drawn is not replaced at once;
    // the next UpdateNode will see Idle.
    SetPlayerState(*_renderManager, _playerNode, *_player, MapPlayer::ViewStates::Idle, false);
}

bool MapAnimatePlayerPositionChangeAction::Do() {
    const auto node = _nodeManager->GetPlayerNode();
    const auto player = node ? std::dynamic_pointer_cast<MapPlayer>(node->Model) : nullptr;
    if (!player) return true;
    player->State = MapPlayer::ViewStates::Fly;
    const std::optional<Vec3> stand = MapStands::TokenAt(*_nodeManager, _newLevelIndex);
    // Without a stand for the new level, the token keeps its level index and position.
    if (!stand) return true;
    // Index and position are set before SetPlayerState, whose refresh is the only redraw here. The
    // states then follow the same pattern as at the end of the animated hop.
    player->LevelIndex = _newLevelIndex;
    MapNodeExtensions::SetPosition(*node, *stand);
    if (_oldLevelIndex == _newLevelIndex) {
        SetPlayerState(*_renderManager, node, *player, MapPlayer::ViewStates::Idle);
    } else {
        SetPlayerState(*_renderManager, node, *player, MapPlayer::ViewStates::Activated);
        SetPlayerState(*_renderManager, node, *player, MapPlayer::ViewStates::Idle, false);
    }
    return true;
}

bool MapUpdatePlayerAction::Do() {
    const auto node = _nodeManager->GetPlayerNode();
    const auto player = node ? std::dynamic_pointer_cast<MapPlayer>(node->Model) : nullptr;
    if (!player) return true;
    // Drawing None first makes the renderer see a change of state even when the token was already
    // Idle.
    SetPlayerState(*_renderManager, node, *player, MapPlayer::ViewStates::None);
    SetPlayerState(*_renderManager, node, *player, MapPlayer::ViewStates::Idle);
    return true;
}

// ---- A new episode ----

MapAnimateOpenEpisodeTask::MapAnimateOpenEpisodeTask(IInjector& injector, std::string episodeId)
    : _injector(injector), _episodeId(std::move(episodeId)) {
    _injector.Inject(*this);
}

void MapAnimateOpenEpisodeTask::Execute() {
    auto* renderer = dynamic_cast<IKestruneMapNodeRenderManager*>(_renderManager.Get());
    if (!renderer) {
        SetCompleted();
        return;
    }
    // The listener must be in place before OpenEpisode, which may raise the event during the call.
    // It removes itself on the first event, so later loads do not start the sequence again.
    renderer->OnEpisodeLoadedEvent.Add(this, [this, renderer](const std::string&) {
        renderer->OnEpisodeLoadedEvent.RemoveAll(this);
        OnEpisodeLoaded();
    });
    _progressManager->OpenEpisode(_episodeId);
}

void MapAnimateOpenEpisodeTask::OnEpisodeLoaded() {
    using MapConsts::DefaultMapPointStateChangeAnimationDuration;
    using MapConsts::DefaultPlayerAnimationDuration;
    _soundManager->Play(game::AudioNames::OpenNewEpisodeSound);
    const auto passed = _progressManager->MaxPassedPoint();
    // With 41 as the highest passed level the token hops from 41 to 42, and 42 is opened. With
    // none passed both are 0, which the hop task treats as staying on the same level.
    const int from = passed ? passed->LevelIndex : 0;
    const int next = passed ? from + 1 : 0;
    TaskSequenceBuilder builder;
    // The camera is put at the top before the loading screen hides, so the jump there is covered.
    // The sweep, the points and the info points then run together, and the hop waits for all of
    // them, since it should land on a point already shown. The points take 4 and the sweep's delay
    // is 4/3, so about a third of them are due when the camera sets off.
    builder
        .Add(std::make_shared<MapAnimateCameraMoveToEpisodeCornerTask>(
            _injector, _episodeId, MapAnimationEpisodeCorners::Top, MapConsts::MinAnimationDelay, 0.f))
        .BeginParallel()
        .Add(_injector.Require<game::ILoadingTasks>().HideLoading())
        .Add(std::make_shared<MapAnimateCameraMoveToEpisodeCornerTask>(
            _injector, _episodeId, MapAnimationEpisodeCorners::Bottom, SweepDuration, SweepDelay))
        .Add(std::make_shared<MapAnimateInfoPointsPresentTask>(_injector, _episodeId, SweepDuration))
        .Add(std::make_shared<MapAnimatePointsPresentTask>(_injector, _episodeId, SweepDuration))
        .EndParallel()
        .Add(
            std::make_shared<MapAnimatePlayerPositionChangeTask>(_injector, from, next, DefaultPlayerAnimationDuration))
        .Add(std::make_shared<MapAnimatePointStateChangeTask>(_injector, next, MapPointStates::Opened, std::nullopt,
                                                              DefaultMapPointStateChangeAnimationDuration));
    const TaskPtr queue = builder.Build();
    queue->Complete.Add(this, [this] {
        // The player's level is taken from the highest opened point, which is known only after the
        // last task has opened it. SetCompleted comes last, so whatever waits on this task finds
        // the level already written.
        _progressManager->RaiseOnChanged();
        if (const auto opened = _progressManager->MaxOpenedPoint()) {
            auto& player = _injector.Require<services::IPlayerManager>();
            player.SetLevel(opened->LevelIndex);
            player.RaiseOnChanged();
        }
        SetCompleted();
    });
    _injector.Require<IManageableTaskScheduler>().ExecuteImmediately(queue);
}

}  // namespace hv::map
