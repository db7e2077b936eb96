#pragma once

#include <algorithm>
#include <vector>

#include "editor/common/EditorTypes.hpp"
#include "editor/document/ElementMeta.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv::editor {

/// From an element's origin to the positions its footprint covers, in the order the origins were added. A list holds
/// no position twice.
using RegionMap = OrderedMap<FieldPoint, std::vector<FieldPoint>>;

/// The positions of a footprint of `size` at `origin`, x outer and y inner, those beyond the field's edge too.
inline std::vector<FieldPoint> FootprintOf(FieldPoint origin, ElementSize size) {
    std::vector<FieldPoint> positions;
    for (int x = origin.x; x < origin.x + size.X; ++x) {
        for (int y = origin.y; y < origin.y + size.Y; ++y) positions.push_back({x, y});
    }
    return positions;
}

/// Whether `position` lies in the footprint of `size` at `origin`.
inline bool IsInBounds(FieldPoint origin, ElementSize size, FieldPoint position) {
    return position.x >= origin.x && position.x < origin.x + size.X && position.y >= origin.y &&
           position.y < origin.y + size.Y;
}

/// Appends the positions the list does not hold yet.
inline void AddPositions(std::vector<FieldPoint>& list, const std::vector<FieldPoint>& positions) {
    for (const FieldPoint& position : positions) {
        if (std::ranges::find(list, position) == list.end()) list.push_back(position);
    }
}

}  // namespace hv::editor
