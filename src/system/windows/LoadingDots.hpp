#pragma once

#include <string>

namespace hv::system {

/// The loading word with one to three dots, which change every 15 frames.
std::string LoadingDots(int ticks);

}  // namespace hv::system
