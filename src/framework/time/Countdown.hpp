#pragma once

#include <string>

namespace hv {

/// How the game's windows and icons count down to an end: a clock below 72 hours, whole days with the word for them
/// from then on.
std::string FormatCountdown(double seconds);

}  // namespace hv
