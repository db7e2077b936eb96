#pragma once

#include <functional>
#include <vector>

#include "platform/widgets/layout/LayoutGroups.hpp"
#include "ui/lists/AbstractUIScrollItemView.hpp"

namespace hv::ui {

/// A column that keeps its rows sorted, the first one lowest, and glides each to its slot.
class UIDynamicLayout {
public:
    using Row = AbstractUIScrollItemView;

    /// The group that places the rows at first. It is switched off at the first tick.
    void SetLayout(LayoutGroup& layoutGroup) { _layoutGroup = layoutGroup; }
    void SetOffset(float gap) { _offset = gap; }
    /// Says whether the first row belongs below the second.
    void SetSorter(std::function<bool(const Row&, const Row&)> sorter) { _sorter = std::move(sorter); }
    float RecalculateAnimationSpeed() const { return _recalculateAnimationSpeed; }
    void SetRecalculateAnimationSpeed(float speed) { _recalculateAnimationSpeed = speed; }

    const std::vector<Handle<Row>>& Items() const { return _items; }
    /// Puts them in their slots at once.
    void SetItems(std::vector<Handle<Row>> items);

    void Recalculate(bool force);
    void OnTick();

private:
    float _recalculateAnimationSpeed = 5;
    std::function<bool(const Row&, const Row&)> _sorter;
    std::vector<Handle<Row>> _items;
    Handle<LayoutGroup> _layoutGroup;
    float _offset = 0;
};

}  // namespace hv::ui
