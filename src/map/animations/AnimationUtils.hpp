#pragma once

#include "platform/core/Math.hpp"
#include "ui/widgets/ViewUpdateController.hpp"

namespace hv::map {

using ui::ChangeValueAnimator;
using ui::LerpHelper;
using ui::ViewUpdateController;

/// Where a flying object starts or ends: a position and a scale on the plane.
struct AnimatedObjectState {
    Vec2 Position{0};
    Vec2 Scale{1};
};

/// Places of the fly-outs on the screen.
struct ScreenAnimationUtils {
    /// Slot `slot` of `totalSlots`, spread evenly over a row centred on 0.
    static Vec2 CalculateScreenContainerPosition(int slot, int totalSlots);
    static Vec2 CalculateScreenContainerPosition(int slot, int totalSlots, float customContainerSize);
    static Vec3 ConvertCanvasToWorldScale(Vec2 sizeDelta, Vec3 canvasScale);
    /// In screen pixels.
    static Vec2 CalculateScreenCenterPoint();
    static Vec2 CalculateScreenFooterPoint();
};

}  // namespace hv::map
