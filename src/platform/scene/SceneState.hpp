#pragma once

#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene/SceneObject.hpp"

namespace hv {

/// The scene's own bookkeeping: ownership, update lists, routines and deferred destruction. Private to this folder.
class SceneState final : public Tracked {
public:
    static SceneState& Get();
    SceneState();

    /// A new object that is held inactive; the caller lets it go.
    SceneObject& NewObject(std::string name, SceneObject* parent);
    /// Keeps the memory of something destroyed until the end of the frame.
    void Bury(SceneObject& object);
    void Bury(std::unique_ptr<Component> component);
    int ObjectCount() const { return static_cast<int>(_objects.size()); }

    void EnrolForUpdates(Component& component);

    int StartRoutine(Component& owner, Routine routine);
    /// Number 0 stops all of the owner's.
    void StopRoutines(Component& owner, int number = 0);

    void FinishFrame();
    void DestroyEverything();

    std::vector<SceneObject*> roots;
    std::vector<Handle<SceneObject>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
    uint64_t structureVersion = 0;

private:
    struct Enrolment {
        bool IsValid() const { return component && component.Get()->_enableSerial == enableSerial; }

        Handle<Component> component;
        unsigned enableSerial;
    };

    struct RunningRoutine {
        /// Null once the routine has ended or was stopped.
        Component* owner;
        int number;
        int64_t lastFrame;
        Routine routine;
    };

    void Update();
    void LateUpdate();
    void RunStarts();
    void CallAll(std::vector<Enrolment>& list, void (Component::*hook)());
    void Broadcast(const std::function<void(Component&)>& call);

    void StepRoutines(bool atEndOfFrame);
    void Resume(RunningRoutine& running);
    static void End(RunningRoutine& running);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::vector<std::unique_ptr<SceneObject>> _buriedObjects;
    std::vector<std::unique_ptr<Component>> _buriedComponents;
    std::vector<Enrolment> _starts;
    std::vector<Enrolment> _fixedUpdates;
    std::vector<Enrolment> _updates;
    std::vector<Enrolment> _lateUpdates;
    std::list<RunningRoutine> _routines;
    double _fixedTime = 0;
    int _lastInstanceId = 0;
    int _lastRoutineNumber = 0;
};

}  // namespace hv
