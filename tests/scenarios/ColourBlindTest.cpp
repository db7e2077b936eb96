#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <map>

#include "platform/render/Graphics.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/gallery/BoardSheets.hpp"

// The gallery's sheet of the board's colours, as players with each kind of colour blindness see it: the cubes of two
// colours, plain or with the same hint, still differ, and the power-ups stand out on the board's grounds.
namespace hv::gallery {
namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

/// Full dichromacy, in linear RGB (Machado, Oliveira and Fernandes, 2009, severity 1).
struct Vision {
    const char* name;
    Matrix matrix;
};
constexpr Vision Visions[] = {
    {"deuteranopia",
     {{{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}}}},
    {"protanopia",
     {{{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}}}},
    {"tritanopia",
     {{{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, {0.004733f, 0.691367f, 0.303900f}}}},
};
constexpr Matrix Normal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

float Linear(float srgb) { return srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f); }

Vec3 Seen(const Matrix& m, Vec3 rgb) {
    const Vec3 linear{Linear(rgb.x), Linear(rgb.y), Linear(rgb.z)};
    Vec3 out;
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * linear.x + m[i][1] * linear.y + m[i][2] * linear.z, 0.f, 1.f);
    return out;
}

/// CIELAB of a linear colour, under D65.
Vec3 Lab(Vec3 linear) {
    const float x = (0.4124f * linear.x + 0.3576f * linear.y + 0.1805f * linear.z) / 0.95047f;
    const float y = 0.2126f * linear.x + 0.7152f * linear.y + 0.0722f * linear.z;
    const float z = (0.0193f * linear.x + 0.1192f * linear.y + 0.9505f * linear.z) / 1.08883f;
    const auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.f / 116.f; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

float Luminance(Vec3 linear) { return 0.2126f * linear.x + 0.7152f * linear.y + 0.0722f * linear.z; }

Vec3 Rgb(const Pixel& p) { return Vec3(p.r, p.g, p.b) / 255.f; }
Vec3 Rgb(Color c) { return {c.r, c.g, c.b}; }

/// The board's colours on the sheet, photographed.
struct Photo {
    explicit Photo(Color background) : driver({.size = {1080, 1920}}) {
        for (const SheetPicture& picture : ShowColourSheet(background)) pictures[picture.name] = picture.screen;
        driver.Do("wait 0.1");
        shot = Graphics::Screenshot();
    }

    /// A point of a picture, from 0 to 1 across it and up it.
    Vec3 At(const std::string& name, float u, float v) const {
        const Rect& area = pictures.at(name);
        const int x = std::clamp(static_cast<int>(area.x + u * area.width), 0, shot.Width() - 1);
        const int y = std::clamp(static_cast<int>(area.y + v * area.height), 0, shot.Height() - 1);
        return Rgb(shot.At(x, shot.Height() - 1 - y));
    }

    drive::Driver driver;
    std::map<std::string, Rect> pictures;
    Bitmap shot;
};

constexpr int Grid = 64;

/// The share of the two pictures' points whose colours, as that vision sees them, are apart by more than a clearly
/// visible difference.
float Apart(const Photo& photo, const std::string& a, const std::string& b, const Matrix& vision) {
    int apart = 0;
    for (int j = 0; j < Grid; ++j) {
        for (int i = 0; i < Grid; ++i) {
            const float u = (i + 0.5f) / Grid;
            const float v = (j + 0.5f) / Grid;
            const Vec3 one = Lab(Seen(vision, photo.At(a, u, v)));
            const Vec3 other = Lab(Seen(vision, photo.At(b, u, v)));
            if (glm::length(one - other) > 20) ++apart;
        }
    }
    return static_cast<float>(apart) / (Grid * Grid);
}

constexpr const char* Colours[] = {"Blue", "Green", "Orange", "Purple", "Red", "Yellow"};
constexpr const char* Kinds[] = {"", "Line", "Range", "Color"};

TEST(ColourBlindness, EachPairOfColoursPlainOrHintedStaysApartInEveryVision) {
    const Photo photo(BoardBackgrounds().front());
    ASSERT_EQ(photo.pictures.size(), std::size(Colours) * std::size(Kinds) + 2);
    for (const Vision& vision : Visions) {
        for (size_t i = 0; i < std::size(Colours); ++i) {
            for (size_t j = i + 1; j < std::size(Colours); ++j) {
                const auto name = [&](const char* kind, size_t colour) {
                    return fmt::format("{}Cell{}", kind, Colours[colour]);
                };
                const float plain = Apart(photo, name("", i), name("", j), vision.matrix);
                for (const char* kind : Kinds) {
                    const float apart = Apart(photo, name(kind, i), name(kind, j), vision.matrix);
                    // Where the colours run together, the colour's own symbol still differs in shape; a hint keeps
                    // it, so two hinted cubes stay as far apart as two plain ones.
                    EXPECT_GT(apart, 0.025f) << name(kind, i) << " and " << name(kind, j) << " in " << vision.name;
                    EXPECT_GT(apart, 0.5f * plain)
                        << name(kind, i) << " and " << name(kind, j) << " in " << vision.name << ", plain " << plain;
                }
            }
        }
    }
}

/// The share of a picture whose light stands apart from the ground by a contrast of three to one.
float Standing(const Photo& photo, const std::string& name, Color ground) {
    const Vec3 back = Seen(Normal, Rgb(ground));
    const Rect& area = photo.pictures.at(name);
    const int width = static_cast<int>(area.width);
    const int height = static_cast<int>(area.height);
    const auto isPicture = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        return glm::length(Lab(Seen(Normal, photo.At(name, (x + 0.5f) / width, (y + 0.5f) / height))) - Lab(back)) > 4;
    };
    int rim = 0;
    int standing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!isPicture(x, y)) continue;
            ++rim;
            const float l1 = Luminance(Seen(Normal, photo.At(name, (x + 0.5f) / width, (y + 0.5f) / height)));
            const float l2 = Luminance(back);
            if ((std::max(l1, l2) + 0.05f) / (std::min(l1, l2) + 0.05f) >= 3) ++standing;
        }
    }
    return rim == 0 ? 0 : static_cast<float>(standing) / rim;
}

TEST(ColourBlindness, ThePowerUpsStandOutOnEveryGroundOfTheBoard) {
    for (const Color ground : BoardBackgrounds()) {
        const Photo photo(ground);
        for (const char* powerUp : {"LineHor", "Bomb"})
            EXPECT_GT(Standing(photo, powerUp, ground), 0.5f)
                << powerUp << " on " << ground.r << " " << ground.g << " " << ground.b;
    }
}

}  // namespace
}  // namespace hv::gallery
