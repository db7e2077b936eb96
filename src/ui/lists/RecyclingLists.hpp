#pragma once

#include <map>
#include <vector>

#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/controls/ScrollView.hpp"

namespace hv::ui {

/// The view of one data row.
class IDynamicScrollItem {
protected:
    ~IDynamicScrollItem() = default;
};

/// The data behind a recycling list.
class IStore : public Tracked {
public:
    virtual ~IStore() = default;

    virtual int ChildCount() const = 0;
    /// Shows a data row in a view.
    virtual void UpdateItem(int row, IDynamicScrollItem& item) = 0;
};

/// Also lends the objects that show the rows. Each has a component that is an IDynamicScrollItem.
class IComponentStore : public IStore {
public:
    virtual RectTransform& GetPrefab(int row) = 0;
    virtual void ReleasePrefab(SceneObject& item) = 0;
    /// Asked only by a list whose rows differ in height.
    virtual float ItemHeight(int row) const = 0;
};

/// A vertical list of any length that has objects only for the rows in view. It anchors its content itself, so that
/// the content's position is the distance scrolled and its size delta the length that does not fit.
class LoopScrollRect : public ScrollView {
public:
    /// Null empties the list.
    void SetStorage(IComponentStore* storage);
    /// Call it when the data has changed.
    void RefillCells();

    int ChildCount() const { return _storage ? _storage->ChildCount() : 0; }
    /// The first row that has an object, and one past the last.
    int ItemTypeStart() const { return _shown.empty() ? 0 : _shown.begin()->first; }
    int ItemTypeEnd() const { return _shown.empty() ? 0 : _shown.rbegin()->first + 1; }
    /// The view of a row, or null while it is out of sight.
    IDynamicScrollItem* GetItem(int row) const;
    float TotalContentHeight() const { return _shown.empty() ? 0 : _totalHeight; }
    /// How much content lies beyond the top and the bottom edge.
    float OverflowAbove() const;
    float OverflowBelow() const { return _totalHeight - Viewport().Size().y - OverflowAbove(); }

    /// Rows run from the bottom up.
    bool reverseDirection = false;
    float spacing = 0;
    /// Before the first row and after the last.
    Vec2 padding{0};

    void LateUpdate() override;

    static void Describe(Fields<LoopScrollRect>& f);

protected:
    /// The rows of one line stand side by side.
    virtual int Columns() const { return 1; }
    virtual float LineHeight(int line) const = 0;

    Handle<IComponentStore> _storage;

private:
    void ShowVisibleRows();
    void Show(int row);
    void ReleaseRowsOutside(int first, int end);

    /// From the content's starting edge.
    std::vector<float> _lineStarts;
    float _totalHeight = 0;
    std::map<int, Handle<SceneObject>> _shown;
};

/// Rows of one height.
class DynamicScroll : public LoopScrollRect {
public:
    static void Describe(Fields<DynamicScroll>& f);

protected:
    float LineHeight(int) const override { return _cellHeight; }

private:
    float _cellHeight = 100;
};

/// Rows of different heights.
class DynamicFlexibleScroll final : public LoopScrollRect {
public:
    static constexpr float ITEM_END_DELTA_POSITION = 1;

    /// At rest with the first row, or the last, fully in view.
    bool IsOnItemStart() const { return IsAtRestWithin(reverseDirection ? OverflowBelow() : OverflowAbove()); }
    bool IsOnItemEnd() const { return IsAtRestWithin(reverseDirection ? OverflowAbove() : OverflowBelow()); }

private:
    float LineHeight(int line) const override { return _storage->ItemHeight(line); }
    bool IsAtRestWithin(float overflow) const { return !IsDragging() && overflow < ITEM_END_DELTA_POSITION; }
};

/// Cells of one size, in columns.
class DynamicGridScroll final : public DynamicScroll {
public:
    float ContentOffsetMaxY() const { return OverflowAbove(); }

    static void Describe(Fields<DynamicGridScroll>& f);

private:
    int Columns() const override { return std::max(_columns, 1); }

    int _columns = 1;
};

}  // namespace hv::ui
