#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "platform/render/DrawList.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/render/gl/GlProgram.hpp"
#include "platform/render/gl/GlTextures.hpp"

namespace hv {

/// All that is asked of OpenGL ES 3. A context must be current for as long as it lives.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    void Clear(Texture& target, const Color& color);
    void Draw(Texture& target, const DrawList& list);
    /// Fills the smaller `target` with a blurred copy of `source`.
    void Blur(Texture& source, Texture& target);
    /// See the members of Camera.
    void ApplyEffects(Texture& target, float grey, Texture* displacement, float displacementPower);

    /// Copies a target to the window's own buffer.
    void Show(Texture& target, Vec2i windowSize);
    Bitmap Read(Texture& target);
    /// Returns what was drawn since the last call.
    DrawStatistics EndFrame();
    void Finish();

    void SetHalfResolutionTextures(bool half) { _textures.halfResolution = half; }
    std::string Vendor() const;
    std::string Name() const;
    bool Supports(TextureCompression compression) const;

private:
    enum class Shader { Sprite, GreySprite, Mask, Blur, Effects };

    /// Compiled on first use.
    const GlProgram& Program(Shader shader, int textureCount);
    void BindTarget(Texture& target);
    void Upload(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);
    void DrawIndices(int first, int count);
    void ApplyStencil(Texture& target, const DrawBatch& batch);
    /// Overwrites the whole target through the program in use.
    void Cover(Texture& target, Texture& source);
    void Copy(Texture& source, Texture& target);

    GlTextures _textures;
    std::map<std::pair<Shader, int>, GlProgram> _programs;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    TexturePtr _effectSource;
    DrawStatistics _statistics;
};

}  // namespace hv
