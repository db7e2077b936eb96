#pragma once

#include <memory>

#include "platform/core/Tracked.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/render/Surface.hpp"

namespace hv {

/// The run's drawing, behind Graphics and Window: it owns the context and draws in the frame's Draw phase.
class Display final : public Tracked {
public:
    static Display& Current();

    Display();
    ~Display();

    /// Gives up the context and all that is on the graphics card. The next drawn frame makes one with no display.
    void Close();
    /// Draws on this surface from now on. The former one must have been closed before it was made.
    void Open(std::unique_ptr<Surface> surface);

private:
    friend class Graphics;

    void DrawFrame();
    void DrawInto(Texture& screen);

    std::unique_ptr<Surface> _surface;
    std::unique_ptr<GlDevice> _device;
    SceneRenderer _scene;
    TexturePtr _screen;
    DrawStatistics _lastFrame;
    bool _halfResolutionTextures = false;
};

}  // namespace hv
