/*
 * Lets list code place, fade and raise a row through one component, which keeps no copy of these
 * values but reads and writes them on the row's own node.
 */
#include "ui/lists/AbstractUIScrollItemView.hpp"

#include "platform/widgets/canvas/Canvas.hpp"
#include "platform/widgets/canvas/CanvasGroup.hpp"

namespace hv::ui {

HV_COMPONENT(AbstractUIScrollItemView);

void AbstractUIScrollItemView::SetRectTransform(const RectTransform& other) {
    RectTransform& own = GetRectTransform();
    own.SetAnchoredPosition(other.AnchoredPosition());
    own.SetAnchors(other.AnchorMin(), other.AnchorMax());
    own.SetPivot(other.Pivot());
    own.SetSizeDelta(other.SizeDelta());
}

// Even reading adds a CanvasGroup to a node that has none, despite the const.
float AbstractUIScrollItemView::Alpha() const { return Object().GetOrAddComponent<CanvasGroup>().alpha; }
void AbstractUIScrollItemView::SetAlpha(float alpha) { Object().GetOrAddComponent<CanvasGroup>().alpha = alpha; }
bool AbstractUIScrollItemView::OverrideSorting() const {
    // Likewise, asking is enough to give the node a Canvas.
    return Object().GetOrAddComponent<Canvas>().OverridesSorting();
}
void AbstractUIScrollItemView::SetOverrideSorting(bool isRaised) {
    Object().GetOrAddComponent<Canvas>().SetOverrideSorting(isRaised);
}

}  // namespace hv::ui
