#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/map/MapNode.hpp"
#include "framework/actions/ActionBase.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "platform/tween/Curve.hpp"

namespace hv::game {
class ISoundManager;
}
namespace hv::events {
class IFirstAttemptManager;
}

namespace hv::map {

class IMapAnimationManager;
class MapNodeView;
class IMapNodeManager;
class IMapNodeRenderManager;
class IMapPoolManager;
class IMapProgressManager;

enum class MapAnimationEpisodeCorners { Top, Bottom };

/// The timed animations of the map take their services from the injector they are made with; each fills its members
/// once they all exist, at the end of its own constructor.
class MapTimedTask : public TimerAsyncTaskBase {
protected:
    MapTimedTask(IInjector& injector, float duration, float delay = 0);

    IInjector& _injector;
    Inject<IMapNodeManager> _nodeManager{this};
    Inject<IMapNodeRenderManager> _renderManager{this};
    Inject<IMapAnimationManager> _animationManager{this};
};

/// A level point takes a new state when the time is up, with its sound and the first-attempt crown.
class MapAnimatePointStateChangeTask final : public MapTimedTask {
public:
    MapAnimatePointStateChangeTask(IInjector& injector, int levelIndex, MapPointStates newState,
                                   std::optional<std::vector<MapPointAttemps>> attempts, float duration);

private:
    void OnTimerStartedCallback() override;
    void OnTimerFinishedCallback() override;

    int _levelIndex;
    MapPointStates _newState;
    std::optional<std::vector<MapPointAttemps>> _attempts;
    std::shared_ptr<MapNode> _node;
    Inject<IMapProgressManager> _progressManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<events::IFirstAttemptManager> _firstAttemptManager{this};
};

/// The base of an episode's points that come in one after another, from the top, over the task's time.
class MapEpisodePresentTask : public MapTimedTask {
protected:
    MapEpisodePresentTask(IInjector& injector, std::string episodeId, float duration)
        : MapTimedTask(injector, duration), _episodeId(std::move(episodeId)) {}

    /// The episode's nodes of that kind, from the top; none when the map has no such episode.
    template <class Kind>
    std::vector<std::shared_ptr<MapNode>> EpisodeNodes() const;
    /// How many of `total` have come by now.
    size_t ComeSoFar(size_t total) const;

    std::string _episodeId;
};

/// The level points of an episode appear one after another, from the top.
class MapAnimatePointsPresentTask final : public MapEpisodePresentTask {
public:
    MapAnimatePointsPresentTask(IInjector& injector, std::string episodeId, float duration)
        : MapEpisodePresentTask(injector, std::move(episodeId), duration) {
        _injector.Inject(*this);
    }

private:
    void OnTimerStartedCallback() override;
    void OnTimerUpdatedCallback() override;
    void OnTimerFinishedCallback() override;

    std::vector<std::shared_ptr<MapNode>> _points;
};

/// The info points of an episode drop in one after another.
class MapAnimateInfoPointsPresentTask final : public MapEpisodePresentTask {
public:
    MapAnimateInfoPointsPresentTask(IInjector& injector, std::string episodeId, float duration)
        : MapEpisodePresentTask(injector, std::move(episodeId), duration) {
        _injector.Inject(*this);
    }

private:
    void OnTimerStartedCallback() override;
    void OnTimerUpdatedCallback() override;
    void OnTimerFinishedCallback() override;

    std::vector<std::pair<std::shared_ptr<MapNode>, bool>> _infoPoints;
};

/// The camera glides to the upper or lower edge of an episode, with its caption in view.
class MapAnimateCameraMoveToEpisodeCornerTask final : public MapTimedTask {
public:
    MapAnimateCameraMoveToEpisodeCornerTask(IInjector& injector, std::string episodeId,
                                            MapAnimationEpisodeCorners corner, float duration, float delay)
        : MapTimedTask(injector, duration, delay), _episodeId(std::move(episodeId)), _corner(corner) {
        _injector.Inject(*this);
    }

private:
    void OnTimerStartedCallback() override;
    void OnTimerFinishedCallback() override;
    void MoveTo(MapNodeView& captionView);

    std::string _episodeId;
    MapAnimationEpisodeCorners _corner;
    MapBounds _cameraBounds;
    Inject<IMapPoolManager> _poolManager{this};
};

/// The camera glides to an info point.
class MapAnimateCameraMoveToInfoPointTask final : public MapTimedTask {
public:
    MapAnimateCameraMoveToInfoPointTask(IInjector& injector, std::string infoPointId, float duration, float delay)
        : MapTimedTask(injector, duration, delay), _infoPointId(std::move(infoPointId)) {
        _injector.Inject(*this);
    }

private:
    void OnTimerStartedCallback() override;
    void OnTimerFinishedCallback() override;

    std::string _infoPointId;
};

/// The player's token hops from the point it stands on to the point of a new level.
class MapAnimatePlayerPositionChangeTask final : public MapTimedTask {
public:
    MapAnimatePlayerPositionChangeTask(IInjector& injector, int oldLevelIndex, int newLevelIndex, float duration);

    /// Up from the straight way in the middle of the hop.
    static Curve HopCurve();

private:
    void OnTimerStartedCallback() override;
    void OnTimerUpdatedCallback() override;
    void OnTimerFinishedCallback() override;

    int _oldLevelIndex;
    int _newLevelIndex;
    std::shared_ptr<MapNode> _playerNode;
    std::shared_ptr<MapPlayer> _player;
    Vec3 _from{0};
    Vec3 _to{0};
    bool _hasWay = false;
    Curve _curve = HopCurve();
};

/// Puts the token on a level's point at once.
class MapAnimatePlayerPositionChangeAction final : public ActionBase {
public:
    MapAnimatePlayerPositionChangeAction(int oldLevelIndex, int newLevelIndex)
        : _oldLevelIndex(oldLevelIndex), _newLevelIndex(newLevelIndex) {}

private:
    bool Do() override;

    int _oldLevelIndex;
    int _newLevelIndex;
    Inject<IMapNodeManager> _nodeManager{this};
    Inject<IMapNodeRenderManager> _renderManager{this};
};

/// Shows the token afresh.
class MapUpdatePlayerAction final : public ActionBase {
private:
    bool Do() override;

    Inject<IMapNodeManager> _nodeManager{this};
    Inject<IMapNodeRenderManager> _renderManager{this};
};

/// A newly chosen city opens: the camera sweeps down it while its points appear, and the token hops to its first point.
class MapAnimateOpenEpisodeTask final : public AsyncTaskBase {
public:
    static constexpr float SweepDuration = 4;
    static constexpr float SweepDelay = 4.0f / 3.0f;
    static constexpr float LoadingFade = 0.5f;

    MapAnimateOpenEpisodeTask(IInjector& injector, std::string episodeId);

private:
    void Execute() override;
    void OnEpisodeLoaded();

    IInjector& _injector;
    std::string _episodeId;
    Inject<IMapNodeRenderManager> _renderManager{this};
    Inject<IMapProgressManager> _progressManager{this};
    Inject<game::ISoundManager> _soundManager{this};
};

/// Sets the token's state and shows it.
void SetPlayerState(IMapNodeRenderManager& renderManager, const std::shared_ptr<MapNode>& node, MapPlayer& player,
                    MapPlayer::ViewStates state, bool refresh = true);

}  // namespace hv::map
