#pragma once

#include <map>
#include <vector>

#include "contracts/shell/UILayer.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::shell {

/// One of the canvases under which views are shown.
class UICanvasLayer {
public:
    explicit UICanvasLayer(SceneObject& canvas) : _canvas(canvas) {}

    SceneObject& Object() const { return *_canvas; }

    /// The view becomes the topmost child, and takes the canvas's render layer.
    void Add(SceneObject& view, bool saveWorldPosition = false);
    void Add(Component& view) { Add(view.Object()); }

    /// These count direct children only.
    bool Contains(const SceneObject& view) const { return view.Parent() == &Object(); }
    bool Contains(const Component& view) const { return Contains(view.Object()); }
    int Count() const { return _canvas->ChildCount(); }

    /// A component of the canvas object, or null.
    template <class T>
    T* Get() const {
        return _canvas->GetComponent<T>();
    }

    void SetEnabled(bool enabled) { _canvas->SetActive(enabled); }
    /// Whether what is on the canvas catches taps.
    void SetEnabledGraphicRaycaster(bool enabled);
    /// The canvas's sorting order.
    int GetSortingLayer() const;

private:
    Handle<SceneObject> _canvas;
};

class IUILayers {
public:
    virtual ~IUILayers() = default;

    /// The same object on every call.
    virtual UICanvasLayer& GetLayer(UILayer layer) = 0;
};

class UILayers : public Component, public IUILayers {
public:
    UICanvasLayer& GetLayer(UILayer layer) override;
    /// A canvas that the scene leaves out is replaced by a bare object, on which nothing is drawn.
    SceneObject& GetCanvas(UILayer layer);

    /// canvases: one for each layer, in their order.
    static void Describe(Fields<UILayers>& f);

private:
    std::vector<Handle<SceneObject>> _canvases;
    std::map<UILayer, UICanvasLayer> _layers;
};

}  // namespace hv::shell
