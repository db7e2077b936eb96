/*
 * Checks how the text of a sign-in error is split into a number and a description.
 */
#include <gtest/gtest.h>

#include "backoffice/signin/SignInAdapters.hpp"

namespace hv::backoffice {
namespace {

TEST(GameCenterIdentity, TheErrorTextIsACodeASemicolonAndADescription) {
    struct Case {
        std::string text;
        int64_t code;
        std::string description;
    };
    // Half a number is no number: "12x" gives 0, not 12, and the description is still kept.
    // Without a semicolon the whole text becomes the description, and whatever follows a second
    // semicolon is dropped.
    const Case cases[] = {
        {"-1009;The Internet connection appears to be offline.", -1009,
         "The Internet connection appears to be offline."},
        {"-1005;Lost;and more", -1005, "Lost"},
        {"no separator at all", 0, "no separator at all"},
        {"abc;Not a number", 0, "Not a number"},
        {"12x;Half a number", 0, "Half a number"},
        {";Nothing before", 0, "Nothing before"},
    };
    for (const Case& c : cases) {
        const auto [code, description] = GameCenterIdentityRequest::ParseError(c.text);
        EXPECT_EQ(code, c.code) << c.text;
        EXPECT_EQ(description, c.description) << c.text;
    }
}

}  // namespace
}  // namespace hv::backoffice
