/*
 * Draws sprite batches, blurs and full-screen effects into textures through OpenGL ES, and copies
 * the result to the window. Framebuffers and stencils come from _textures, and shader programs are
 * built when first asked for and kept. All geometry passes through one vertex and one index
 * buffer, which stay bound from the constructor on. Blending is on only within Draw, because the
 * full-screen passes have to overwrite their target; those passes run whichever program was last
 * put in use.
 */
#include "platform/render/gl/GlDevice.hpp"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <cstddef>
#include <utility>

namespace hv {
namespace {

constexpr int BlurRounds = 2;

// Nine Gaussian taps in five, by sampling between texels. The parameters are one texel along the direction.
constexpr std::string_view BlurBody = R"(
    vec2 near = u_parameters * 1.3846154;
    vec2 far = u_parameters * 3.2307692;
    o_color = texture(u_texture[0], v_uv) * 0.2270270
        + (texture(u_texture[0], v_uv + near) + texture(u_texture[0], v_uv - near)) * 0.3162162
        + (texture(u_texture[0], v_uv + far) + texture(u_texture[0], v_uv - far)) * 0.0702703;)";

// The parameters are the grey amount and the displacement's power.
std::string EffectsBody(bool displaces) {
    std::string body = "vec2 uv = v_uv;\n";
    if (displaces) {
        // Red and green hold the push, with half as neutral. As they are premultiplied, alpha
        // takes the place of the 1 in r * 2 - 1: red 0.5 at alpha 0.5 pushes by 0.5, and a
        // transparent texel by nothing.
        body += "vec4 push = texture(u_texture[1], uv);\n";
        body += "uv -= (push.rg * 2.0 - push.a) * vec2(1.0, -1.0) * u_parameters.y;\n";
    }
    return body +
           "vec4 color = texture(u_texture[0], uv);\no_color = vec4(Greyed(color.rgb, u_parameters.x), color.a);";
}

// Only the nearest mipmap is read, which is half the work of blending two. The bias takes the larger one until it is
// shrunk nearly twofold, which keeps edges sharp.
std::string SpriteBody(int textureCount, std::string_view ending) {
    // GLSL ES 3.00 lets a sampler array be indexed by constants only, so the slot is picked by a
    // chain of comparisons. With three textures it reads: above 1.5 texture 2, else above 0.5
    // texture 1, else texture 0.
    std::string body = "vec4 texel;\n";
    for (int slot = textureCount - 1; slot >= 0; --slot) {
        const std::string read = fmt::format("texel = texture(u_texture[{}], v_uv, -0.4);\n", slot);
        body += slot > 0 ? fmt::format("if (v_extra.x > {}.5) {} else ", slot - 1, read) : read;
    }
    return body + "o_color = texel * v_color;\n" + std::string(ending);
}

void Attribute(GLuint location, GLint count, GLenum type, bool normalised, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer.
    glVertexAttribPointer(location, count, type, normalised, sizeof(DrawVertex), reinterpret_cast<void*>(offset));
}

std::string GlText(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }

}  // namespace

GlDevice::GlDevice() {
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    // Attribute ties the vertex layout to the buffer bound here, and Upload and DrawIndices rely
    // on both bindings staying in place.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    Attribute(0, 2, GL_FLOAT, false, offsetof(DrawVertex, x));
    Attribute(1, 2, GL_FLOAT, false, offsetof(DrawVertex, u));
    Attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(DrawVertex, color));
    Attribute(3, 2, GL_UNSIGNED_BYTE, false, offsetof(DrawVertex, slot));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void GlDevice::Clear(Texture& target, const Color& color) {
    BindTarget(target);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::Draw(Texture& target, const DrawList& list) {
    if (list.Batches().empty()) return;
    BindTarget(target);
    Upload(list.Vertices(), list.Indices());
    glEnable(GL_BLEND);
    for (const DrawBatch& batch : list.Batches()) {
        ApplyStencil(target, batch);
        if (batch.stencil.mode == Stencil::Mode::Write) {
            // The mask shader discards texels whose alpha is below the cutoff, so the stencil
            // number lands only where the picture covers.
            Program(Shader::Mask, batch.textureCount).Use(batch.stencil.alphaCutoff, 0);
        } else {
            Program(batch.hasGrey ? Shader::GreySprite : Shader::Sprite, batch.textureCount).Use();
        }
        for (int slot = 0; slot < batch.textureCount; ++slot) _textures.Bind(*batch.textures[slot], slot);
        DrawIndices(batch.firstIndex, batch.indexCount);
    }
    // The colour mask and the stencil test outlive the call; after a mask batch they would keep
    // the next Clear from writing any colour.
    ApplyStencil(target, {});
    glDisable(GL_BLEND);
}

void GlDevice::Blur(Texture& source, Texture& target) {
    // Halving step by step lets every pixel count; one long step would skip most of them.
    TexturePtr reduced = source.shared_from_this();
    // With a source 1080 high and a target 270 high, 1080 exceeds 540 and is halved, 540 does not,
    // and the closing copy halves once more. Only heights are compared.
    while (reduced->Height() > 2 * target.Height()) {
        const TexturePtr half = Texture::CreateTarget("half", reduced->Size() / 2);
        Copy(*reduced, *half);
        reduced = half;
    }
    Copy(*reduced, target);

    const TexturePtr across = Texture::CreateTarget("blurred across", target.Size());
    const Vec2 texel = 1.f / Vec2(target.Size());
    // Each round blurs sideways into the spare texture and then vertically back into the target,
    // so no pass reads what it writes and the result ends in the target. The program has to be
    // chosen before each Cover.
    for (int round = 0; round < BlurRounds; ++round) {
        Program(Shader::Blur, 1).Use(texel.x, 0);
        Cover(*across, target);
        Program(Shader::Blur, 1).Use(0, texel.y);
        Cover(target, *across);
    }
}

void GlDevice::ApplyEffects(Texture& target, float grey, Texture* displacement, float displacementPower) {
    // The effect shader cannot sample the texture it is drawing into, so it reads a copy. The
    // copy's texture is kept for later calls and remade only when the size differs.
    if (!_effectSource || _effectSource->Size() != target.Size()) {
        _effectSource = Texture::CreateTarget("effect source", target.Size());
    }
    Copy(target, *_effectSource);
    Program(Shader::Effects, displacement ? 2 : 1).Use(grey, displacementPower);
    if (displacement) _textures.Bind(*displacement, 1);
    Cover(target, *_effectSource);
}

void GlDevice::Show(Texture& target, Vec2i windowSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _textures.FramebufferOf(target));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Row 0 is a picture's top, but the window's buffer counts rows from the bottom, so the
    // destination's vertical edges are swapped.
    glBlitFramebuffer(0, 0, target.Width(), target.Height(), 0, windowSize.y, windowSize.x, 0, GL_COLOR_BUFFER_BIT,
                      windowSize == target.Size() ? GL_NEAREST : GL_LINEAR);
}

