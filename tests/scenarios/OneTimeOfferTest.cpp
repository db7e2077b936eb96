/*
 * Takes the out-of-moves window through a cancelled and then a completed purchase of its offer.
 * Both attempts end in the purchase window, whose Continue must be tapped before the offer can be
 * looked at again. The cancel must leave coins and offer as they were, so the same starting
 * balance serves for both checks.
 */
#include <gmock/gmock.h>

#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

constexpr char Buy[] = "NoMoreMovesWindow/Frame/Content/Footer/BottomPanel - OneTimeOffer/Card/Buy";

bool IsTappable(Driver& driver, std::string_view pathEnd) {
    const Value answer = driver.Do("nodes");
    return std::ranges::any_of(answer["nodes"].Items(), [&](const Value& node) {
        return node["path"].AsString().ends_with(pathEnd) && node["tappable"].AsBool();
    });
}

TEST(OneTimeOffer, TheOutOfMovesWindowSellsItsCoinsOnceAndThenPutsTheOfferAway) {
    Driver driver;
    const StartedGame game(driver, {.rest = Opening::Rest::Settled, .reach = 12});
    driver.Do("open NO_MORE_MOVES");
    driver.Do("wait 1");
    ASSERT_TRUE(IsTappable(driver, Buy));
    const int before = Coins(driver);

    driver.Do("store cancel");
    driver.Do(std::string("tap ") + Buy);
    driver.Do("wait 2");
    driver.Do("tap BankPurchaseCompleteWindow/Frame/Content/Continue");
    driver.Do("wait 1");
    EXPECT_EQ(Coins(driver), before) << "cancelled";
    EXPECT_TRUE(IsTappable(driver, Buy)) << "the offer stays after a cancel";

    driver.Do("store buy");
    driver.Do(std::string("tap ") + Buy);
    driver.Do("tap " + std::string(Buy));  // A second tap while the purchase runs buys nothing more.
    driver.Do("wait 2");
    driver.Do("tap BankPurchaseCompleteWindow/Frame/Content/Continue");
    driver.Do("wait 1");
    // Two taps, one sale: a second purchase would make it 500.
    EXPECT_EQ(Coins(driver), before + 250);
    EXPECT_FALSE(IsTappable(driver, Buy)) << "one offer a window";
    // The window must still be open, or the missing button above would prove only that the window
    // had closed.
    EXPECT_THAT(driver.Do("state")["windows"].ToJson(), testing::HasSubstr("NO_MORE_MOVES"));
}

}  // namespace
}  // namespace hv::drive
