/*
 * Forwards static calls to the current Display, its scene renderer and its device. A screenshot is
 * drawn and read back at once, whereas a blurred capture is only queued and is filled when a later
 * frame is drawn.
 */
#include "platform/render/Graphics.hpp"

#include "platform/core/Application.hpp"
#include "platform/render/Display.hpp"
#include "platform/render/gl/GlDevice.hpp"

namespace hv {
namespace {

// A capture has the same size on every screen, and so the same softness.
constexpr int CaptureLongSide = 320;

}  // namespace

Bitmap Graphics::Screenshot(int scale) {
    Display& display = Display::Current();
    const TexturePtr picture = Texture::CreateTarget("screenshot", Screen::Size() * scale);
    display.DrawInto(*picture);
    return display._device->Read(*picture);
}

void Graphics::Trace() { Display::Current()._scene.Trace(Screen::Size()); }

TexturePtr Graphics::CaptureBlurred(SortingPlace behind, const Camera* camera) {
    // Multiplying before dividing keeps the whole-number result exact: a 1920 by 1080 screen gives
    // 320 by 180.
    const Vec2i size = Screen::Size() * CaptureLongSide / std::max(Screen::Width(), Screen::Height());
    TexturePtr capture = Texture::CreateTarget("blurred capture", size);
    // The renderer keeps only a weak pointer, so a caller that drops the returned picture also
    // drops the request.
    Display::Current()._scene.RequestCapture(capture, behind, camera);
    return capture;
}

void Graphics::Finish() {
    // There may be no device yet, and then there is nothing to wait for.
    if (const auto& device = Display::Current()._device) device->Finish();
}

DrawStatistics Graphics::LastFrame() { return Display::Current()._lastFrame; }

void Graphics::SetHalfResolutionTextures(bool half) { Display::Current()._halfResolutionTextures = half; }

bool Graphics::Supports(TextureCompression compression) {
    const Display& display = Display::Current();
    const bool hasWindow = display._surface && display._surface->WindowPixels();
    return hasWindow ? display._device->Supports(compression) : compression == TextureCompression::Etc2;
}

}  // namespace hv
