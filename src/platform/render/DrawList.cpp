/*
 * Gathers shapes into shared vertex and index arrays and groups consecutive ones into batches.
 * AddShape asks SlotFor for a batch and texture slot, then extends the arrays. Only the last batch
 * is ever extended, which preserves drawing order.
 */
#include "platform/render/DrawList.hpp"

#include <utility>

namespace hv {
namespace {

constexpr int MaxMaskNumber = 255;

// A software rasteriser pays for every texture of a batch at every pixel. Above this many pixels, that costs more
// than a draw call does.
constexpr float LargeShapeArea = 128 * 128;

// The vector's size is capacity here, and used counts the live items, so Clear keeps the storage.
// With 90 used of 100, asking for 20 resizes to 220. Growth may move the items, so earlier
// pointers into them are then invalid.
template <class T>
T* Extend(std::vector<T>& items, std::size_t& used, std::size_t count) {
    if (used + count > items.size()) items.resize(2 * (used + count));
    return items.data() + std::exchange(used, used + count);
}

}  // namespace

DrawList::DrawList() : _white(Texture::FromBitmap(Bitmap(1, 1, {255, 255, 255, 255}), "white")) {}

void DrawList::Clear() {
    _vertexCount = 0;
    _indexCount = 0;
    _batches.clear();
    _stencil = {};
    _lastMask = 0;
}

std::span<DrawVertex> DrawList::AddShape(Texture* texture, int corners, float pixelArea, bool isGrey) {
    const bool isLarge = pixelArea > LargeShapeArea;
    // Must precede the index Extend, since a new batch takes the current _indexCount as its start.
    const int slot = SlotFor(texture ? texture : _white.get(), isLarge);
    const int indexCount = 3 * (corners - 2);
    DrawBatch& batch = _batches.back();
    batch.indexCount += indexCount;
    batch.hasGrey |= isGrey;
    batch.hasLargeShape |= isLarge;

    const auto first = static_cast<std::uint32_t>(_vertexCount);
    std::uint32_t* index = Extend(_indices, _indexCount, indexCount);
    // A fan around the first corner: four corners give 0 1 2 and 0 2 3.
    for (int corner = 2; corner < corners; ++corner) {
        *index++ = first;
        *index++ = first + corner - 1;
        *index++ = first + corner;
    }
    DrawVertex* vertices = Extend(_vertices, _vertexCount, corners);
    for (int corner = 0; corner < corners; ++corner) vertices[corner].slot = static_cast<std::uint8_t>(slot);
    // Only slot is set; the other fields may hold values from before Clear, so the caller must
    // write them before adding another shape.
    return {vertices, static_cast<std::size_t>(corners)};
}

int DrawList::NewMask() {
    // Runs from 1 to 255 and then back to 1, where numbers start to repeat and the stencil must be
    // cleared.
    _lastMask = _lastMask % MaxMaskNumber + 1;
    _mustClearStencil |= _lastMask == 1;
    return _lastMask;
}

int DrawList::SlotFor(Texture* texture, bool isLarge) {
    if (!_batches.empty() && _batches.back().stencil == _stencil && !_mustClearStencil) {
        DrawBatch& batch = _batches.back();
        // A large shape shares a batch only if that batch holds its texture alone. A batch of
        // three textures is refused even when one of them matches.
        const int room = isLarge || batch.hasLargeShape ? 1 : DrawBatch::MaxTextures;
        for (int slot = 0; slot < batch.textureCount && batch.textureCount <= room; ++slot) {
            if (batch.textures[slot] == texture) return slot;
        }
        if (batch.textureCount < room) {
            batch.textures[batch.textureCount] = texture;
            return batch.textureCount++;
        }
    }
    _batches.push_back({.textures = {texture},
                        .textureCount = 1,
                        .firstIndex = static_cast<int>(_indexCount),
                        .stencil = _stencil,
                        .clearsStencil = std::exchange(_mustClearStencil, false)});
    return 0;
}

}  // namespace hv
