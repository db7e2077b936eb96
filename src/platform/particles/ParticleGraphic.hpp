#pragma once

#include <vector>

#include "platform/widgets/graphics/Graphic.hpp"

namespace hv {

class ParticleSystem;

/// Draws the particle systems on and below its object as a part of the UI: in its order, clip and alpha.
class ParticleGraphic final : public Graphic {
public:
    ParticleGraphic() { raycastTarget = false; }

    void Awake() override;

private:
    void Paint(Painter& painter) override;

    std::vector<Handle<ParticleSystem>> _systems;
};

}  // namespace hv
