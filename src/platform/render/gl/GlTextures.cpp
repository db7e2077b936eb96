/*
 * Keeps a GPU copy of each texture that drawing asks for, made on first use and found again by the
 * texture's address. Bind and FramebufferOf both go through CopyOf, which creates a missing copy
 * and stamps it with the current frame. EndFrame drops the copies of textures that are gone and,
 * over the budget, the picture that has gone unused longest; that one is loaded again when next
 * bound.
 */
#include "platform/render/gl/GlTextures.hpp"

#include <GLES3/gl3.h>

#include "platform/core/Console.hpp"
#include "platform/render/DrawList.hpp"

namespace hv {
namespace {

// The gaps of the atlases keep neighbours apart down to this level.
constexpr int DeepestMipmap = 3;
// This is 384 MiB, counted from the largest level of each picture alone; mipmaps come on top.
constexpr std::size_t PictureBudget = 384 << 20;
constexpr Pixel BrokenPictureColor{255, 0, 255, 255};
// Uploads have a unit of their own, so that they disturb no binding of the batch that is being set up.
constexpr int UploadUnit = DrawBatch::MaxTextures;

void Upload(Vec2i size, const Pixel* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

/// Returns the bytes that it takes. At half resolution the picture is halved before it is sent, so that it takes a
/// quarter of the memory; its first mipmap is what the full picture's second would have been.
std::size_t UploadPicture(const Texture& texture, bool halfResolution) {
    Bitmap bitmap(1, 1, BrokenPictureColor);
    Console::Guard([&] { bitmap = texture.ReadPixels(); });
    // This precedes the halving, so that averaging an opaque red pixel with a fully transparent
    // green one gives half-transparent red without any green.
    bitmap.Premultiply();
    const bool isHalved = halfResolution && bitmap.Width() > 1 && bitmap.Height() > 1;
    if (isHalved) bitmap = bitmap.Halved();
    Upload({bitmap.Width(), bitmap.Height()}, bitmap.Pixels().data());
    if (bitmap.Pixels().size() > 1) {
        // A picture 1024 wide ends at 128 either way: levels 0 to 3 from 1024, or 0 to 2 from 512.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, isHalved ? DeepestMipmap - 1 : DeepestMipmap);
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
    return bitmap.Pixels().size_bytes();
}

void UploadChanges(Texture& canvas) {
    const PixelRect area = canvas.TakeChangedArea();
    if (area.width == 0 || area.height == 0) return;
    // The canvas can be wider than the changed area, so GL is told the full row length to step by.
    // It is set back to 0 below because whole pictures are uploaded under the same setting.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, canvas.Width());
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    &canvas.CanvasPixels().At(area.x, area.y));
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace

GlTextures::Copy::~Copy() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
    glDeleteTextures(1, &texture);
}

void GlTextures::Bind(Texture& texture, int unit) {
    // CopyOf comes before the unit is chosen, since creating a copy switches to the upload unit.
    const GLuint name = CopyOf(texture).texture;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    UploadChanges(texture);
}

unsigned GlTextures::FramebufferOf(Texture& target) {
    Copy& copy = CopyOf(target);
    if (copy.framebuffer == 0) {
        glGenFramebuffers(1, &copy.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
    }
    return copy.framebuffer;
}

void GlTextures::RequireStencil(Texture& target) {
    // Stays bound on return, also when the stencil already exists; GlDevice::ApplyStencil clears
    // right after.
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target));
    Copy& copy = CopyOf(target);
    if (copy.stencil != 0) return;
    glGenRenderbuffers(1, &copy.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, copy.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, target.Width(), target.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, copy.stencil);
}

void GlTextures::EndFrame() {
    std::erase_if(_copies, [](const auto& entry) { return entry.second->source.expired(); });
    std::size_t bytes = 0;
    const Texture* stalest = nullptr;
    // Starting from this frame's number spares the pictures used in it: at frame 10 with last uses
    // 10, 7 and 9, the 7 goes. When all were used in this frame, stalest stays null and nothing is
    // erased.
    std::int64_t stalestUse = _frame++;
    for (const auto& [texture, copy] : _copies) {
        bytes += copy->reloadableBytes;
        if (copy->reloadableBytes > 0 && copy->lastUse < stalestUse) {
            stalest = texture;
            stalestUse = copy->lastUse;
        }
    }
    if (bytes > PictureBudget) _copies.erase(stalest);
}

GlTextures::Copy& GlTextures::CopyOf(Texture& texture) {
    std::unique_ptr<Copy>& copy = _copies[&texture];
    // A new texture can have the address of one that has just gone.
    if (!copy || copy->source.expired()) {
        copy = std::make_unique<Copy>();
        Create(texture, *copy);
    }
    copy->lastUse = _frame;
    return *copy;
}

void GlTextures::Create(Texture& texture, Copy& copy) const {
    copy.source = texture.weak_from_this();
    glGenTextures(1, &copy.texture);
    glActiveTexture(GL_TEXTURE0 + UploadUnit);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    switch (texture.GetKind()) {
        case Texture::Kind::Picture: copy.reloadableBytes = UploadPicture(texture, halfResolution); break;
        case Texture::Kind::Canvas:
            // The whole canvas is sent below, so the pending area is taken and dropped; otherwise
            // Bind would send it again.
            texture.TakeChangedArea();
            Upload(texture.Size(), texture.CanvasPixels().Pixels().data());
            break;
        case Texture::Kind::Target:
            // Passing pixels gives the target defined contents; storage made from a null pointer
            // starts out undefined.
            Upload(texture.Size(), Bitmap(texture.Width(), texture.Height()).Pixels().data());
            break;
    }
}

}  // namespace hv
