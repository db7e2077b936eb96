/*
 * Checks the clans' forbidden-word filter, first with a small made-up list and then with the
 * built-in tables. Two lookups are under test: IsGoodWord takes the whole text as one candidate
 * and answers yes or no, while IsGoodPhrase splits a chat line and returns the words it caught.
 * The table tests pick real entries, change their case or surroundings and send them through the
 * filter. They rely on two tables keeping their positions, 6 for Japanese and 13 for Turkish.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unicode/uloc.h>

#include "clans/filter/WordFilter.hpp"
#include "clans/filter/WordTables.hpp"
#include "platform/text/Unicode.hpp"

namespace hv::clans {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Harmless stand-ins for forbidden words, in two sets, the second of them probed with the Turkish capitals too.
WordFilter Filter() {
    // The index counts from 0, so 1 picks the second braces. The first set holds wi and wır so
    // that a Turkish probe run on it by mistake would show.
    return WordFilter({{"w", "v", "two words", "w-x", "\u72d7", "w\u0131r", "wi"}, {"\u0131rk", "iz"}},
                      /*turkishSet=*/1);
}

// Results keep the order and the case as typed. A repeat is dropped only when it is typed the same
// way: of w, v, w and W the second w goes, and W stays beside w.
TEST(WordFilter, PhraseListsForbiddenWordsOnceAsTyped) {
    const WordFilter filter = Filter();
    EXPECT_THAT(filter.IsGoodPhrase("hello w v w W"), ElementsAre("w", "v", "W"));
    EXPECT_THAT(filter.IsGoodPhrase("hello world"), IsEmpty());
    EXPECT_THAT(filter.IsGoodPhrase(""), IsEmpty());
}

TEST(WordFilter, OnlyFullStopsDigitsAndWhiteSpaceSplitWords) {
    const WordFilter filter = Filter();
    const struct {
        const char* text;
        // An empty list means that the text passes.
        std::vector<std::string> found;
    } cases[] = {
        {"12w.v", {"w", "v"}},
        {"w!", {}},
        {"w,v", {}},
        {"xw", {}},
        {"w-x", {"w-x"}},
        {"w_x", {}},
        {"a\u00a0w", {"w"}},
        {"a\u3000v", {"v"}},
        {"w\u0085v", {"w", "v"}},
        {"\uff11w", {}},  // A full-width digit is a letter of the word.
        {"  w  ", {"w"}},
        {"\u72d7", {"\u72d7"}},
        {"\u72d7\u72d7", {}},  // No search inside a run of ideographs.
        {"two words", {}},
        {"\xff w \xc3", {"w"}},  // Bad bytes simply do not match.
    };
    for (const auto& [text, found] : cases) {
        EXPECT_EQ(filter.IsGoodPhrase(text), found) << text;
    }
}

// Digits and spaces are part of the key here, so w1 and a leading space make an unlisted text,
// though the phrase check would split them off. Only this lookup can match an entry with a space
// in it, such as "two words".
TEST(WordFilter, WholeTextIsLookedUpUntrimmed) {
    const WordFilter filter = Filter();
    EXPECT_FALSE(filter.IsGoodWord("w"));
    EXPECT_FALSE(filter.IsGoodWord("W"));
    EXPECT_FALSE(filter.IsGoodWord("Two Words"));
    EXPECT_TRUE(filter.IsGoodWord("w1"));
    EXPECT_TRUE(filter.IsGoodWord(" w"));
    EXPECT_TRUE(filter.IsGoodWord("two  words"));
    EXPECT_TRUE(filter.IsGoodWord(""));
}

