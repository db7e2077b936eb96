#pragma once

#include <functional>

#include "contracts/ui/WindowData.hpp"

namespace hv::game {

/// What the build-configuration window is opened with: what to do once its start button's work is done.
struct PreloadBuildConfigurationData : ui::WindowData {
    std::function<void()> OnComplete;
};

}  // namespace hv::game
