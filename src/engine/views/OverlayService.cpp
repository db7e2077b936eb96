/*
 * Moves a view's sprites to another sorting layer, render layer and position, and remembers how
 * each was drawn so that this can be undone. Pushing records and changes, sorting recomputes
 * orders from the record, and popping restores from it and drops it. Subclasses can choose the
 * target layers, order and offset through the virtual getters.
 */
#include "engine/views/OverlayService.hpp"

#include <algorithm>

#include "engine/views/ViewNames.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(OverlayService);

namespace {

/// The order that leaves a view's sprites as they are.
constexpr int Unchanged = -1;

// Moves the animation object where there is one, otherwise the view itself. Push and pop both go
// through here with opposite offsets, so the two cancel out.
void Shift(BaseItemView& view, Vec3 offset) {
    SceneObject* animation = view.AnimationObj();
    SceneObject& moved = animation ? *animation : view.Object();
    moved.SetLocalPosition(moved.LocalPosition() + offset);
}

}  // namespace

void OverlayService::PushViewToOverlay(BaseItemView& view) {
    ViewOverlayData data{view};
    for (SpriteRenderer* renderer : view.Object().GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        // Has to be recorded before the lines below overwrite it, as popping restores from these
        // values.
        data.renderersData.push_back({renderer, renderer->Place(), renderer->Object().Layer()});
        renderer->SetSortingLayer(OverlaySortingLayer());
        renderer->SetSortingOrder(renderer->SortingOrder() + OverlaySortingOrder());
        renderer->Object().SetLayer(OverlayLayer());
    }
    Shift(view, OverlayOffsetPosition());
    if (Find(view) == _overlayComponents.end()) _overlayComponents.push_back(std::move(data));
}

void OverlayService::PopViewFromOverlay(BaseItemView& view) {
    const auto data = Find(view);
    if (data == _overlayComponents.end()) return;
    for (const auto& [renderer, place, layer] : data->renderersData) {
        if (!renderer) continue;
        renderer->SetSortingLayer(place.layer);
        renderer->SetSortingOrder(place.order);
        renderer->Object().SetLayer(layer);
    }
    Shift(view, -OverlayOffsetPosition());
    _overlayComponents.erase(data);
}

void OverlayService::SortViewOnOverlay(BaseItemView& view, int sortingOrder) {
    const auto data = Find(view);
    if (data == _overlayComponents.end() || sortingOrder == Unchanged) return;
    for (const RendererData& before : data->renderersData) {
        // Counts from the recorded order, not the current one, so repeated sorting doesn't add up:
        // a sprite recorded at 3 goes to 103 for 100, then to 203 for 200.
        if (before.renderer) before.renderer->SetSortingOrder(sortingOrder + before.place.order);
    }
}

void OverlayService::Cleanup() {
    BaseService::Cleanup();
    // Loops over a copy, because each pop erases its entry from _overlayComponents.
    for (const ViewOverlayData& data : std::vector(_overlayComponents)) {
        if (data.view) PopViewFromOverlay(*data.view);
    }
    _overlayComponents.clear();
}

// Only forgets the records; unlike Cleanup, it doesn't put the views back.
void OverlayService::Dispose() {
    BaseService::Dispose();
    _overlayComponents.clear();
}

SortingLayer OverlayService::OverlaySortingLayer() const { return LayerConstants::UI; }

std::vector<OverlayService::ViewOverlayData>::iterator OverlayService::Find(const BaseItemView& view) {
    return std::ranges::find_if(_overlayComponents, [&](const auto& data) { return data.view.Get() == &view; });
}

}  // namespace hv::engine
