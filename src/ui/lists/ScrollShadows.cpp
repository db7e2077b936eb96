/*
 * Sets the opacity of two edge shadows from how far the content reaches past the viewport along
 * one axis. This happens at the start and whenever the scroll value changes, and LateUpdate
 * repeats it while the viewport has no size yet.
 */
#include "ui/lists/ScrollShadows.hpp"

#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::ui {

HV_COMPONENT(ScrollRectShadowHandler);
HV_COMPONENT(ScrollRectShadowHorizontalHandler);

void ScrollShadowHandlerBase::OnEnable() {
    Object().RequireComponent<ScrollView>().onValueChanged.Add(this, &ScrollShadowHandlerBase::UpdateShadow);
}

void ScrollShadowHandlerBase::OnDisable() {
    // The scroll view may be absent by now, so it is looked up without being required.
    if (auto* scroll = Object().GetComponent<ScrollView>()) scroll->onValueChanged.RemoveAll(this);
}

void ScrollShadowHandlerBase::LateUpdate() {
    if (_needsReupdate) UpdateShadow();
}

void ScrollShadowHandlerBase::UpdateShadow() {
    const auto& scroll = Object().RequireComponent<ScrollView>();
    const Rect view = scroll.Viewport().LocalRect();
    // Without any shadow there is nothing to wait for, so no retry is requested.
    _needsReupdate = (_lowShadow || _highShadow) && view.Size()[_axis] <= 0;
    if (_needsReupdate) return;

    const Rect content = scroll.ContentBounds();
    AssignAlpha(_lowShadow, view.Min()[_axis] - content.Min()[_axis]);
    AssignAlpha(_highShadow, content.Max()[_axis] - view.Max()[_axis]);
}

void ScrollShadowHandlerBase::AssignAlpha(const Handle<Image>& shadow, float carryOver) const {
    // A shadow 40 long with 10 of content beyond its edge gets an alpha of 0.25, and is full at
    // 40.
    if (shadow) shadow->SetAlpha(InverseLerp(0, shadow->GetRectTransform().Size()[_axis], carryOver));
}

void ScrollRectShadowHandler::Describe(Fields<ScrollRectShadowHandler>& f) {
    f("topShadow", &ScrollRectShadowHandler::_highShadow);
    f("bottomShadow", &ScrollRectShadowHandler::_lowShadow);
}

void ScrollRectShadowHorizontalHandler::Describe(Fields<ScrollRectShadowHorizontalHandler>& f) {
    f("rightShadow", &ScrollRectShadowHorizontalHandler::_highShadow);
    f("leftShadow", &ScrollRectShadowHorizontalHandler::_lowShadow);
}

// Switches the objects themselves and leaves the alpha to UpdateShadow.
void ScrollRectShadowHorizontalHandler::UpdateShadowsVisibility(bool visible) {
    for (const Handle<Image>& shadow : {_lowShadow, _highShadow}) {
        if (shadow) shadow->Object().SetActive(visible);
    }
}

}  // namespace hv::ui
