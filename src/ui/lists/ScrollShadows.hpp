#pragma once

#include "platform/widgets/controls/ScrollView.hpp"
#include "platform/widgets/graphics/Image.hpp"

namespace hv::ui {

/// Stands beside a scroll view, and fades a shadow in at each edge as far as there is content beyond it.
class ScrollShadowHandlerBase : public Component {
public:
    void UpdateShadow();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override { UpdateShadow(); }
    void LateUpdate() override;

protected:
    explicit ScrollShadowHandlerBase(Axis axis) : _axis(axis) {}

    /// At the left or bottom edge, and at the right or top one. Either may be absent.
    Handle<Image> _lowShadow;
    Handle<Image> _highShadow;

private:
    void AssignAlpha(const Handle<Image>& shadow, float carryOver) const;

    Axis _axis;
    /// The viewport had no size yet.
    bool _needsReupdate = false;
};

/// For any vertical list. A recycling list's content has its full length, so the same rule serves it.
class ScrollRectShadowHandler : public ScrollShadowHandlerBase {
public:
    ScrollRectShadowHandler() : ScrollShadowHandlerBase(AxisY) {}

    static void Describe(Fields<ScrollRectShadowHandler>& f);
};

using DynamicFlexibleScrollShadowHandler = ScrollRectShadowHandler;
using DynamicGridScrollShadowHandler = ScrollRectShadowHandler;

class ScrollRectShadowHorizontalHandler final : public ScrollShadowHandlerBase {
public:
    ScrollRectShadowHorizontalHandler() : ScrollShadowHandlerBase(AxisX) {}

    void HideShadows() { UpdateShadowsVisibility(false); }
    void ShowShadows() { UpdateShadowsVisibility(true); }

    static void Describe(Fields<ScrollRectShadowHorizontalHandler>& f);

private:
    void UpdateShadowsVisibility(bool visible);
};

}  // namespace hv::ui
