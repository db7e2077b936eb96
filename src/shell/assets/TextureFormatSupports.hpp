#pragma once

#include <optional>
#include <vector>

#include "platform/core/PerRun.hpp"
#include "platform/render/Graphics.hpp"

namespace hv::shell {

/// The families of compressed textures that the graphics device can use. Each family is asked once.
struct TextureFormatSupports {
    static bool DXT() { return Probe(Answers->IsDxt, TextureCompression::Dxt); }
    static bool ETC2() { return Probe(Answers->IsEtc2, TextureCompression::Etc2); }
    static bool PVRTC() { return Probe(Answers->IsPvrtc, TextureCompression::Pvrtc); }
    static bool ATC() { return Probe(Answers->IsAtc, TextureCompression::Atc); }
    static bool ASTC() { return Probe(Answers->IsAstc, TextureCompression::Astc); }

    static std::vector<TextureCompression> SupportsTextureFormat() {
        using enum TextureCompression;
        std::vector<TextureCompression> families = {Dxt, Etc2, Pvrtc, Atc, Astc};
        std::erase_if(families, [](TextureCompression family) { return !Graphics::Supports(family); });
        return families;
    }

    /// The answers so far; the device does not change while the game runs.
    struct Cache {
        std::optional<bool> IsDxt, IsEtc2, IsPvrtc, IsAtc, IsAstc;
    };
    static inline PerRun<Cache> Answers;

private:
    static bool Probe(std::optional<bool>& answer, TextureCompression family) {
        if (!answer) answer = Graphics::Supports(family);
        return *answer;
    }
};

}  // namespace hv::shell
