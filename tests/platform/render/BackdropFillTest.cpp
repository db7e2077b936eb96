#include <gmock/gmock.h>

#include "platform/render/BackdropFill.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/support/platform/Stage.hpp"

namespace hv::test {
namespace {

/// A backdrop of a square world, red on its left half and green on its right, on a plain blue camera.
struct Backdrop {
    explicit Backdrop(Vec2i screen) : stage(screen) {
        stage.camera->background = Color::FromRgb(0x0000ff);
        Bitmap halves(2, 1, Red);
        halves.At(1, 0) = Green;
        // As the board's scenery, a child of its camera.
        backdrop = &SceneObject::Create("Backdrop", &stage.camera->Object()).AddComponent<SpriteRenderer>();
        backdrop->sprite = Stage::SpriteOf(std::move(halves));
        backdrop->SetSize({100, 100});
        backdrop->Object().AddComponent<BackdropFill>();
        stage.run.Step();
        stage.Shoot();
    }
    int Copies() const { return static_cast<int>(backdrop->Object().ChildCount()); }

    Stage stage;
    SpriteRenderer* backdrop = nullptr;
};

TEST(BackdropFill, AWideViewSeesMirroredCopiesBesideTheBackdropAndAPhoneSeesItAlone) {
    {
        const Backdrop wide({300, 100});
        // Each copy meets its neighbour along the same edge: green, red | red, green | green, red.
        const Pixel expected[] = {Green, Red, Red, Green, Green, Red};
        for (int i = 0; i < 6; ++i) EXPECT_THAT(wide.stage.At(25 + i * 50, 50), LooksLike(expected[i])) << i;
        EXPECT_EQ(wide.Copies(), 2);
    }
    const Backdrop phone({100, 100});
    EXPECT_EQ(phone.Copies(), 0) << "a view that the backdrop covers keeps it as it is";
    EXPECT_THAT(phone.stage.At(25, 50), LooksLike(Red));
}

}  // namespace
}  // namespace hv::test
