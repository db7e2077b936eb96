#pragma once

#include "platform/render/Painter.hpp"
#include "platform/widgets/Widget.hpp"

namespace hv {

/// Something that a canvas draws in the object's rectangle.
class Graphic : public Widget {
public:
    Color color;
    /// From 0, full colour, to 1.
    float grey = 0;
    BlendMode blend = BlendMode::Normal;
    bool raycastTarget = true;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    bool IsRaycastTarget() const final { return raycastTarget; }
    void Draw(Painter& painter) final;
    void OnEnable() override;
    void OnDisable() override { MarkLayoutDirty(); }

    static void Describe(Fields<Graphic>& f);

protected:
    /// Paints in the object's own space, with `color`. It must change nothing that the game can see.
    virtual void Paint(Painter& painter) = 0;
    /// The size that it prefers has changed.
    void MarkLayoutDirty();
};

}  // namespace hv
