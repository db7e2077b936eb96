/*
 * Renders short recipes and measures the samples, then reads each sound of the game from the
 * resources and checks its peak, its loudness and how its ends meet.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

#include "platform/storage/Resources.hpp"
#include "tests/support/platform/TestRun.hpp"
#include "tools/assets/audio/Recipe.hpp"

namespace hv::pipeline {
namespace {

Samples Render(const char* recipe) { return RenderRecipe(Json::parse(recipe), Json::object()); }

Samples FromWav(const std::string& wav) {
    // Holds for a WAV file with the plain 44-byte header, after which 16-bit samples run to the
    // end.
    constexpr size_t HeaderBytes = 44;
    std::vector<int16_t> numbers((wav.size() - HeaderBytes) / 2);
    std::memcpy(numbers.data(), wav.data() + HeaderBytes, numbers.size() * 2);
    Samples samples;
    for (const int16_t number : numbers) samples.push_back(float(number) / INT16_MAX);
    return samples;
}

/// The period between 60 and 130 samples at which the sound is most like itself.
int Period(const Samples& samples) {
    const auto likeness = [&](int lag) {
        // The largest lag is 129, so samples up to index 8128 are read and a sound has to be at
        // least 8129 long.
        return std::inner_product(samples.begin() + 4000, samples.begin() + 8000, samples.begin() + 4000 + lag, 0.0);
    };
    return std::ranges::max(std::views::iota(60, 130), {}, likeness);
}

TEST(Sound, NotesAreInTune) {
    // A4 is 440 Hz, and 44100 / 440 is about 100. The shift counts steps of the C major scale, so
    // 2 leads from A4 over B4 to C5 at 523 Hz, and 44100 / 523 is about 84.
    EXPECT_EQ(Period(Render(R"({"notes": "A4", "step": 0.3})")), 100);
    EXPECT_EQ(Period(Render(R"({"notes": "A4", "step": 0.3, "wave": "pluck"})")), 100);
    EXPECT_EQ(Period(Render(R"({"notes": "A4", "step": 0.3, "wave": "saw", "shift": 2})")), 84);
}

TEST(Sound, LoudnessDoesNotDependOnTheRecipesGain) {
    const double one = Loudness(Render(R"({"gain": 0.01, "step": 0.3})"));
    EXPECT_NEAR(Loudness(Render(R"({"gain": 9, "wave": "square", "notes": "C3+E3+G3"})")), one, one / 100);
    // Minus 6 decibels is a factor of 10^(-6/20), about one half.
    EXPECT_NEAR(Loudness(Render(R"({"level": -6})")), one / 2, one / 100);
}

TEST(Sound, ALoopHasItsLengthAndCarriesItsTailOverTheJoin) {
    // Two beats at 120 a minute last one second. C4 takes the second beat and its release runs
    // past the end, so the first tenth, where the recipe has a rest, sounds only if that tail is
    // carried round.
    const Samples loop = Render(R"({"tempo": 120, "loop": 2, "notes": "- C4", "step": 1, "release": 0.3})");
    ASSERT_EQ(loop.size(), size_t{SampleRate});
    EXPECT_GT(Loudness({loop.begin(), loop.begin() + SampleRate / 10}), Loudness(loop) / 2);
}

TEST(Sound, EverySoundOfTheGameIsAudibleUnclippedAndEndsWithoutAClick) {
    const test::TestRun run;
    const auto names = Resources::List(ResourceKind::Sound);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const Samples samples = FromWav(Resources::Read(ResourceKind::Sound, name).value());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_LT(std::max(-lowest, highest), 0.9f) << name;
        EXPECT_GT(Loudness(samples), 0.02) << name;
        // A sound that ends near the value it starts with can also repeat without a jump at the
        // join.
        EXPECT_LT(std::abs(samples.back() - samples.front()), 0.03f) << name;
    }
}

}  // namespace
}  // namespace hv::pipeline
