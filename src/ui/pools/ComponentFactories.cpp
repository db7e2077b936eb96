/*
 * Hands out instances of several templates, with one pool per id, and takes them back into the
 * same pool. The id given to Release must therefore be the one the instance was obtained with.
 */
#include "ui/pools/ComponentFactories.hpp"

#include <algorithm>

namespace hv::ui {

HV_COMPONENT(MultiComponentPoolFactory);
HV_COMPONENT(ComponentFactory);

void MultiComponentPoolFactory::Describe(Fields<MultiComponentPoolFactory>& f) {
    f("components", &MultiComponentPoolFactory::_components);
    f("content", &MultiComponentPoolFactory::_content);
    f("poolStorage", &MultiComponentPoolFactory::_poolStorage);
}

SceneObject* MultiComponentPoolFactory::GetObject(const std::string& id) {
    const auto entry = std::ranges::find(_components, id, &ComponentData::Id);
    // Where two entries share an id, the first is used.
    if (entry == _components.end()) return nullptr;
    // The pool of an id is made at its first use; the child count as position puts the instance
    // last.
    return _pools[id].Get(entry->Prototype, {&Content(), _poolStorage.Get()}, Content().ChildCount());
}

void MultiComponentPoolFactory::Release(SceneObject& object, const std::string& id) {
    if (InstancePool* pool = _pools.Find(id)) pool->Release(object, {&Content(), _poolStorage.Get()});
}

void MultiComponentPoolFactory::ReleaseAllInstances() {
    for (auto& [id, pool] : _pools) pool.ReleaseAll();
}

void MultiComponentPoolFactory::Dispose() {
    for (auto& [id, pool] : _pools) pool.DestroyAll();
    // Without templates GetObject returns null for every id, so the emptied pools are not filled
    // again.
    _components.clear();
}

void ComponentFactory::Describe(Fields<ComponentFactory>& f) {
    f("prefab", &ComponentFactory::_prefab);
    f("content", &ComponentFactory::_content);
}

}  // namespace hv::ui
