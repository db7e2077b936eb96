/*
 * Searches the spawn row for an element id.
 */
#include "editor/document/DynamicModel.hpp"

namespace hv::editor {

bool DynamicModel::ContainsDynamic(const std::string& id) const {
    bool found = false;
    // `found ||` keeps later cells from overwriting a hit.
    ForeachCells([&](int32_t, int32_t, DynamicCellModel& cell) { found = found || cell.IsElementExists(id); });
    return found;
}

}  // namespace hv::editor
