#pragma once

#include <vector>

#include "platform/render/Graphics.hpp"

namespace hv::shell {

/// The families of compressed textures that the graphics device can use.
struct TextureFormatSupports {
    static bool DXT() { return Graphics::Supports(TextureCompression::Dxt); }
    static bool ETC2() { return Graphics::Supports(TextureCompression::Etc2); }
    static bool PVRTC() { return Graphics::Supports(TextureCompression::Pvrtc); }
    static bool ATC() { return Graphics::Supports(TextureCompression::Atc); }
    static bool ASTC() { return Graphics::Supports(TextureCompression::Astc); }

    static std::vector<TextureCompression> SupportsTextureFormat() {
        using enum TextureCompression;
        std::vector<TextureCompression> families = {Dxt, Etc2, Pvrtc, Atc, Astc};
        std::erase_if(families, [](TextureCompression family) { return !Graphics::Supports(family); });
        return families;
    }
};

}  // namespace hv::shell