TEST(WordFilter, TurkishCapitalsReachTheTurkishSetWhateverTheDevicesLanguage) {
    // The default locale belongs to the whole process, so it is copied here and put back at the
    // end for the tests that follow.
    const std::string before = uloc_getDefault();
    for (const char* locale : {"en_US", "tr_TR"}) {
        UErrorCode status = U_ZERO_ERROR;
        uloc_setDefault(locale, &status);
        // Built after the switch, so that a dependence on the locale would show in the constructor
        // as well as in the lookups.
        const WordFilter filter = Filter();
        EXPECT_FALSE(filter.IsGoodWord("IRK")) << locale;      // I is ı in Turkish.
        EXPECT_FALSE(filter.IsGoodWord("\u0130Z")) << locale;  // İ is i.
        EXPECT_FALSE(filter.IsGoodWord("IZ")) << locale;       // I is i elsewhere.
        // Ends in ırk, but only a whole word counts.
        EXPECT_TRUE(filter.IsGoodWord("WIRK")) << locale;
        // The other sets are never probed the Turkish way: there I is i and \u0130 is no i.
        EXPECT_TRUE(filter.IsGoodWord("WIR")) << locale;
        EXPECT_FALSE(filter.IsGoodWord("w\u0131r")) << locale;
        EXPECT_TRUE(filter.IsGoodWord("W\u0130")) << locale;
        EXPECT_FALSE(filter.IsGoodWord("WI")) << locale;
        EXPECT_THAT(filter.IsGoodPhrase("a IRK b \u0130Z"), ElementsAre("IRK", "\u0130Z")) << locale;
    }
    // A fresh status, because ICU calls do nothing when handed one that already holds a failure.
    // The checks above are EXPECTs, so a failed one still reaches this restore.
    UErrorCode status = U_ZERO_ERROR;
    uloc_setDefault(before.c_str(), &status);
}

TEST(WordTables, EveryEntryIsTrimmedLowerCaseDistinctAndRefused) {
    const WordFilter& filter = WordFilter::BuiltIn();
    for (const WordTable& table : BuiltInWordTables) {
        EXPECT_FALSE(table.entries.empty()) << table.code;
        // A set drops repeats, so a size below the table's gives a duplicate away.
        const std::set<std::string_view> distinct(table.entries.begin(), table.entries.end());
        EXPECT_EQ(distinct.size(), table.entries.size()) << table.code;
        for (const std::string_view entry : table.entries) {
            EXPECT_FALSE(entry.empty()) << table.code;
            EXPECT_EQ(unicode::Trim(entry), entry) << table.code;
            EXPECT_EQ(unicode::ToLower(entry, table.code == "TR" ? "tr" : ""), entry) << table.code;
            EXPECT_FALSE(filter.IsGoodWord(entry)) << table.code << " " << entry;
            // Typed in capitals, unless the capitals are other letters (ß is SS).
            const std::string language = table.code == "TR" ? "tr" : "";
            const std::string upper = unicode::ToUpper(entry, language);
            if (unicode::ToLower(upper, language) == entry) EXPECT_FALSE(filter.IsGoodWord(upper)) << entry;
        }
    }
}

TEST(WordTables, GettersBuildFreshSetsOfTheirTables) {
    ForbiddenWordSet first = WordFilter::GetBadWords_JA();
    const ForbiddenWordSet second = WordFilter::GetBadWords_JA();
    EXPECT_EQ(first, second);
    // Position 6 must be the Japanese table, so a table put in before it breaks this check. Equal
    // sizes also show that no entry was lost on the way into the set.
    EXPECT_EQ(first.size(), BuiltInWordTables[6].entries.size());
    first.clear();
    EXPECT_EQ(WordFilter::GetBadWords_JA(), second);
}

/// The first word of a table that the word-by-word check can match: no white space, digit or full stop.
std::string_view WordOf(std::string_view code, std::size_t minimumCharacters = 1) {
    for (const WordTable& table : BuiltInWordTables) {
        if (table.code != code) continue;
        for (const std::string_view entry : table.entries) {
            // Length counts characters, not bytes: one ideograph such as U+72D7 takes three bytes
            // in UTF-8 but counts 1 here.
            if (unicode::Length(entry) < minimumCharacters) continue;
            const std::u32string characters = unicode::Decode(entry);
            // Only the ASCII digits split words, so an entry with a full-width digit would still
            // qualify.
            if (std::ranges::none_of(characters, [](char32_t c) {
                    return c == U'.' || (c >= U'0' && c <= U'9') || unicode::IsWhiteSpace(c);
                })) {
                return entry;
            }
        }
    }
    // Empty when the code is unknown or no entry qualifies. The tests below notice it, since empty
    // text counts as a good word.
    return {};
}

