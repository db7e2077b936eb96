#pragma once

#include <memory>
#include <vector>

#include "platform/core/Tracked.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/DrawOrder.hpp"

namespace hv {

class Camera;
class GlDevice;
class Painter;

/// Draws what the cameras see, with masks, captures and effects.
class SceneRenderer {
public:
    void Draw(GlDevice& device, Texture& screen);
    /// Goes through the drawing of a frame on a screen of this size, and draws nothing.
    void Trace(Vec2i screenSize);
    /// Fills `target` in the next frame; see Graphics::CaptureBlurred.
    void RequestCapture(const TexturePtr& target, SortingPlace behind, const Camera* camera);

private:
    struct Capture {
        std::weak_ptr<Texture> target;
        SortingPlace behind;
        Handle<const Camera> camera;
    };

    /// One camera's turn.
    struct Pass {
        const Camera& camera;
        Painter& painter;
    };

    /// A group that is being drawn, inside its parent's entry.
    struct Scope {
        const DrawOrder::Group& group;
        const Scope* parent = nullptr;
        SortingPlace placeInParent;
    };

    void DrawCamera(GlDevice& device, Texture& target, const Camera& camera);
    void DrawEntry(const Pass& pass, const Scope& scope, const DrawOrder::Entry& entry);
    /// Returns false when nothing of the renderer can be seen.
    bool ApplyMasks(const Pass& pass, const Scope& scope, const Renderer& renderer);
    void Flush(GlDevice& device, Texture& target);
    template <class IsDue>
    void TakeCaptures(GlDevice& device, Texture& screen, IsDue isDue);

    DrawOrder _order;
    DrawList _list;
    std::vector<Capture> _captures;
};

}  // namespace hv
