/*
 * Stateless helpers that place and size fly-outs from their arguments, a default row width and the
 * current screen size.
 */
#include "map/animations/AnimationUtils.hpp"

#include "contracts/map/MapConsts.hpp"
#include "platform/core/Application.hpp"
#include "platform/core/Time.hpp"

namespace hv::map {

Vec2 ScreenAnimationUtils::CalculateScreenContainerPosition(int slot, int totalSlots) {
    return CalculateScreenContainerPosition(slot, totalSlots, MapConsts::ScreenContainerSize);
}

Vec2 ScreenAnimationUtils::CalculateScreenContainerPosition(int slot, int totalSlots, float customContainerSize) {
    // Dividing by one more than the number of slots keeps them off both ends: three slots in a row
    // 100 wide stand at -25, 0 and 25. Below two slots the divisor is held at 2, so slot 0 is
    // centred even when totalSlots is 0.
    const float divisions = totalSlots < 2 ? 2.f : static_cast<float>(totalSlots + 1);
    return {-customContainerSize / 2 + customContainerSize / divisions * static_cast<float>(slot + 1), 0};
}

Vec3 ScreenAnimationUtils::ConvertCanvasToWorldScale(Vec2 sizeDelta, Vec3 canvasScale) {
    // A Vec2 has no depth, so z reuses the height.
    return {sizeDelta.x * canvasScale.x, sizeDelta.y * canvasScale.y, sizeDelta.y * canvasScale.z};
}

Vec2 ScreenAnimationUtils::CalculateScreenCenterPoint() {
    return {static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f};
}

Vec2 ScreenAnimationUtils::CalculateScreenFooterPoint() {
    return {static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) / 3};
}

}  // namespace hv::map
