#pragma once

#include "platform/core/Strings.hpp"

namespace hv::engine {

/// The engine's own table from template key to resource path. The game replaces it with the shell's.
StringMap<std::string> PrefabPathLibrary();

}  // namespace hv::engine
