/*
 * Constructing the display subscribes it to the Draw phase, where each frame is drawn into a
 * texture and then copied to the window, if the surface has one.
 */
#include "platform/render/Display.hpp"

#include "platform/core/Application.hpp"
#include "platform/core/Frame.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/device/Device.hpp"
#include "platform/render/gl/GlDevice.hpp"

namespace hv {
namespace {

PerRun<Display> display;

}  // namespace

Display& Display::Current() { return *display; }

Display::Display() { Frame::Subscribe(FramePhase::Draw, {this, &Display::DrawFrame}); }

Display::~Display() = default;

void Display::Close() {
    // The device goes first, while the surface it draws on still exists.
    _device.reset();
    _surface.reset();
}

void Display::Open(std::unique_ptr<Surface> surface) {
    _surface = std::move(surface);
    _device = std::make_unique<GlDevice>();
    if (_surface->WindowPixels()) Device::SetGraphics(_device->Vendor(), _device->Name());
}

void Display::DrawFrame() {
    if (!Application::IsDrawing()) return;
    // Made anew only when the screen's size changes.
    if (!_screen || _screen->Size() != Screen::Size()) _screen = Texture::CreateTarget("screen", Screen::Size());
    DrawInto(*_screen);
    // Must follow DrawInto, which opens an offscreen surface if there is none; before that,
    // _surface may be null.
    if (const std::optional<Vec2i> pixels = _surface->WindowPixels()) {
        _device->Show(*_screen, *pixels);
        _surface->Present();
    }
}

void Display::DrawInto(Texture& screen) {
    if (!_device) Open(Surface::CreateOffscreen());
    _device->SetHalfResolutionTextures(_halfResolutionTextures);
    _scene.Draw(*_device, screen);
    _lastFrame = _device->EndFrame();
}

}  // namespace hv
