#pragma once

#include <array>

#include "platform/core/Math.hpp"
#include "platform/scene/Component.hpp"

namespace hv {

/// The rectangle of a UI object, hung between two anchors in its parent's. Anchors and pivot run from (0, 0) at the
/// bottom left to (1, 1). It and the object's local position follow each other at once, whichever is set.
///
/// Templates call it "Rect":
///     "Rect": {"anchor": "top", "at": [0, -40], "size": [600, 120]}
///     "Rect": {"anchor": "fill", "margin": [left, top, right, bottom]}
/// "anchor" is center, fill, left, right, top, bottom, top-left and the other corners, or a band: fill-top,
/// fill-bottom, fill-left, fill-right, fill-x, fill-y. It leaves the pivot in the middle. Along a stretched axis
/// "margin" holds over "size".
class RectTransform final : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    /// The size, less the distance between the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    /// From the lower anchor to the lower corner, and from the upper anchor to the upper corner.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }

    void SetAnchorMin(Vec2 anchor) { Change(_anchorMin, anchor); }
    void SetAnchorMax(Vec2 anchor) { Change(_anchorMax, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot) { Change(_pivot, pivot); }
    void SetAnchoredPosition(Vec2 position) { Change(_anchoredPosition, position); }
    void SetSizeDelta(Vec2 delta) { Change(_sizeDelta, delta); }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Makes it cover its parent exactly.
    void Fill();

    Vec2 Size() const { return _localRect.Size(); }
    /// Sets the real size, whatever the anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorBox().Size()); }
    /// In the object's own space, whose origin is the pivot.
    const Rect& LocalRect() const { return _localRect; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    Rect WorldBounds() const;
    bool ContainsWorldPoint(Vec2 point) const;

    static void Describe(Fields<RectTransform>& f);

private:
    friend class SceneObject;

    void Change(Vec2& member, Vec2 value);
    /// The box between the anchors, in the parent's space.
    Rect AnchorBox() const;
    /// Places the object from the anchors, and its children in turn if the rectangle changed.
    void Place();
    void PlaceChildren();
    void FollowLocalPosition();

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{100};
    Rect _localRect{-50, -50, 100, 100};
};

}  // namespace hv
