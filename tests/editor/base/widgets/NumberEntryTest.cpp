/*
 * Runs two table-driven checks on the text typed into a number field. An empty optional in a table
 * means that the text is refused, as for "99999999999", which does not fit an int32_t.
 */
#include <gmock/gmock.h>

#include "editor/base/widgets/NumberEntry.hpp"

namespace hv::editor {
namespace {

TEST(NumberEntryTest, OnlyWholeDecimalNumbersAreTaken) {
    const struct {
        const char* text;
        std::optional<int32_t> read;
    } cases[] = {{"0", 0},
                 {"-4", -4},
                 {" 12 ", 12},
                 {"+7", 7},
                 {"7.5", std::nullopt},
                 {"12a", std::nullopt},
                 {"", std::nullopt},
                 {"abc", std::nullopt},
                 {"-", std::nullopt},
                 {"99999999999", std::nullopt}};
    for (const auto& [text, read] : cases) EXPECT_EQ(ParseWholeNumber(text), read) << '"' << text << '"';
}

// The text counts up to its first percent sign: "5%0" is read as 5, while "%50" has nothing before
// the sign and is refused. The limit of a hundred has no counterpart below, so -5 is taken.
TEST(NumberEntryTest, ASharesPercentSignIsCutAndOnlyUpToAHundredIsTaken) {
    const struct {
        const char* text;
        std::optional<int32_t> read;
    } cases[] = {{"60%", 60}, {"60", 60},           {"100%", 100},       {"101", std::nullopt},
                 {"-5", -5},  {"40%%", 40},         {"%", std::nullopt}, {"%50", std::nullopt},
                 {"5%0", 5},  {"x%", std::nullopt}, {"", std::nullopt}};
    for (const auto& [text, read] : cases) EXPECT_EQ(ParsePercentEntry(text), read) << '"' << text << '"';
    EXPECT_EQ(FormatPercent(30), "30%");
}

}  // namespace
}  // namespace hv::editor
