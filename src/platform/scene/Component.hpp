#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Tracked.hpp"
#include "platform/records/Fields.hpp"
#include "platform/scene/Routine.hpp"

namespace hv {

class Component;
class RectTransform;
class SceneObject;

/// What the scene knows about a class of component.
struct ComponentType {
    std::string name;
    /// Null for a class without a default constructor.
    std::unique_ptr<Component> (*create)();
    const FieldList& (*fields)();
    bool hasUpdate;
    bool hasLateUpdate;
    bool hasFixedUpdate;
};

/// A piece of behaviour on a scene object. What a hook throws is logged and goes no further.
///
/// When a tree becomes active, all its new components get Awake, children before parents, so a view can use its
/// widgets there; then the enabled ones get OnEnable, parents first. Start precedes the first Update.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    /// Not yet known in the constructor.
    SceneObject& Object() const { return *_object; }
    /// The object's rectangle, which is added if it has none.
    RectTransform& GetRectTransform() const;
    const ComponentType& Type() const { return *_type; }
    /// The object that goes with Type().fields().
    void* Self() { return dynamic_cast<void*>(this); }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Removes the component at the end of the frame.
    void Destroy();
    void DestroyImmediate();

    /// Runs the routine up to its first wait and then across frames, until the object is deactivated or the
    /// component destroyed. Returns its number, or 0 when the object is inactive and nothing was started.
    int StartRoutine(Routine routine);
    void StopRoutine(int number);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only after an Awake.
    virtual void OnDestroy() {}

    // These reach a component that has had its Awake, enabled or not.
    /// A direct child came, went or changed its place.
    virtual void OnChildrenChanged() {}
    /// The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    /// The size or pivot of the object's rectangle changed.
    virtual void OnRectChanged() {}

    // These reach the enabled components of active objects.
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class SceneState;

    void Wake();
    /// Calls OnEnable or OnDisable if the flags now ask for it.
    void SyncRunning();

    SceneObject* _object = nullptr;
    const ComponentType* _type = nullptr;
    int _routineCount = 0;
    /// Changes at every OnEnable and OnDisable, which voids the entries made in the update lists before.
    unsigned _enableSerial = 0;
    bool _enabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _hasStarted = false;
    bool _isDying = false;
};

std::string ComponentName(const std::type_info& type);

/// Whether a class has a frame hook of its own: one that it only inherits is still a member of Component.
template <class Hook>
constexpr bool IsOverridden = !std::same_as<Hook, void (Component::*)()>;

template <std::derived_from<Component> T>
ComponentType& ComponentTypeOf() {
    std::unique_ptr<Component> (*create)() = nullptr;
    if constexpr (std::is_default_constructible_v<T>) create = [] { return std::unique_ptr<Component>(new T()); };
    // A hook that is out of reach is a private override.
    constexpr bool inheritsUpdate = requires { requires !IsOverridden<decltype(&T::Update)>; };
    constexpr bool inheritsLateUpdate = requires { requires !IsOverridden<decltype(&T::LateUpdate)>; };
    constexpr bool inheritsFixedUpdate = requires { requires !IsOverridden<decltype(&T::FixedUpdate)>; };
    static ComponentType type{ComponentName(typeid(T)), create, &FieldsOf<T>, !inheritsUpdate, !inheritsLateUpdate,
                              !inheritsFixedUpdate};
    return type;
}

/// The component classes that templates can name.
class ComponentRegistry {
public:
    static bool Add(ComponentType& type, std::string_view name = {});
    /// Null when there is none; throws DataError when two classes took the name.
    static const ComponentType* Find(std::string_view name);
};

#define HV_JOIN_TOKENS(a, b) a##b
#define HV_UNIQUE_NAME(prefix, number) HV_JOIN_TOKENS(prefix, number)

/// Lets templates name a component class; once, in its source file. A second argument gives it another name
/// than the class's own, for classes that share theirs: HV_COMPONENT(LetterBox, "BoardLetterBox").
#define HV_COMPONENT(Class, ...)                                               \
    [[maybe_unused]] static const bool HV_UNIQUE_NAME(enrolled, __COUNTER__) = \
        ::hv::ComponentRegistry::Add(::hv::ComponentTypeOf<Class>() __VA_OPT__(, ) __VA_ARGS__)

}  // namespace hv
