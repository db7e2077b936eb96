/*
 * Enabled cameras register themselves in a shared list, which All sorts and Find and Main search.
 * The conversions between world, screen and viewport all build on PixelSize and the half height
 * _size, so a change of target or screen size takes effect at the next call.
 */
#include "platform/render/Camera.hpp"

#include <algorithm>

#include "platform/core/Application.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/render/Display.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {
namespace {

constexpr int LayerCount = 32;

PerRun<std::vector<Camera*>> enabledCameras;

std::vector<int> LayersOf(const Camera& camera) {
    std::vector<int> layers;
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (camera.Sees(layer)) layers.push_back(layer);
    }
    return layers;
}

// Layers 0 and 3 give the mask 1 | 8 = 9; an empty list gives a camera that sees nothing. The
// range check also keeps the shift defined, and a throw leaves the former mask in place.
void SetLayersOf(Camera& camera, const std::vector<int>& layers) {
    std::uint32_t mask = 0;
    for (const int layer : layers) {
        if (layer < 0 || layer >= LayerCount) throw DataError("expected layers from 0 to 31");
        mask |= 1u << layer;
    }
    camera.SetCullingMask(mask);
}

}  // namespace

HV_COMPONENT(Camera);

const std::vector<Camera*>& Camera::All() {
    // Sorting at each call lets SetDepth leave the list alone. The instance id settles equal
    // depths, so their order does not vary between calls.
    std::ranges::sort(*enabledCameras, {},
                      [](const Camera* camera) { return std::pair(camera->_depth, camera->Object().InstanceId()); });
    return *enabledCameras;
}

Camera* Camera::Find(std::string_view tagOrName) {
    for (Camera* camera : All()) {
        if (camera->Object().Tag() == tagOrName || camera->Object().Name() == tagOrName) return camera;
    }
    return nullptr;
}

Vec2i Camera::PixelSize() const { return target ? target->Size() : Screen::Size(); }

float Camera::Aspect() const {
    const Vec2 pixels(PixelSize());
    // Divided as floats: 1920 by 1080 gives 1.78, where whole numbers would give 1.
    return pixels.x / pixels.y;
}

float Camera::PixelsPerUnit() const { return static_cast<float>(PixelSize().y) / (2 * _size); }

Rect Camera::WorldRect() const { return Rect::FromCenter(Object().Position(), Vec2(Aspect(), 1) * (2 * _size)); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 offset = world - Object().Position();
    // With size 5 on 1920 x 1080, a unit is 108 pixels, so a point one unit right of the camera
    // lands at (1068, 540). ScreenToWorldPoint undoes these steps in reverse.
    return {Vec2(offset) * PixelsPerUnit() + Vec2(PixelSize()) / 2.f, offset.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return Object().Position() + Vec3((Vec2(screen) - Vec2(PixelSize()) / 2.f) / PixelsPerUnit(), screen.z);
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const { return WorldToScreenPoint(world) / Vec2(PixelSize()); }

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const { return ScreenToWorldPoint(viewport * Vec2(PixelSize())); }

void Camera::OnEnable() {
    enabledCameras->push_back(this);
    Display::Current();  // From its first use on, the display takes part in the frame.
}

// The list holds bare pointers, so a camera must pass through here before it is destroyed.
void Camera::OnDisable() { std::erase(*enabledCameras, this); }

void Camera::Describe(Fields<Camera>& f) {
    f("size", &Camera::_size);
    f("depth", &Camera::_depth);
    f("layers", LayersOf, SetLayersOf);
    f("background", &Camera::background);
    f("grey", &Camera::greyAmount);
}

}  // namespace hv
