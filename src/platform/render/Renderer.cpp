/*
 * Registers the sorting group as a component, shows renderers by their object's layer, and
 * describes the fields they share, with layer and order going through their accessors.
 */
#include "platform/render/Renderer.hpp"

#include "platform/render/Camera.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {

HV_COMPONENT(SortingGroup);

bool Renderer::IsSeenBy(const Camera& camera) const { return camera.Sees(Object().Layer()); }

void Renderer::Describe(Fields<Renderer>& f) {
    f("sortingLayer", &Renderer::GetSortingLayer, &Renderer::SetSortingLayer);
    f("order", &Renderer::SortingOrder, &Renderer::SetSortingOrder);
    f("mask", &Renderer::maskInteraction);
}

}  // namespace hv
