/*
 * Looks copies up in `copies`, which the cloning code has to fill first.
 */
#include "platform/records/CloneMap.hpp"

namespace hv {

Tracked* CloneMap::CopyOf(const Tracked* source) const {
    const auto copy = copies.find(source);
    return copy == copies.end() ? nullptr : copy->second;
}

}  // namespace hv
