#pragma once

#include <string>

namespace hv {

/// A random identifier such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301". It never draws from the game's random source.
std::string NewGuid();

}  // namespace hv
