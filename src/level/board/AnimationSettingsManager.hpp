#pragma once

#include "contracts/level/IAnimationSettingsManager.hpp"

namespace hv::level {

/// Reads the built-in tuning of animations.
class AnimationSettingsManager final : public virtual IAnimationSettingsManager {
public:
    Value Read(std::string_view path) const override;
};

}  // namespace hv::level
