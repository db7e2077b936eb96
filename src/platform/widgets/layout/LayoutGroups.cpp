/*
 * Arranges the children of a group in a line or a grid. Measuring and placing both start from
 * Items and share the same size rules, so the room a group asks for matches what it then uses.
 * Each axis is handled by its own call and leaves the other as it was. After placing, a snapshot
 * of the children is kept, which IsOutdated compares with their present state.
 */
#include "platform/widgets/layout/LayoutGroups.hpp"

#include <algorithm>

#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/Widget.hpp"
#include "platform/widgets/layout/Fitters.hpp"

namespace hv {

HV_COMPONENT(HorizontalLayout);
HV_COMPONENT(VerticalLayout);
HV_COMPONENT(GridLayout);

// A child without a rectangle keeps the default size, so only its active state can differ.
LayoutGroup::Seen::Seen(const SceneObject* child) : isActive(child->ActiveSelf()) {
    if (const RectTransform* rect = child->FindRectTransform()) size = rect->Size();
}

void LayoutGroup::PlaceChildren(Axis axis) {
    Place(Items(), axis);
    // Taken after placing, so that it holds the sizes just given; an earlier snapshot would make
    // the group's own work look like a change.
    _seen = {Object().Children().begin(), Object().Children().end()};
}

bool LayoutGroup::IsOutdated() const {
    return !std::ranges::equal(Object().Children(), _seen, {}, [](const SceneObject* child) { return Seen(child); });
}

// Children left out here take no room and no gap. The wish to be ignored counts only while the
// LayoutElement is enabled.
std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const SceneObject* child : Object().Children()) {
        if (!child->ActiveSelf() || !child->FindRectTransform()) continue;
        const auto* element = FindEnabled<LayoutElement>(*child);
        if (!element || !element->IgnoresLayout()) items.push_back(child->FindRectTransform());
    }
    return items;
}

float LayoutGroup::InnerSize(Axis axis) const { return GetRectTransform().Size()[axis] - PaddingSum(axis); }

// The alignments run in rows of three, so index 5 is right and middle. With padding 10, inner size
// 300 and content 100 on both axes, it starts at 210 across and 110 down. Content larger than the
// inner size gives a negative offset, so centred content overflows on both sides.
float LayoutGroup::AlignedStart(Axis axis, float size) const {
    const int index = static_cast<int>(_alignment);
    const int third = axis == AxisX ? index % 3 : index / 3;
    return _padding[axis] + (InnerSize(axis) - size) * static_cast<float>(third) / 2;
}

