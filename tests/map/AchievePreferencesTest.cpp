#include <gtest/gtest.h>

#include "contracts/map/AchievePreferences.hpp"
#include "platform/storage/Resources.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::map {
namespace {

/// Read as strictly as a template, so that a misspelt member in the file is caught.
template <class T>
T Read() {
    const auto value = Resources::ReadJson(ResourceKind::Config, T::Path);
    if (!value) throw std::runtime_error(std::string("no ") + T::Path);
    return FromValue<T>(*value, {.strict = true});
}

TEST(AchievePreferences, EveryFlyOutHasItsTuningAndItReadsWhole) {
    test::TestRun run;
    EXPECT_EQ(Read<CoinsAchievePreferences>().totalCoinsCount, 7);
    EXPECT_GT(Read<MapStarsAchievePreferences>().finalAnimationDuration, 0);
    EXPECT_GT(Read<BoostersAchievePreferences>().indicatorZoomInDuration, 0);
    EXPECT_GT(Read<FallbackTopScoresTicketsAchievePreferences>().moveToTargetDuration, 0);
    EXPECT_EQ(Read<PostcardAchievePreferences>().middleScreenScale, Vec2(2, 2));
}

}  // namespace
}  // namespace hv::map
