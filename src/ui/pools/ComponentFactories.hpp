#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "platform/scene/ComponentPoolFactory.hpp"

// The pool of one template, which most lists use, is the platform's ComponentPoolFactory.
namespace hv::ui {

struct ComponentData {
    std::string Id;
    Template Prototype;
};
HV_RECORD(ComponentData, (), (Id, Prototype))

/// The pool of several templates, each known by an id.
class MultiComponentPoolFactory final : public Component {
public:
    SceneObject& Content() const { return _content ? *_content : Object(); }

    /// An active instance's component, last among the content's children; null for an unknown id or without a T.
    template <class T>
    T* Get(const std::string& id) {
        SceneObject* object = GetObject(id);
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (object && !component) Release(*object, id);
        return component;
    }

    /// Ignores what was not handed out under that id.
    void Release(SceneObject& object, const std::string& id);
    void Release(const Component& view, const std::string& id) { Release(view.Object(), id); }
    void ReleaseAllInstances();
    /// Destroys every instance; no id is known afterwards.
    void Dispose();

    static void Describe(Fields<MultiComponentPoolFactory>& f);

private:
    SceneObject* GetObject(const std::string& id);

    std::vector<ComponentData> _components;
    Handle<SceneObject> _content;
    Handle<SceneObject> _poolStorage;
    OrderedMap<std::string, InstancePool> _pools;
};

/// Makes instances and keeps no record of them.
class ComponentFactory final : public Component {
public:
    template <class T>
    T* Get() const {
        if (!_prefab) return nullptr;
        SceneObject& object = _prefab.Instantiate(_content.Get());
        object.SetActive(true);
        return object.GetComponent<T>();
    }

    static void Describe(Fields<ComponentFactory>& f);

private:
    Template _prefab;
    Handle<SceneObject> _content;
};

/// Whether a type, known only at run time, is the one that holds a list of T.
struct TypeExtensions {
    template <class T>
    static bool IsArrayOf(std::type_index type) {
        return type == std::type_index(typeid(std::vector<T>));
    }
};

}  // namespace hv::ui