void LayoutGroup::Put(RectTransform& item, Axis axis, float start, float size) {
    // Both are read before the anchors change, because the part for the other axis must be written
    // back as it was.
    Vec2 sizes = item.Size();
    Vec2 position = item.AnchoredPosition();
    sizes[axis] = size;
    // Start is the distance from the left or top edge, while the position is that of the pivot,
    // with y upward. Start 10, size 40 and a centred pivot give 30 across and -30 down.
    position[axis] = axis == AxisX ? start + size * item.Pivot().x : -start - size * (1 - item.Pivot().y);
    item.SetAnchors({0, 1}, {0, 1});
    item.SetSizeDelta(sizes);
    item.SetAnchoredPosition(position);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& f) {
    f("padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding);
    f("align", &LayoutGroup::Alignment, &LayoutGroup::SetAlignment);
}

SizeWish LinearLayout::WishOf(const RectTransform& item, Axis axis) const {
    const SceneObject& object = item.Object();
    const ChildSize rule = axis == AxisX ? _childWidth : _childHeight;
    const auto* element = FindEnabled<LayoutElement>(object);
    const auto* fitter = FindEnabled<ContentSizeFitter>(object);
    const bool fitsItself = fitter && fitter->Fits(axis);
    // Without a fitter or an opinion, a kept child is as large as it is now and neither shrinks
    // nor grows.
    if (rule == ChildSize::Keep && !fitsItself && !(element && element->HasOpinion(axis)))
        return {item.Size()[axis], item.Size()[axis], 0};

    SizeWish wish = Layout::Measure(object, axis);
    // The child's own fitter runs only after this group has placed it, so the group already
    // reckons with the size the fitter will choose.
    if (fitsItself) return {wish.preferred, wish.preferred, 0};
    if (rule == ChildSize::Fill) wish.flexible = std::max(wish.flexible, 1.f);
    // Applied a second time so that the element has the last word over Fill: its flexible share of
    // 0 keeps the child from stretching.
    if (element) element->Override(wish, axis);
    wish.preferred = std::max(wish.min, wish.preferred);
    return wish;
}

std::vector<SizeWish> LinearLayout::Wishes(const std::vector<RectTransform*>& items, Axis axis) const {
    std::vector<SizeWish> wishes;
    wishes.reserve(items.size());
    for (const RectTransform* item : items) wishes.push_back(WishOf(*item, axis));
    return wishes;
}

// Adds up along the direction and takes the largest across it: three children of 50 with spacing
// 10 need 170 along and 50 across. Padding is left to Measure.
SizeWish LinearLayout::Total(const std::vector<SizeWish>& wishes, Axis axis) const {
    const bool isAlong = axis == _direction;
    // The test for empty matters because the size is unsigned, and 0 - 1 would wrap to a huge
    // count.
    const float gaps = isAlong && !wishes.empty() ? _spacing * static_cast<float>(wishes.size() - 1) : 0;
    const auto combine = [&](float total, float part) { return isAlong ? total + part : std::max(total, part); };
    SizeWish total{gaps, gaps, 0};
    for (const SizeWish& wish : wishes) {
        total = {combine(total.min, wish.min), combine(total.preferred, wish.preferred),
                 combine(total.flexible, wish.flexible)};
    }
    return total;
}

SizeWish LinearLayout::Measure(Axis axis) {
    const SizeWish total = Total(Wishes(Items(), axis), axis);
    return {total.min + PaddingSum(axis), total.preferred + PaddingSum(axis), total.flexible};
}

void LinearLayout::Place(const std::vector<RectTransform*>& items, Axis axis) {
    if (axis == _direction) return PlaceAlong(_isReversed ? std::vector(items.rbegin(), items.rend()) : items);
    for (RectTransform* item : items) {
        const SizeWish wish = WishOf(*item, axis);
        // Across the direction, a flexible child fills the room and another stops at its preferred
        // size. The minimum wins over both, even if the child then sticks out: room 100 and
        // minimum 120 give 120.
        const float room = wish.flexible > 0 ? InnerSize(axis) : std::min(InnerSize(axis), wish.preferred);
        const float size = std::max(wish.min, room);
        Put(*item, axis, AlignedStart(axis, size), size);
    }
}

void LinearLayout::PlaceAlong(const std::vector<RectTransform*>& items) {
    const std::vector<SizeWish> wishes = Wishes(items, _direction);
    const SizeWish total = Total(wishes, _direction);
    const float room = InnerSize(_direction);
    // One factor squeezes all children alike. With totals of 100 and 200 and a room of 150 it is
    // 0.5, so a child between 40 and 100 gets 70. Gaps are in both totals and so keep their size.
    const float comfort = InverseLerp(total.min, total.preferred, room);
    const float surplus = total.flexible > 0 ? std::max(0.f, room - total.preferred) : 0;

    // Once flexible children have taken the surplus, the line fills the room and the alignment no
    // longer shifts it.
    float start = AlignedStart(_direction, Lerp(total.min, total.preferred, comfort) + surplus);
    for (size_t i = 0; i < items.size(); ++i) {
        // A surplus exists only if some child is flexible, so the division never meets zero. A
        // surplus of 60 with shares 1 and 2 is split into 20 and 40.
        const float extra = surplus > 0 ? surplus * wishes[i].flexible / total.flexible : 0;
        const float size = Lerp(wishes[i].min, wishes[i].preferred, comfort) + extra;
        Put(*items[i], _direction, start, size);
        start += size + _spacing;
    }
}

void LinearLayout::Describe(Fields<LinearLayout>& f) {
    f.Base<LayoutGroup>();
    f("spacing", &LinearLayout::Spacing, &LinearLayout::SetSpacing);
    f("reverse", &LinearLayout::IsReversed, &LinearLayout::SetReversed);
    f("childWidth", &LinearLayout::_childWidth);
    f("childHeight", &LinearLayout::_childHeight);
}

int GridLayout::ColumnsFor(int count) const {
    constexpr float Tolerance = 0.01f;
    const float step = std::max(1.f, _cell.x + _spacing.x);
    // The last column needs no gap, hence the added spacing: cells of 100 with gaps of 10 fit
    // three times into 320. The tolerance keeps a rounding error from losing the third.
    const int columns = _columns > 0 ? _columns : static_cast<int>((InnerSize(AxisX) + _spacing.x + Tolerance) / step);
    // At least 1 even for an empty grid, since callers divide by it. Capping at the count lets a
    // short single row be aligned by its real width.
    return std::max(1, std::min(columns, count));
}

float GridLayout::Extent(int count, Axis axis) const {
    if (count == 0) return 0;
    const int columns = ColumnsFor(count);
    // Rows are rounded up: 7 cells in 3 columns need 3 rows.
    const int cells = axis == AxisX ? columns : (count + columns - 1) / columns;
    return static_cast<float>(cells) * (_cell[axis] + _spacing[axis]) - _spacing[axis];
}

SizeWish GridLayout::Measure(Axis axis) {
    const float size = Extent(static_cast<int>(Items().size()), axis) + PaddingSum(axis);
    // A grid free to wrap can shrink to a single column, so its least width is one cell. Its
    // height follows from the width it has by then.
    const bool canWrap = axis == AxisX && _columns <= 0;
    return {canWrap ? std::min(size, _cell.x + PaddingSum(axis)) : size, size};
}

void GridLayout::Place(const std::vector<RectTransform*>& items, Axis axis) {
    const int count = static_cast<int>(items.size());
    const int columns = ColumnsFor(count);
    // The grid is aligned as one block, so a last row that isn't full starts at the block's left
    // edge. With 3 columns, item 4 goes to column 1 of row 1, counted from 0.
    const float start = AlignedStart(axis, Extent(count, axis));
    for (int i = 0; i < count; ++i) {
        const auto cell = static_cast<float>(axis == AxisX ? i % columns : i / columns);
        Put(*items[i], axis, start + cell * (_cell[axis] + _spacing[axis]), _cell[axis]);
    }
}

void GridLayout::Describe(Fields<GridLayout>& f) {
    f.Base<LayoutGroup>();
    f("cell", &GridLayout::CellSize, &GridLayout::SetCellSize);
    f("spacing", &GridLayout::Spacing, &GridLayout::SetSpacing);
    f("columns", &GridLayout::Columns, &GridLayout::SetColumns);
}

}  // namespace hv
