#include <gmock/gmock.h>

#include "map/animations/AchievePreferences.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::map {
namespace {

template <class T>
T Shipped() {
    const auto settings = Resources::ReadJson(ResourceKind::Config, T::Path);
    EXPECT_TRUE(settings) << T::Path;
    return settings ? FromValue<T>(*settings) : T{};
}

// The boosters' and the tickets' tuning share the row of their flight: their files set the shared fields as well as
// their own, and a tuning that leaves a field out keeps its own flight's default.
TEST(AchievePreferences, TheRowFlightsReadTheirSharedFieldsAndKeepTheirOwnDefaults) {
    const auto boosters = Shipped<BoostersAchievePreferences>();
    EXPECT_FLOAT_EQ(boosters.boostersOriginOffset.y, -200);
    EXPECT_FLOAT_EQ(boosters.boostersMiddleSize, 1.4f);
    EXPECT_FLOAT_EQ(boosters.indicatorPositionOffset.y, -0.55f);
    const auto tickets = Shipped<FallbackTopScoresTicketsAchievePreferences>();
    EXPECT_FLOAT_EQ(tickets.moveToMiddleDelay, 0.12f);
    EXPECT_FLOAT_EQ(tickets.boostersInitialSize, 0.4f);

    const Value none = Value::ParseJson("{}");
    EXPECT_FLOAT_EQ(FromValue<BoostersAchievePreferences>(none).boostersOriginOffset.y, -200);
    EXPECT_FLOAT_EQ(FromValue<FallbackTopScoresTicketsAchievePreferences>(none).boostersOriginOffset.y, 0);
}

}  // namespace
}  // namespace hv::map
