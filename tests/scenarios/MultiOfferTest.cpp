/*
 * Claims the three cards of the multi-offer in different orders and checks the coins after them.
 * The free card gives 50, the two bought ones 150 and 450, and completing all three adds a bonus
 * of 300. The answers of the adverts and the store are set before the tap that asks for them. The
 * balance is read with the window open, and later sums are differences from it.
 */
#include <gmock/gmock.h>

#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

/// On the map at the fourteenth level, where the adverts and the multi-offer are open.
struct MultiOffer : GameOnTheMapAt {
    MultiOffer() : GameOnTheMapAt(14) {}
};

TEST_F(MultiOffer, TheFreeItemAndTwoPurchasesGrantEachOnceAndTheBonusOnce) {
    driver.Do("ads no-fill");  // The free item is claimed without a video.
    driver.Do("store buy");
    driver.Do("open MULTI_OFFER");
    driver.Do("wait 1.5");
    const int before = Coins(driver);

    driver.Do("tap Cards/Bundle - Free/Button");
    driver.Do("wait 4");
    EXPECT_EQ(Coins(driver), before + 50);
    // Execute hands back the answer with its error, which is what this line looks for: a claimed
    // card must refuse a second tap.
    EXPECT_TRUE(driver.Execute("tap Cards/Bundle - Free/Button")["error"].IsString()) << "the claimed card is done";
    EXPECT_NE(driver.Do("nodes").ToJson().find("Cards/Bundle - Done"), std::string::npos)
        << "the card turned away and its done side turned back in";

    // While two cards share a name, [0] picks the first. Once that one is done only one is left,
    // and the plain name finds it.
    for (const char* card : {"Cards/Bundle - Buy[0]/Button", "Cards/Bundle - Buy/Button"}) {
        driver.Do(std::string("tap ") + card);
        driver.Do("wait 4");
        driver.Do("tap BankPurchaseCompleteWindow/Frame/Content/Continue");
        driver.Do("wait 4");
    }
    EXPECT_EQ(Coins(driver), before + 50 + 150 + 450 + 300) << "the items, and the bonus for all three";
    EXPECT_EQ(driver.Do("nodes").ToJson().find("Bundle - Buy"), std::string::npos);
}

TEST_F(MultiOffer, AVideoClaimGrantsOnlyTheVideosRewardAndTheWindowComesBack) {
    driver.Do("open MULTI_OFFER");
    driver.Do("wait 1.5");
    const int before = Coins(driver);

    driver.Do("ads skip");
    driver.Do("tap Cards/Bundle - Free/Watch");
    driver.Do("wait 5");
    // A skipped video gives nothing and uses nothing up: the same card can be tapped again below.
    EXPECT_EQ(Coins(driver), before);
    EXPECT_THAT(driver.Do("state")["windows"].ToJson(), testing::HasSubstr("MULTI_OFFER"));

    driver.Do("ads watch");
    driver.Do("tap Cards/Bundle - Free/Watch");
    driver.Do("wait 5");
    EXPECT_EQ(Coins(driver), before + 50) << "the video's coins, not the free item's too";
    EXPECT_THAT(driver.Do("state")["windows"].ToJson(), testing::HasSubstr("MULTI_OFFER"));
    EXPECT_TRUE(driver.Execute("tap Cards/Bundle - Free/Watch")["error"].IsString()) << "the claimed card is done";
}

TEST_F(MultiOffer, AVideoThatCompletesThePackDoesNotBringTheWindowBack) {
    driver.Do("store buy");
    driver.Do("open MULTI_OFFER");
    driver.Do("wait 1.5");
    for (const char* card : {"Cards/Bundle - Buy[0]/Button", "Cards/Bundle - Buy/Button"}) {
        driver.Do(std::string("tap ") + card);
        driver.Do("wait 4");
        driver.Do("tap BankPurchaseCompleteWindow/Frame/Content/Continue");
        driver.Do("wait 4");
    }
    // Read after both purchases, so their 150 and 450 are already in it and only the video's 50
    // and the bonus of 300 may follow.
    const int before = Coins(driver);
    driver.Do("ads watch");
    driver.Do("tap Cards/Bundle - Free/Watch");
    // The rewards fly to the HUD before they count.
    driver.Do("wait 15");
    EXPECT_EQ(Coins(driver), before + 50 + 300) << "the video's coins and the bonus";
    EXPECT_THAT(driver.Do("state")["windows"].ToJson(), testing::Not(testing::HasSubstr("MULTI_OFFER")));
}

}  // namespace
}  // namespace hv::drive
