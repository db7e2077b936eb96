/*
 * Computes an object's local position and its rectangle around the pivot from anchors, pivot,
 * anchored position and size delta. Setters store their values and lead to Place, which reads the
 * parent's rectangle and goes on to the children when its own rectangle changes.
 * FollowLocalPosition goes the other way and derives the anchored position from the local one.
 */
#include "platform/scene/RectTransform.hpp"

#include "platform/scene/SceneObject.hpp"

namespace hv {
namespace {

// Anchors are fractions of the parent's rectangle. A preset stretches along an axis where min and
// max differ.
struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

constexpr AnchorPreset AnchorPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"fill", {0, 0}, {1, 1}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top", {0.5f, 1}, {0.5f, 1}},  {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"top-left", {0, 1}, {0, 1}},           {"top-right", {1, 1}, {1, 1}},  {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill-top", {0, 1}, {1, 1}},   {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}}, {"fill-x", {0, 0.5f}, {1, 0.5f}},
    {"fill-y", {0.5f, 0}, {0.5f, 1}},
};

// The difference of the anchors serves as the weight: 1 along a stretched axis, 0 along the other.
// Under "fill-top" a size delta of (100, 100) becomes (0, 100).
void SetAnchorPreset(RectTransform& rect, const std::string& name) {
    const auto* preset = std::ranges::find(AnchorPresets, name, &AnchorPreset::name);
    if (preset == std::end(AnchorPresets)) Value(name).Reject("an anchor such as \"top-left\" or \"fill\"");
    rect.SetAnchors(preset->min, preset->max);
    // A stretched axis fits its anchors unless a size or margin follows.
    rect.SetSizeDelta(glm::mix(rect.SizeDelta(), Vec2(0), preset->max - preset->min));
}

/// Only along the axes on which the rectangle stretches, so that a band keeps its thickness.
void SetMargin(RectTransform& rect, Vec4 margin) {
    const auto stretches = glm::notEqual(rect.AnchorMin(), rect.AnchorMax());
    // The margin runs left, top, right, bottom, and the upper offsets are negative inwards. Under
    // "fill", a margin of 10, 20, 30, 40 gives the offsets (10, 40) and (-30, -20).
    rect.SetOffsets(glm::mix(rect.OffsetMin(), Vec2(margin[0], margin[3]), stretches),
                    glm::mix(rect.OffsetMax(), Vec2(-margin[2], -margin[1]), stretches));
}

}  // namespace

HV_COMPONENT(RectTransform, "Rect");

void RectTransform::Describe(Fields<RectTransform>& f) {
    f("anchor", [](const RectTransform&) { return std::string(); }, SetAnchorPreset).ReadOnly();
    f("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    f("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    f("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    f("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    f("margin", [](const RectTransform&) { return Vec4(0); }, SetMargin).ReadOnly();
    f("at", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Both anchors are stored before the one Place, so no rectangle is ever computed from a new
    // lower and an old upper anchor.
    _anchorMin = min;
    _anchorMax = max;
    Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    // This is OffsetMin solved for the position. Offsets (10, 40) and (-30, -20) give a delta of
    // (-40, -60) and, with a centred pivot, the position (-10, 10).
    _anchoredPosition = min + _sizeDelta * _pivot;
    Place();
}

void RectTransform::Fill() {
    _anchorMin = Vec2(0);
    _anchorMax = Vec2(1);
    SetOffsets(Vec2(0), Vec2(0));
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Affine& world = Object().LocalToWorld();
    const Vec2 min = _localRect.Min();
    const Vec2 max = _localRect.Max();
    return {world.Point(Vec3(min, 0)), world.Point(Vec3(min.x, max.y, 0)), world.Point(Vec3(max, 0)),
            world.Point(Vec3(max.x, min.y, 0))};
}

Rect RectTransform::WorldBounds() const { return Object().LocalToWorld().Bounds(_localRect); }

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    const Affine& world = Object().LocalToWorld();
    // An object scaled to zero has no inverse. It contains no point, and the determinant is tested
    // first so that none is computed.
    return std::isnormal(world.Determinant()) && _localRect.Contains(world.Inverse().Point(point));
}

void RectTransform::Change(Vec2& member, Vec2 value) {
    if (std::exchange(member, value) != value) Place();
}

Rect RectTransform::AnchorBox() const {
    const SceneObject* parent = Object().Parent();
    if (!parent || !parent->FindRectTransform()) return {};
    const Rect& outer = parent->FindRectTransform()->_localRect;
    return Rect::FromMinMax(outer.Min() + outer.Size() * _anchorMin, outer.Min() + outer.Size() * _anchorMax);
}

// In a parent of 400 by 200 with a centred pivot, "fill-top" gives an anchor box from (-200, 100)
// to (200, 100). With a delta of (0, 80), a position of (0, -40) and a centred pivot, the object
// lands at (0, 60) and its rectangle is 400 by 80.
void RectTransform::Place() {
    const Rect anchors = AnchorBox();
    SceneObject& object = Object();
    object._localPosition = Vec3(anchors.Min() + anchors.Size() * _pivot + _anchoredPosition, object._localPosition.z);
    object.MarkWorldStale();

    const Vec2 size = anchors.Size() + _sizeDelta;
    const Rect rect{-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
    // A mere move ends here, since children are placed in this object's own space. The new
    // rectangle must be stored before PlaceChildren, because each child reads it through
    // AnchorBox.
    if (std::exchange(_localRect, rect) == rect) return;
    PlaceChildren();
    object.Notify(&Component::OnRectChanged);
}

void RectTransform::PlaceChildren() {
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (RectTransform* child = Object().Child(i).FindRectTransform()) child->Place();
    }
}

void RectTransform::FollowLocalPosition() {
    const Rect anchors = AnchorBox();
    // The formula of Place turned round. The size does not depend on the position, so neither the
    // rectangle nor the children need an update.
    _anchoredPosition = Vec2(Object().LocalPosition()) - anchors.Min() - anchors.Size() * _pivot;
}

}  // namespace hv
