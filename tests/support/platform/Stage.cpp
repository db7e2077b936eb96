/*
 * Builds a small scene, draws it and keeps the result for comparison by pixel. The constructor
 * sets the screen's size before it adds the camera, since AddCamera takes its place and zoom from
 * that size. Shoot stores a screenshot in `picture`, and Count reads that copy, so a later change
 * to the scene shows only after another Shoot.
 */
#include "tests/support/platform/Stage.hpp"

#include <fmt/core.h>

#include "platform/core/Application.hpp"
#include "platform/render/Graphics.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv {

void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace hv

namespace hv::test {
namespace {

// The channel that differs most decides: at tolerance 3, {252, 3, 0, 255} still looks like red,
// {251, 0, 0, 255} does not.
MATCHER_P2(IsNearPixel, expected, tolerance, "looks like " + testing::PrintToString(expected)) {
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                     std::abs(arg.a - expected.a)}) <= tolerance;
}

}  // namespace

testing::Matcher<Pixel> LooksLike(Pixel expected, int tolerance) { return IsNearPixel(expected, tolerance); }

Stage::Stage(Vec2i size) {
    Screen::SetSize(size);
    camera = AddCamera(0);
}

Camera& Stage::AddCamera(float depth) {
    const Vec2 middle = Vec2(Screen::Size()) / 2.f;
    auto& added = SceneObject::Create("Camera").AddComponent<Camera>();
    added.Object().SetPosition(middle);
    // The orthographic size is half the height in view: on a 64 x 64 screen the camera stands at
    // (32, 32) and shows 0 to 64.
    added.SetOrthographicSize(middle.y);
    added.SetDepth(depth);
    return added;
}

SpriteRenderer& Stage::AddBlock(Pixel color, const Rect& area, SceneObject* parent) {
    auto& block = SceneObject::Create("Block", parent).AddComponent<SpriteRenderer>();
    block.sprite = SpriteOf(Bitmap(1, 1, color));
    block.SetSize(area.Size());
    block.Object().SetPosition(area.Center());
    return block;
}

Sprite Stage::SpriteOf(Bitmap bitmap, Vec4 border) {
    const TexturePtr texture = Texture::FromBitmap(std::move(bitmap));
    return Sprite({.texture = texture,
                   .area = {0, 0, texture->Width(), texture->Height()},
                   .size = texture->Size(),
                   .border = border,
                   .pixelsPerUnit = 1});
}

void Stage::Shoot() { picture = Graphics::Screenshot(); }

int Stage::Count(Pixel color) const { return static_cast<int>(std::ranges::count(picture.Pixels(), color)); }

}  // namespace hv::test
