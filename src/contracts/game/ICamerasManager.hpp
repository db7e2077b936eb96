#pragma once

#include "framework/injection/Inject.hpp"
#include "platform/render/Camera.hpp"

namespace hv::game {

/// Knows the cameras of the UI and the map, so that things can fly from one to the other.
class ICamerasManager : public virtual Injectable {
public:
    /// Empty while none is registered.
    virtual Handle<Camera> UICamera() const = 0;
    virtual Handle<Camera> MapCamera() const = 0;
    /// Needs both cameras.
    virtual Vec2 MapToUIPoint(Vec2 point) const = 0;

    virtual void RegisterUICamera(Camera& camera) = 0;
    virtual void RegisterMapCamera(Camera& camera) = 0;
    virtual void UnRegisterMapCamera() = 0;
};

}  // namespace hv::game
