#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "contracts/level/IAnimationSettingsManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/tasks/FlowTasks.hpp"
#include "map/animations/AnimationUtils.hpp"
#include "map/animations/FlyingViews.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/tween/Curve.hpp"

namespace hv {
class ITimer;
class WorldText;
}  // namespace hv
namespace hv::shell {
class IPrefabManager;
}

namespace hv::map {

class IMapAnimationManager;

/// Start and end of each flying item, in the order of the items.
using AnimatedStatesMap =
    std::vector<std::pair<std::shared_ptr<AnimatedObjectState>, std::shared_ptr<AnimatedObjectState>>>;

/// Moves and scales one object from a start to an end over a time, each along its curve.
class AnimateObjectTask final : public TimerAsyncTaskBase {
public:
    AnimateObjectTask(Handle<SceneObject> object, AnimatedObjectState initState, AnimatedObjectState finishState,
                      float duration, Curve positionCurve, Curve scaleCurve);

private:
    void OnTimerStartedCallback() override;
    void OnTimerUpdatedCallback() override;
    void Apply(float t);

    Curve _positionCurve;
    Curve _scaleCurve;
    Handle<SceneObject> _object;
    AnimatedObjectState _initState;
    AnimatedObjectState _finishState;
};

/// Fades a label's text in or out.
class AnimateTextFadeTask final : public TimerAsyncTaskBase {
public:
    AnimateTextFadeTask(Handle<WorldText> text, float initialFade, float targetFade, float duration);

private:
    void OnTimerStartedCallback() override;
    void OnTimerUpdatedCallback() override;

    Handle<WorldText> _text;
    float _initialFade;
    float _targetFade;
};

/// The base of a fly-out of several items to the HUD: it makes the items, chains their flights into one queue and
/// clears the items at the end. The map counts as animating meanwhile.
class AnimateAchieveRewardTaskBase : public AsyncTaskBase {
public:
    using FinishCallback = std::function<void(SceneObject&)>;

protected:
    /// Fills the base's members; a derived task fills its own at the start of its constructor's body.
    explicit AnimateAchieveRewardTaskBase(IInjector& injector);

    void Execute() override;
    /// An aborted flight takes its items away and settles what it showed, as a finished one does.
    void OnAbort() override;
    void RunTask();
    virtual void TaskCompletedCallback();
    /// One item after another: item i flies along entry i of the states.
    virtual void AnimateRewardItems(const std::vector<Handle<SceneObject>>& rewardItems,
                                    const AnimatedStatesMap& states, float duration,
                                    const FinishCallback& finishCallback, const Curve& positionCurve,
                                    const Curve& scaleCurve);

    std::vector<Handle<SceneObject>> GenerateRewardItems(const std::string& id, int count);
    template <class T>
    std::vector<Handle<T>> GenerateItems(const std::string& prefabId, int count) {
        std::vector<Handle<T>> items;
        for (const Handle<SceneObject>& item : GenerateRewardItems(prefabId, count))
            items.emplace_back(item ? item->GetComponent<T>() : nullptr);
        return items;
    }
    void ClearRewardItems(std::vector<Handle<SceneObject>>& items);
    template <class T>
    void ClearItems(std::vector<Handle<T>>& items) {
        std::vector<Handle<SceneObject>> objects;
        for (const Handle<T>& item : items)
            if (item) objects.emplace_back(&item->Object());
        ClearRewardItems(objects);
        items.clear();
    }
    /// The second flight of each item: from where its first ended to one target.
    static AnimatedStatesMap GenerateTargetTransitionStates(const AnimatedStatesMap& initialStates, Vec2 targetPosition,
                                                            Vec2 targetScale);

    template <class T>
    T Preferences() const {
        return _animationSettings->GetSettings<T>();
    }

    IInjector& _injector;
    std::vector<TaskPtr> _tasks;
    /// The flight under way, once `RunTask` has started it.
    TaskPtr _running;
    bool _isSettled = false;
    /// Aborted: the flight's steps go on, so its items are destroyed rather than pooled.
    bool _isCut = false;
    Inject<ITimer> _timer{this};
    Inject<shell::IPrefabManager> _prefabManager{this};
    Inject<IMapAnimationManager> _mapAnimationManager{this};
    Inject<level::IAnimationSettingsManager> _animationSettings{this};
};

}  // namespace hv::map
