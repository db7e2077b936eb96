#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Texture.hpp"

namespace hv {

struct DrawVertex {
    /// From -1 to 1 across the picture, y up.
    float x, y;
    float u, v;
    /// Premultiplied. With no alpha it adds light, so additive shapes share a batch with the others.
    Pixel color;
    /// Which of the batch's textures.
    std::uint8_t slot;
    std::uint8_t grey;
};

/// How shapes meet the stencil buffer, which holds the number of the mask that last covered each pixel.
struct Stencil {
    enum class Mode { Off, Write, Inside, Outside };

    Mode mode = Mode::Off;
    int number = 0;
    float alphaCutoff = 0;

    bool operator==(const Stencil&) const = default;
};

/// What one draw call draws.
struct DrawBatch {
    static constexpr int MaxTextures = 4;

    std::array<Texture*, MaxTextures> textures{};
    int textureCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
    Stencil stencil;
    bool clearsStencil = false;
    bool hasGrey = false;
    bool hasLargeShape = false;
};

/// Triangles in drawing order, cut into as few batches as is cheap. It keeps its memory from frame to frame.
class DrawList {
public:
    DrawList();

    void Clear();
    /// Adds a convex shape, whose vertices the caller then fills in but for their slot.
    std::span<DrawVertex> AddShape(Texture* texture, int corners, float pixelArea, bool isGrey);

    /// A mask number that no pixel has yet.
    int NewMask();
    void SetStencil(const Stencil& stencil) { _stencil = stencil; }

    std::span<const DrawVertex> Vertices() const { return {_vertices.data(), _vertexCount}; }
    std::span<const std::uint32_t> Indices() const { return {_indices.data(), _indexCount}; }
    const std::vector<DrawBatch>& Batches() const { return _batches; }

private:
    /// The texture's slot in the last batch, which is a new one if need be.
    int SlotFor(Texture* texture, bool isLarge);

    TexturePtr _white;
    // These two only grow; the counts say how much is in use.
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::size_t _vertexCount = 0;
    std::size_t _indexCount = 0;
    std::vector<DrawBatch> _batches;
    Stencil _stencil;
    int _lastMask = 0;
    bool _mustClearStencil = false;
};

}  // namespace hv
