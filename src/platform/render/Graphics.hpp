#pragma once

#include "platform/render/SortingLayer.hpp"
#include "platform/render/Texture.hpp"

namespace hv {

class Camera;

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Families of compressed textures.
enum class TextureCompression { Dxt, Etc2, Pvrtc, Atc, Astc };

/// The drawn picture. Frames are drawn while Application::IsDrawing(), into a Window if there is one and otherwise
/// with no display. Only a drawn frame or a screenshot makes a graphics context.
class Graphics {
public:
    /// Draws the scene as it stands, whether drawing is on or not, at `scale` times the size of the screen.
    static Bitmap Screenshot(int scale = 1);
    /// Goes through all that drawing the scene does, as Screenshot does, without a pixel drawn: for checks of what a
    /// frame shows, such as the sizes of its texts.
    static void Trace();

    /// A blurred picture of all that is drawn behind a place of `camera`'s order; with no camera, behind the first
    /// thing that any camera draws at or in front of that place. It is taken in the next drawn frame.
    static TexturePtr CaptureBlurred(SortingPlace behind, const Camera* camera = nullptr);

    /// Waits until the last frame is really drawn.
    static void Finish();
    static DrawStatistics LastFrame();

    /// Draws pictures from their half-size copies, for weak devices. It applies to those not drawn yet.
    static void SetHalfResolutionTextures(bool half);

    /// Of the window's graphics card. With no window only ETC2, so that a run does not depend on whether it is drawn.
    static bool Supports(TextureCompression compression);
};

}  // namespace hv
