/*
 * Holds one touch as plain values; the constructor with arguments leaves the id and the movement
 * at zero.
 */
#pragma once

#include <string>

#include "platform/input/Input.hpp"

namespace hv::system {

/// One touch as a record.
struct Touch {
    Touch() = default;
    Touch(TouchPhase phase, Vec3 position) : Phase(phase), Position(position) {}
    std::string ToString() const;

    TouchPhase Phase{};
    int TouchId = 0;
    Vec3 Position{0};
    Vec3 DeltaPosition{0};
};

}  // namespace hv::system
