#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unicode/uloc.h>

#include "contracts/clans/filter/WordFilter.hpp"
#include "contracts/clans/filter/WordTables.hpp"
#include "platform/text/Unicode.hpp"

namespace hv::clans {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Harmless stand-ins for forbidden words, in four sets: the second is probed with the Turkish capitals too, the
/// third is a Cyrillic one, which sees look-alikes as they are, and the fourth is the English list.
/// Beside them, English players write "w", "two" and "words" freely, and the phrase "up late" of their own list; its
/// "words two" and "2 words 1 w" stay refused from them.
WordFilter Filter() {
    return WordFilter({{"w", "v", "two words", "w-x", "w*", "\u72d7", "w\u0131r", "wi", "x y", "1 w", "two 3 words",
                        "bic", "cok", "\U0001F595"},
                       {"\u0131rk", "iz"},
                       {"\u0441o\u0440"},
                       {"words two", "up late", "2 words 1 w"}},
                      /*turkishSet=*/1, /*cyrillicSet=*/2, {{"en", {"w", "two", "Words"}, {3}, {"Up Late"}}});
}

TEST(WordFilter, PhraseListsForbiddenWordsOnceAsTyped) {
    const WordFilter filter = Filter();
    EXPECT_THAT(filter.IsGoodPhrase("hello w v w W"), ElementsAre("w", "v", "W"));
    EXPECT_THAT(filter.IsGoodPhrase("hello world"), IsEmpty());
    EXPECT_THAT(filter.IsGoodPhrase(""), IsEmpty());
}

TEST(WordFilter, WordsEndAtWhiteSpaceFullStopsAndDigitsAndShedThePunctuationAroundThem) {
    const WordFilter filter = Filter();
    const struct {
        const char* text;
        std::vector<std::string> found;
    } cases[] = {
        {"12w.v", {"w", "v"}},
        {"w!", {"w"}},
        {"(w), \"v\"?", {"w", "v"}},
        {"\u00bfw?", {"w"}},
        {"w*", {"w*"}},       // An entry with a mark is matched with it.
        {"w,v", {"w", "v"}},  // Words written together with a mark between them are read one by one.
        {"xw", {}},
        {"w-x", {"w-x"}},
        {"w_x", {}},
        {"a\u00a0w", {"w"}},
        {"a\u3000v", {"v"}},
        {"w\u0085v", {"w", "v"}},
        {"\uff11w\uff0ev", {"w", "v"}},  // Full-width digits and full stops end words as theirs do.
        {"w\u3002v\uff61", {"w", "v"}},  // So do the ideographic full stop and its half-width form.
        {"  w  ", {"w"}},
        {"\u72d7", {"\u72d7"}},
        {"\u72d7\u72d7", {}},    // No search inside a run of ideographs.
        {"\xff w \xc3", {"w"}},  // Bad bytes simply do not match.
    };
    for (const auto& [text, found] : cases) {
        EXPECT_EQ(filter.IsGoodPhrase(text), found) << text;
    }
}

TEST(WordFilter, EntriesOfSeveralWordsAreFoundWhereTheirWordsFollowEachOther) {
    const WordFilter filter = Filter();
    const struct {
        const char* text;
        std::vector<std::string> found;
    } cases[] = {
        {"say two words", {"two words"}},
        {"Two,  WORDS!", {"Two,  WORDS"}},
        {"two words, w", {"two words", "w"}},
        // Marks glued between the words, as the words are cut, and a symbol standing between them, as punctuation.
        {"two,words", {"two,words"}},
        {"two!?words", {"two!?words"}},
        {"two \U0001F600 words", {"two \U0001F600 words"}},
        // A digit or a full stop ends a phrase, unless the entry holds the number.
        {"two 2 words", {}},
        {"two. words", {}},
        {"two.words", {}},
        {"two\u3002 words", {}},
        {"two\u3002words", {}},
        {"two\uff61 words", {}},
        {"two\uff0e words", {}},
        // So does a sentence's end with white space after it, however spaced, followed or written...
        {"two! words", {}},
        {"two? words", {}},
        {"two: words", {}},
        {"two; words", {}},
        {"two\u2026 words", {}},
        {"two?!  words", {}},
        {"two ! words", {}},
        {"two?) words", {}},
        {"two!\U0001F600 words", {}},
        {"two\uff01 words", {}},
        {"two!\nwords", {}},
        {"two - words", {}},
        {"two \u2014 words", {}},
        // ...but not a mark glued between the words, a hyphen after a word, a comma or a mark before a word.
        {"two!words", {"two!words"}},
        {"two- words", {"two- words"}},
        {"two -words", {"two -words"}},
        {"two , words", {"two , words"}},
        {"two !words", {"two !words"}},
        {"two\u2014words", {}},  // A dash stays inside a word.
        {"two! two words", {"two words"}},
        {"2 words 1 w", {"2 words 1 w", "w"}},
        {"2words 1w", {"2words 1w", "w"}},
        {"3 words 1 w", {"w"}},
        {"two wordsmiths", {}},
        {"x y", {}},  // Letters spaced out are left alone: ordinary lines hold them.
        {"1 w", {"w"}},
    };
    for (const auto& [text, found] : cases) {
        EXPECT_EQ(filter.IsGoodPhrase(text), found) << text;
    }
}

TEST(WordFilter, ATeamNameIsCheckedWholeAndWordByWord) {
    const WordFilter filter = Filter();
    for (const char* name : {"w", "W", "Two Words", "two  words", " w", "w1", "our w team", "x y", "1 w", "w!"}) {
        EXPECT_FALSE(filter.IsGoodWord(name)) << name;
    }
    for (const char* name : {"", "ww", "two-words", "x  y z", "Wanderers"}) {
        EXPECT_TRUE(filter.IsGoodWord(name)) << name;
    }
}

TEST(WordFilter, TextsAreComparedAsTheyRead) {
    const WordFilter filter = Filter();
    const struct {
        const char* text;
        std::vector<std::string> found;
    } cases[] = {
        {"\uff37", {"\uff37"}},                                // Full-width.
        {"t\u200Bwo w\u00ADords", {"t\u200Bwo w\u00ADords"}},  // Zero-width space, soft hyphen.
        {"\u202Ew\u202C", {"\u202Ew\u202C"}},                  // Direction controls.
        {"w\u0456", {"w\u0456"}},                              // Cyrillic \u0456 for i.
        {"w\u03B9", {"w\u03B9"}},                              // Greek iota for i.
        {"\u03BD", {}},                                        // A word wholly in Greek is Greek.
        {"\u051D!", {"\u051D"}},                               // A Cyrillic \u051D, which Russian never writes, for w.
        {"\u0441o\u0440", {"\u0441o\u0440"}},                  // The Cyrillic set holds it as typed...
        {"cop", {}},                                           // ...and sees no look-alikes in a Latin word,
        {"\u0441\u043e\u0440", {}},                            // nor in a Cyrillic one.
    };
    for (const auto& [text, found] : cases) {
        EXPECT_EQ(filter.IsGoodPhrase(text), found) << text;
    }
}

TEST(WordFilter, SymbolsGluedToAWordAreShedAndAWordOfSymbolsIsLookedUpAsItStands) {
    const WordFilter filter = Filter();
    const struct {
        const char* text;
        std::vector<std::string> found;
    } cases[] = {
        {"w\U0001F600", {"w"}},
        {"\u2605w\u2605", {"w"}},
        {"\U0001F4A9v!", {"v"}},
        {"w+", {"w"}},
        {"w*", {"w*"}},  // An entry with a mark is still matched with it.
        {"\U0001F595", {"\U0001F595"}},
        {"\U0001F595!", {"\U0001F595"}},
        {"\U0001F595\U0001F595", {}},
        {"\U0001F600", {}},
        {"w\u2605x", {"w"}},  // Two words written together with a symbol between them are read one by one,
        {"x!w,x", {"w"}},     // with punctuation too,
        {"x-w", {}},          // but a dash or an apostrophe stays inside a word.
        {"w'x", {}},
    };
    for (const auto& [text, found] : cases) {
        EXPECT_EQ(filter.IsGoodPhrase(text), found) << text;
    }
}

TEST(WordFilter, CapitalLookAlikesReadAsTheLatinCapitalsTheyLookLike) {
    const WordFilter filter = Filter();
    const struct {
        const char* text;
        std::vector<std::string> found;
    } cases[] = {
        {"\u0412\u0406\u0421", {"\u0412\u0406\u0421"}},  // Cyrillic capitals with one that Russian never writes.
        {"\u0392\u0399C", {"\u0392\u0399C"}},            // Greek capitals with a Latin C.
        {"W\u0406", {"W\u0406"}},                        // A Latin W with a Cyrillic \u0406.
        {"\u0432\u0456\u0441", {}},  // Their small forms look like no Latin letters: \u0432 is no b.
        {"\u0421\u041E\u041A", {}},  // Capitals of a Russian word are Russian.
        {"\u0412\u0418\u0421", {}},
    };
    for (const auto& [text, found] : cases) {
        EXPECT_EQ(filter.IsGoodPhrase(text), found) << text;
    }
}

TEST(WordFilter, OrdinaryWordsOfTheSendersLanguagePassEveryList) {
    const WordFilter filter = Filter();
    const struct {
        const char* language;
        const char* text;
        std::vector<std::string> found;
    } cases[] = {
        {"en", "w v W!", {"v"}},
        {"EN-us", "w", {}},
        {"en", "two words", {}},    // Another language's entry of ordinary words.
        {"en", "two 3 words", {}},  // A number counts as an ordinary word.
        {"de", "two 3 words", {"two 3 words"}},
        {"en", "two words w-x", {"w-x"}},
        {"en", "Words two!", {"Words two"}},  // An entry of the sender's own list, refused whole.
        {"en", "words two words", {"words two"}},
        {"en", "words,two", {"words,two"}},  // Glued as spaced.
        {"en", "words \u2605 two", {"words \u2605 two"}},
        {"en", "2 words 1 w", {"2 words 1 w"}},  // The number is a word of the phrase.
        {"en", "3 words 1 w", {}},
        {"en", "words", {}},
        {"de", "words two", {"words two"}},
        {"en", "Up, late!", {}},  // An ordinary phrase of the sender's own list.
        {"en", "Up!late", {}},
        {"en", "words up late v", {"v"}},
        {"de", "up late", {"up late"}},
        {"en", "up l\u0430te", {"up l\u0430te"}},  // A disguise is no ordinary phrase.
        {"en", "w\u0456", {"w\u0456"}},            // A disguise is no ordinary word.
        {"de", "w v", {"w", "v"}},
        {"ja", "w", {"w"}},
        {"", "w", {"w"}},
        {"e", "w", {"w"}},
    };
    for (const auto& [language, text, found] : cases) {
        EXPECT_EQ(filter.IsGoodPhrase(text, language), found) << language << ": " << text;
    }
    EXPECT_TRUE(filter.IsGoodWord("W", "en"));
    // A team name that is exactly an entry of several words is refused from every sender.
    EXPECT_FALSE(filter.IsGoodWord(" Two  Words ", "en"));
    EXPECT_FALSE(filter.IsGoodWord("Up late", "en"));
    EXPECT_TRUE(filter.IsGoodWord("Up late words", "en"));
    EXPECT_FALSE(filter.IsGoodWord("Two Words", "de"));
    EXPECT_FALSE(filter.IsGoodWord(" Words  Two ", "en"));
    EXPECT_FALSE(filter.IsGoodWord("our v team", "en"));
    EXPECT_FALSE(filter.IsBadWordPresent("w!", "en"));
    EXPECT_TRUE(filter.IsBadWordPresent("w!"));
}

TEST(WordFilter, TurkishCapitalsReachTheTurkishSetWhateverTheDevicesLanguage) {
    const std::string before = uloc_getDefault();
    for (const char* locale : {"en_US", "tr_TR"}) {
        UErrorCode status = U_ZERO_ERROR;
        uloc_setDefault(locale, &status);
        const WordFilter filter = Filter();
        EXPECT_FALSE(filter.IsGoodWord("IRK")) << locale;      // I is ı in Turkish.
        EXPECT_FALSE(filter.IsGoodWord("\u0130Z")) << locale;  // İ is i.
        EXPECT_FALSE(filter.IsGoodWord("IZ")) << locale;       // I is i elsewhere.
        EXPECT_TRUE(filter.IsGoodWord("WIRK")) << locale;
        // The other sets are never probed the Turkish way: there I is i and \u0130 is no i.
        EXPECT_TRUE(filter.IsGoodWord("WIR")) << locale;
        EXPECT_FALSE(filter.IsGoodWord("w\u0131r")) << locale;
        EXPECT_TRUE(filter.IsGoodWord("W\u0130")) << locale;
        EXPECT_FALSE(filter.IsGoodWord("WI")) << locale;
        EXPECT_THAT(filter.IsGoodPhrase("a IRK b \u0130Z"), ElementsAre("IRK", "\u0130Z")) << locale;
    }
    UErrorCode status = U_ZERO_ERROR;
    uloc_setDefault(before.c_str(), &status);
}

TEST(WordTables, EveryEntryIsTrimmedLowerCaseDistinctAndRefused) {
    const WordFilter& filter = WordFilter::BuiltIn();
    for (const WordTable& table : BuiltInWordTables) {
        EXPECT_FALSE(table.entries.empty()) << table.code;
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
    EXPECT_EQ(first.size(), BuiltInWordTables[6].entries.size());
    first.clear();
    EXPECT_EQ(WordFilter::GetBadWords_JA(), second);
}

/// The first word of a table that the word-by-word check can match: no white space, digit or full stop.
std::string_view WordOf(std::string_view code, std::size_t minimumCharacters = 1) {
    for (const WordTable& table : BuiltInWordTables) {
        if (table.code != code) continue;
        for (const std::string_view entry : table.entries) {
            if (unicode::Length(entry) < minimumCharacters) continue;
            const std::u32string characters = unicode::Decode(entry);
            if (std::ranges::none_of(characters, [](char32_t c) {
                    return c == U'.' || (c >= U'0' && c <= U'9') || unicode::IsWhiteSpace(c);
                })) {
                return entry;
            }
        }
    }
    return {};
}

TEST(WordTables, AWordOfEveryLanguageIsCaughtInAChatLine) {
    const WordFilter& filter = WordFilter::BuiltIn();
    for (const WordTable& table : BuiltInWordTables) {
        const std::string word(WordOf(table.code));
        ASSERT_FALSE(word.empty()) << table.code;
        EXPECT_THAT(filter.IsGoodPhrase("hello " + word + " there"), ElementsAre(word)) << table.code;
    }
}

TEST(WordTables, CapitalsOfEveryScriptAreCaught) {
    const WordFilter& filter = WordFilter::BuiltIn();
    const std::string russian = unicode::ToUpper(WordOf("RU"));
    EXPECT_NE(russian, WordOf("RU"));
    EXPECT_THAT(filter.IsGoodPhrase("ну " + russian), ElementsAre(russian));
    // Turkish entries with i or ı, typed in Turkish capitals.
    int tested = 0;
    for (const std::string_view entry : BuiltInWordTables[13].entries) {
        if (entry.find_first_of(" .0123456789") != std::string_view::npos) continue;
        if (entry.find('i') == std::string_view::npos && entry.find("\u0131") == std::string_view::npos) continue;
        const std::string upper = unicode::ToUpper(entry, "tr");
        EXPECT_THAT(filter.IsGoodPhrase(upper), ElementsAre(upper)) << entry;
        ++tested;
    }
    EXPECT_GT(tested, 10);
}

TEST(WordTables, ALoneIdeographIsFlaggedAndPassesInsideALongerRun) {
    const WordFilter& filter = WordFilter::BuiltIn();
    for (const char* code : {"ZH_CN", "KO"}) {
        std::string single;
        for (const WordTable& table : BuiltInWordTables) {
            if (table.code != code) continue;
            for (const std::string_view entry : table.entries) {
                if (unicode::Length(entry) == 1 && unicode::IsLetter(unicode::Decode(entry)[0])) {
                    single = entry;
                    break;
                }
            }
        }
        if (single.empty()) continue;  // The lists give no such entry.
        EXPECT_THAT(filter.IsGoodPhrase("a " + single + " b"), ElementsAre(single)) << code;
        EXPECT_THAT(filter.IsGoodPhrase("\u4f60" + single + "\u4f60"), IsEmpty()) << code;
    }
}

TEST(WordTables, OtherLanguagesThanTheGamesAreRefused) {
    const WordFilter& filter = WordFilter::BuiltIn();
    const std::string german(WordOf("DE", 3));
    const std::string japanese(WordOf("JA", 2));
    EXPECT_FALSE(filter.IsGoodWord(german));
    EXPECT_FALSE(filter.IsGoodWord(japanese));
    EXPECT_THAT(filter.IsGoodPhrase("\u3042\u3042" + japanese + "\u3042\u3042"), IsEmpty());
}

TEST(WordTables, OrdinaryLinesOfEveryLanguagePass) {
    const WordFilter& filter = WordFilter::BuiltIn();
    for (const char* line : {
             "Who needs lives? I assume the class trip starts at 8.",
             "Great job, team! Passed level 41 with three stars \U0001F600\U0001F389",
             "Guten Morgen! Wer braucht noch Leben? Danke f\u00fcr die Hilfe, sch\u00f6nen Abend.",
             "\u00a1Hola equipo! \u00bfAlguien necesita vidas? Gracias por la ayuda.",
             "Bonjour \u00e0 tous ! Qui a besoin de vies ? Merci pour l'aide, bonne soir\u00e9e.",
             "Ciao ragazzi! Chi ha bisogno di vite? Grazie per l'aiuto, buona serata.",
             "\u3053\u3093\u306b\u3061\u306f\uff01\u30e9\u30a4\u30d5\u304c\u6b32\u3057\u3044\u4eba\u306f"
             "\u3044\u307e\u3059\u304b\uff1f \u3042\u308a\u304c\u3068\u3046\uff01",
             "\uc548\ub155\ud558\uc138\uc694! \uc0dd\uba85\uc774 \ud544\uc694\ud55c \ubd84 \uc788\ub098"
             "\uc694? \uace0\ub9c8\uc6cc\uc694.",
             "\u041f\u0440\u0438\u0432\u0435\u0442, \u043a\u043e\u043c\u0430\u043d\u0434\u0430! "
             "\u041a\u043e\u043c\u0443 \u043d\u0443\u0436\u043d\u044b \u0436\u0438\u0437\u043d\u0438? "
             "\u0421\u043f\u0430\u0441\u0438\u0431\u043e \u0437\u0430 \u043f\u043e\u043c\u043e\u0449\u044c.",
             // Russian words made of letters that look like Latin ones: juice, rock, an operating system.
             "\u0421\u043e\u043a, \u0440\u043e\u043a \u0438 \u043d\u043e\u0432\u0430\u044f \u041e\u0421!",
             "\u5927\u5bb6\u597d\uff01\u8c01\u9700\u8981\u751f\u547d\uff1f\u8c22\u8c22\u4f60\u4eec"
             "\u7684\u5e2e\u52a9\u3002",
             "\u5927\u5bb6\u597d\uff01\u8ab0\u9700\u8981\u751f\u547d\uff1f\u8b1d\u8b1d\u4f60\u5011"
             "\u7684\u5e6b\u52a9\u3002",
         }) {
        EXPECT_THAT(filter.IsGoodPhrase(line), IsEmpty()) << line;
    }
    for (const char* name : {"Nomads", "Sunday Sailors", "Cap au Sud", "Wanderlust", "Globetrotters"}) {
        EXPECT_TRUE(filter.IsGoodWord(name)) << name;
    }
}

TEST(WordTables, LinesThatReadAsForbiddenAreRefused) {
    const WordFilter& filter = WordFilter::BuiltIn();
    const struct {
        const char* line;
        std::vector<std::string> found;
    } cases[] = {
        {"fuck!", {"fuck"}},
        {"Du bist ein Arschloch!", {"Arschloch"}},
        {"SHIT, fuck?", {"SHIT", "fuck"}},
        {"(fuck)", {"fuck"}},
        {"\uff46\uff55\uff43\uff4b you", {"\uff46\uff55\uff43\uff4b"}},  // Full-width letters.
        {"f\u0443ck", {"f\u0443ck"}},                                    // A Cyrillic \u0443.
        {"fu\u200Bck", {"fu\u200Bck"}},                                  // A zero-width space.
        {"sh\u00ADit", {"sh\u00ADit"}},                                  // A soft hyphen.
        {"I want a ball gag.", {"ball gag"}},
        {"\u0441\u0443\u043a\u0430!", {"\u0441\u0443\u043a\u0430"}},  // The Cyrillic list sees Cyrillic.
    };
    for (const auto& [line, found] : cases) {
        EXPECT_EQ(filter.IsGoodPhrase(line), found) << line;
    }
    for (const char* name : {"shit team", "Team Fuck", "\uff53\uff48\uff49\uff54", "ball gag"}) {
        EXPECT_FALSE(filter.IsGoodWord(name)) << name;
    }
}

}  // namespace
}  // namespace hv::clans
