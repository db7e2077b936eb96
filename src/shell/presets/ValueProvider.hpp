#pragma once

#include "platform/scene/SceneObject.hpp"
#include "shell/presets/StateInfo.hpp"

namespace hv::shell {

/// Carries values between components and presets. The fields' own codecs do the parsing, so a preset can hold
/// whatever a template can, and its numbers never depend on the player's language.
struct ValueProvider {
    /// Every field of the object's components, but for those of `except` and for empty references.
    static StateComponentInfos Capture(const SceneObject& object, const Component& except);
    /// Skips components and fields that are gone. A value that does not fit throws DataError.
    static void Apply(SceneObject& object, const StateComponentInfo& info);
};

}  // namespace hv::shell
