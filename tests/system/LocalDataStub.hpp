#pragma once

#include "contracts/persistence/ILocalDataManager.hpp"

namespace hv::persistence {
// The stub of the local data names the contract's reader types as if they were its own.
using Reader = std::function<void(const Value&)>;
using TextReader = ILocalDataManager::TextReader;
}  // namespace hv::persistence

#include "stubs/ILocalDataManager.hpp"
