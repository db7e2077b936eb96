/*
 * Hands out the canvases that hold views, wrapping each one when its layer is first asked for.
 */
#include "shell/layers/UILayers.hpp"

#include "platform/records/Codecs.hpp"
#include "platform/widgets/canvas/Canvas.hpp"

namespace hv::shell {

void UICanvasLayer::Add(SceneObject& view, bool saveWorldPosition) {
    view.SetParent(&Object(), saveWorldPosition ? Keep::World : Keep::Local);
    view.SetLayerRecursively(Object().Layer());
}

void UICanvasLayer::SetEnabledGraphicRaycaster(bool enabled) { _canvas->RequireComponent<Canvas>().raycasts = enabled; }

int UICanvasLayer::GetSortingLayer() const { return _canvas->RequireComponent<Canvas>().SortingOrder(); }

HV_COMPONENT(UILayers);

void UILayers::Describe(Fields<UILayers>& f) { f("canvases", &UILayers::_canvases); }

// `GetCanvas` runs on every call, but an existing entry is kept. References into the map stay
// valid as layers are added.
UICanvasLayer& UILayers::GetLayer(UILayer layer) { return _layers.try_emplace(layer, GetCanvas(layer)).first->second; }

SceneObject& UILayers::GetCanvas(UILayer layer) {
    // A scene may list too few canvases; the added handles are null and are filled on demand. The
    // layer's value is the index, so it must be below the number of layers.
    _canvases.resize(EnumEntries<UILayer>().size());
    Handle<SceneObject>& canvas = _canvases.at(static_cast<size_t>(layer));
    if (!canvas) canvas = SceneObject::Create(EnumName(layer));
    return *canvas;
}

}  // namespace hv::shell
