/*
 * Measures the typing speed of the welcome message from its rich text while frames run, then
 * checks its end and its button.
 */
#include <gmock/gmock.h>

#include "contracts/system/SystemWindowData.hpp"
#include "tests/system/SystemWindowsFixture.hpp"

namespace hv::system::test {
namespace {

using enum WindowId;

TEST_F(SystemWindows, TheWelcomeTypesFortyCharactersASecondAndItsButtonStartsTheLevel) {
    auto data = std::make_shared<WelcomeMessageData>();
    int started = 0;
    data->doneCallback = {this, [&] { ++started; }};
    Windows().Open(WELCOME_MESSAGE, data);
    const auto typed = [this] {
        const std::string text = TextOf(*this, "Message");
        // The tag opens the hidden rest, so its position counts the characters revealed; the
        // reading makes sense only while some text is still hidden.
        return static_cast<double>(text.find("<color"));
    };
    run.RunFor(0.5);
    const double before = typed();
    run.RunFor(0.5);
    // Half a second at forty a second is 20.
    EXPECT_NEAR(typed() - before, 20, 2) << TextOf(*this, "Message");
    run.RunFor(2);
    EXPECT_EQ(TextOf(*this, "Message").find("<color"), std::string::npos) << "the whole text after its time";
    Tap("Continue");
    Tap("Continue");
    EXPECT_EQ(started, 1);
}

}  // namespace
}  // namespace hv::system::test
