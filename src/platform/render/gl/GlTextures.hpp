#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/Texture.hpp"

namespace hv {

/// The graphics card's copies of textures, made when they are first used.
class GlTextures {
public:
    GlTextures() = default;
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    void Bind(Texture& texture, int unit);
    unsigned FramebufferOf(Texture& target);
    /// Gives a target a stencil buffer if it has none, and leaves its framebuffer bound.
    void RequireStencil(Texture& target);
    /// Frees the copies of textures that are gone and, when memory is short, of the picture longest unused.
    void EndFrame();

    bool halfResolution = false;

private:
    struct Copy {
        Copy() = default;
        Copy(const Copy&) = delete;
        ~Copy();

        std::weak_ptr<Texture> source;
        unsigned texture = 0;
        unsigned framebuffer = 0;
        unsigned stencil = 0;
        /// Only of a picture, which can be loaded again.
        std::size_t reloadableBytes = 0;
        std::int64_t lastUse = 0;
    };

    Copy& CopyOf(Texture& texture);
    void Create(Texture& texture, Copy& copy) const;

    std::unordered_map<const Texture*, std::unique_ptr<Copy>> _copies;
    std::int64_t _frame = 0;
};

}  // namespace hv
