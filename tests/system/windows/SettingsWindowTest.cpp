/*
 * Checks the settings window against the game's settings, the account and the back office. Its
 * sound and music switches work in reverse, on meaning that the feature is off, which matters when
 * reading the toggle tests.
 */
#include <gmock/gmock.h>

#include "contracts/game/ISettings.hpp"
#include "platform/core/Settings.hpp"
#include "platform/input/Input.hpp"
#include "platform/widgets/controls/Toggle.hpp"
#include "tests/system/SystemWindowsFixture.hpp"

namespace hv::system::test {
namespace {

using enum WindowId;

TEST_F(SystemWindows, TheSettingsOfferNoOtherGamesInAProgramWithoutThatWindow) {
    for (const bool online : {true, false}) {
        network.online = online;
        Windows().Open(SETTINGS);
        Settle();
        // Shows that the window's nodes are there, so the throw on the next line speaks for the
        // one button and not for an empty window.
        EXPECT_NO_THROW(Node("Support"));
        EXPECT_THROW(Node("MoreGames"), std::runtime_error) << (online ? "online" : "offline");
        Windows().Close(SETTINGS);
        Settle();
        EXPECT_FALSE(IsOpen(SETTINGS));
    }
}

TEST_F(SystemWindows, SettingsShowTheBuildAndCopyThePlayerId) {
    Settings::Set("version", "2.10");
    Windows().Open(SETTINGS);
    Settle();
    // A version of two parts is filled up to three: "2.10" reads 2.10.0.
    EXPECT_EQ(TextOf(*this, "Build"), "Build: 2.10.0");
    EXPECT_EQ(TextOf(*this, "NameLabel"), "No name yet");
    Tap("Info");
    EXPECT_EQ(Keyboard::Clipboard(), "player-7");
    EXPECT_TRUE(hints.shown.empty()) << "the copy is all that the tap does";
    EXPECT_EQ(sounds.Count(game::AudioNames::TapButtonSound), 0);
    Require<game::ISettings>().SetLanguage(SystemLanguage::German);
    Settle();
    EXPECT_EQ(TextOf(*this, "Build"), "Version: 2.10.0") << "the build's label is translated";
}

TEST_F(SystemWindows, ASettingsToggleIsOnWhileItsFeatureIsOffAndStaysSoAfterARestart) {
    Windows().Open(SETTINGS);
    Settle();
    // Switching on mutes the music.
    Shown<Toggle>("MusicSwitch").SetIsOn(true);
    EXPECT_FALSE(Require<game::ISettings>().Music());
    const persistence::SaveRecord saved = Require<game::ISettings>().GetSaveDTO();
    Windows().CloseAll();
    Settle();

    // A fresh manager that gets nothing but the saved record, as after a new start.
    SettingsManager restarted;
    restarted.ApplySaveDTO(saved);
    EXPECT_FALSE(restarted.Music());
    Windows().Open(SETTINGS);
    Settle();
    EXPECT_TRUE(Shown<Toggle>("MusicSwitch").IsOn());
    EXPECT_FALSE(Shown<Toggle>("SoundSwitch").IsOn());
    // What the player sees is the feature: muted music shows its switch off, sound that plays shows it on.
    EXPECT_TRUE(Shown<Toggle>("MusicSwitch").Object().Find("Off")->ActiveSelf());
    EXPECT_FALSE(Shown<Toggle>("MusicSwitch").Object().Find("On")->ActiveSelf());
    EXPECT_TRUE(Shown<Toggle>("SoundSwitch").Object().Find("On")->ActiveSelf());
}

TEST_F(SystemWindows, SupportOpensOnceForTwoTapsWithinTwoSeconds) {
    Windows().Open(SETTINGS);
    Settle();
    Tap("Support");
    run.RunFor(1);
    Tap("Support");
    EXPECT_EQ(backOffice.faqs, 1);
    // The third tap comes 2.2 seconds after the first but 1.2 after the second, so the ignored tap
    // does not start the wait again.
    run.RunFor(1.2);
    Tap("Support");
    EXPECT_EQ(backOffice.faqs, 2);
    // The tap after this follows the last accepted one with no time between, and works because the
    // resume ends the wait.
    application.RESUME.Invoke();
    Tap("Support");
    EXPECT_EQ(backOffice.faqs, 3) << "a return from the background lets it work at once";
}

TEST_F(SystemWindows, TheSettingsPromiseNoCoinsWithoutAConnectReward) {
    Windows().Open(SETTINGS);
    Settle();
    EXPECT_THROW(Node("Reward"), std::runtime_error);
    Windows().CloseAll();
    Settle();
    // Set between two openings, so the window is built with the reward in place.
    account.reward = {{economy::GeneralItemId::Coin, 500}};
    Windows().Open(SETTINGS);
    Settle();
    EXPECT_EQ(TextOf(*this, "RewardCoins"), "500");
}

}  // namespace
}  // namespace hv::system::test
