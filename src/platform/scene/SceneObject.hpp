#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/core/Tracked.hpp"
#include "platform/records/CloneMap.hpp"
#include "platform/records/Fields.hpp"
#include "platform/scene/Component.hpp"

namespace hv {

/// What a change of parent leaves as it is: the place in the world, or the local (for UI, anchored) placement.
enum class Keep { World, Local };
enum class Inactive { Skip, Include };

/// Render layers, which cameras choose among by a bit mask.
inline constexpr int DefaultLayer = 0;
inline constexpr int UILayerIndex = 5;

/// A node of the scene: a name, a transform, children and components. The scene owns it; hold it by Handle.
class SceneObject final : public Tracked, public ReferenceOrigin {
public:
    /// The new object has its parent's layer.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// A copy of the whole tree with the described fields of its components, in the same local placement.
    /// References within the tree point at the copies.
    SceneObject& Clone(SceneObject* parent) const;
    /// Destroys the tree at the end of the frame; until then it goes on as before.
    void Destroy();
    /// Runs the hooks and ends the handles now. The memory stays until the end of the frame, so an object may
    /// do this to itself.
    void DestroyImmediate();
    bool IsDestroyPending() const { return _isDestroyPending; }
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    /// What `origin->Find` turns into this object. The whole path when the two are not in one tree.
    std::string PathFrom(const SceneObject* origin) const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);
    /// Never reused within a run.
    int InstanceId() const { return _instanceId; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    SceneObject* Parent() const { return _parent; }
    /// The object becomes the last child. Null makes it a root.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    /// Copy the list before a loop whose body may change it.
    const std::vector<SceneObject*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    int SiblingIndex() const;
    /// Clamps the index.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    /// Follows a path of direct children, active or not: "Panel/Title", ".", "../Icon". Null when it leads nowhere.
    SceneObject* Find(std::string_view path) const;
    /// The nearest descendant of that name.
    SceneObject* FindDescendant(std::string_view name) const;
    /// Like Find, but each name may lie at any depth. This is how templates and clips point at objects.
    SceneObject* Resolve(std::string_view path) const;

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _localPosition.z)); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// In degrees, anticlockwise about z.
    Vec3 LocalEulerAngles() const { return _localEuler; }
    void SetLocalEulerAngles(Vec3 degrees);
    float LocalRotation() const { return _localEuler.z; }
    void SetLocalRotation(float degrees) { SetLocalEulerAngles({_localEuler.x, _localEuler.y, degrees}); }

    Vec3 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    /// The sum of the local angles, and the product of the local scales, from the root down.
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    Vec3 WorldScale() const;

    const Affine& LocalToWorld() const {
        if (_isWorldStale) RefreshWorld();
        return _world;
    }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Point(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return LocalToWorld().Inverse().Point(world); }

    /// Null unless the object is part of a UI.
    RectTransform* FindRectTransform() const { return _rect; }
    /// Adds one if there is none.
    RectTransform& GetRectTransform();

    /// On an active object the component gets Awake and OnEnable inside this call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...), ComponentTypeOf<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component, const ComponentType& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a T, which may be a base class or an interface; or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// Throws, naming the object, when there is none.
    template <class T>
    T& RequireComponent() const {
        T* component = GetComponent<T>();
        if (!component) ThrowMissingComponent(typeid(T));
        return *component;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    /// Searches the object itself and then its descendants, in hierarchy order.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = GetComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if (inactive == Inactive::Include || (*child)->_activeSelf)
                found = (*child)->GetComponentInChildren<T>(inactive);
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (const SceneObject* object : Tree(inactive)) object->Collect(found);
        return found;
    }
    /// Searches the object itself and then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }
    /// The object and its descendants, in hierarchy order.
    std::vector<SceneObject*> Tree(Inactive inactive = Inactive::Include) const;

    /// What templates and clips can set: name, tag, layer, active, position, scale, rotation, euler.
    static void Describe(Fields<SceneObject>& f);

private:
    friend class Component;
    friend class RectTransform;
    friend class SceneState;
    friend class TreeBuilder;

    SceneObject(std::string name, int instanceId);

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }
    [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

    std::vector<SceneObject*>& Siblings() const;
    void RefreshWorld() const;
    void MarkWorldStale();
    void RefreshActive();
    void PropagateActive(std::vector<SceneObject*>& changed, std::vector<SceneObject*>& childrenFirst);
    /// Calls a hook on the components that have had their Awake.
    void Notify(void (Component::*hook)());
    void RemoveComponent(Component& component);

    mutable Affine _world;
    mutable bool _isWorldStale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    /// Set on the root of a tree that is being built or destroyed; keeps the tree inactive.
    bool _isHeld = false;
    bool _isDestroyPending = false;
    bool _isDying = false;
    int _layer = DefaultLayer;
    int _instanceId;
    Vec3 _localPosition{0};
    Vec3 _localScale{1};
    Vec3 _localEuler{0};
    SceneObject* _parent = nullptr;
    RectTransform* _rect = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
};

/// The scene as a whole.
class Scene {
public:
    static const std::vector<SceneObject*>& Roots();
    /// The first active object of that name or tag, in hierarchy order; or null.
    static SceneObject* Find(std::string_view name);
    static SceneObject* FindWithTag(std::string_view tag);

    template <class T>
    static std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        for (const SceneObject* root : Roots()) {
            if (inactive == Inactive::Skip && !root->ActiveSelf()) continue;
            for (T* component : root->GetComponentsInChildren<T>(inactive)) found.push_back(component);
        }
        return found;
    }
    template <class T>
    static T* FindComponent(Inactive inactive = Inactive::Skip) {
        const std::vector<T*> found = FindComponents<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    static int ObjectCount();
    /// Changes whenever an object or component comes, goes, moves in the tree or is switched on or off: a key for
    /// caches of the hierarchy's order.
    static uint64_t StructureVersion();
};

/// The object that a template's reference names. Throws DataError when there is none.
SceneObject& ResolveReference(const Value& path, const ReadContext& context);
[[noreturn]] void ThrowWrongReference(const SceneObject& object, const std::type_info& wanted);

/// In a template a handle is a path from the component's own object (see SceneObject::Resolve).
template <class T>
struct Codec<Handle<T>> {
    static void Read(const Value& value, Handle<T>& to, const ReadContext& context) {
        to = nullptr;
        if (value.IsNull()) return;
        SceneObject& object = ResolveReference(value, context);
        if constexpr (std::is_same_v<T, SceneObject>) {
            to = &object;
        } else {
            for (const auto& component : object.Components()) {
                if (!to) to = Handle<Component>(component.get()).As<T>();
            }
            if (!to) ThrowWrongReference(object, typeid(T));
        }
    }

    static Value Write(const Handle<T>& from, const WriteOptions& options) {
        if (!from) return {};
        const auto* origin = dynamic_cast<const SceneObject*>(options.origin);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return from->PathFrom(origin);
        } else {
            return dynamic_cast<const Component&>(*from).Object().PathFrom(origin);
        }
    }

    static void Relink(Handle<T>& handle, const CloneMap& clones) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            if (Tracked* copy = clones.CopyOf(handle.Get())) handle = static_cast<SceneObject*>(copy);
        } else if (Tracked* copy = clones.CopyOf(dynamic_cast<const Component*>(handle.Get()))) {
            handle = Handle<Component>(static_cast<Component*>(copy)).As<T>();
        }
    }
};

}  // namespace hv
