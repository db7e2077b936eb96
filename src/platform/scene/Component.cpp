/*
 * Takes a component through its life: Wake gives it Awake once, SyncRunning turns the flags into
 * OnEnable or OnDisable, and DestroyImmediate ends it. Each flag is set before the hook it leads
 * to, so a hook that calls back in finds the new state. The registry at the end maps names to
 * component types.
 */
#include "platform/scene/Component.hpp"

#include "platform/core/Console.hpp"
#include "platform/core/Strings.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/SceneState.hpp"

namespace hv {
namespace {

/// Filled before main and never changed after. A name that two classes took maps to null.
StringMap<const ComponentType*>& Registry() {
    static StringMap<const ComponentType*> types;
    return types;
}

}  // namespace

RectTransform& Component::GetRectTransform() const { return _object->GetRectTransform(); }

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_object) SyncRunning();
}

void Component::Destroy() { SceneState::Get().doomedComponents.emplace_back(this); }

void Component::DestroyImmediate() {
    // A second call, perhaps from the component's own OnDisable or OnDestroy, stops here, so the
    // teardown runs once.
    if (std::exchange(_isDying, true)) return;
    // With _isDying set this can only switch the component off, which puts OnDisable before
    // OnDestroy.
    SyncRunning();
    StopAllRoutines();
    if (_isAwake) Console::Guard([this] { OnDestroy(); });
    EndLife();
    _object->RemoveComponent(*this);
}

int Component::StartRoutine(Routine routine) {
    if (_isDying || !_object->ActiveInHierarchy()) return 0;
    return SceneState::Get().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(int number) {
    if (number != 0 && _routineCount > 0) SceneState::Get().StopRoutines(*this, number);
}

void Component::StopAllRoutines() {
    if (_routineCount > 0) SceneState::Get().StopRoutines(*this);
}

void Component::Wake() {
    if (_isAwake || _isDying || !_object->ActiveInHierarchy()) return;
    _isAwake = true;
    Console::Guard([this] { Awake(); });
}

void Component::SyncRunning() {
    const bool shouldRun = _isAwake && _enabled && !_isDying && _object->ActiveInHierarchy();
    // Only a change goes further: enabling a component that already runs brings no second
    // OnEnable.
    if (std::exchange(_isRunning, shouldRun) == shouldRun) return;
    ++_enableSerial;
    ++SceneState::Get().structureVersion;
    if (shouldRun) SceneState::Get().EnrolForUpdates(*this);
    Console::Guard([&] { shouldRun ? OnEnable() : OnDisable(); });
}

std::string ComponentName(const std::type_info& type) { return TypeName(type); }

bool ComponentRegistry::Add(ComponentType& type, std::string_view name) {
    if (!name.empty()) type.name = name;
    const auto entry = Registry().emplace(type.name, &type).first;
    // emplace keeps the first class under a name. A second class finds that other pointer and
    // turns the entry to null; a third finds null and leaves it so.
    if (entry->second != &type) entry->second = nullptr;
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    const auto entry = Registry().find(name);
    if (entry == Registry().end()) return nullptr;
    if (!entry->second) throw DataError("two component classes have this name");
    return entry->second;
}

}  // namespace hv
