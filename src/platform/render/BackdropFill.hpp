#pragma once

#include <string>
#include <vector>

#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/Component.hpp"

namespace hv {

/// Fills a view wider or taller than the scene's backdrop with the backdrop itself, as a phone game does on a tablet:
/// mirrored copies of whatever sprite the object's renderer shows stand beside it (and above and below it) until the
/// camera above, or the main one, sees no edge. The backdrop keeps its size and place, so a phone sees it unchanged.
class BackdropFill final : public Component {
public:
    void LateUpdate() override;

    /// The name of the camera that looks at the backdrop, when it is neither above it nor the main one.
    std::string camera;
    /// Whether copies stand above and below as well. A backdrop stacked on others, as a city on the map, fills only
    /// its sides.
    bool vertical = true;

    /// camera, vertical.
    static void Describe(Fields<BackdropFill>& f);

private:
    /// The copies, with the number of widths and heights by which each stands from the backdrop.
    struct Copy {
        Handle<SpriteRenderer> renderer;
        Vec2i step;
    };

    void Place(const SpriteRenderer& backdrop, Vec2i reach);

    std::vector<Copy> _copies;
};

}  // namespace hv