TEST(WordTables, AWordOfEveryLanguageIsCaughtInAChatLine) {
    const WordFilter& filter = WordFilter::BuiltIn();
    for (const WordTable& table : BuiltInWordTables) {
        const std::string word(WordOf(table.code));
        ASSERT_FALSE(word.empty()) << table.code;
        // Exactly one hit also shows that neither hello nor there is on a list.
        EXPECT_THAT(filter.IsGoodPhrase("hello " + word + " there"), ElementsAre(word)) << table.code;
    }
}

TEST(WordTables, CapitalsOfEveryScriptAreCaught) {
    const WordFilter& filter = WordFilter::BuiltIn();
    const std::string russian = unicode::ToUpper(WordOf("RU"));
    // Without this, an entry that has no capitals would let the next check prove nothing about
    // case.
    EXPECT_NE(russian, WordOf("RU"));
    EXPECT_THAT(filter.IsGoodPhrase("ну " + russian), ElementsAre(russian));
    // Turkish entries with i or ı, typed in Turkish capitals.
    int tested = 0;
    for (const std::string_view entry : BuiltInWordTables[13].entries) {
        // Such entries fall apart at the space, stop or digit, so they could not come back whole.
        if (entry.find_first_of(" .0123456789") != std::string_view::npos) continue;
        if (entry.find('i') == std::string_view::npos && entry.find("\u0131") == std::string_view::npos) continue;
        const std::string upper = unicode::ToUpper(entry, "tr");
        EXPECT_THAT(filter.IsGoodPhrase(upper), ElementsAre(upper)) << entry;
        ++tested;
    }
    // Guards against the two skips above leaving next to nothing: at least 11 entries must have
    // been tried.
    EXPECT_GT(tested, 10);
}

TEST(WordTables, ALoneIdeographIsFlaggedAndPassesInsideALongerRun) {
    const WordFilter& filter = WordFilter::BuiltIn();
    for (const char* code : {"ZH_CN", "KO"}) {
        std::string single;
        for (const WordTable& table : BuiltInWordTables) {
            if (table.code != code) continue;
            for (const std::string_view entry : table.entries) {
                // The length is checked first, so that element 0 exists.
                if (unicode::Length(entry) == 1 && unicode::IsLetter(unicode::Decode(entry)[0])) {
                    single = entry;
                    break;
                }
            }
        }
        if (single.empty()) continue;  // The lists give no such entry.
        EXPECT_THAT(filter.IsGoodPhrase("a " + single + " b"), ElementsAre(single)) << code;
        // With a neighbour on each side the three ideographs form one word, which is not listed.
        EXPECT_THAT(filter.IsGoodPhrase("\u4f60" + single + "\u4f60"), IsEmpty()) << code;
    }
}

TEST(WordTables, OtherLanguagesThanTheGamesAreRefused) {
    const WordFilter& filter = WordFilter::BuiltIn();
    const std::string german(WordOf("DE", 3));
    const std::string japanese(WordOf("JA", 2));
    EXPECT_FALSE(filter.IsGoodWord(german));
    EXPECT_FALSE(filter.IsGoodWord(japanese));
    // The kana on both sides join the entry into one word, so it passes inside a line written
    // without spaces, although the entry alone is refused.
    EXPECT_THAT(filter.IsGoodPhrase("\u3042\u3042" + japanese + "\u3042\u3042"), IsEmpty());
}

}  // namespace
}  // namespace hv::clans
