#pragma once

#include <deque>
#include <typeindex>
#include <vector>

#include "platform/core/OrderedMap.hpp"
#include "platform/scene/Template.hpp"

namespace hv {

/// The instances of one kind: those that are handed out, and a first-in, first-out queue of those that wait.
class InstancePool {
public:
    /// Where instances live while they are handed out, and, if it is set, where released ones go.
    struct Parents {
        SceneObject* content = nullptr;
        SceneObject* storage = nullptr;
    };

    /// The oldest waiting instance, or else a new one; null when the template is empty.
    SceneObject* Get(const Template& prefab, Parents parents, int siblingIndex);
    /// Ignores an object that is not handed out.
    void Release(SceneObject& object, Parents parents);
    /// The objects stay under their present parent.
    void ReleaseAll();
    /// Queues the handed-out objects ahead of the others, without hiding them.
    void PutInstancesToPool();
    void HideUnusedInstances();
    void DestroyAll();

    int CountInstances() const { return static_cast<int>(_instances.size()); }

private:
    std::vector<Handle<SceneObject>> _instances;
    std::deque<Handle<SceneObject>> _pool;
};

/// A component that hands out instances of templates and takes them back for reuse.
class IComponentPoolFactory : public Component {
public:
    /// The parent of the handed-out instances: the pool's own object unless another is set.
    SceneObject& Content() const { return _content ? *_content : Object(); }
    SceneObject* PoolStorage() const { return _poolStorage.Get(); }
    void SetPoolStorage(SceneObject* storage) { _poolStorage = storage; }

    virtual int CountInstances() const = 0;

    /// An active instance's component, at that place among the content's children; null when it has no T.
    template <class T>
    T* Get(int siblingIndex) {
        SceneObject* object = GetObject(KindOf<T>(), siblingIndex);
        if (!object) return nullptr;
        T* component = object->GetComponent<T>();
        if (!component) Release(*object);
        return component;
    }

    template <class T>
    T* Get() {
        return Get<T>(CountInstances());
    }

    /// Ignores what this pool has not handed out.
    virtual void Release(SceneObject& object) = 0;
    void Release(const Component& component) { Release(component.Object()); }
    void Release(const Component* component) {
        if (component) Release(*component);
    }

    virtual void ReleaseAllInstances() = 0;
    /// Destroys every instance.
    virtual void Dispose() = 0;

    /// Makes `count` instances in advance.
    void Awake() override;

    /// count, content, poolStorage.
    static void Describe(Fields<IComponentPoolFactory>& f);

protected:
    /// What an instance is asked to carry.
    struct Kind {
        std::type_index type;
        bool (*isCarriedBy)(const SceneObject&);
    };

    virtual SceneObject* GetObject(const Kind& kind, int siblingIndex) = 0;
    InstancePool::Parents Parents() const { return {&Content(), PoolStorage()}; }

private:
    template <class T>
    static Kind KindOf() {
        return {typeid(T), [](const SceneObject& object) { return object.GetComponent<T>() != nullptr; }};
    }

    int _count = 0;
    Handle<SceneObject> _content;
    Handle<SceneObject> _poolStorage;
};

/// The pool of one template.
class ComponentPoolFactory : public IComponentPoolFactory {
public:
    using IComponentPoolFactory::Release;

    int CountInstances() const override { return _pool.CountInstances(); }
    void Release(SceneObject& object) override { _pool.Release(object, Parents()); }
    void ReleaseAllInstances() override { _pool.ReleaseAll(); }
    void Dispose() override { _pool.DestroyAll(); }
    void PutInstancesToPool() { _pool.PutInstancesToPool(); }
    void HideUnusedInstances() { _pool.HideUnusedInstances(); }

    /// prefab.
    static void Describe(Fields<ComponentPoolFactory>& f);

private:
    SceneObject* GetObject(const Kind& kind, int siblingIndex) override;

    Template _prefab;
    InstancePool _pool;
};

/// The pool of several templates. A request is served from the first template that carries the wanted component.
class MultiplyComponentPoolFactory : public IComponentPoolFactory {
public:
    using IComponentPoolFactory::Release;

    /// The number of component types that have been asked for since everything was last released.
    int CountInstances() const override;
    void Release(SceneObject& object) override;
    void ReleaseComponent(const Component& component) { Release(component); }
    void ReleaseAllInstances() override;
    void Dispose() override;

    /// prefabs.
    static void Describe(Fields<MultiplyComponentPoolFactory>& f);

private:
    struct Shelf {
        Template prefab;
        InstancePool pool;
        bool isInUse = false;
    };

    SceneObject* GetObject(const Kind& kind, int siblingIndex) override;
    Template FirstCarrying(const Kind& kind) const;

    std::vector<Template> _prefabs;
    OrderedMap<std::type_index, Shelf> _shelves;
};

}  // namespace hv
