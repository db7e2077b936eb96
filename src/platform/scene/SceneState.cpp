/*
 * Owns the objects of a run and calls their components at the right point of each frame. Update,
 * LateUpdate and EndOfFrame arrive as Frame phases, and FinishFrame must follow them to destroy
 * what was doomed and free what was buried. Since any hook may enable, disable, start or stop
 * something, the loops tolerate growing lists and mark ended entries instead of erasing them
 * midway.
 */
#include "platform/scene/SceneState.hpp"

#include "platform/core/Application.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/Frame.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Time.hpp"

namespace hv {
namespace {

PerRun<SceneState> state;

}  // namespace

SceneState& SceneState::Get() { return *state; }

SceneState::SceneState() {
    Frame::Subscribe(FramePhase::Update, {this, &SceneState::Update});
    Frame::Subscribe(FramePhase::LateUpdate, {this, &SceneState::LateUpdate});
    Frame::Subscribe(FramePhase::EndOfFrame, {this, [this] { StepRoutines(true); }});
    Application::PauseChanged().Add(
        this, [this](bool paused) { Broadcast([=](Component& c) { c.OnApplicationPause(paused); }); });
    Application::FocusChanged().Add(
        this, [this](bool focused) { Broadcast([=](Component& c) { c.OnApplicationFocus(focused); }); });
    Application::Quitting().Add(this, [this] { Broadcast(&Component::OnApplicationQuit); });
}

// The object starts held, so it stays inactive while it is being built. _parent must be set before
// Siblings is called, as it decides which list the object joins.
SceneObject& SceneState::NewObject(std::string name, SceneObject* parent) {
    if (parent && !parent->IsAlive()) ThrowDeadHandle(typeid(parent));
    auto* object = new SceneObject(std::move(name), ++_lastInstanceId);
    _objects.emplace(object, object);
    object->_isHeld = true;
    object->_parent = parent;
    object->_layer = parent ? parent->_layer : DefaultLayer;
    object->Siblings().push_back(object);
    ++structureVersion;
    return *object;
}

// Takes the object out of the live map without freeing it; FinishFrame does that.
void SceneState::Bury(SceneObject& object) { _buriedObjects.push_back(std::move(_objects.extract(&object).mapped())); }

void SceneState::Bury(std::unique_ptr<Component> component) { _buriedComponents.push_back(std::move(component)); }

// A component that has already started is not queued for Start again when it is enabled once more.
// The update lists take only types that have the matching hook.
void SceneState::EnrolForUpdates(Component& component) {
    const Enrolment enrolment{&component, component._enableSerial};
    if (!component._hasStarted) _starts.push_back(enrolment);
    if (component.Type().hasFixedUpdate) _fixedUpdates.push_back(enrolment);
    if (component.Type().hasUpdate) _updates.push_back(enrolment);
    if (component.Type().hasLateUpdate) _lateUpdates.push_back(enrolment);
}

void SceneState::Update() {
    RunStarts();
    // Catches up in whole steps and carries the rest over. With a step of 0.02, a _fixedTime of
    // 0.10 and a present time of 0.15, it runs twice and stops at 0.14.
    for (; _fixedTime + Time::FixedDeltaTime <= Time::Now(); _fixedTime += Time::FixedDeltaTime) {
        CallAll(_fixedUpdates, &Component::FixedUpdate);
    }
    CallAll(_updates, &Component::Update);
    StepRoutines(false);
}

void SceneState::LateUpdate() {
    // Components enabled during Update get their Start here, ahead of their first LateUpdate.
    RunStarts();
    CallAll(_lateUpdates, &Component::LateUpdate);
}

void SceneState::RunStarts() {
    // The size is reread because a Start may enable further components, which then start in this
    // same pass.
    for (size_t i = 0; i < _starts.size(); ++i) {
        if (!_starts[i].IsValid()) continue;
        Component& component = *_starts[i].component;
        // Set before the call, so a Start that throws is not repeated.
        component._hasStarted = true;
        Console::Guard([&] { component.Start(); });
    }
    _starts.clear();
}

// What is enabled during the pass is first called in the next one.
void SceneState::CallAll(std::vector<Enrolment>& list, void (Component::*hook)()) {
    std::erase_if(list, [](const Enrolment& enrolment) { return !enrolment.IsValid(); });
    // The count is fixed up front, while entries are reached by index because a hook may append
    // and move the list.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        if (!list[i].IsValid()) continue;
        Component& component = *list[i].component;
        // A component enabled in FixedUpdate is already in the update list but still awaits its
        // Start, so it is passed over.
        if (component._hasStarted) Console::Guard([&] { (component.*hook)(); });
    }
}

