#pragma once

#include <stdexcept>

#include "platform/core/PerRun.hpp"
#include "platform/render/Camera.hpp"

namespace hv {

/// A world camera and a UI camera, and the way from one's space to the other's. Each `Owner` has a pair of its own.
template <class Owner>
class CameraHelperOf {
public:
    /// Null until one is set.
    static Camera* UICamera() { return _cameras->ui.Get(); }
    static void SetUICamera(Camera* camera) { _cameras->ui = camera; }
    /// The main camera while none is set.
    static Camera* WorldCamera() { return _cameras->world ? _cameras->world.Get() : Camera::Main(); }
    static void SetWorldCamera(Camera* camera) { _cameras->world = camera; }

    // Both throw when a camera is missing.
    /// Where in the UI's space a point of the world is seen.
    static Vec3 ConvertLocationObjectPosition(Vec3 position) { return Convert(position, WorldCamera(), UICamera()); }
    /// Where in the world a point of the UI is seen.
    static Vec3 ConvertUIObjectPosition(Vec3 position) { return Convert(position, UICamera(), WorldCamera()); }

private:
    friend Owner;
    CameraHelperOf() = default;

    struct Cameras {
        Handle<Camera> ui;
        Handle<Camera> world;
    };

    static Vec3 Convert(Vec3 position, const Camera* from, const Camera* to) {
        if (!from || !to) throw std::logic_error("Converting a position needs both the world's camera and the UI's");
        return to->ScreenToWorldPoint(from->WorldToScreenPoint(position));
    }

    static inline PerRun<Cameras> _cameras;
};

}  // namespace hv
