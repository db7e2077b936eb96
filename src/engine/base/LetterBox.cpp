#include "engine/base/LetterBox.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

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
    /// The band the board must lie in, in pixels from the bottom of the screen, once the level's HUD told it.
    std::optional<std::pair<float, float>> band;
    float boardCentre = 0;
    Vec2 boardExtent{0};
    std::vector<Handle<LetterBox>> letterBoxes;
};

/// The part of the band's height and of the screen's width that the board may take, leaving a little air.
constexpr float BandShare = 0.97f;

PerRun<SharedSize> shared;

}  // namespace

HV_COMPONENT(LetterBox, "BoardLetterBox");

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
    float size = shared->orthographicSize * (withBanner ? BannerFactor : 1);
    std::optional<float> shift;
    const Vec2 screen = Screen::Size();
    if (shared->band && shared->boardExtent.x > 0 && shared->boardExtent.y > 0 && screen.x > 0 && screen.y > 0) {
        const Fit fit = FitBoard(size, shared->boardExtent, screen, shared->band->first, shared->band->second);
        size = fit.size;
        shift = fit.shift;
    }
    for (const auto& letterBox : shared->letterBoxes) {
        if (letterBox && letterBox->_camera) letterBox->_camera->SetOrthographicSize(size);
    }
    if (shift) SetBannerCameraShift(*shift);
}

LetterBox::Fit LetterBox::FitBoard(float size, Vec2 extent, Vec2 screen, float lower, float upper) {
    const float band = std::max(upper - lower, 1.f);
    // At size s a unit of the world is screen.y / (2 s) pixels.
    const float holdingHeight = extent.y * screen.y / (2 * band * BandShare);
    const float holdingWidth = extent.x * screen.y / (2 * screen.x * BandShare);
    const float fitted = std::max({size, holdingHeight, holdingWidth});
    const float pixelsPerUnit = screen.y / (2 * fitted);
    // The board's centre goes to the band's: the cameras stand that far from it, the other way.
    return {fitted, (screen.y / 2 - (lower + upper) / 2) / pixelsPerUnit};
}

void LetterBox::KeepBoardWithin(float lower, float upper) {
    shared->band = std::pair(lower, upper);
    UpdateOrthographicSize(shared->withBanner);
}

void LetterBox::SetBoard(float centre, Vec2 extent) {
    shared->boardCentre = centre;
    shared->boardExtent = extent;
    UpdateOrthographicSize(shared->withBanner);
    SetBannerCameraShift(shared->cameraShift);
}

void LetterBox::SetBannerCameraShift(float y) {
    shared->cameraShift = y;
    for (const auto& letterBox : shared->letterBoxes) {
        if (letterBox) letterBox->FollowShift();
    }
}

void LetterBox::FollowShift() {
    // The two that the board centres on itself; the lessons' cameras copy the board camera when they start.
    if (!_camera) return;
    SceneObject& camera = _camera->Object();
    if (camera.Name() != "CameraZirur2" && camera.Name() != "CameraUI") return;
    // Made before the board stands, they start at its origin.
    const float target = shared->boardCentre + shared->cameraShift;
    const float by = target - _appliedShift;
    _appliedShift = target;
    if (by != 0) camera.SetPosition(camera.Position() + Vec3(0, by, 0));
}

float LetterBox::BannerCameraShift() { return shared->cameraShift; }

void LetterBox::CameraResize() {
    const Vec2 design = isPortrait ? Vec2(TARGET_HEIGHT, TARGET_WIDTH) : Vec2(TARGET_WIDTH, TARGET_HEIGHT);
    shared->orthographicSize = FittingSize(design, PIXEL_PER_UNIT);
    _camera->SetOrthographicSize(shared->orthographicSize);
}

void LetterBox::Awake() {
    if (!_camera) _camera = Object().RequireComponent<Camera>();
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
    std::erase_if(registered, [](const auto& other) { return !other; });
    if (std::ranges::any_of(registered, [&](const auto& other) { return other->Object().Name() == name; })) return;
    registered.emplace_back(this);
    // A camera made after the shift was set takes it as it comes.
    FollowShift();
    UpdateOrthographicSize(shared->withBanner);
}

void LetterBox::OnScreenChanged() {
    CameraResize();
    if (std::ranges::count(shared->letterBoxes, Handle(this)) > 0) UpdateOrthographicSize(shared->withBanner);
}

}  // namespace hv::engine
