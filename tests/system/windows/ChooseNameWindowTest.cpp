/*
 * Drives the player-name window through its real controls and checks what reaches the player
 * manager, the hints and the caller's sequence. The sequence's two callbacks append to one string,
 * so a test can read both how often the window reported and in which order. One test skips the
 * window and runs the request task directly, to look at what goes over the network.
 */
#include <gmock/gmock.h>

#include "contracts/requests/UserRequestTasks.hpp"
#include "contracts/system/SystemWindowData.hpp"
#include "platform/widgets/controls/InputField.hpp"
#include "tests/system/SystemWindowsFixture.hpp"

namespace hv::system::test {
namespace {

using enum WindowId;

struct ChooseName : SystemWindows {
    // Makes a new sequence at each call but leaves the outcome string alone, so the results of
    // several openings add up within one test.
    void Open() {
        sequence = std::make_shared<ui::SequenceData>();
        sequence->ABORTED = {this, [this] { outcome += "aborted "; }};
        sequence->COMPLETED = {this, [this] { outcome += "completed "; }};
        Windows().Open(CHOOSE_PLAYER_NAME,
                       std::make_shared<ChooseNameWindowData>(persistence::NamesSource::Settings, sequence));
        Settle();
    }
    void Enter(const std::string& name) {
        Shown<InputField>("Input").SetText(name);
        Tap("Enter");
        Settle();
    }
    std::shared_ptr<ui::SequenceData> sequence;
    std::string outcome;
};

TEST_F(ChooseName, AShortNameIsRefusedWithABubbleAndATrimmedOneIsTaken) {
    Open();
    // Four characters are typed but two remain after trimming, and two are too few; the three of
    // "Fox" below are enough.
    Enter(" ab ");
    ASSERT_EQ(hints.shown.size(), 1u);
    EXPECT_EQ(hints.shown[0].messageKey, "TXT_NOT_ENOUGH_CHARACTERS");
    EXPECT_EQ(hints.shown[0].type, tutorials::HintType::Bubble);
    EXPECT_EQ(hints.shown[0].showTime, 2);
    EXPECT_TRUE(player.names.empty());
    EXPECT_EQ(Shown<InputField>("Input").GetText(), "");
    Enter("\u3000ab\u00a0");
    EXPECT_EQ(hints.shown.size(), 2u) << "wide and non-breaking spaces are trimmed too";
    EXPECT_TRUE(player.names.empty());

    // The refused name is still recorded by the player fake, which is why two names are expected
    // after "Fox" and not one.
    player.refusal = "That name cannot be used";
    Enter("Rude");
    EXPECT_EQ(hints.shown.back().additionalText, "That name cannot be used");
    EXPECT_TRUE(IsOpen(CHOOSE_PLAYER_NAME));

    player.refusal.clear();
    Enter(" Fox ");
    ASSERT_EQ(player.names.size(), 2u);
    EXPECT_EQ(player.names.back(), std::pair(std::string("Fox"), persistence::NamesSource::Settings));
    EXPECT_FALSE(IsOpen(CHOOSE_PLAYER_NAME));
    EXPECT_EQ(outcome, "completed ");
}

TEST_F(ChooseName, TheServerHearsTheNameInBase64) {
    Require<IManageableTaskScheduler>().ExecuteImmediately(
        std::make_shared<persistence::SetNickNameServerRequestTask>(Require<IInjector>(), "Fox"));
    run.RunFrames(3);
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_THAT(network.sent[0], testing::HasSubstr("v1/user/name/set"));
    // "Fox" is the bytes 46 6F 78; cut into groups of six bits they give 17, 38, 61 and 56, which
    // Base64 writes as R, m, 9 and 4.
    EXPECT_THAT(network.sent[0], testing::HasSubstr(R"("n":"Rm94")"));
}

TEST_F(ChooseName, EveryWayOfDismissingItLetsTheChainGoOn) {
    Open();
    Tap("Cancel");
    Settle();
    Open();
    Tap("Close");
    Settle();
    Open();
    PressEscape();
    Open();
    TapBackdrop();
    Settle();
    // One "aborted" for each of the four ways out; a way that reported twice or not at all would
    // change the string.
    EXPECT_EQ(outcome, "aborted aborted aborted aborted ");
    EXPECT_FALSE(IsOpen(CHOOSE_PLAYER_NAME));
}

}  // namespace
}  // namespace hv::system::test
