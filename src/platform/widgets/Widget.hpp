#pragma once

#include <optional>

#include "platform/core/Math.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {

class Painter;

/// How the objects above a graphic have it drawn.
struct Look {
    /// From the world to where it is shown.
    Affine warp;
    float alpha = 1;
    float grey = 0;
    /// In the world.
    std::optional<Rect> clip;
};

/// A component that a canvas draws, hit-tests or asks how to draw the subtree.
class Widget : public Component {
public:
    /// Whether its rectangle catches taps.
    virtual bool IsRaycastTarget() const { return false; }
    /// Applies to its own object and everything below.
    virtual void ChangeLook(Look& look) const {}
    /// Called only in drawn frames, so it must change nothing that the game can see.
    virtual void Draw(Painter& painter) {}

protected:
    const Rect& LocalRect() const;
    /// Where a point of the screen lies in the object's own space.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
};

/// The first enabled component of that class, or null.
template <class T>
T* FindEnabled(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        T* match = component->IsEnabled() ? dynamic_cast<T*>(component.get()) : nullptr;
        if (match) return match;
    }
    return nullptr;
}

}  // namespace hv
