/*
 * Passes the scene's cameras on as components wake: one component hands the UI and main cameras to
 * CameraHelper, the other records itself as the current tutorial camera and switches its own
 * object off.
 */
#include "engine/base/CameraHelper.hpp"

#include "platform/core/PerRun.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::engine {
namespace {

PerRun<Handle<TutorialCameraComponent>> lastTutorialCamera;

}  // namespace

HV_COMPONENT(CameraComponent);
HV_COMPONENT(TutorialCameraComponent, "BoardTutorialCamera");

void CameraComponent::Awake() {
    CameraHelper::SetUICamera(_uiCamera.Get());
    CameraHelper::SetWorldCamera(_mainCamera.Get());
}

void CameraComponent::Describe(Fields<CameraComponent>& f) {
    f("mainCamera", &CameraComponent::_mainCamera).Required();
    f("uiCamera", &CameraComponent::_uiCamera).Required();
}

TutorialCameraComponent* TutorialCameraComponent::Instance() { return lastTutorialCamera->Get(); }

void TutorialCameraComponent::SetIsActive(bool isActive) {
    SceneObject& camera = _tutorialCamera->Object();
    // The position is taken from the main camera on every call, switching off included. Without a
    // main camera the old position stays.
    if (const Camera* main = Camera::Main()) camera.SetPosition(main->Object().Position());
    camera.SetActive(isActive);
}

void TutorialCameraComponent::Awake() {
    *lastTutorialCamera = this;
    // The component is recorded first, so Instance() still finds it while its object is off.
    Object().SetActive(false);
}

void TutorialCameraComponent::Describe(Fields<TutorialCameraComponent>& f) {
    f("tutorialCamera", &TutorialCameraComponent::_tutorialCamera).Required();
    f("grayMaterial", &TutorialCameraComponent::_grayMaterial);
}

}  // namespace hv::engine
