#pragma once

#include <string>

#include "platform/render/SortingLayer.hpp"
#include "platform/scene/Component.hpp"

namespace hv {

class Camera;
class WorldText;

/// Tells whether a touch lands on the UI, and lets features switch UI input off independently of each other.
class EventSystemWrapper {
public:
    /// Also true, wherever the finger is, while UI input is off.
    static bool IsPointerOverGameObject(int fingerId = 0);

    /// Input returns once every id that switched it off has switched it on again.
    static void SetEnable(const std::string& id, bool enabled);
    /// Switches input on, whoever wanted it off.
    static void SetEnable();
};

/// How much of a UI rectangle lies on the screen.
struct RendererExtension {
    static int CountCornersVisibleFrom(const RectTransform& rectangle, const Camera& camera);
    static bool IsFullyVisibleFrom(const RectTransform& rectangle, const Camera& camera);
    static bool IsVisibleFrom(const RectTransform& rectangle, const Camera& camera);
    static bool IsBottomMiddleVisible(const RectTransform& rectangle, const Camera& camera);
};

/// Gives a world text its place in the drawing order each time it is enabled.
class WorldTextSortingOrderController final : public Component {
public:
    void OnEnable() override;

    /// text (by default that of its own object), sortingLayer, order.
    static void Describe(Fields<WorldTextSortingOrderController>& f);

private:
    Handle<WorldText> _text;
    SortingLayer _sortingLayer;
    int _sortingOrder = 0;
};

}  // namespace hv
