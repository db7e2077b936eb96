#pragma once

#include <string>
#include <vector>

namespace hv::check {

/// Loads every resource whose name starts with `prefix`, and gives one line for each that is faulty.
/// Templates are built with all their references but never switched on, so no game has to be running.
std::vector<std::string> FindAssetFaults(std::string_view prefix = {});

}  // namespace hv::check
