#pragma once

#include "platform/render/SortingLayer.hpp"
#include "platform/scene/Component.hpp"

namespace hv {

class Camera;
class Painter;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
HV_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)

/// The base of everything that has a place in the drawing order: a sprite, a text, particles, a whole canvas.
/// The order is camera depth, sorting layer, sorting order, hierarchy. It is drawn while active and enabled.
class Renderer : public Component {
public:
    SortingLayer GetSortingLayer() const { return _place.layer; }
    void SetSortingLayer(SortingLayer layer) { _place.layer = layer; }
    int SortingOrder() const { return _place.order; }
    void SetSortingOrder(int order) { _place.order = order; }
    SortingPlace Place() const { return _place; }
    /// Where it is drawn: its place, unless something around it raises it further.
    virtual SortingPlace DrawPlace() const { return _place; }

    MaskInteraction maskInteraction = MaskInteraction::None;

    /// By default, whether the camera's mask has the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// Called only in drawn frames, so it must change nothing that the game can see. The painter arrives with the
    /// object's transform, a plain style and no clip.
    virtual void Draw(Painter& painter) = 0;

    /// sortingLayer, order, mask.
    static void Describe(Fields<Renderer>& f);

private:
    SortingPlace _place;
};

/// Makes the renderers on and below its object take one place in the drawing order, and confines their masks to them.
class SortingGroup final : public Renderer {
public:
    void Draw(Painter&) override {}
};

}  // namespace hv
