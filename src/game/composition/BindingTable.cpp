/*
 * Joins the four parts into one table. The order of the calls is the order of the managers, so a
 * part cannot be moved without changing their start-up.
 */
#include "game/composition/BindingTable.hpp"

#include <iterator>

#include "game/composition/BindingRows.hpp"

namespace hv::game {

std::vector<BindingRow> ManagerBindings() {
    std::vector<BindingRow> rows = EarlyBindings();
    auto append = [&rows](std::vector<BindingRow> part) {
        rows.insert(rows.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    };
    append(MiddleBindings());
    append(FlowBindings());
    append(LateBindings());
    return rows;
}

}  // namespace hv::game
