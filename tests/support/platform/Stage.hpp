#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv {

void PrintTo(const Pixel& pixel, std::ostream* out);

}  // namespace hv

namespace hv::test {

inline constexpr Pixel Red{255, 0, 0, 255};
inline constexpr Pixel Green{0, 255, 0, 255};
inline constexpr Pixel Blue{0, 0, 255, 255};
inline constexpr Pixel White{255, 255, 255, 255};
inline constexpr Pixel Black{0, 0, 0, 255};

/// Equal but for the rounding of blending.
testing::Matcher<Pixel> LooksLike(Pixel expected, int tolerance = 3);

/// A run with a small screen and a camera under which a point of the world is the screen point of the same numbers.
class Stage {
public:
    explicit Stage(Vec2i size = {64, 64});

    Camera& AddCamera(float depth);
    /// Covers `area` with one colour, from a texture of its own.
    SpriteRenderer& AddBlock(Pixel color, const Rect& area, SceneObject* parent = nullptr);
    /// The pixels of a picture as a sprite of one world unit to a pixel.
    static Sprite SpriteOf(Bitmap bitmap, Vec4 border = Vec4(0));

    /// Draws the scene. `At` then reads it, from the bottom left.
    void Shoot();
    Pixel At(int x, int y) const { return picture.At(x, picture.Height() - 1 - y); }
    int Count(Pixel color) const;

    TestRun run;
    Handle<Camera> camera;
    Bitmap picture;
};

}  // namespace hv::test
