/*
 * Checks how typed text becomes an int, and how a bool is written out, with one table of inputs
 * and expected results.
 */
#include <gtest/gtest.h>

#include "devtools/panels/Numbers.hpp"

namespace hv::devtools {
namespace {

// The whole text must be one number: blanks around it are dropped, but "12a" and "1 2" give
// nothing. The largest int, 2147483647, is taken, and one more is refused instead of wrapping
// round.
TEST(TypedNumbers, WhiteSpaceAndASignAreTakenAndTrailingTextAndOverflowAreNot) {
    const struct {
        std::string_view text;
        std::optional<int> value;
    } cases[] = {{"5", 5},
                 {" 12 ", 12},
                 {"+7", 7},
                 {"-7", -7},
                 {"\t3\n", 3},
                 {"", std::nullopt},
                 {"  ", std::nullopt},
                 {"abc", std::nullopt},
                 {"12a", std::nullopt},
                 {"+-1", std::nullopt},
                 {"2147483647", 2147483647},
                 {"2147483648", std::nullopt},
                 {"-2147483649", std::nullopt},
                 {"1 2", std::nullopt}};
    for (const auto& [text, value] : cases) EXPECT_EQ(ParseInt(text), value) << '"' << text << '"';
    EXPECT_EQ(BoolText(true), "True");
    EXPECT_EQ(BoolText(false), "False");
}

}  // namespace
}  // namespace hv::devtools
