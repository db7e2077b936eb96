/*
 * Implements the nodes of the scene tree: their lifetime, activity, placement, order, lookup and
 * components. SceneState owns the objects and the list of roots, while parents and children hold
 * plain pointers to each other. A structural change edits the lists first, raises
 * structureVersion, and only then calls component hooks, since a hook may change the tree again.
 * Destroyed objects and removed components are handed to SceneState, which keeps their memory
 * until the frame finishes, so code still running inside them stays on valid ground. World
 * matrices are cached and recomputed on demand.
 */
#include "platform/scene/SceneObject.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Console.hpp"
#include "platform/core/Strings.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneState.hpp"
#include "platform/scene/TreeBuilder.hpp"

namespace hv {
namespace {

/// Hooks may add and remove components, so loops that call them walk a copy. Its entries stay valid memory
/// until the end of the frame.
std::vector<Component*> ComponentsOf(const SceneObject& object) {
    std::vector<Component*> components;
    components.reserve(object.Components().size());
    for (const auto& component : object.Components()) components.push_back(component.get());
    return components;
}

// Parents come before their children. Skipping an inactive child cuts off its whole subtree, but
// the starting object is listed whatever its own state.
void CollectTree(const SceneObject& object, Inactive inactive, std::vector<SceneObject*>& tree) {
    tree.push_back(const_cast<SceneObject*>(&object));
    for (const SceneObject* child : object.Children()) {
        if (inactive == Inactive::Include || child->ActiveSelf()) CollectTree(*child, inactive, tree);
    }
}

// Among children with the same name the first in sibling order wins.
SceneObject* ChildNamed(const SceneObject& parent, std::string_view name) {
    const auto child = std::ranges::find(parent.Children(), name, &SceneObject::Name);
    return child == parent.Children().end() ? nullptr : *child;
}

// Takes one name per round: "Panel/Title" yields "Panel" and drops six characters, then "Title",
// where the min keeps the cut within the remaining five. An empty path gives the start itself, and
// ".." above a root gives null, which ends the loop.
template <class Step>
SceneObject* FollowPath(const SceneObject& start, std::string_view path, Step step) {
    auto* object = const_cast<SceneObject*>(&start);
    while (object && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name != ".") object = name == ".." ? object->Parent() : std::invoke(step, *object, name);
    }
    return object;
}

// Depth first, an object before its children. An inactive object ends the search of its branch, as
// nothing below it can be active in the hierarchy.
template <class Predicate>
SceneObject* FindActive(const std::vector<SceneObject*>& objects, Predicate matches) {
    for (SceneObject* object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        if (SceneObject* found = matches(*object) ? object : FindActive(object->Children(), matches)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject::SceneObject(std::string name, int instanceId) : _instanceId(instanceId), _name(std::move(name)) {}
SceneObject::~SceneObject() = default;

// NewObject returns the object held, and so inactive; it passes through Release before the caller
// gets it.
SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return TreeBuilder::Release(SceneState::Get().NewObject(std::move(name), parent));
}

SceneObject& SceneObject::Clone(SceneObject* parent) const {
    return TreeBuilder::Release(TreeBuilder::Clone(*this, parent));
}

// The flag lets an object into the queue once, however often this is called; FinishFrame empties
// the queue.
void SceneObject::Destroy() {
    if (!std::exchange(_isDestroyPending, true)) SceneState::Get().doomedObjects.emplace_back(this);
}

// Works in stages: switch the tree off, call the OnDestroy hooks, end the handles, then unlink and
// bury. The dying flag is set before any hook can run, so a nested call on the same object returns
// at once.
void SceneObject::DestroyImmediate() {
    if (std::exchange(_isDying, true)) return;
    // Holding the root makes RefreshActive see the whole tree as inactive, so it is switched off
    // the same way as by SetActive(false).
    _isHeld = true;
    RefreshActive();

    // Every hook runs before any handle ends, so that an OnDestroy can still reach the rest of its tree.
    std::vector<Component*> dying;
    for (SceneObject* object : Tree()) {
        object->_isDying = true;
        for (Component* component : ComponentsOf(*object)) {
            // A component whose own destruction is already under way must not get a second
            // OnDestroy.
            if (std::exchange(component->_isDying, true)) continue;
            dying.push_back(component);
        }
    }
    for (Component* component : dying) {
        component->SyncRunning();
        component->StopAllRoutines();
        if (component->_isAwake) Console::Guard([&] { component->OnDestroy(); });
    }
    for (Component* component : dying) component->EndLife();
    // That outer call has already ended and buried this tree, so going on would extract the object
    // from the owner's map twice.
    if (!IsAlive()) return;  // A hook destroyed an ancestor.

    SceneState& scene = SceneState::Get();
    std::erase(Siblings(), this);
    // The tree is walked afresh because hooks may have added objects or components since the first
    // walk, and their handles must end too.
    for (SceneObject* object : Tree()) {
        for (const auto& component : object->_components) component->EndLife();
        object->EndLife();
        scene.Bury(*object);
    }
    ++scene.structureVersion;
    if (SceneObject* parent = std::exchange(_parent, nullptr)) parent->Notify(&Component::OnChildrenChanged);
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

// Climbs from the origin to the nearest common ancestor, then appends the rest of the path. From
// Root/Panel/Title to Root/Menu/Icon it climbs twice to Root and gives "./../../Menu/Icon"; from
// an object to itself it gives ".".
std::string SceneObject::PathFrom(const SceneObject* origin) const {
    std::string up = ".";
    for (; origin && !IsWithin(*origin); origin = origin->_parent) up += "/..";
    return origin ? up + Path().substr(origin->Path().size()) : Path();
}

void SceneObject::SetLayerRecursively(int layer) {
    _layer = layer;
    for (SceneObject* child : _children) child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActive();
}

// All activity flags in the tree are settled before the first hook runs, so no hook sees a
// half-switched tree. Components are then woken children first, and their running state is
// synchronised parents first.
void SceneObject::RefreshActive() {
    std::vector<SceneObject*> changed;
    std::vector<SceneObject*> childrenFirst;
    PropagateActive(changed, childrenFirst);
    if (changed.empty()) return;

    ++SceneState::Get().structureVersion;
    for (const SceneObject* object : childrenFirst) {
        for (Component* component : ComponentsOf(*object)) component->Wake();
    }
    for (const SceneObject* object : changed) {
        for (Component* component : ComponentsOf(*object)) {
            // Reads the flag as it is now, since a hook called earlier in this pass may have
            // switched the object again.
            if (!object->_activeInHierarchy) component->StopAllRoutines();
            component->SyncRunning();
        }
    }
}

// Stops where the result stays the same, because descendants depend on nothing else above them.
// Switching on A with an enabled child B gives A, B in changed and B, A in childrenFirst; if B is
// itself switched off, both lists hold A alone. Objects being switched off never enter
// childrenFirst.
void SceneObject::PropagateActive(std::vector<SceneObject*>& changed, std::vector<SceneObject*>& childrenFirst) {
    const bool active = _activeSelf && !_isHeld && (!_parent || _parent->_activeInHierarchy);
    if (std::exchange(_activeInHierarchy, active) == active) return;
    changed.push_back(this);
    for (SceneObject* child : _children) child->PropagateActive(changed, childrenFirst);
    if (active) childrenFirst.push_back(this);
}

// Uses an index and rereads the size, as a hook may add or remove components and invalidate
// iterators.
void SceneObject::Notify(void (Component::*hook)()) {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._isAwake && !component._isDying) Console::Guard([&] { (component.*hook)(); });
    }
}

// The answer follows _parent, so an object must be erased from this list before _parent changes
// and added after it.
std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : SceneState::Get().roots;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // A dying object stays where it is, since DestroyImmediate is still working on its place in
    // the tree.
    if (parent == _parent || _isDying) return;
    if (parent && !parent->IsAlive()) ThrowDeadHandle(typeid(parent));
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // The world placement must be read before the move, because these getters go through the
    // current parent.
    const Vec3 position = Position();
    const Vec3 angles = EulerAngles();
    const Vec3 scale = WorldScale();
    const Vec2 size = _rect ? _rect->Size() : Vec2();

    std::erase(Siblings(), this);
    SceneObject* oldParent = std::exchange(_parent, parent);
    Siblings().push_back(this);
    ++SceneState::Get().structureVersion;
    MarkWorldStale();

    if (_rect) _rect->Place();
    if (keep == Keep::World) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        // A world scale of 2 under a parent scale of 4 becomes a local 0.5. An axis on which the
        // parent's scale is 0 keeps its local value, as no division could restore it. This writes
        // the field directly and relies on the setters below to mark the matrix stale.
        for (int axis = 0; axis < 3; ++axis) {
            if (parentScale[axis] != 0) _localScale[axis] = scale[axis] / parentScale[axis];
        }
        if (_rect) _rect->SetSize(size);
        SetEulerAngles(angles);
        SetPosition(position);
    }

