#pragma once

#include "framework/components/CameraHelperOf.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::engine {

/// The board's camera and the UI's, and the way from one's space to the other's.
class CameraHelper : public CameraHelperOf<CameraHelper> {};

/// Hands the level scene's cameras to CameraHelper.
class CameraComponent final : public Component {
public:
    void Awake() override;

    static void Describe(Fields<CameraComponent>& f);

private:
    Handle<Camera> _mainCamera;
    Handle<Camera> _uiCamera;
};

/// A second camera that can be switched on, over the main one, while a tutorial runs.
class TutorialCameraComponent final : public Component {
public:
    /// The last one that woke up, or null.
    static TutorialCameraComponent* Instance();

    Camera& TutorialCamera() const { return *_tutorialCamera; }
    /// How grey, from 0 to 1, a tutorial should draw what it does not point at.
    float GrayMaterial() const { return _grayMaterial; }
    void SetIsActive(bool isActive);

    void Awake() override;

    static void Describe(Fields<TutorialCameraComponent>& f);

private:
    Handle<Camera> _tutorialCamera;
    float _grayMaterial = 1;
};

}  // namespace hv::engine
