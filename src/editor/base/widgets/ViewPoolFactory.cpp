/*
 * Hands out item objects made from a template and takes them back for reuse. An object is either
 * live, in `_instances`, or parked, in `_pool`; Take moves it one way and Release the other.
 * Parked objects leave from the front and return at the back, so the one parked longest is reused
 * first.
 */
#include "editor/base/widgets/ViewPoolFactory.hpp"

namespace hv::editor {

HV_COMPONENT(ViewPoolFactory);

void ViewPoolFactory::Describe(Fields<ViewPoolFactory>& f) {
    f("prefab", &ViewPoolFactory::_prefab).Required();
    f("count", &ViewPoolFactory::_count);
    f("content", &ViewPoolFactory::_content);
    f("poolStorage", &ViewPoolFactory::_poolStorage);
}

void ViewPoolFactory::Awake() {
    if (!_instances.empty() || _count <= 0) return;
    // Holds all the objects before releasing any: releasing inside the loop would let the next
    // Take return the same one, and a count of 3 would make one object instead of three.
    std::vector<SceneObject*> made;
    for (int index = 0; index < _count; ++index) {
        if (SceneObject* object = Take(index, [](SceneObject&) { return true; })) made.push_back(object);
    }
    for (SceneObject* object : made) Release(*object);
}

SceneObject* ViewPoolFactory::Take(int siblingIndex, bool (*fits)(SceneObject&)) {
    while (!_pool.empty() && !_pool.front()) _pool.pop_front();
    bool isNew = false;
    if (_pool.empty()) {
        if (!_prefab) return nullptr;
        SceneObject& made = _prefab.InstantiateInactive(_poolStorage ? _poolStorage.Get() : Content());
        _pool.emplace_back(made);
        isNew = true;
    }
    SceneObject& object = *_pool.front();
    _pool.pop_front();
    if (!fits(object)) return nullptr;
    SceneObject* content = Content();
    // A new one was made in the storage, a returned one may still lie there.
    const bool isStored = _poolStorage && _poolStorage.Get() != content && object.Parent() != content;
    if (isNew || isStored) object.SetParent(content, Keep::Local);
    _instances.insert(&object);
    if (!object.ActiveSelf()) object.SetActive(true);
    if (object.SiblingIndex() != siblingIndex) object.SetSiblingIndex(siblingIndex);
    return &object;
}

void ViewPoolFactory::Release(SceneObject& object) {
    // Erasing doubles as the check: a second release of the same object finds nothing and cannot
    // park it twice.
    if (!_instances.erase(&object)) return;
    if (object.ActiveSelf()) object.SetActive(false);
    if (_poolStorage && object.Parent() != _poolStorage.Get()) object.SetParent(_poolStorage.Get(), Keep::Local);
    _pool.emplace_back(object);
}

void ViewPoolFactory::ReleaseAllInstances() {
    // The set is emptied first, so a Release called while an object goes inactive does not disturb
    // this loop.
    for (SceneObject* object : std::exchange(_instances, {})) {
        object->SetActive(false);
        _pool.emplace_back(*object);
    }
}

void ViewPoolFactory::Dispose() {
    // Parks the live ones first, so they are destroyed as well.
    ReleaseAllInstances();
    for (Handle<SceneObject>& object : std::exchange(_pool, {}))
        if (object) object->Destroy();
}

}  // namespace hv::editor
