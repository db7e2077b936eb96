/*
 * Gives the error window a code and a message and compares the title and description it then
 * shows. A known code brings its own texts and overrides the message, while an unknown one falls
 * back on the message or, without one, on a general text.
 */
#include <gtest/gtest.h>

#include <string>

#include "backoffice/overlay/ui/Screens.hpp"
#include "platform/scene/Template.hpp"
#include "platform/widgets/graphics/Text.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::test {
namespace {

using namespace backoffice;

TEST(OverlayErrorWindow, ShowsTheTextsOfTheCodeOrTheUnknownOnesWithTheCode) {
    TestRun run;
    auto& window = Template::Load("Prefabs/ErrorWindow/Window - Error").Instantiate<ErrorWindow>();
    // Collected once, because the same window serves all cases; a text left over from the case
    // before would therefore fail the next one.
    const auto texts = window.Object().GetComponentsInChildren<hv::Text>();
    const auto textOf = [&](std::string_view name) {
        for (hv::Text* text : texts)
            if (text->Object().Name() == name) return text->GetText();
        // No case expects an empty text, so an element that is missing or renamed fails the
        // comparison.
        return std::string();
    };
    // Code 31 comes with a message that must not appear. Code 0 is titled "Error 0" above its
    // message, and code 77, which has none, shows its number in both texts.
    const struct {
        int code;
        std::string message;
        std::string title;
        std::string description;
    } cases[] = {
        {3, "", "Wrong code", "That is not the code we sent. Please check the mail and try again."},
        {31, "Too many wrong codes: ask for a new one", "Too many wrong codes",
         "This code can no longer be used. Please ask for a new one."},
        {32, "", "Too many codes",
         "Several codes have been sent to this address already. Please try again in 15 minutes."},
        {0, "The server is resting", "Error 0", "The server is resting"},
        {77, "", "Error 77", "Something went wrong (error 77). Please try again later."},
    };
    for (const auto& [code, message, title, description] : cases) {
        window.UpdateText(code, message);
        EXPECT_EQ(textOf("ErrorTitle"), title) << code;
        EXPECT_EQ(textOf("ErrorDescription"), description) << code;
    }
}

}  // namespace
}  // namespace hv::test
