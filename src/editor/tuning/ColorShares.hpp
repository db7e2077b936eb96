#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "editor/common/EditorTypes.hpp"

namespace hv::editor {

/// Colours with their percent, in the order of the panels and of the saved lists.
using ColorPercentages = std::vector<std::pair<ElementColor, int32_t>>;

/// A table of colour shares: the seven cube colours from Blue to Super, each at 0 when new. Nothing keeps the sum at
/// 100 or a share within 0 to 100; the panels only colour the total.
class ColorShares {
public:
    ColorShares() { ClearColors(); }

    /// The shares, in the table's order.
    const ColorPercentages& ColorsPercentage() const { return _shares; }
    /// Sets a colour's share; a colour not yet in the table is appended.
    void SetPercentage(ElementColor color, int32_t percent);
    /// 0 for a colour the table lacks.
    int32_t GetPercentage(ElementColor color) const;
    /// Back to the seven colours at 0.
    void ClearColors();

    /// The sum of the shares.
    int32_t Fullness() const;
    bool IsFull() const { return Fullness() == 100; }
    bool IsOverflow() const { return Fullness() > 100; }
    /// How many colours have a share above 0.
    int32_t UsedColorsCount() const;

private:
    ColorPercentages _shares;
};

}  // namespace hv::editor
