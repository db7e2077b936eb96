#pragma once

namespace hv {

class Camera;
class RectTransform;

/// How much of a UI rectangle lies on the screen.
struct RendererExtension {
    static int CountCornersVisibleFrom(const RectTransform& rectangle, const Camera& camera);
    static bool IsFullyVisibleFrom(const RectTransform& rectangle, const Camera& camera);
    static bool IsVisibleFrom(const RectTransform& rectangle, const Camera& camera);
    static bool IsBottomMiddleVisible(const RectTransform& rectangle, const Camera& camera);
};

}  // namespace hv
