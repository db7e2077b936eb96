/*
 * Fits cameras to the screen and keeps the size, banner state and shift that the level's cameras
 * share. Awake computes the size, registers the letter box if its object has one of the sharing
 * names, and listens for screen changes. Later changes of the banner reach the registered cameras
 * through the shared list.
 */
#include "engine/host/LetterBox.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::engine {
namespace {

constexpr std::string_view SharingCameras[] = {"TutorialCamera", "TutorialFieldCamera", "CameraZirur2", "CameraUI"};

struct SharedSize {
    float orthographicSize = 0;
    bool withBanner = false;
    float cameraShift = 0;
    std::vector<Handle<LetterBox>> letterBoxes;
};

PerRun<SharedSize> shared;

}  // namespace

HV_COMPONENT(LetterBox, "BoardLetterBox");

// The axis with the larger ratio of design to screen decides. A design of 1710 by 2732 on a 1080
// by 1920 screen gives 1.58 against 1.42, so the width decides: the height becomes 1.5833 * 1920 =
// 3040, and at 140 pixels per unit the size is 10.86. On 1536 by 2048 the height decides and the
// size is 9.76.
float LetterBox::FittingSize(Vec2 design, float pixelsPerUnit) {
    const Vec2 screen = Screen::Size();
    const bool isBoundByHeight = design.x / screen.x <= design.y / screen.y;
    const float height = isBoundByHeight ? design.y : std::nearbyint(design.x / screen.x * screen.y);
    return height * 0.5f / pixelsPerUnit;
}

void LetterBox::SetIsOrthographicSizeWithBanner(bool withBanner) {
    shared->withBanner = withBanner;
    UpdateOrthographicSize(withBanner);
}

void LetterBox::UpdateOrthographicSize(bool withBanner) {
    const float size = shared->orthographicSize * (withBanner ? BannerFactor : 1);
    for (const auto& letterBox : shared->letterBoxes) {
        if (letterBox && letterBox->_camera) letterBox->_camera->SetOrthographicSize(size);
    }
}

void LetterBox::SetBannerCameraShift(float y) {
    // `y` is absolute, but the cameras move by the difference: 0.5 and then 0.2 moves them up by
    // 0.5 and down by 0.3. So whatever else has positioned them is kept.
    const float by = y - shared->cameraShift;
    shared->cameraShift = y;
    if (by == 0) return;
    // The two that the board centres on itself; the lessons' cameras copy the board camera when they start.
    for (const auto& letterBox : shared->letterBoxes) {
        if (!letterBox || !letterBox->_camera) continue;
        SceneObject& camera = letterBox->_camera->Object();
        if (camera.Name() != "CameraZirur2" && camera.Name() != "CameraUI") continue;
        camera.SetPosition(camera.Position() + Vec3(0, by, 0));
    }
}

float LetterBox::BannerCameraShift() { return shared->cameraShift; }

void LetterBox::CameraResize() {
    const Vec2 design = isPortrait ? Vec2(TARGET_HEIGHT, TARGET_WIDTH) : Vec2(TARGET_WIDTH, TARGET_HEIGHT);
    shared->orthographicSize = FittingSize(design, PIXEL_PER_UNIT);
    _camera->SetOrthographicSize(shared->orthographicSize);
}

void LetterBox::Awake() {
    if (!_camera) _camera = Object().RequireComponent<Camera>();
    // The size has to be known before Register, which applies the banner factor to the shared one.
    CameraResize();
    Register();
    Screen::Changed().Add(this, &LetterBox::OnScreenChanged);
}

void LetterBox::Describe(Fields<LetterBox>& f) {
    f("isPortrait", &LetterBox::isPortrait);
    f("camera", &LetterBox::_camera);
    f("pixelPerUnit", &LetterBox::PIXEL_PER_UNIT);
    f("targetHeight", &LetterBox::TARGET_HEIGHT);
    f("targetWidth", &LetterBox::TARGET_WIDTH);
}

void LetterBox::Register() {
    const std::string& name = Object().Name();
    if (std::ranges::count(SharingCameras, name) == 0) return;

    auto& registered = shared->letterBoxes;
    // Dead handles go first, since the next check dereferences each one that is left, and a
    // destroyed namesake must not keep this one out.
    std::erase_if(registered, [](const auto& other) { return !other; });
    if (std::ranges::any_of(registered, [&](const auto& other) { return other->Object().Name() == name; })) return;
    registered.emplace_back(this);
    UpdateOrthographicSize(shared->withBanner);
}

void LetterBox::OnScreenChanged() {
    CameraResize();
    // CameraResize has just set the plain size, so a registered camera needs the banner factor put
    // back.
    if (std::ranges::count(shared->letterBoxes, Handle(this)) > 0) UpdateOrthographicSize(shared->withBanner);
}

}  // namespace hv::engine
