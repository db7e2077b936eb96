#pragma once

#include <string>
#include <vector>

#include "platform/render/SortingLayer.hpp"
#include "platform/scene/SceneObject.hpp"

// What views do with the parts of their templates.
namespace hv::engine {

template <class T>
using Parts = std::vector<Handle<T>>;

/// Fills a part that the template did not point at: with the descendant of that name, or else with an empty child,
/// so that the board's logic never meets a missing one.
void FindPart(Handle<SceneObject>& part, SceneObject& root, const std::string& name);

template <class T>
void FindPart(Handle<T>& part, SceneObject& root, const std::string& name) {
    if (part) return;
    Handle<SceneObject> object;
    FindPart(object, root, name);
    part = object->GetOrAddComponent<T>();
}

/// Fills a list that the template left empty with every T on and below `root`.
template <class T>
void FindParts(Parts<T>& parts, const SceneObject& root) {
    if (!parts.empty()) return;
    for (T* part : root.GetComponentsInChildren<T>(Inactive::Include)) parts.emplace_back(part);
}

/// Skips the parts that have been destroyed.
template <class T, class Action>
void ForEachPart(const Parts<T>& parts, Action action) {
    for (const Handle<T>& part : parts) {
        if (part) action(*part);
    }
}

template <class T>
void ShiftOrders(const Parts<T>& renderers, int delta) {
    ForEachPart(renderers, [delta](T& renderer) { renderer.SetSortingOrder(renderer.SortingOrder() + delta); });
}

template <class T>
void SetOrders(const Parts<T>& renderers, int order) {
    ForEachPart(renderers, [order](T& renderer) { renderer.SetSortingOrder(order); });
}

template <class T>
void SetLayers(const Parts<T>& renderers, SortingLayer layer) {
    ForEachPart(renderers, [layer](T& renderer) { renderer.SetSortingLayer(layer); });
}

/// Makes the object a child that stands at its parent's origin.
void PlaceUnder(SceneObject& object, SceneObject& parent);

}  // namespace hv::engine
