#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/clans/filter/ReadableText.hpp"

namespace hv::clans {
namespace {

using namespace std::string_literals;

TEST(ReadableText, NulAndTheDirectionControlsAreDroppedAndNothingElse) {
    const struct {
        std::string text;
        std::string kept;
    } cases[] = {
        {"A\u202Enoitcele", "Anoitcele"},
        {"\u202A\u202B\u202C\u202D\u202Ea\u2066\u2067\u2068\u2069b\0c"s, "abc"},
        // Marks that only steer neighbouring letters, letters, pictographs and bad bytes stay.
        {"\u200Fa\u200E\u2065\u202F\u2070", "\u200Fa\u200E\u2065\u202F\u2070"},
        {"\u00e9\U0001F600\u05d0", "\u00e9\U0001F600\u05d0"},
        {"\xe2\x80", "\xe2\x80"},
        {"\xff\xe2\x80\xae", "\xff"},
    };
    for (const auto& [text, kept] : cases) EXPECT_EQ(DropHiddenControls(text), kept) << text;
}

TEST(ReadableText, TextsThatReadAlikeHaveOneReadingForm) {
    for (const std::string& text : {"Stra\u00dfe"s, "STRASSE"s, "\uff33\uff54\uff52\uff41\uff53\uff53\uff45"s,
                                    "Str\u200Ba\u00ADsse"s, "\u202Estrasse\u202C\0"s}) {
        EXPECT_EQ(ReadingForm(text), "strasse") << text;
    }
    EXPECT_EQ(ReadingForm("\uff76\uff9e"), "\u30ac");  // Half-width katakana with its voicing mark.
    EXPECT_EQ(ReadingForm("s 7 e.x"), "s 7 e.x");      // Spaced letters and digits stay.
}

TEST(ReadableText, LookAlikesReadAsLatinLetters) {
    EXPECT_THAT(LatinLookAlikes(ReadingForm("P\u0430\u0421e")), ::testing::ElementsAre("pace"));
    EXPECT_THAT(LatinLookAlikes("\u03bd\u03bfx"), ::testing::ElementsAre("vox"));
    EXPECT_THAT(LatinLookAlikes("f\u0443ck \u0443"), ::testing::ElementsAre("fyck \u0443", "fuck \u0443"));
    EXPECT_THAT(LatinLookAlikes("\u0441\u03bf\u043a"), ::testing::ElementsAre("cok"));  // Cyrillic and Greek.
    // Words of one script are words of their language: juice, rock, bad things, a Ukrainian forest.
    for (const char* word :
         {"\u0441\u043e\u043a", "\u0440\u043e\u043a", "\u03ba\u03b1\u03ba\u03ac", "\u043b\u0456\u0441"}) {
        EXPECT_THAT(LatinLookAlikes(word), ::testing::ElementsAre(word)) << word;
    }
    // Look-alikes alone, with one that Russian never writes, are a Latin word in disguise.
    EXPECT_THAT(LatinLookAlikes("\u0430\u0455\u0455! \u0501\u0456\u0441\u043a"), ::testing::ElementsAre("ass! dick"));
}

TEST(ReadableText, TeamNamesThatReadAlikeShareTheirKey) {
    const std::string key = TeamNameKey("Nomads");
    for (const char* name : {"NOMADS", "N\u043Emads", "\uff2e\uff4f\uff4d\uff41\uff44\uff53", "  Nomads ",
                             "No\u200Bmads", "N\u03bfmads", "\u202ENomads"}) {
        EXPECT_EQ(TeamNameKey(name), key) << name;
    }
    for (const char* name : {"Nomad", "Nomads2", "No mads", "\u041d\u043e\u043c\u0430\u0434\u044b"}) {
        EXPECT_NE(TeamNameKey(name), key) << name;
    }
    EXPECT_EQ(TeamNameKey("Sunday   Sailors"), TeamNameKey("sunday sailors"));
}

}  // namespace
}  // namespace hv::clans
