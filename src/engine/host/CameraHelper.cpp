/*
 * Holds the run's cameras in one shared record and converts positions between the board's camera
 * and the UI's. CameraComponent puts both cameras into that record when it awakes, and the static
 * functions of CameraHelper read them from there. TutorialCameraComponent enters itself in the
 * same record, where Instance() finds it.
 */
#include "engine/host/CameraHelper.hpp"

#include <stdexcept>

#include "platform/core/PerRun.hpp"
#include "platform/records/Codecs.hpp"

namespace hv::engine {
namespace {

struct Cameras {
    Handle<Camera> ui;
    Handle<Camera> world;
    Handle<TutorialCameraComponent> tutorial;
};

PerRun<Cameras> cameras;

// Goes by way of the screen: the point at which `from` sees the position is turned back into a
// world point of `to`. A missing camera throws.
Vec3 Convert(Vec3 position, const Camera* from, const Camera* to) {
    if (!from || !to) throw std::logic_error("Converting a position needs both the board's camera and the UI's");
    return to->ScreenToWorldPoint(from->WorldToScreenPoint(position));
}

}  // namespace

HV_COMPONENT(CameraComponent);
HV_COMPONENT(TutorialCameraComponent, "BoardTutorialCamera");

Camera* CameraHelper::UICamera() { return cameras->ui.Get(); }

void CameraHelper::SetUICamera(Camera* camera) { cameras->ui = camera; }

// While no world camera is set, the main camera stands in.
Camera* CameraHelper::WorldCamera() { return cameras->world ? cameras->world.Get() : Camera::Main(); }

void CameraHelper::SetWorldCamera(Camera* camera) { cameras->world = camera; }

Vec3 CameraHelper::ConvertLocationObjectPosition(Vec3 position) { return Convert(position, WorldCamera(), UICamera()); }

Vec3 CameraHelper::ConvertUIObjectPosition(Vec3 position) { return Convert(position, UICamera(), WorldCamera()); }

void CameraComponent::Awake() {
    CameraHelper::SetUICamera(_uiCamera.Get());
    CameraHelper::SetWorldCamera(_mainCamera.Get());
}

void CameraComponent::Describe(Fields<CameraComponent>& f) {
    f("mainCamera", &CameraComponent::_mainCamera).Required();
    f("uiCamera", &CameraComponent::_uiCamera).Required();
}

TutorialCameraComponent* TutorialCameraComponent::Instance() { return cameras->tutorial.Get(); }

void TutorialCameraComponent::SetIsActive(bool isActive) {
    SceneObject& camera = _tutorialCamera->Object();
    // Copied afresh at each call, also when switching off; without a main camera the old position
    // stays.
    if (const Camera* main = Camera::Main()) camera.SetPosition(main->Object().Position());
    camera.SetActive(isActive);
}

void TutorialCameraComponent::Awake() {
    // Entered before the object goes inactive, so Instance() does not depend on its being switched
    // on.
    cameras->tutorial = this;
    Object().SetActive(false);
}

void TutorialCameraComponent::Describe(Fields<TutorialCameraComponent>& f) {
    f("tutorialCamera", &TutorialCameraComponent::_tutorialCamera).Required();
    f("grayMaterial", &TutorialCameraComponent::_grayMaterial);
}

}  // namespace hv::engine
