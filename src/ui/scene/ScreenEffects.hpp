#pragma once

#include "platform/render/Painter.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {
class SpriteRenderer;
}

namespace hv::ui {

/// Bit flags.
enum class GrayscaleType { None = 1, Roads = 2, Buildings = 4, All = 6 };

/// Fades the picture of its object's camera to grey and back, and with it the sprites of the chosen groups. It runs
/// only while anything is grey.
class CameraGrayscalePostEffect final : public Component {
public:
    void SetGrayscale(GrayscaleType value);

    void Update() override;
    void OnDisable() override { Apply(0); }

    /// transition (seconds), buildings, roads.
    static void Describe(Fields<CameraGrayscalePostEffect>& f);

private:
    using Group = std::vector<Handle<SpriteRenderer>>;

    void Apply(float amount);
    void ApplyTo(const Group& group, GrayscaleType flag, float amount) const;

    float _timeOfTransition = 1;
    Group _buildingsData;
    Group _roadsData;
    GrayscaleType _grayscale = GrayscaleType::None;
    double _finishTransition = 0;
};

/// Holds the style in which highlighted UI is painted.
class HighLightShadersComponent final : public Component {
public:
    PaintStyle GuiHighLightMaterial() const { return {.tint = _tint, .blend = _blend}; }

    /// tint, blend.
    static void Describe(Fields<HighLightShadersComponent>& f);

private:
    Color _tint;
    BlendMode _blend = BlendMode::Additive;
};

}  // namespace hv::ui
