#include "ui/scene/Cameras.hpp"

#include "platform/records/Codecs.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace hv::ui {

namespace {

constexpr float ActiveFieldDepth = 6;
constexpr float IdleFieldDepth = 4;

}  // namespace

HV_COMPONENT(UICameraComponent);
HV_COMPONENT(LetterBox);
HV_COMPONENT(LetterBoxHV);
HV_COMPONENT(TutorialCameraComponent);

void UICameraComponent::Describe(Fields<UICameraComponent>& f) {
    f("camera", &UICameraComponent::_uiCamera).Required();
}

void LetterBox::CameraResize() {
    const Vec2 design = isPortrait ? Vec2(TARGET_HEIGHT, TARGET_WIDTH) : Vec2(TARGET_WIDTH, TARGET_HEIGHT);
    _camera->SetOrthographicSize(engine::LetterBox::FittingSize(design, PIXEL_PER_UNIT));
}

void LetterBox::Describe(Fields<LetterBox>& f) {
    f("isPortrait", &LetterBox::isPortrait);
    f("camera", &LetterBox::_camera).Required();
}

void TutorialCameraComponent::SetIsActive(bool isActive) {
    for (const Handle<Camera>& camera : {_tutorialCamera, _tutorialFieldCamera}) {
        if (const Camera* main = Camera::Main()) camera->Object().SetPosition(main->Object().Position());
        camera->Object().SetActive(isActive);
    }
    // The level's scenery stays with the board's camera: on the UI layer, the level's UI camera would draw it over
    // the board and the HUD. The fade dims it there as it dims the rest.
    _tutorialFieldCamera->SetDepth(isActive ? ActiveFieldDepth : IdleFieldDepth);
}

void TutorialCameraComponent::Describe(Fields<TutorialCameraComponent>& f) {
    f("camera", &TutorialCameraComponent::_tutorialCamera).Required();
    f("fieldCamera", &TutorialCameraComponent::_tutorialFieldCamera).Required();
    f("grey", &TutorialCameraComponent::_grayMaterial);
}

}  // namespace hv::ui
