#pragma once

#include "platform/widgets/Widget.hpp"

namespace hv {

/// Fades a subtree as a whole, and switches its controls or its hit-testing off.
class CanvasGroup : public Widget {
public:
    float alpha = 1;
    bool interactable = true;
    /// Off, taps pass through to what lies behind.
    bool blocksRaycasts = true;
    /// Groups further up then have no say.
    bool ignoreParents = false;

    /// Whether a switch is on in every group that has a say over the object.
    static bool Allows(const SceneObject& object, bool CanvasGroup::* flag);

    void ChangeLook(Look& look) const override;

    static void Describe(Fields<CanvasGroup>& f);
};

/// Clips the drawing and the hit-testing of a subtree to the upright box around its rectangle.
class RectMask : public Widget {
public:
    /// Inwards from the left, top, right and bottom.
    Vec4 padding{0};

    Rect WorldClip() const;

    void ChangeLook(Look& look) const override;

    static void Describe(Fields<RectMask>& f);
};

}  // namespace hv
