/*
 * Holds the controllers that size their own object, and the element that overrides what an object
 * asks for. The fitters do their work in FitSelf, which the layout runs for the horizontal axis
 * before the vertical one. Setters go through Change, so that a new value marks the layout dirty.
 */
#include "platform/widgets/layout/Fitters.hpp"

#include <algorithm>

#include "platform/core/Application.hpp"
#include "platform/scene/RectTransform.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/widgets/Widget.hpp"

namespace hv {
namespace {

// Gives the safe area as fractions of the screen. On a screen 2000 high, a safe area from 100 to
// 1900 gives vertical anchors of 0.05 and 0.95.
Rect SafeAnchors() {
    const Vec2 screen = Screen::Size();
    return Rect::FromMinMax(Screen::SafeArea().Min() / screen, Screen::SafeArea().Max() / screen);
}

}  // namespace

HV_COMPONENT(LayoutElement);
HV_COMPONENT(ContentSizeFitter);
HV_COMPONENT(AspectFitter);
HV_COMPONENT(SafeArea);

// Zero counts as an opinion; only a negative part leaves the choice to others.
bool LayoutElement::HasOpinion(Axis axis) const {
    const SizeWish& wish = _wishes[axis];
    return wish.min >= 0 || wish.preferred >= 0 || wish.flexible >= 0;
}

// An element with only a preferred size of 80 turns {10, 50, 0} into {10, 80, 0}. The result may
// have a minimum above its preferred size, so callers raise the latter afterwards.
void LayoutElement::Override(SizeWish& wish, Axis axis) const {
    for (const auto part : {&SizeWish::min, &SizeWish::preferred, &SizeWish::flexible}) {
        if (_wishes[axis].*part >= 0) wish.*part = _wishes[axis].*part;
    }
}

void LayoutElement::Describe(Fields<LayoutElement>& f) {
    const auto add = [&](const char* name, Axis axis, float SizeWish::* part) {
        // The inner lambdas copy axis and part, since both are gone once add returns.
        f(
            name, [=](const LayoutElement& self) { return self._wishes[axis].*part; },
            [=](LayoutElement& self, float value) { self.Change(self._wishes[axis].*part, value); });
    };
    f("ignore", &LayoutElement::IgnoresLayout, &LayoutElement::SetIgnoreLayout);
    add("minWidth", AxisX, &SizeWish::min);
    add("minHeight", AxisY, &SizeWish::min);
    add("width", AxisX, &SizeWish::preferred);
    add("height", AxisY, &SizeWish::preferred);
    add("flexibleWidth", AxisX, &SizeWish::flexible);
    add("flexibleHeight", AxisY, &SizeWish::flexible);
}

void ContentSizeFitter::FitSelf(Axis axis) {
    const bool hasContent = FindEnabled<ILayoutSource>(Object()) || FindEnabled<LayoutElement>(Object());
    if (!_fits[axis] || !hasContent) return;
    RectTransform& rect = GetRectTransform();
    Vec2 size = rect.Size();
    // Recorded once, for both axes together and before the size is changed, so a later fit can't
    // shrink the least size. A badge of 40 stays at 40 when its content prefers 25 and becomes 70
    // when it prefers 70.
    if (_grows && !_least) _least = size;
    size[axis] = Layout::Measure(Object(), axis).preferred;
    if (_grows) size[axis] = std::max(size[axis], (*_least)[axis]);
    rect.SetSize(size);
}

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& f) {
    for (const Axis axis : {AxisX, AxisY}) {
        f(
            axis == AxisX ? "width" : "height", [=](const ContentSizeFitter& self) { return self.Fits(axis); },
            [=](ContentSizeFitter& self, bool fits) { self.SetFits(axis, fits); });
    }
    f("grow", &ContentSizeFitter::Grows, &ContentSizeFitter::SetGrows);
}

void AspectFitter::FitSelf(Axis) {
    const RectTransform* parent = Object().Parent() ? Object().Parent()->FindRectTransform() : nullptr;
    const Vec2 shape =
        _ratio > 0 ? Vec2(_ratio, 1)
                   : Vec2(Layout::Measure(Object(), AxisX).preferred, Layout::Measure(Object(), AxisY).preferred);
    // Returning here also keeps the division below away from a zero shape, such as that of an
    // object whose content has no size.
    if (!parent || shape.x <= 0 || shape.y <= 0) return;

    // Stretched anchors make every change of the parent's size a change of this rectangle.
    RectTransform& rect = GetRectTransform();
    // In a parent of 300 x 200, a ratio of 2 gives the scales 150 and 200. The smaller fits inside
    // as 300 x 150, the larger covers as 400 x 200.
    const Vec2 scales = parent->Size() / shape;
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetSize(shape * (_cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y)));
}

void AspectFitter::Describe(Fields<AspectFitter>& f) {
    f("ratio", &AspectFitter::Ratio, &AspectFitter::SetRatio);
    f("cover", &AspectFitter::_cover);
}

// Besides registering for the next layout, it fits at once, so the anchors are right before that
// layout runs.
void SafeArea::OnEnable() {
    LayoutController::OnEnable();
    FitSelf(AxisX);
}

void SafeArea::FitSelf(Axis) {
    // Remembered for IsOutdated, which would otherwise report a change in each pass.
    _applied = SafeAnchors();
    GetRectTransform().SetAnchors(_applied.Min(), _applied.Max());
    GetRectTransform().SetOffsets(Vec2(0), Vec2(0));
}

bool SafeArea::IsOutdated() const { return _applied != SafeAnchors(); }

}  // namespace hv