    // Hooks come last, so they find the new parent, order and placement already in force.
    RefreshActive();
    for (SceneObject* object : Tree()) object->Notify(&Component::OnParentChanged);
    if (oldParent) oldParent->Notify(&Component::OnChildrenChanged);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

// The index is the final position: moving A to 1 in A, B, C gives B, A, C. The upper bound is
// taken before the erase, so the largest index then equals the shortened size and inserts at the
// end. The list contains at least this object, so the range is never empty.
void SceneObject::SetSiblingIndex(int index) {
    if (_isDying) return;
    std::vector<SceneObject*>& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    ++SceneState::Get().structureVersion;
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const { return FollowPath(*this, path, ChildNamed); }

SceneObject* SceneObject::Resolve(std::string_view path) const {
    return FollowPath(*this, path, &SceneObject::FindDescendant);
}

// Searches level by level, so a shallow match beats a deeper one that comes earlier in the
// hierarchy. The object itself is never a match.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    if (SceneObject* child = ChildNamed(*this, name)) return child;
    std::vector<SceneObject*> queue = _children;
    for (size_t i = 0; i < queue.size(); ++i) {
        // Refers to the object, not to the queue's slot, so it survives the insertion below that
        // may move the queue.
        const SceneObject& object = *queue[i];
        if (SceneObject* child = ChildNamed(object, name)) return child;
        queue.insert(queue.end(), object._children.begin(), object._children.end());
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::Tree(Inactive inactive) const {
    std::vector<SceneObject*> tree;
    CollectTree(*this, inactive, tree);
    return tree;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkWorldStale();
    if (_rect) _rect->FollowLocalPosition();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkWorldStale();
}

void SceneObject::SetLocalEulerAngles(Vec3 degrees) {
    _localEuler = degrees;
    MarkWorldStale();
}

// The parent's inverse matrix turns the world point into a local one; for a root the two are the
// same.
void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Vec3 SceneObject::EulerAngles() const { return _parent ? _parent->EulerAngles() + _localEuler : _localEuler; }

// Reverses the plain sum of EulerAngles: 90 degrees in the world under a parent at 30 is stored as
// 60.
void SceneObject::SetEulerAngles(Vec3 degrees) {
    SetLocalEulerAngles(_parent ? degrees - _parent->EulerAngles() : degrees);
}

Vec3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _localScale : _localScale; }

// Asking the parent for its matrix refreshes it first, so a fresh object has only fresh ancestors.
// MarkWorldStale depends on this when it stops early. The parent stands on the left because the
// local transform applies first.
void SceneObject::RefreshWorld() const {
    _world = Affine::Compose(_localPosition, _localEuler, _localScale);
    if (_parent) _world = _parent->LocalToWorld() * _world;
    _isWorldStale = false;
}

// The descendants of a stale object are all stale, so the walk can stop there.
void SceneObject::MarkWorldStale() {
    if (std::exchange(_isWorldStale, true)) return;
    for (SceneObject* child : _children) child->MarkWorldStale();
}

RectTransform& SceneObject::GetRectTransform() { return _rect ? *_rect : AddComponent<RectTransform>(); }

Component& SceneObject::AddComponent(std::unique_ptr<Component> component, const ComponentType& type) {
    if (!IsAlive()) ThrowDeadHandle(typeid(this));
    const bool isRect = &type == &ComponentTypeOf<RectTransform>();
    // An object has at most one RectTransform; the one passed in is dropped and the present one
    // returned.
    if (isRect && _rect) return *_rect;

    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added._type = &type;
    ++SceneState::Get().structureVersion;
    // The rectangle is linked and placed before Wake, so that hooks already find it in use.
    if (isRect) {
        _rect = static_cast<RectTransform*>(&added);
        _rect->FollowLocalPosition();
        _rect->PlaceChildren();
    }
    added.Wake();
    added.SyncRunning();
    return added;
}

// The component must belong to this object. Ownership moves to SceneState before the emptied slot
// is erased, so a component may be removed from within its own hook.
void SceneObject::RemoveComponent(Component& component) {
    if (_rect == &component) _rect = nullptr;
    const auto owner = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    SceneState::Get().Bury(std::move(*owner));
    _components.erase(owner);
    ++SceneState::Get().structureVersion;
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

void SceneObject::Describe(Fields<SceneObject>& f) {
    f("name", &SceneObject::_name);
    f("tag", &SceneObject::_tag);
    f("layer", &SceneObject::_layer);
    // Goes through SetActive so that a changed value reaches the descendants and their hooks.
    f("active", &SceneObject::ActiveSelf, &SceneObject::SetActive);
    // The lambdas here and for scale pick one overload of a setter that has several.
    f("position", &SceneObject::LocalPosition,
      [](SceneObject& object, Vec3 position) { object.SetLocalPosition(position); });
    f("scale", &SceneObject::LocalScale, [](SceneObject& object, Vec3 scale) { object.SetLocalScale(scale); });
    f("euler", &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles);
    f("rotation", &SceneObject::LocalRotation, &SceneObject::SetLocalRotation);
}

const std::vector<SceneObject*>& Scene::Roots() { return SceneState::Get().roots; }
int Scene::ObjectCount() { return SceneState::Get().ObjectCount(); }
uint64_t Scene::StructureVersion() { return SceneState::Get().structureVersion; }

SceneObject* Scene::Find(std::string_view name) {
    return FindActive(Roots(), [&](const SceneObject& object) { return object.Name() == name; });
}

SceneObject* Scene::FindWithTag(std::string_view tag) {
    return FindActive(Roots(), [&](const SceneObject& object) { return object.Tag() == tag; });
}

// An origin that is absent or is not a SceneObject ends in the same DataError as a path that leads
// nowhere.
SceneObject& ResolveReference(const Value& path, const ReadContext& context) {
    const auto* origin = dynamic_cast<const SceneObject*>(context.origin);
    SceneObject* object = origin ? origin->Resolve(path.AsString()) : nullptr;
    if (!object) throw DataError(fmt::format("there is no object \"{}\"", path.AsString()));
    return *object;
}

void ThrowWrongReference(const SceneObject& object, const std::type_info& wanted) {
    throw DataError(fmt::format("\"{}\" has no {}", object.Name(), TypeName(wanted)));
}

}  // namespace hv
