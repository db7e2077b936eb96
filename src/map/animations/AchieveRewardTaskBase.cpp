/*
 * Moves, fades and clears the reward items that fly over the map. A derived task makes hidden
 * items with GenerateRewardItems, lines up their flights in _tasks through AnimateRewardItems, and
 * calls RunTask, which hands the list to the scheduler as one queue. Either the queue's completion
 * or OnAbort then reaches TaskCompletedCallback, and _isSettled keeps it from running twice.
 * _isCut tells ClearRewardItems whether the flight was aborted, so it has to be set before that
 * callback.
 */
#include "map/animations/AchieveRewardTaskBase.hpp"

#include <algorithm>

#include "contracts/map/IMapAnimationManager.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/text/WorldText.hpp"
#include "shell/assets/IPrefabManager.hpp"

namespace hv::map {

AnimateObjectTask::AnimateObjectTask(Handle<SceneObject> object, AnimatedObjectState initState,
                                     AnimatedObjectState finishState, float duration, Curve positionCurve,
                                     Curve scaleCurve)
    : TimerAsyncTaskBase(duration),
      _positionCurve(std::move(positionCurve)),
      _scaleCurve(std::move(scaleCurve)),
      _object(object),
      _initState(initState),
      _finishState(finishState) {}

void AnimateObjectTask::OnTimerStartedCallback() {
    if (!_object) return;
    // Items are generated inactive, so each appears when its own flight starts; Apply(0) then puts
    // it at its start within the same call.
    if (!_object->ActiveSelf()) _object->SetActive(true);
    Apply(0);
}

void AnimateObjectTask::OnTimerUpdatedCallback() { Apply(CalculateTimeLerpFactor()); }

void AnimateObjectTask::Apply(float t) {
    if (!_object) return;
    // A curve that leaves 0..1 holds the object at an end; it does not overshoot.
    const float p = std::clamp(_positionCurve.Evaluate(t), 0.f, 1.f);
    const float s = std::clamp(_scaleCurve.Evaluate(t), 0.f, 1.f);
    // Linear between the two states: from x = 2 to x = 10 with p = 0.25 the object stands at x =
    // 4. Scale uses its own factor, so size and place can run at different paces.
    const Vec2 position = _initState.Position + (_finishState.Position - _initState.Position) * p;
    const Vec2 scale = _initState.Scale + (_finishState.Scale - _initState.Scale) * s;
    _object->SetPosition(Vec3(position, 0));
    _object->SetLocalScale(Vec3(scale, 0));
}

AnimateTextFadeTask::AnimateTextFadeTask(Handle<WorldText> text, float initialFade, float targetFade, float duration)
    : TimerAsyncTaskBase(duration), _text(text), _initialFade(initialFade), _targetFade(targetFade) {}

void AnimateTextFadeTask::OnTimerStartedCallback() {
    if (_text) _text->SetAlpha(_initialFade);
}

void AnimateTextFadeTask::OnTimerUpdatedCallback() {
    if (_text) _text->SetAlpha(_initialFade + (_targetFade - _initialFade) * CalculateTimeLerpFactor());
}

AnimateAchieveRewardTaskBase::AnimateAchieveRewardTaskBase(IInjector& injector) : _injector(injector) {
    _injector.Inject(*this);
}

void AnimateAchieveRewardTaskBase::Execute() { _mapAnimationManager->IsAnimating = true; }

void AnimateAchieveRewardTaskBase::RunTask() {
    // The steps are moved into the queue and _tasks is emptied, so steps added later do not belong
    // to the flight under way.
    const auto queue = std::make_shared<TaskQueue>(std::move(_tasks));
    _tasks.clear();
    // Set before the queue is executed: if the queue completes inside ExecuteImmediately, its
    // handler clears _running, and an assignment made afterwards would bring back a finished
    // queue.
    _running = queue;
    queue->Complete.Add(this, [this] {
        _running = nullptr;
        if (!std::exchange(_isSettled, true)) TaskCompletedCallback();
        SetCompleted();
    });
    _injector.Require<IManageableTaskScheduler>().ExecuteImmediately(queue);
}

void AnimateAchieveRewardTaskBase::OnAbort() {
    AsyncTaskBase::OnAbort();
    if (const TaskPtr running = std::exchange(_running, nullptr)) {
        // The handler goes first, so that aborting the queue cannot lead back into the completion
        // path and call SetCompleted from here.
        running->Complete.RemoveAll(this);
        running->Abort();
    }
    // Items made before the flight started go too.
    _isCut = true;
    if (!std::exchange(_isSettled, true)) TaskCompletedCallback();
}

void AnimateAchieveRewardTaskBase::TaskCompletedCallback() { _mapAnimationManager->IsAnimating = false; }

void AnimateAchieveRewardTaskBase::AnimateRewardItems(const std::vector<Handle<SceneObject>>& rewardItems,
                                                      const AnimatedStatesMap& states, float duration,
                                                      const FinishCallback& finishCallback, const Curve& positionCurve,
                                                      const Curve& scaleCurve) {
    // States can be fewer than items, for example when a point has too few free slots; items
    // beyond the last state get neither a flight nor a finish callback.
    const size_t count = std::min(rewardItems.size(), states.size());
    for (size_t i = 0; i < count; ++i) {
        const Handle<SceneObject> item = rewardItems[i];
        // The states are copied into the task here, so changing the shared state objects later
        // does not alter a flight already lined up.
        _tasks.push_back(std::make_shared<AnimateObjectTask>(item, *states[i].first, *states[i].second, duration,
                                                             positionCurve, scaleCurve));
        if (finishCallback)
            _tasks.push_back(std::make_shared<ActionTask>(TaskAction(this, [item, finishCallback] {
                // The handle is checked when the step runs, because the item may be destroyed
                // between lining up and landing.
                if (item) finishCallback(*item);
            })));
    }
}

std::vector<Handle<SceneObject>> AnimateAchieveRewardTaskBase::GenerateRewardItems(const std::string& id, int count) {
    std::vector<Handle<SceneObject>> items;
    for (int i = 0; i < count; ++i) {
        const shell::PrefabResultPtr prefab = _prefabManager->Get(id, true, shell::PrefabPriority::Normal);
        // A prefab that fails to load is skipped, so the result can be shorter than count, and it
        // is empty for a count of zero or less.
        if (!prefab || prefab->IsError()) continue;
        SceneObject& item = prefab->Instantiate();
        item.SetActive(false);
        items.emplace_back(&item);
    }
    return items;
}

void AnimateAchieveRewardTaskBase::ClearRewardItems(std::vector<Handle<SceneObject>>& items) {
    for (const Handle<SceneObject>& item : items) {
        if (!item) continue;
        _prefabManager->Release(*item);
        // The steps of a cut flight still run, and would show a pooled item again.
        if (_isCut) item->Destroy();
    }
    // Emptying the list makes a second call harmless, as no item is released twice.
    items.clear();
}

AnimatedStatesMap AnimateAchieveRewardTaskBase::GenerateTargetTransitionStates(const AnimatedStatesMap& initialStates,
                                                                               Vec2 targetPosition, Vec2 targetScale) {
    AnimatedStatesMap states;
    // The first flight's end object is reused as the second flight's start, so both legs meet at
    // the same place and size; the order of the items is kept.
    for (const auto& [start, end] : initialStates)
        states.emplace_back(end,
                            std::make_shared<AnimatedObjectState>(AnimatedObjectState{targetPosition, targetScale}));
    return states;
}

}  // namespace hv::map