Bitmap GlDevice::Read(Texture& target) {
    BindTarget(target);
    Bitmap bitmap(target.Width(), target.Height());
    glReadPixels(0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

DrawStatistics GlDevice::EndFrame() {
    _textures.EndFrame();
    glFlush();
    return std::exchange(_statistics, {});
}

void GlDevice::Finish() { glFinish(); }

std::string GlDevice::Vendor() const { return GlText(GL_VENDOR); }

std::string GlDevice::Name() const { return GlText(GL_RENDERER); }

bool GlDevice::Supports(TextureCompression compression) const {
    const auto has = [](std::string_view extension) {
        // A substring match leaves the vendor part of the name open, so texture_compression_astc
        // is found with either the KHR or the OES prefix.
        return GlText(GL_EXTENSIONS).find(extension) != std::string::npos;
    };
    switch (compression) {
        case TextureCompression::Dxt: return has("texture_compression_s3tc");
        case TextureCompression::Pvrtc: return has("texture_compression_pvrtc");
        case TextureCompression::Atc: return has("compressed_ATC_texture");
        case TextureCompression::Astc: return has("texture_compression_astc");
        case TextureCompression::Etc2: break;
    }
    return true;  // Every OpenGL ES 3 has ETC2.
}

const GlProgram& GlDevice::Program(Shader shader, int textureCount) {
    const std::pair key(shader, textureCount);
    if (const auto known = _programs.find(key); known != _programs.end()) return known->second;
    const auto body = [&]() -> std::string {
        switch (shader) {
            case Shader::GreySprite: return SpriteBody(textureCount, "o_color.rgb = Greyed(o_color.rgb, v_extra.y);");
            case Shader::Mask: return SpriteBody(textureCount, "if (texel.a < u_parameters.x) discard;");
            case Shader::Blur: return std::string(BlurBody);
            case Shader::Effects: return EffectsBody(textureCount > 1);
            case Shader::Sprite: break;
        }
        return SpriteBody(textureCount, "");
    };
    // Built in place, as a GlProgram cannot be copied. If its constructor throws, the map gains no
    // entry; references handed out earlier stay valid because map nodes do not move.
    return _programs.try_emplace(key, body(), textureCount).first->second;
}

void GlDevice::BindTarget(Texture& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, _textures.FramebufferOf(target));
    glViewport(0, 0, target.Width(), target.Height());
}

void GlDevice::Upload(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices) {
    // New storage each time lets the driver keep the old data for draws still in flight instead of
    // waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
}

void GlDevice::DrawIndices(int first, int count) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(std::uint32_t)));
    ++_statistics.drawCalls;
    _statistics.triangles += count / 3;
}

void GlDevice::ApplyStencil(Texture& target, const DrawBatch& batch) {
    if (batch.clearsStencil) {
        // RequireStencil leaves this target's framebuffer bound, which the clear needs.
        _textures.RequireStencil(target);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    const Stencil::Mode mode = batch.stencil.mode;
    const bool writes = mode == Stencil::Mode::Write;
    glColorMask(!writes, !writes, !writes, !writes);
    if (mode == Stencil::Mode::Off) return glDisable(GL_STENCIL_TEST);
    const GLenum test = mode == Stencil::Mode::Inside ? GL_EQUAL : GL_NOTEQUAL;
    glEnable(GL_STENCIL_TEST);
    // Write mode passes everywhere and stores the number; the other modes only compare with it and
    // keep the stencil as it is.
    glStencilFunc(writes ? GL_ALWAYS : test, batch.stencil.number, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
}

void GlDevice::Cover(Texture& target, Texture& source) {
    // The vertex shader flips both the position and v, so the flips cancel and row 0 of the source
    // lands in row 0 of the target. Colour and slot stay zero, as neither the blur nor the effect
    // shader reads them.
    static constexpr DrawVertex Corners[] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
    static constexpr std::uint32_t Indices[] = {0, 1, 2, 0, 2, 3};
    BindTarget(target);
    _textures.Bind(source, 0);
    Upload(Corners, Indices);
    DrawIndices(0, std::size(Indices));
}

void GlDevice::Copy(Texture& source, Texture& target) {
    // Fetched before BindTarget, because the first call for a texture binds its new framebuffer
    // and would displace the target's.
    const GLuint from = _textures.FramebufferOf(source);
    BindTarget(target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBlitFramebuffer(0, 0, source.Width(), source.Height(), 0, 0, target.Width(), target.Height(), GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

}  // namespace hv
