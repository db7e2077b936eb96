/*
 * Hands out scene objects made from templates and takes them back for reuse. An InstancePool moves
 * objects between a list of those in use and a queue of those that wait, while the factories
 * choose the pool and the template for a request. Both containers hold handles whose objects may
 * be gone, so a handle is tested before its object is touched.
 */
#include "platform/scene/ComponentPoolFactory.hpp"

#include <algorithm>

#include "platform/records/Codecs.hpp"

namespace hv {

HV_COMPONENT(ComponentPoolFactory);
HV_COMPONENT(MultiplyComponentPoolFactory);

SceneObject* InstancePool::Get(const Template& prefab, Parents parents, int siblingIndex) {
    while (!_pool.empty() && !_pool.front()) _pool.pop_front();

    SceneObject* object = nullptr;
    if (!_pool.empty()) {
        object = _pool.front().Get();
        _pool.pop_front();
        // Release parks an object under the storage, if one is set, so it has to come back to the
        // content here.
        if (parents.storage && parents.storage != parents.content) object->SetParent(parents.content, Keep::Local);
    } else if (prefab) {
        object = &prefab.Instantiate(parents.content);
    } else {
        return nullptr;
    }

    _instances.emplace_back(object);
    object->SetActive(true);
    object->SetSiblingIndex(siblingIndex);
    return object;
}

void InstancePool::Release(SceneObject& object, Parents parents) {
    // An object released twice matches nothing the second time. Without this return it would stand
    // in the queue twice and be handed to two users.
    if (std::erase(_instances, Handle(&object)) == 0) return;
    _pool.emplace_back(object);
    object.SetActive(false);
    if (parents.storage) object.SetParent(parents.storage, Keep::Local);
}

void InstancePool::ReleaseAll() {
    // The list is emptied before the loop, so a hook that calls Release while its object is
    // switched off cannot change the vector being walked.
    for (const auto& object : std::exchange(_instances, {})) {
        if (!object) continue;
        _pool.push_back(object);
        object->SetActive(false);
    }
}

void InstancePool::PutInstancesToPool() {
    // With A and B handed out and C waiting, the queue becomes A, B, C, and the next calls of Get
    // return A and B in their old order. ReleaseAll would give C, A, B.
    _pool.insert(_pool.begin(), _instances.begin(), _instances.end());
    _instances.clear();
}

void InstancePool::HideUnusedInstances() {
    // Walks a copy, since hooks run by SetActive may change the queue.
    for (const auto& object : std::deque(_pool)) {
        if (object) object->SetActive(false);
    }
}

void InstancePool::DestroyAll() {
    ReleaseAll();
    for (const auto& object : std::exchange(_pool, {})) {
        if (object) object->Destroy();
    }
}

void IComponentPoolFactory::Awake() {
    if (CountInstances() > 0) return;
    const Kind anything{typeid(SceneObject), [](const SceneObject&) { return true; }};
    // All are held at once before any is released. Releasing each in turn would let Get reuse the
    // first one, and a count of 3 would make a single instance.
    for (int made = 0; made < _count; ++made) GetObject(anything, CountInstances());
    ReleaseAllInstances();
}

void IComponentPoolFactory::Describe(Fields<IComponentPoolFactory>& f) {
    f("count", &IComponentPoolFactory::_count);
    f("content", &IComponentPoolFactory::_content);
    f("poolStorage", &IComponentPoolFactory::_poolStorage);
}

void ComponentPoolFactory::Describe(Fields<ComponentPoolFactory>& f) {
    f.Base<IComponentPoolFactory>();
    f("prefab", &ComponentPoolFactory::_prefab).Required();
}

SceneObject* ComponentPoolFactory::GetObject(const Kind&, int siblingIndex) {
    return _pool.Get(_prefab, Parents(), siblingIndex);
}

int MultiplyComponentPoolFactory::CountInstances() const {
    return static_cast<int>(std::ranges::count_if(_shelves, [](const auto& entry) { return entry.second.isInUse; }));
}

void MultiplyComponentPoolFactory::Release(SceneObject& object) {
    // A pool ignores what it has not handed out, so the shelf need not be known here.
    for (auto& [type, shelf] : _shelves) shelf.pool.Release(object, Parents());
}

void MultiplyComponentPoolFactory::ReleaseAllInstances() {
    for (auto& [type, shelf] : _shelves) {
        shelf.pool.ReleaseAll();
        shelf.isInUse = false;
    }
}

void MultiplyComponentPoolFactory::Dispose() {
    for (auto& [type, shelf] : std::exchange(_shelves, {})) shelf.pool.DestroyAll();
}

void MultiplyComponentPoolFactory::Describe(Fields<MultiplyComponentPoolFactory>& f) {
    f.Base<IComponentPoolFactory>();
    f("prefabs", &MultiplyComponentPoolFactory::_prefabs).Required();
}

SceneObject* MultiplyComponentPoolFactory::GetObject(const Kind& kind, int siblingIndex) {
    Shelf& shelf = _shelves[kind.type];
    // The template found is kept, so later requests for this type make no samples. A failed search
    // is not remembered and runs again at the next request.
    if (!shelf.prefab) shelf.prefab = FirstCarrying(kind);
    shelf.isInUse = static_cast<bool>(shelf.prefab);
    return shelf.pool.Get(shelf.prefab, Parents(), siblingIndex);
}

Template MultiplyComponentPoolFactory::FirstCarrying(const Kind& kind) const {
    for (const Template& prefab : _prefabs) {
        // The sample is inactive, so its components get no Awake while it is examined.
        SceneObject& sample = prefab.InstantiateInactive();
        const bool carries = kind.isCarriedBy(sample);
        sample.DestroyImmediate();
        if (carries) return prefab;
    }
    return {};
}

}  // namespace hv
