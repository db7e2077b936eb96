/*
 * Plays the map's rewarded video, its offer window and the purchase that removes adverts, starting
 * from the map. Each test taps scene paths through the driver and reads the outcome from the
 * coins, the open windows, the texts on screen or the server dictionary. StandInAds decides how a
 * video ends: Script names the outcome beforehand, while an empty answer leaves the video on
 * screen for the test to deal with.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "contracts/events/IServerDictionaryManager.hpp"
#include "contracts/persistence/constants/ServerDictionaryConstants.hpp"
#include "standins/device/StandInAds.hpp"
#include "tests/scenarios/DriverSteps.hpp"

namespace hv::drive {
namespace {

/// On the map at the fourteenth level, where the adverts and the multi-offer are open.
struct Advertising : GameOnTheMapAt {
    Advertising() : GameOnTheMapAt(14) {}
};

using standins::AdOutcome;
using standins::StandInAds;

/// What the advert on screen says.
std::vector<std::string> AdvertTexts(Driver& driver) {
    std::vector<std::string> texts;
    // Held in a local because the loop refers into it; before C++23 a temporary answer would be
    // gone by the first pass.
    const Value nodes = driver.Do("nodes");
    for (const Value& node : nodes["nodes"].Items()) {
        const Value* text = node.Find("text");
        // Nodes without a text, or with one that is not a string, are skipped before the text is
        // read.
        if (node["path"].AsString().find("AdVideo") != std::string::npos && text && text->IsString())
            texts.push_back(text->AsString());
    }
    return texts;
}

/// Plays the map's video from its icon through the offer window.
void WatchFromTheMap(Driver& driver) {
    // The outcome has to be scripted before this call. The last wait covers the video and the end
    // of its flow, so callers can read the coins straight away.
    driver.Do("tap Left/Button - Ads");
    driver.Do("wait 1");
    driver.Do("tap AdsOfferPopup/Frame/Content/Watch");
    driver.Do("wait 4");
}

TEST_F(Advertising, OnlyAWatchedMapVideoPaysAndASkippedOneEndsTheFlow) {
    // Read once, outside the loop, so a payment by any of the unwatched videos would also spoil
    // the final sum.
    const int before = Coins(driver);

    for (const AdOutcome unwatched : {AdOutcome::Skip, AdOutcome::ShowFailed, AdOutcome::RewardLate}) {
        StandInAds::Script({unwatched});
        WatchFromTheMap(driver);
        EXPECT_EQ(Coins(driver), before) << static_cast<int>(unwatched);
        // With no window left over, the next pass can reach the map's icon again.
        EXPECT_TRUE(driver.Do("state")["windows"].Items().empty()) << static_cast<int>(unwatched);
    }
    // A reward that arrives after the close still pays, unlike RewardLate above.
    StandInAds::Script({AdOutcome::RewardAfterClose});
    WatchFromTheMap(driver);
    EXPECT_EQ(Coins(driver), before + 25);
}

TEST_F(Advertising, TheBackKeyTurnsTheVideoOfferDownAndOpensNothingBehindIt) {
    driver.Do("tap Left/Button - Ads");
    driver.Do("until window ADS_OFFER");
    driver.Do("back");
    driver.Do("wait 1");
    EXPECT_TRUE(driver.Do("state")["windows"].Items().empty()) << "neither the offer nor the quit window is open";
    // A second press does open the quit window, so the first was spent on the offer alone.
    driver.Do("back");
    driver.Do("until window QUIT");
}

TEST_F(Advertising, TheBackKeySkipsAVideoOnScreenAndTheMapBehindItHearsNothing) {
    // Without an answer the video stays up until the back key ends it.
    StandInAds::SetAnswer(std::nullopt);
    const int before = Coins(driver);
    driver.Do("tap Left/Button - Ads");
    driver.Do("until window ADS_OFFER");
    driver.Do("tap AdsOfferPopup/Frame/Content/Watch");
    driver.Do("wait 1");
    // Recognises the video by the exact text "Skip", so it works only while the game speaks
    // English.
    const auto videoShows = [this] {
        const Value nodes = driver.Do("nodes");
        return std::ranges::any_of(nodes["nodes"].Items(), [](const Value& node) {
            const Value* text = node.Find("text");
            return text && text->IsString() && text->AsString() == "Skip";
        });
    };
    // Without this, the later check that the video has gone would pass even if none had ever
    // shown.
    ASSERT_TRUE(videoShows());
    driver.Do("back");
    driver.Do("wait 1");
    EXPECT_FALSE(videoShows()) << "the back key has skipped the video";
    EXPECT_TRUE(driver.Do("state")["windows"].Items().empty()) << "no quit window opened behind the video";
    EXPECT_EQ(Coins(driver), before) << "a skipped video pays nothing";
    driver.Do("back");
    driver.Do("until window QUIT");
}

TEST_F(Advertising, TheVideoOnScreenSpeaksTheGamesLanguage) {
    StandInAds::SetAnswer(std::nullopt);
    driver.Do("language German");
    driver.Do("tap Left/Button - Ads");
    driver.Do("until window ADS_OFFER");
    driver.Do("tap AdsOfferPopup/Frame/Content/Watch");
    driver.Do("wait 1");
    std::vector<std::string> texts = AdvertTexts(driver);
    EXPECT_THAT(texts, testing::IsSupersetOf({"Werbung", "Video mit Belohnung", "Überspringen", "Mehr erfahren"}));
    // Only the start is matched, because the rest of the text counts down.
    EXPECT_THAT(texts, testing::Contains(testing::StartsWith("Belohnung in ")));
    // Contains compares whole texts, so an English word inside a longer text would not be noticed.
    for (const char* english : {"Advertisement", "Skip", "Learn more", "Rewarded video"})
        EXPECT_THAT(texts, testing::Not(testing::Contains(english)));
    driver.Do("wait 4");
    // The list is a snapshot and has to be read again after the countdown.
    texts = AdvertTexts(driver);
    EXPECT_THAT(texts, testing::IsSupersetOf({"Belohnung erhalten", "Schließen"})) << "once the reward is earned";
}

TEST_F(Advertising, BuyingTheRemovalOfAdvertsSwitchesThemOffAndTakesTheIconAway) {
    const auto& dictionary = game.Require<events::IServerDictionaryManager>();

    driver.Do("store cancel");
    driver.Do("tap Button - AdsFree");
    driver.Do("until window ADS_FREE_POPUP");
    driver.Do("wait 1");
    driver.Do("tap AdsFreePopup/Frame/Content/Buy");
    driver.Do("wait 3");
    // The completion window comes up after a cancelled purchase too, and has to be dismissed
    // before the icon can be tapped again.
    driver.Do("tap BankPurchaseCompleteWindow/Frame/Content/Continue");
    driver.Do("wait 2");
    // The -1 is the fallback passed to Get, so it shows that the cancelled purchase stored no 1.
    EXPECT_EQ(dictionary.Get(persistence::ServerDictionaryConstants::IS_ENABLE_ADSFREE, -1), -1) << "cancelled";

    driver.Do("store sheet");
    driver.Do("tap Button - AdsFree");
    driver.Do("until window ADS_FREE_POPUP");
    driver.Do("wait 1");
    driver.Do("tap AdsFreePopup/Frame/Content/Buy");
    driver.Do("wait 2");
    // In this store mode the purchase waits for a second confirmation, on the store's own sheet.
    driver.Do("tap Buttons/Buy");
    driver.Do("wait 3");
    driver.Do("tap BankPurchaseCompleteWindow/Frame/Content/Continue");
    driver.Do("wait 2");
    EXPECT_EQ(dictionary.Get(persistence::ServerDictionaryConstants::IS_ENABLE_ADSFREE, -1), 1);
    // Execute hands the error back in its answer, where Do would fail the test.
    EXPECT_TRUE(driver.Execute("tap Button - AdsFree")["error"].IsString()) << "the icon has gone";
}

}  // namespace
}  // namespace hv::drive
