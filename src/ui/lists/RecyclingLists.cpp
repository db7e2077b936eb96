/*
 * Keeps a table of where each line of rows starts and borrows objects from the storage only for
 * the lines that reach into the viewport. SetStorage and RefillCells rebuild the table; LateUpdate
 * works out the visible range again in every frame, gives back the rows that left it and borrows
 * those that entered. The subclasses supply only the line height and the number of columns.
 */
#include "ui/lists/RecyclingLists.hpp"

#include <algorithm>

#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::ui {

HV_COMPONENT(DynamicScroll);
HV_COMPONENT(DynamicFlexibleScroll);
HV_COMPONENT(DynamicGridScroll);

void LoopScrollRect::Describe(Fields<LoopScrollRect>& f) {
    f.Base<ScrollView>();
    f("reverseDirection", &LoopScrollRect::reverseDirection);
    f("spacing", &LoopScrollRect::spacing);
    f("padding", &LoopScrollRect::padding);
}

void DynamicScroll::Describe(Fields<DynamicScroll>& f) {
    f.Base<LoopScrollRect>();
    f("cellHeight", &DynamicScroll::_cellHeight);
}

void DynamicGridScroll::Describe(Fields<DynamicGridScroll>& f) {
    f.Base<DynamicScroll>();
    f("columns", &DynamicGridScroll::_columns);
}

void LoopScrollRect::SetStorage(IComponentStore* storage) {
    // The rows must go back to the storage that lent them, so this comes before the new one is
    // set.
    ReleaseRowsOutside(0, 0);
    _storage = storage;
    Content().SetAnchoredPosition(Vec2(0));
    RefillCells();
}

void LoopScrollRect::RefillCells() {
    // Rows that stay in view are released too, so that they are fetched and filled again from the
    // changed data.
    ReleaseRowsOutside(0, 0);
    _lineStarts.clear();
    // Starts one spacing short, so that the first line begins exactly at the padding. With padding
    // 10, spacing 5 and height 100, lines start at 10, 115 and 220.
    float end = padding[0] - spacing;
    for (int line = 0; line * Columns() < ChildCount(); ++line) {
        _lineStarts.push_back(end + spacing);
        end += spacing + LineHeight(line);
    }
    _totalHeight = _lineStarts.empty() ? 0 : end + padding[1];
    ShowVisibleRows();
}

IDynamicScrollItem* LoopScrollRect::GetItem(int row) const {
    const auto shown = _shown.find(row);
    return shown != _shown.end() && shown->second ? shown->second->GetComponent<IDynamicScrollItem>() : nullptr;
}

float LoopScrollRect::OverflowAbove() const { return Content().OffsetMax().y; }

void LoopScrollRect::LateUpdate() {
    ShowVisibleRows();
    ScrollView::LateUpdate();
}

void LoopScrollRect::ShowVisibleRows() {
    const float viewHeight = Viewport().Size().y;
    Content().SetAnchors(Vec2(0), Vec2(1));
    Content().SetPivot({0.5f, reverseDirection ? 0 : 1});
    // The anchors span the viewport, so the size delta is only the difference from its height,
    // negative for a short list.
    Content().SetSizeDelta({0, _totalHeight - viewHeight});
    if (!_storage) return;

    // Counts the lines that start at or before a distance; the last of them covers it. With starts
    // 10, 115 and 220, one column and a view of 150 scrolled by 120, first is 1 and end is 3.
    const auto linesStartedBy = [this](float distance) {
        return static_cast<int>(std::ranges::upper_bound(_lineStarts, distance) - _lineStarts.begin());
    };
    const float scrolled = reverseDirection ? OverflowBelow() : OverflowAbove();
    const int first = std::max(linesStartedBy(scrolled) - 1, 0) * Columns();
    // The last line may be partly filled: 7 rows in 3 columns make 3 lines, and 9 is cut to 7.
    const int end = std::min(linesStartedBy(scrolled + viewHeight) * Columns(), ChildCount());
    // Releasing comes first, so the storage has those objects back before Show asks for more.
    ReleaseRowsOutside(first, end);
    for (int row = first; row < end; ++row) {
        if (!_shown.contains(row)) Show(row);
    }
}

void LoopScrollRect::Show(int row) {
    const int line = row / Columns();
    const float edge = reverseDirection ? 0 : 1;
    const auto columns = static_cast<float>(Columns());
    const auto column = static_cast<float>(row % Columns());

    RectTransform& rect = _storage->GetPrefab(row);
    rect.Object().SetParent(&Content().Object(), Keep::Local);
    rect.SetAnchors({column / columns, edge}, {(column + 1) / columns, edge});
    rect.SetPivot({0.5f, edge});
    rect.SetSizeDelta({0, LineHeight(line)});
    rect.SetAnchoredPosition({0, reverseDirection ? _lineStarts[line] : -_lineStarts[line]});
    // Recorded before the update, so that GetItem finds the row while UpdateItem runs.
    _shown[row] = rect.Object();
    _storage->UpdateItem(row, rect.Object().RequireComponent<IDynamicScrollItem>());
}

void LoopScrollRect::ReleaseRowsOutside(int first, int end) {
    std::erase_if(_shown, [&](const auto& shown) {
        const auto& [row, object] = shown;
        if (row >= first && row < end) return false;
        // A row whose object is gone is only forgotten. The range 0, 0 holds no row and so
        // releases them all.
        if (_storage && object) _storage->ReleasePrefab(*object);
        return true;
    });
}

}  // namespace hv::ui
