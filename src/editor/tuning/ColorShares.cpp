/*
 * Keeps the shares as a short list searched from the front, so the order of colours stays fixed
 * and a new colour goes to the end.
 */
#include "editor/tuning/ColorShares.hpp"

#include <algorithm>

namespace hv::editor {

void ColorShares::SetPercentage(ElementColor color, int32_t percent) {
    const auto share = std::ranges::find(_shares, color, &ColorPercentages::value_type::first);
    if (share == _shares.end())
        _shares.emplace_back(color, percent);
    else
        share->second = percent;
}

int32_t ColorShares::GetPercentage(ElementColor color) const {
    const auto share = std::ranges::find(_shares, color, &ColorPercentages::value_type::first);
    return share == _shares.end() ? 0 : share->second;
}

void ColorShares::ClearColors() {
    _shares.clear();
    // Rebuilding from ShareColors also drops any colour appended since.
    for (const ElementColor color : ShareColors) _shares.emplace_back(color, 0);
}

int32_t ColorShares::Fullness() const {
    // Summed in 64 bits and then clamped, since shares have no limits and two large ones could
    // overflow 32 bits.
    int64_t sum = 0;
    for (const auto& [color, percent] : _shares) sum += percent;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int32_t ColorShares::UsedColorsCount() const {
    // A negative share counts as unused, though it still lowers Fullness.
    return static_cast<int32_t>(std::ranges::count_if(_shares, [](const auto& share) { return share.second > 0; }));
}

}  // namespace hv::editor
