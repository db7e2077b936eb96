#pragma once

#include <cstdint>

#include "platform/core/Math.hpp"

namespace hv::tools {

/// Tells when the running board has come to rest. Ask it once a frame.
///
/// Elements react in delayed tasks that raise no flag, so rest is a stretch of time without activity or change.
class BoardWatcher {
public:
    static constexpr double QuietSeconds = 1;

    BoardWatcher();

    bool IsAtRest();

private:
    double _quietSince;
    uint64_t _changeCount = 0;
};

/// Where on the screen the centre of a cell of the running board is.
Vec2 ScreenPointOf(Vec2i cell);

}  // namespace hv::tools
