#pragma once

#include <vector>
#include "engine/model/ElementTypes.hpp"
#include "engine/views/BaseItemView.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace hv::engine {

/// Shows an element's layers by playing states whose names end in their count.
class GradationElementBaseView : public BaseItemView {
public:
    int Gradation = 0;
};

class ColoredCrateView : public GradationElementBaseView {
public:
    const std::vector<Handle<SpriteRenderer>>& AnimationSprites() const;
};

class FireworksView : public GradationElementBaseView {
public:
    const std::vector<Handle<SpriteRenderer>>& RocketsStartPositions() const;
};

class ClockView : public BaseItemView {
public:
    /// Clamped to 0 or 1.
    void SetGradation(int gradation);
};

class BoxOfSweetsView : public BaseItemView {
public:
    /// One object for each layer.
    const std::vector<Handle<SceneObject>>& Gradations() const;
};

class CageView : public BaseItemView {
public:
    void SetPreviewElement(BaseItemView& previewElement);
};

class ClayView : public GradationElementBaseView {
public:
    /// The prefix of its animation states: "Clay", "ClayEmpty" or "ClayAim".
    void SetType(std::string type);
    void SetPreviewElement(BaseItemView& elementView, ElementTypes type);
    void DisableTile();
};

}  // namespace hv::engine
