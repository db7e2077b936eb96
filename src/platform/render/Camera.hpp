#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/render/Texture.hpp"
#include "platform/scene/Component.hpp"

namespace hv {

/// An upright orthographic view of the world, centred on its object. World y is up; screen points are pixels from
/// the bottom left. Cameras draw over one another by rising depth.
class Camera final : public Component {
public:
    static constexpr std::uint32_t AllLayers = ~0u;

    /// The enabled cameras in drawing order.
    /// The list changes when a camera is switched on or off.
    static const std::vector<Camera*>& All();
    /// The first enabled camera whose object has that tag or name; or null.
    static Camera* Find(std::string_view tagOrName);
    static Camera* Main() { return Find("MainCamera"); }

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    /// Bit n lets it see the objects of layer n.
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (_cullingMask >> layer & 1); }

    /// Of its target, or else of the screen.
    Vec2i PixelSize() const;
    float Aspect() const;
    float PixelsPerUnit() const;
    /// What it sees of the world.
    Rect WorldRect() const;

    /// The z of a screen point is its distance from the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToScreenPoint(Vec3(world, 0)); }
    Vec2 ScreenToWorldPoint(Vec2 screen) const { return ScreenToWorldPoint(Vec3(screen, 0)); }
    /// From (0, 0) at the bottom left of the view to (1, 1).
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;

    /// Fills the picture before the camera draws; without it, the camera draws over those below.
    std::optional<Color> background;
    /// A target texture to draw into in place of the screen.
    TexturePtr target;

    // Effects on the whole picture as it stands when this camera has drawn.
    /// From 0, full colour, to 1.
    float greyAmount = 0;
    /// Shifts each point by up to `displacementPower` of the screen: along x by the texture's red, along y by its
    /// green. A channel at one half, or a clear texel, shifts nothing.
    TexturePtr displacement;
    float displacementPower = 0.1f;

    void OnEnable() override;
    void OnDisable() override;

    /// size, depth, layers (a list of numbers), background, grey.
    static void Describe(Fields<Camera>& f);

private:
    float _size = 5;
    float _depth = 0;
    std::uint32_t _cullingMask = AllLayers;
};

}  // namespace hv
