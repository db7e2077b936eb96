#pragma once

#include <optional>
#include <span>

#include "platform/core/Math.hpp"
#include "platform/records/Enum.hpp"
#include "platform/render/Sprite.hpp"

namespace hv {

class DrawList;

enum class BlendMode { Normal, Additive };
HV_ENUM(BlendMode, Normal, Additive)

struct MeshVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

/// Applies to all that is painted while it is set.
struct PaintStyle {
    /// Multiplies every colour.
    Color tint;
    /// From 0, full colour, to 1.
    float grey = 0;
    BlendMode blend = BlendMode::Normal;
};

/// Turns shapes in an object's own space into triangles of a draw list. Clipping is done here, so it costs no draw
/// call. A null texture, like no sprite, paints plain colour. Textures must live until the frame is drawn.
class Painter {
public:
    /// `view` is the part of the world that fills `pixelSize`.
    Painter(DrawList& list, const Rect& view, Vec2i pixelSize);

    /// Local to world.
    void SetTransform(const Affine& transform) { _transform = transform; }
    const Affine& Transform() const { return _transform; }
    /// In the world; nothing is painted outside it.
    void SetClip(const std::optional<Rect>& clip);
    const std::optional<Rect>& Clip() const { return _clip; }
    PaintStyle style;

    /// Screen pixels to a local unit.
    float PixelScale() const;
    /// Whether any of a local rectangle can be seen.
    bool CanSee(const Rect& area) const;

    /// A negative width or height, of the area or of `uv`, mirrors.
    void Quad(Texture* texture, const Rect& area, const Rect& uv, const Color& color = {});
    /// Three indices a triangle.
    void Mesh(Texture* texture, std::span<const MeshVertex> vertices, std::span<const int> indices);
    /// Triangles that all share the first vertex.
    void Fan(Texture* texture, std::span<const MeshVertex> vertices);

    void Stretched(const Sprite& sprite, const Rect& area, const Color& color = {});
    /// Nine-slice, with `borderScale` local units to a design pixel. Borders shrink when the area is too small.
    void Sliced(const Sprite& sprite, const Rect& area, float borderScale, const Color& color = {},
                bool fillCenter = true);

private:
    /// A convex shape of three or four corners, in the world.
    void Emit(Texture* texture, std::span<const MeshVertex> corners);
    void EmitClipped(Texture* texture, std::span<const MeshVertex> corners, float worldArea);
    void Append(Texture* texture, std::span<const MeshVertex> corners, float worldArea);
    void Triangle(Texture* texture, MeshVertex a, MeshVertex b, MeshVertex c);

    DrawList& _list;
    Rect _view;
    float _pixelsPerUnit;
    Affine _transform;
    std::optional<Rect> _clip;
    /// The view less what is clipped.
    Rect _visible;
};

}  // namespace hv