void SceneState::Broadcast(const std::function<void(Component&)>& call) {
    for (Component* component : Scene::FindComponents<Component>()) {
        // The list is a snapshot, so activity is checked again in case an earlier call switched
        // this component off.
        if (component->IsActiveAndEnabled()) Console::Guard([&] { call(*component); });
    }
}

// The routine runs up to its first wait inside this call. Resume records the frame, which keeps
// the ordinary pass from resuming it again in the same frame.
int SceneState::StartRoutine(Component& owner, Routine routine) {
    RunningRoutine& running = _routines.emplace_back(&owner, ++_lastRoutineNumber, 0, std::move(routine));
    ++owner._routineCount;
    Resume(running);
    return running.number;
}

// Number 0 stops every routine of the owner. Entries are only marked as ended, so a StepRoutines
// pass under way keeps its iterator.
void SceneState::StopRoutines(Component& owner, int number) {
    for (auto running = _routines.begin(); owner._routineCount > 0 && running != _routines.end(); ++running) {
        if (running->owner == &owner && (number == 0 || number == running->number)) End(*running);
    }
}

void SceneState::StepRoutines(bool atEndOfFrame) {
    auto running = _routines.begin();
    // Counting from the initial size leaves out routines started during the pass.
    for (size_t left = _routines.size(); left > 0; --left, ++running) {
        if (!running->owner) continue;
        const RoutineWait& wait = running->routine.Wait();
        if (wait.atEndOfFrame != atEndOfFrame || (!atEndOfFrame && running->lastFrame == Time::FrameCount())) continue;
        // A wait without a condition is over at once. A condition that throws ends the routine,
        // and one that stops its own routine is caught by the owner check below.
        bool isOver = !wait.isOver;
        if (!isOver && !Console::Guard([&] { isOver = wait.isOver(); })) End(*running);
        if (isOver && running->owner) Resume(*running);
    }
}

void SceneState::Resume(RunningRoutine& running) {
    running.lastFrame = Time::FrameCount();
    // The callback lets the routine see that it was stopped while running.
    const bool ranThrough = Console::Guard([&] { running.routine.Resume([&] { return running.owner != nullptr; }); });
    if (!ranThrough || running.routine.IsDone()) End(running);
}

// A null owner marks the entry as ended, so a second call does not lower the count again.
void SceneState::End(RunningRoutine& running) {
    if (running.owner) --running.owner->_routineCount;
    running.owner = nullptr;
}

void SceneState::FinishFrame() {
    // Hooks and destructors may doom more, so go on until nothing is left.
    do {
        // Each list is swapped for an empty one before the walk, so hooks can doom more without
        // disturbing it. A handle whose target has already gone is skipped.
        for (const Handle<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) component->DestroyImmediate();
        }
        for (const Handle<SceneObject>& object : std::exchange(doomedObjects, {})) {
            if (object) object->DestroyImmediate();
        }
        // Ended routines go before the buried memory, so what they hold is released while those
        // components and objects still exist.
        _routines.remove_if([](const RunningRoutine& running) { return !running.owner; });
        std::exchange(_buriedComponents, {}).clear();
        std::exchange(_buriedObjects, {}).clear();
    } while (!doomedComponents.empty() || !doomedObjects.empty() || !_buriedObjects.empty());
}

void SceneState::DestroyEverything() {
    // Each destroyed root takes itself out of the list. Hooks may create new roots, even during
    // FinishFrame, hence the outer loop.
    while (!roots.empty()) {
        while (!roots.empty()) roots.front()->DestroyImmediate();
        FinishFrame();
    }
    FinishFrame();
}

}  // namespace hv
