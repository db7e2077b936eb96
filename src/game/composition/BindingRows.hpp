#pragma once

#include <vector>

#include "game/composition/BindingTable.hpp"

namespace hv::game {

// The binding table in four parts, in its order. Each part includes only the headers of its own managers, so that a
// change to one row, or to one manager's header, compiles a quarter of the table.
std::vector<BindingRow> EarlyBindings();
std::vector<BindingRow> MiddleBindings();
std::vector<BindingRow> FlowBindings();
std::vector<BindingRow> LateBindings();

}  // namespace hv::game
