#pragma once

#include <deque>
#include <unordered_set>

#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"

namespace hv::editor {

/// Makes the item views of a list from a template and keeps the released ones for the next `Get`.
class ViewPoolFactory final : public Component {
public:
    void Awake() override;
    void OnDestroy() override { _pool.clear(); }

    /// A live instance at the end of the content.
    template <class T>
    T* Get() {
        return Get<T>(static_cast<int>(_instances.size()));
    }
    /// A live instance at that place among the content's children; null when the template has no T.
    template <class T>
    T* Get(int siblingIndex) {
        SceneObject* object =
            Take(siblingIndex, [](SceneObject& candidate) { return candidate.GetComponent<T>() != nullptr; });
        return object ? object->GetComponent<T>() : nullptr;
    }
    /// Parks the component's object; one that the pool did not give out is left alone.
    void Release(const Component& view) { Release(view.Object()); }
    void Release(SceneObject& object);
    void ReleaseAllInstances();
    /// Destroys every parked instance.
    void Dispose();

    int ParkedCount() const { return static_cast<int>(_pool.size()); }
    SceneObject* Content() const { return _content ? _content.Get() : &Object(); }

    static void Describe(Fields<ViewPoolFactory>& f);

private:
    SceneObject* Take(int siblingIndex, bool (*fits)(SceneObject&));

    Template _prefab;
    int _count = 0;
    Handle<SceneObject> _content;
    Handle<SceneObject> _poolStorage;
    std::unordered_set<SceneObject*> _instances;
    std::deque<Handle<SceneObject>> _pool;
};

}  // namespace hv::editor
