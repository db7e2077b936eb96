/*
 * Builds sprites from resource documents and keeps them, with the texture pages under them, in a
 * library keyed by lower-case name. Find looks there first, and otherwise reads the document,
 * finds or makes its page and lets the constructor work out texture coordinates and bounds; Load
 * and the codec's Read go through Find. Copies of a sprite share one constant block of data, so
 * its use count tells ReleaseUnused whether anyone outside the library still holds it.
 */
#include "platform/render/Sprite.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Resources.hpp"

namespace hv {
namespace {

/// A .sprite file, as the asset pipeline writes it.
struct SpriteFile {
    std::string texture;
    Vec2i textureSize{0};
    // x, y, width and height in texels, with y counted down from the top of the texture.
    std::array<int, 4> rect{};
    Vec2 size{0};
    Vec2 pivot{0.5f};
    Vec4 border{0};
    float pixelsPerUnit = Sprite::DefaultPixelsPerUnit;

    static void Describe(Fields<SpriteFile>& f) {
        f("texture", &SpriteFile::texture).Required();
        f("textureSize", &SpriteFile::textureSize).Required();
        f("rect", &SpriteFile::rect).Required();
        f("size", &SpriteFile::size).Required();
        f("pivot", &SpriteFile::pivot);
        f("border", &SpriteFile::border);
        f("pixelsPerUnit", &SpriteFile::pixelsPerUnit);
    }
};

/// Both by lower-case name.
struct Library {
    StringMap<Sprite> sprites;
    StringMap<TexturePtr> pages;
};

PerRun<Library> library;

TexturePtr PageOf(const SpriteFile& file) {
    // Sprites that name the same texture, in any letter case, share one page. The page takes its
    // size from the first of them to be read.
    TexturePtr& page = library->pages[ToLowerAscii(file.texture)];
    if (page) return page;
    // A built-in page is read from its file whenever it is decoded, so that its bytes are not kept beside the copy
    // that is drawn, nor at all for a page that is never drawn.
    if (std::optional<std::filesystem::path> builtIn = Resources::BuiltInFile(ResourceKind::Texture, file.texture)) {
        // The loader owns its name and path, because it can run long after `file` is gone.
        page = Texture::Deferred(file.texture, file.textureSize, [name = file.texture, path = std::move(*builtIn)] {
            return Bitmap::Decode(files::Read(path), name);
        });
        return page;
    }
    // Any other is read now and decoded later: its bundle may be gone by the time that it is first drawn.
    std::optional<std::string> bytes = Resources::Read(ResourceKind::Texture, file.texture);
    if (!bytes) throw DataError(fmt::format("there is no texture '{}'", file.texture));
    page = Texture::Deferred(file.texture, file.textureSize,
                             [name = file.texture, bytes = std::move(*bytes)] { return Bitmap::Decode(bytes, name); });
    return page;
}

Sprite ReadSprite(std::string_view name, const Value& document) {
    try {
        const auto file = FromValue<SpriteFile>(document);
        const auto [x, y, width, height] = file.rect;
        return Sprite({std::string(name),
                       PageOf(file),
                       {x, y, width, height},
                       file.size,
                       file.pivot,
                       file.border,
                       file.pixelsPerUnit});
    } catch (DataError& error) {
        // Errors from the fields, the page and the constructor all pass here, so each of them
        // names the sprite it came from.
        error.AddSource(fmt::format("Sprite '{}'", name));
        throw;
    }
}

}  // namespace

Sprite::Sprite(Definition definition) {
    if (!definition.texture || definition.pixelsPerUnit <= 0) {
        throw DataError("a sprite needs a texture and pixels to a unit");
    }
    // The texture coordinates, size and bounds must be worked out before the definition is moved
    // into the shared data below.
    const Rect uv = definition.texture->UvOf(definition.area);
    const Vec2 size = definition.size / definition.pixelsPerUnit;
    // The pivot lands on the origin: 200 by 100 design pixels at 100 to a unit make 2 by 1 units,
    // and a pivot of (0.5, 0) puts them from (-1, 0) to (1, 1).
    const Rect bounds = Rect::FromMinMax(-size * definition.pivot, size * (1.f - definition.pivot));
    _data = std::make_shared<const Data>(Data{std::move(definition), uv, bounds});
}

void Sprite::ReleaseUnused() {
    // Sprites go first because each holds its page: a page whose last sprite goes here is down to
    // the library's own reference, a count of 1, by the next line.
    std::erase_if(library->sprites, [](const auto& entry) { return entry.second._data.use_count() == 1; });
    std::erase_if(library->pages, [](const auto& entry) { return entry.second.use_count() == 1; });
}

Sprite::LibrarySize Sprite::KeptInLibrary() {
    LibrarySize size{.sprites = library->sprites.size()};
    for (const auto& [name, page] : library->pages) {
        size.pages.push_back(name);
        size.pageTexels += static_cast<size_t>(page->Width()) * static_cast<size_t>(page->Height());
    }
    std::ranges::sort(size.pages);
    return size;
}

Sprite Sprite::Find(std::string_view name) {
    std::string key = ToLowerAscii(name);
    // The sprite keeps the spelling of the request that first read it: after Find("Kit/Panel"),
    // Find("kit/panel") gives the same sprite, still named "Kit/Panel". A name without a document
    // is not remembered, so the resources are asked again next time.
    if (const auto known = library->sprites.find(key); known != library->sprites.end()) return known->second;
    const std::shared_ptr<const Value> document = Resources::ReadJson(ResourceKind::Sprite, name);
    if (!document) return {};
    return library->sprites.emplace(std::move(key), ReadSprite(name, *document)).first->second;
}

Sprite Sprite::Load(std::string_view name) {
    Sprite sprite = Find(name);
    if (!sprite) throw DataError(fmt::format("there is no sprite '{}'", name));
    return sprite;
}

Sprite Sprite::FromTexture(const TexturePtr& texture) {
    return texture ? FromTexture(texture, {0, 0, texture->Width(), texture->Height()}) : Sprite();
}

Sprite Sprite::FromTexture(const TexturePtr& texture, PixelRect area) {
    // The name is the texture's, and the sprite does not enter the library. At the default 100
    // pixels to a unit, an area of 50 by 100 texels is 0.5 by 1 unit.
    return texture ? Sprite({texture->Name(), texture, area, {area.width, area.height}}) : Sprite();
}

// Stands in for the data of an empty sprite, so the getters work without a check. Its
// pixelsPerUnit is the default and not zero, so it can be divided by.
const Sprite::Data& Sprite::Nothing() {
    static const Data nothing{{}, {0, 0, 1, 1}, {}};
    return nothing;
}

void Codec<Sprite>::Read(const Value& value, Sprite& to, const ReadContext&) {
    // A null or empty name clears the sprite, while an unknown one throws from Load.
    to = value.IsNull() || value.AsString().empty() ? Sprite() : Sprite::Load(value.AsString());
}

Value Codec<Sprite>::Write(const Sprite& from, const WriteOptions&) { return from ? Value(from.Name()) : Value(); }

}  // namespace hv
