/*
 * Checks the choice of a plural form for a number in a given language, and the text keys that
 * carry such a form. The number tests run the chosen form against the language's list of forms, so
 * the two must agree. The key tests build a key from a text's key and a form, then take it apart
 * again.
 */
#include "platform/text/PluralRules.hpp"

#include <gmock/gmock.h>

#include <limits>
#include <utility>
#include <vector>

namespace hv {
namespace {

using enum PluralForm;

TEST(PluralRules, EachLanguageGivesANumberTheFormOfItsOwnGrammar) {
    const std::vector<std::pair<int64_t, PluralForm>> oneAlone = {{0, Other},  {1, One},    {2, Other},
                                                                  {11, Other}, {21, Other}, {-1, One}};
    // Russian goes by the last two digits, then the last: 21 and 101 give One, 1004 gives Few, but
    // 11 to 14, 111 and 112 give Many. The sign is ignored, and the smallest int64_t, which has no
    // positive counterpart and ends in 08, must still give Many.
    const struct {
        std::string_view language;
        std::vector<std::pair<int64_t, PluralForm>> numbers;
    } cases[] = {
        {"en", oneAlone},
        {"de", oneAlone},
        {"es", oneAlone},
        {"it", oneAlone},
        {"fr", {{0, One}, {1, One}, {2, Other}, {11, Other}, {21, Other}, {-1, One}}},
        {"ru",
         {{0, Many},
          {1, One},
          {2, Few},
          {4, Few},
          {5, Many},
          {11, Many},
          {12, Many},
          {14, Many},
          {20, Many},
          {21, One},
          {22, Few},
          {25, Many},
          {101, One},
          {111, Many},
          {112, Many},
          {1004, Few},
          {-3, Few},
          {std::numeric_limits<int64_t>::min(), Many}}},
        {"ja", {{0, Other}, {1, Other}, {2, Other}}},
        {"ko", {{1, Other}, {5, Other}}},
        {"zh-CN", {{1, Other}, {5, Other}}},
        {"zh-TW", {{1, Other}, {5, Other}}},
        // A language without a rule of its own, whose texts come from English anyway.
        {"pt-BR", {{1, One}, {2, Other}}},
    };
    for (const auto& [language, numbers] : cases) {
        for (const auto& [number, form] : numbers) {
            EXPECT_EQ(PluralRules::FormOf(language, number), form) << language << " " << number;
            EXPECT_THAT(PluralRules::FormsOf(language), testing::Contains(form)) << language << " " << number;
        }
    }
    EXPECT_THAT(PluralRules::FormsOf("ru"), testing::ElementsAre(One, Few, Many));
    EXPECT_THAT(PluralRules::FormsOf("ja"), testing::ElementsAre(Other));
}

TEST(PluralRules, AFormsKeyIsItsTextsKeyAndTheFormsName) {
    EXPECT_EQ(PluralRules::FormKey("TXT_MOVES", Few), "TXT_MOVES#few");
    for (const PluralForm form : {One, Few, Many, Other}) {
        const std::string formKey = PluralRules::FormKey("TXT_MOVES", form);
        const auto split = PluralRules::Split(formKey);
        ASSERT_TRUE(split);
        EXPECT_EQ(split->key, "TXT_MOVES");
        EXPECT_EQ(split->form, form);
    }
    // No mark, nothing after the mark, an unknown form and a form in the wrong case: each must
    // leave the key whole as a plain one.
    for (const char* key : {"TXT_MOVES", "TXT_MOVES#", "TXT_MOVES#two", "TXT_MOVES#One", "This is you"}) {
        EXPECT_FALSE(PluralRules::Split(key)) << key;
    }
}

}  // namespace
}  // namespace hv
