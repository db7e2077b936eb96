/*
 * Writes a touch as one line of text, with the phase by name and each vector to one decimal, so
 * that (10, 20.5, 0) reads "(10.0, 20.5, 0.0)".
 */
#include "system/views/Touch.hpp"

#include <fmt/format.h>

#include "platform/records/Codecs.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::system {

std::string Touch::ToString() const {
    const auto vector = [](Vec3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); };
    return fmt::format("[Touch: Phase={}, TouchId={}, Position={}, DeltaPosition={}]", EnumName(Phase), TouchId,
                       vector(Position), vector(DeltaPosition));
}

}  // namespace hv::system
