/*
 * Sorts rows into a column centred on its parent and moves them towards their slots on every tick.
 * A layout group may place them first; OnTick then switches it off and takes over.
 */
#include "ui/lists/UIDynamicLayout.hpp"

#include <algorithm>

#include "platform/core/Time.hpp"

namespace hv::ui {

void UIDynamicLayout::SetItems(std::vector<Handle<Row>> items) {
    _items = std::move(items);
    Recalculate(true);
}

void UIDynamicLayout::Recalculate(bool force) {
    // Dead handles go first, because the sorter and the loops dereference every row.
    std::erase(_items, nullptr);
    if (_items.empty()) return;
    if (_sorter) std::ranges::sort(_items, _sorter, [](const Handle<Row>& row) -> const Row& { return *row; });

    const auto stepOf = [this](const Handle<Row>& row) { return row->GetRectTransform().SizeDelta().y + _offset; };
    // Takes the first row's step for all. Three rows of 90 with a gap of 10 give 300, and slots at
    // -100, 0 and 100.
    const float total = stepOf(_items.front()) * static_cast<float>(_items.size());
    if (_layoutGroup) {
        RectTransform& content = _layoutGroup->GetRectTransform();
        content.SetSizeDelta({content.SizeDelta().x, total});
    }

    // The share of the remaining way: speed 5 and a frame of 0.02 seconds give a tenth.
    const float blend = force ? 1 : Time::DeltaTime() * _recalculateAnimationSpeed;
    float placed = 0;
    for (const Handle<Row>& row : _items) {
        // Such a row keeps its position and uses up no slot.
        if (row->IgnoreLayout) continue;
        RectTransform& rect = row->GetRectTransform();
        const float slot = stepOf(row) * (placed++ + 0.5f) - total / 2;
        rect.SetAnchoredPosition({0, Lerp(rect.AnchoredPosition().y, slot, blend)});
    }
}

void UIDynamicLayout::OnTick() {
    Recalculate(false);
    if (!_layoutGroup || !_layoutGroup->IsEnabled()) return;
    _layoutGroup->SetEnabled(false);
    // Slots are measured from the parent's middle.
    for (const Handle<Row>& row : _items) row->GetRectTransform().SetAnchors(Vec2(0.5f), Vec2(0.5f));
    Recalculate(true);  // The group had placed them from other anchors.
}

}  // namespace hv::ui
