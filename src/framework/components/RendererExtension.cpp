/*
 * Judges whether a rectangle is on screen by projecting single points of it, its corners or the
 * middle of its bottom edge, through a camera.
 */
#include "framework/components/RendererExtension.hpp"

#include <algorithm>

#include "platform/core/Application.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/RectTransform.hpp"

namespace hv {
namespace {

// Must equal the number of points WorldCorners returns, or IsFullyVisibleFrom could not become
// true.
constexpr int CornerCount = 4;

bool IsOnScreen(Vec2 world, const Camera& camera) {
    return Rect::FromMinMax(Vec2(0), Screen::Size()).Contains(camera.WorldToScreenPoint(world));
}

}  // namespace

int RendererExtension::CountCornersVisibleFrom(const RectTransform& rectangle, const Camera& camera) {
    return static_cast<int>(
        std::ranges::count_if(rectangle.WorldCorners(), [&](Vec3 corner) { return IsOnScreen(corner, camera); }));
}

bool RendererExtension::IsFullyVisibleFrom(const RectTransform& rectangle, const Camera& camera) {
    return CountCornersVisibleFrom(rectangle, camera) == CornerCount;
}

bool RendererExtension::IsVisibleFrom(const RectTransform& rectangle, const Camera& camera) {
    return CountCornersVisibleFrom(rectangle, camera) > 0;
}

bool RendererExtension::IsBottomMiddleVisible(const RectTransform& rectangle, const Camera& camera) {
    const auto corners = rectangle.WorldCorners();
    // Takes the first and last corners as the ends of the bottom edge: (2, 1) and (6, 1) give (4,
    // 1).
    return IsOnScreen((corners.front() + corners.back()) / 2.f, camera);
}

}  // namespace hv
