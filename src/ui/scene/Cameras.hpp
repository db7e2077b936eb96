#pragma once

#include "engine/base/LetterBox.hpp"
#include "framework/components/CameraHelperOf.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::ui {

/// The cameras of the game's UI and of the map. A level has a pair of its own.
class CameraHelper : public CameraHelperOf<CameraHelper> {};

/// Hands the scene's UI camera to CameraHelper.
class UICameraComponent final : public Component {
public:
    void Awake() override { CameraHelper::SetUICamera(_uiCamera.Get()); }

    /// camera.
    static void Describe(Fields<UICameraComponent>& f);

private:
    Handle<Camera> _uiCamera;
};

/// Sizes a camera, once, so that the whole design area is seen.
class LetterBox final : public Component {
public:
    static constexpr float PIXEL_PER_UNIT = 152;
    // The design area as it lies in landscape.
    static constexpr float TARGET_HEIGHT = 1710;
    static constexpr float TARGET_WIDTH = 2732;

    void CameraResize();
    void Awake() override { CameraResize(); }

    /// isPortrait, camera.
    static void Describe(Fields<LetterBox>& f);

    bool isPortrait = true;

private:
    Handle<Camera> _camera;
};

/// The board's letter box, for the game's own cameras that must match the board's.
class LetterBoxHV final : public engine::LetterBox {};

/// The two extra cameras through which tutorials and the screen fade show what they point at.
class TutorialCameraComponent final : public Component {
public:
    Camera& TutorialCamera() const { return *_tutorialCamera; }
    Camera& TutorialFieldCamera() const { return *_tutorialFieldCamera; }
    /// How grey, from 0 to 1, a tutorial should draw what it does not point at.
    float GrayMaterial() const { return _grayMaterial; }

    void SetIsActive(bool isActive);

    /// camera, fieldCamera, grey.
    static void Describe(Fields<TutorialCameraComponent>& f);

private:
    Handle<Camera> _tutorialCamera;
    Handle<Camera> _tutorialFieldCamera;
    float _grayMaterial = 1;
};

}  // namespace hv::ui
