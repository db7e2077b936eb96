#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>

#include "platform/render/Camera.hpp"
#include "platform/render/Graphics.hpp"
#include "tests/scenarios/DriverSteps.hpp"

// The map in a window of another shape than a phone's: it keeps its width, sees at least as much as a phone, fills
// the rest with the city's own backdrop and keeps its whole HUD on screen.
namespace hv::drive {
namespace {

/// The map as a phone sees it, in world units, and the width of each city's ground.
constexpr float MapWidth = 10.8f;
constexpr float PhoneHeight = 19.2f;
constexpr float GroundWidth = 11.0f;
/// Nothing but the ground stands this far from the map's middle: the HUD's side columns keep the path and the
/// scenery out.
constexpr float BareFrom = 3.7f;
/// The width of the HUD's side columns, over the window's height.
constexpr float HudColumn = 0.22f;

/// The place in the city's own ground that a point of the world beside it shows, its copies being mirrored every
/// other step.
float MirroredIntoTheGround(float x) {
    const float across = x / GroundWidth + 0.5f;
    const float step = std::floor(across);
    float within = across - step;
    if (std::abs(static_cast<int>(step)) % 2 == 1) within = 1 - within;
    return (within - 0.5f) * GroundWidth;
}

class WindowShape : public testing::TestWithParam<Vec2i> {};

TEST_P(WindowShape, TheMapSeesAPhonesWholeViewWithTheCitysBackdropBesideItAndTheWholeHud) {
    const Vec2i size = GetParam();
    Driver driver({.size = size});
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 25});
    Step(driver, "wait 1");

    const Camera* camera = Camera::Find("MapCamera");
    ASSERT_TRUE(camera);
    const Rect seen = camera->WorldRect();
    if (static_cast<float>(size.x) / static_cast<float>(size.y) <= MapWidth / PhoneHeight + 0.001f) {
        EXPECT_NEAR(seen.width, MapWidth, 0.01f) << "a phone or a taller window sees the map's width";
    } else {
        EXPECT_NEAR(seen.height, PhoneHeight, 0.01f) << "a wider window sees a phone's height, not a slice of it";
    }

    // Beside the map, each point shows the point of the ground that it mirrors: no plain bars.
    const Bitmap shot = Graphics::Screenshot();
    const auto pixel = [&](float worldX, float screenY) {
        const Vec2 at = camera->WorldToScreenPoint(Vec2(worldX, seen.y + screenY / size.y * seen.height));
        return shot.At(std::clamp(static_cast<int>(at.x), 0, size.x - 1), size.y - 1 - static_cast<int>(screenY));
    };
    int compared = 0;
    constexpr float FirstX = MapWidth / 2 + 0.05f, Stride = 0.37f;
    for (int step = 0; FirstX + static_cast<float>(step) * Stride < seen.x + seen.width; ++step) {
        const float x = FirstX + static_cast<float>(step) * Stride;
        for (const float side : {-1.f, 1.f}) {
            const float mirror = MirroredIntoTheGround(side * x);
            if (std::abs(mirror) < BareFrom || std::abs(mirror) > MapWidth / 2) continue;
            // The HUD's side columns stand at the window's edges, about a fifth of its height wide.
            const float screenX = camera->WorldToScreenPoint(Vec2(side * x, 0)).x;
            if (screenX < HudColumn * size.y || screenX > size.x - HudColumn * size.y) continue;
            // Across the middle of the window, below the skyline and above the bottom bar.
            for (const float y : {0.35f, 0.5f, 0.65f}) {
                const Pixel beside = pixel(side * x, y * size.y);
                const Pixel inside = pixel(mirror, y * size.y);
                ++compared;
                EXPECT_LE(std::abs(beside.r - inside.r) + std::abs(beside.g - inside.g) + std::abs(beside.b - inside.b),
                          36)
                    << "at " << side * x << ", " << y << ": not the ground's mirror image at " << mirror;
            }
        }
    }
    // A window with room beside the map between the HUD's columns.
    if (size.x > 2 * HudColumn * size.y + (2 * MapWidth - BareFrom) / PhoneHeight * size.y)
        EXPECT_GT(compared, 12) << "the sides were not seen";

    // The HUD stays whole on the screen.
    int hud = 0;
    const Value nodes = driver.Do("nodes");
    for (const Value& node : nodes["nodes"].Items()) {
        const Value* found = node.Find("path");
        const std::string path = found && found->IsString() ? found->AsString() : "";
        if (path.find("BaseHud") == std::string::npos) continue;
        ++hud;
        const Value::Array& rect = node["rect"].Items();
        const auto at = [&](size_t i) { return rect.at(i).AsInt(); };
        EXPECT_GE(at(0), 0) << path;
        EXPECT_GE(at(1), 0) << path;
        EXPECT_LE(at(0) + at(2), size.x) << path;
        EXPECT_LE(at(1) + at(3), size.y) << path;
    }
    EXPECT_GT(hud, 5) << "no HUD on the map";
}

INSTANTIATE_TEST_SUITE_P(, WindowShape,
                         testing::Values(Vec2i(540, 960), Vec2i(1600, 900), Vec2i(600, 1500), Vec2i(1536, 2048)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace hv::drive
