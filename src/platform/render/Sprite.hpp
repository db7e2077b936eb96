#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/records/Fields.hpp"
#include "platform/render/Texture.hpp"

namespace hv {

/// An area of a texture with a size, a pivot and a nine-slice border. A small value that shares its data; the default
/// is no sprite, tests false and has no size. In a template it is its name: "sprite": "kit/panel".
class Sprite {
public:
    static constexpr float DefaultPixelsPerUnit = 100;

    struct Definition {
        std::string name;
        TexturePtr texture;
        PixelRect area;
        /// In design pixels, which are the units of the UI.
        Vec2 size{0};
        /// From (0, 0) at the bottom left to (1, 1).
        Vec2 pivot{0.5f};
        /// Left, bottom, right, top, in design pixels.
        Vec4 border{0};
        /// Design pixels to a unit of the world.
        float pixelsPerUnit = DefaultPixelsPerUnit;
    };

    Sprite() = default;
    explicit Sprite(Definition definition);

    /// From the resources, in any letter case; no sprite when there is none.
    static Sprite Find(std::string_view name);
    /// Forgets the sprites, and the pages under them, that nothing but this library holds any more; a later `Find`
    /// reads them again.
    static void ReleaseUnused();
    /// What the library holds: sprites, and the pages under them by name with their texels.
    struct LibrarySize {
        size_t sprites = 0;
        std::vector<std::string> pages;
        size_t pageTexels = 0;
    };
    static LibrarySize KeptInLibrary();
    /// Throws DataError when there is none.
    static Sprite Load(std::string_view name);
    /// The whole texture, or an area of it, at one design pixel to a texel. A null texture gives no sprite.
    static Sprite FromTexture(const TexturePtr& texture);
    static Sprite FromTexture(const TexturePtr& texture, PixelRect area);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return Get().name; }
    const TexturePtr& GetTexture() const { return Get().texture; }
    PixelRect Area() const { return Get().area; }
    const Rect& Uv() const { return Get().uv; }
    Vec2 Size() const { return Get().size; }
    Vec2 Pivot() const { return Get().pivot; }
    Vec4 Border() const { return Get().border; }
    bool HasBorder() const { return Border() != Vec4(0); }
    float PixelsPerUnit() const { return Get().pixelsPerUnit; }
    /// In world units, around the pivot.
    const Rect& Bounds() const { return Get().bounds; }

private:
    struct Data : Definition {
        Rect uv;
        Rect bounds;
    };

    static const Data& Nothing();
    const Data& Get() const { return _data ? *_data : Nothing(); }

    std::shared_ptr<const Data> _data;
};

HV_DECLARE_CODEC(Sprite);

}  // namespace hv
