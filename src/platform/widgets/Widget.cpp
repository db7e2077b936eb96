/*
 * Gives widgets their own rectangle, from the rect transform, and turns screen points into the
 * object's space through the canvas.
 */
#include "platform/widgets/Widget.hpp"

#include "platform/scene/RectTransform.hpp"
#include "platform/widgets/canvas/Canvas.hpp"

namespace hv {

const Rect& Widget::LocalRect() const { return GetRectTransform().LocalRect(); }

Vec2 Widget::ScreenToLocal(Vec2 screenPoint) const { return Canvas::ScreenToLocal(Object(), screenPoint); }

}  // namespace hv
