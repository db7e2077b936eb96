/*
 * Looks up billboards by number and by cell. A billboard keeps a cell at most once, but nothing
 * here stops two billboards from listing the same cell.
 */
#include "editor/linked/BillboardsModel.hpp"

#include <algorithm>

namespace hv::editor {

void Billboard::AddPoint(FieldPoint newPoint) {
    if (!Contains(newPoint)) _points.push_back(newPoint);
}

void Billboard::RemovePoint(FieldPoint pointToRemove) { std::erase(_points, pointToRemove); }

bool Billboard::Contains(FieldPoint point) const { return std::ranges::find(_points, point) != _points.end(); }

Billboard* BillboardsModel::GetBillboard(int index) {
    const auto found = _billboards.find(index);
    // The pointer survives adding or erasing other billboards, and dies when this one is erased.
    return found == _billboards.end() ? nullptr : &found->second;
}

int BillboardsModel::GetIndex(FieldPoint point) const {
    for (const auto& [index, billboard] : _billboards)
        if (billboard.Contains(point)) return index;
    return 0;
}

}  // namespace hv::editor
