/*
 * Opens the welcome message and the loading window through the shared fixture, lets the run
 * advance, and reads the result from the nodes then shown.
 */
#include <gmock/gmock.h>

#include "contracts/system/SystemWindowData.hpp"
#include "tests/system/SystemWindowsFixture.hpp"

namespace hv::system::test {
namespace {

using enum WindowId;
using testing::ElementsAre;

TEST_F(SystemWindows, TheWelcomeTypesFortyCharactersASecondAndItsButtonStartsTheLevel) {
    auto data = std::make_shared<WelcomeMessageData>();
    int started = 0;
    data->doneCallback = {this, [&] { ++started; }};
    Windows().Open(WELCOME_MESSAGE, data);
    const auto typed = [this] {
        const std::string text = TextOf(*this, "Message");
        // The index of the first color tag serves as the count of characters typed so far. Once
        // the tag is gone, find gives npos, so this is read only while typing goes on.
        return static_cast<double>(text.find("<color"));
    };
    run.RunFor(0.5);
    const double before = typed();
    run.RunFor(0.5);
    // Half a second at forty characters a second is 20, give or take 2.
    EXPECT_NEAR(typed() - before, 20, 2) << TextOf(*this, "Message");
    run.RunFor(2);
    EXPECT_EQ(TextOf(*this, "Message").find("<color"), std::string::npos) << "the whole text after its time";
    Tap("Continue");
    Tap("Continue");
    EXPECT_EQ(started, 1);
}

TEST_F(SystemWindows, TheDefaultLoadingTipsTakeTurns) {
    std::vector<std::string> tips;
    for (int opening = 0; opening < 4; ++opening) {
        Windows().Open(LOADING);
        Settle();
        tips.push_back(Node("Tips").Child(0).Name());
        Windows().Close(LOADING);
        Settle();
    }
    EXPECT_THAT(tips, ElementsAre("GameLogo", "FunTip_1", "FunTip_2", "GameLogo"));
}

}  // namespace
}  // namespace hv::system::test
