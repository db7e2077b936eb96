#pragma once

#include <string>

namespace hv::test {

/// A WAV file that holds one level, from 0 to 1, for so many seconds.
std::string SteadyWav(float seconds, float level);

}  // namespace hv::test
