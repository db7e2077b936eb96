#pragma once

#include <array>
#include <vector>

#include "platform/widgets/layout/Layout.hpp"

namespace hv {

enum class ChildAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
HV_ENUM(ChildAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// Places the active children of its object. Switched off, it leaves them where they are.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    /// Left, top, right, bottom.
    Vec4 Padding() const { return _padding; }
    void SetPadding(Vec4 padding) { Change(_padding, padding); }
    ChildAlignment Alignment() const { return _alignment; }
    void SetAlignment(ChildAlignment alignment) { Change(_alignment, alignment); }

    void PlaceChildren(Axis axis) final;
    bool IsOutdated() const final;
    void OnChildrenChanged() override { MarkDirty(); }

    static void Describe(Fields<LayoutGroup>& f);

protected:
    virtual void Place(const std::vector<RectTransform*>& items, Axis axis) = 0;

    /// The children that take part.
    std::vector<RectTransform*> Items() const;
    float PaddingSum(Axis axis) const { return _padding[axis] + _padding[axis + 2]; }
    float InnerSize(Axis axis) const;
    /// Where something of this size starts, from the left or top edge.
    float AlignedStart(Axis axis, float size) const;
    static void Put(RectTransform& item, Axis axis, float start, float size);

private:
    /// A child as it was last placed; no hook tells a parent that one was switched off or resized.
    struct Seen {
        explicit Seen(const SceneObject* child);
        bool operator==(const Seen&) const = default;

        bool isActive;
        Vec2 size{0};
    };

    Vec4 _padding{0};
    ChildAlignment _alignment = ChildAlignment::Center;
    std::vector<Seen> _seen;
};

enum class ChildSize {
    /// Each child stays as large as it is.
    Keep,
    Preferred,
    /// Children share all the room.
    Fill,
};
HV_ENUM(ChildSize, Keep, Preferred, Fill)

/// A row or a column.
class LinearLayout : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { Change(_spacing, spacing); }
    bool IsReversed() const { return _isReversed; }
    void SetReversed(bool reversed) { Change(_isReversed, reversed); }

    SizeWish Measure(Axis axis) override;

    static void Describe(Fields<LinearLayout>& f);

protected:
    explicit LinearLayout(Axis direction) : _direction(direction) {}

private:
    void Place(const std::vector<RectTransform*>& items, Axis axis) override;
    void PlaceAlong(const std::vector<RectTransform*>& items);
    SizeWish WishOf(const RectTransform& item, Axis axis) const;
    /// Without the padding.
    SizeWish Total(const std::vector<SizeWish>& wishes, Axis axis) const;
    std::vector<SizeWish> Wishes(const std::vector<RectTransform*>& items, Axis axis) const;

    Axis _direction;
    float _spacing = 0;
    bool _isReversed = false;
    ChildSize _childWidth = ChildSize::Keep;
    ChildSize _childHeight = ChildSize::Keep;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(AxisX) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(AxisY) {}
};

/// Cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 CellSize() const { return _cell; }
    void SetCellSize(Vec2 size) { Change(_cell, size); }
    Vec2 Spacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing) { Change(_spacing, spacing); }
    /// 0 is as many as fit.
    int Columns() const { return _columns; }
    void SetColumns(int columns) { Change(_columns, columns); }

    SizeWish Measure(Axis axis) override;

    static void Describe(Fields<GridLayout>& f);

private:
    void Place(const std::vector<RectTransform*>& items, Axis axis) override;
    int ColumnsFor(int count) const;
    float Extent(int count, Axis axis) const;

    Vec2 _cell{100};
    Vec2 _spacing{0};
    int _columns = 0;
};

}  // namespace hv
