/*
 * Keeps handles to the UI camera and the map camera, and carries points from the map to the UI
 * through the screen position that both cameras share.
 */
#pragma once

#include "contracts/game/ICamerasManager.hpp"

namespace hv::system {

class CamerasManager final : public game::ICamerasManager {
public:
    Handle<Camera> UICamera() const override { return _uiCamera; }
    Handle<Camera> MapCamera() const override { return _mapCamera; }
    // Both cameras have to be registered, since their handles are followed without a test.
    Vec2 MapToUIPoint(Vec2 point) const override {
        return _uiCamera->ScreenToWorldPoint(_mapCamera->WorldToScreenPoint(point));
    }

    void RegisterUICamera(Camera& camera) override { _uiCamera = &camera; }
    void RegisterMapCamera(Camera& camera) override { _mapCamera = &camera; }
    void UnRegisterMapCamera() override { _mapCamera = nullptr; }

private:
    Handle<Camera> _uiCamera;
    Handle<Camera> _mapCamera;
};

}  // namespace hv::system
