/*
 * Maps a non-negative tick count to dots: 0 gives one, 15 two, 30 three, 45 one again.
 */
#include "system/windows/LoadingDots.hpp"

namespace hv::system {

std::string LoadingDots(int ticks) { return std::string(static_cast<size_t>((ticks / 15) % 3 + 1), '.'); }

}  // namespace hv::system
