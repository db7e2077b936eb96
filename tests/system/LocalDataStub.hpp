#pragma once

#include "contracts/persistence/ILocalDataManager.hpp"

namespace hv::persistence {
// The stub of the local data names the contract's reader type as if it were its own.
using Reader = std::function<void(const Value&)>;
}  // namespace hv::persistence

#include "stubs/ILocalDataManager.hpp"
