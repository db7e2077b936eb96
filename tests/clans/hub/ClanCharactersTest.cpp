/*
 * Pins down which characters the chat and the team name accept. The sizes of the offered sets are
 * held fixed, and KeepAllowed is run with either predicate to show what it drops and what it
 * leaves. A second test feeds whole lines in many scripts through the chat predicate, then names
 * single characters that it must refuse.
 */
#include "clans/hub/ClanCharacters.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/text/Unicode.hpp"

namespace hv::clans {
namespace {

TEST(ClanCharacters, TheFieldsAdmitWhatTheTeamWindowOffers) {
    // Counts UTF-16 units: a character above U+FFFF needs a surrogate pair, so U+1F600 counts 2
    // and é counts 1.
    auto units = [](const std::string& text) {
        std::size_t count = 0;
        for (const char32_t c : unicode::Decode(text)) count += c > 0xFFFF ? 2 : 1;
        return count;
    };
    EXPECT_EQ(unicode::Length(ClanCharacters::ClanNameLetters()), 118U);
    EXPECT_EQ(unicode::Length(ClanCharacters::ClanNameUmlauts()), 94U);
    EXPECT_EQ(ClanCharacters::ChatSymbols().size(), 40U);
    EXPECT_EQ(unicode::Length(ClanCharacters::EmojiSymbols()), 842U);
    // 1570 units for 842 characters means that 728 of them lie above U+FFFF and take two.
    EXPECT_EQ(units(ClanCharacters::EmojiSymbols()), 1570U);
    EXPECT_EQ(units(ClanCharacters::ChatFilter()), 1822U);
    // Only the backslash goes. The spaces on both sides of it stay, hence two in a row.
    EXPECT_EQ(ClanCharacters::KeepAllowed("Hi \"you\" \\ \u00e9\U0001F600", ClanCharacters::IsAllowedInChat),
              "Hi \"you\"  \u00e9\U0001F600");
    EXPECT_EQ(ClanCharacters::KeepAllowed("Team 7_\u00e9x", ClanCharacters::IsAllowedInClanName), "Team7x");
    // The literal is split because \xffb would be read as one hex escape. The invalid byte
    // vanishes without taking its neighbours along.
    EXPECT_EQ(ClanCharacters::KeepAllowed("a\xff"
                                          "b",
                                          ClanCharacters::IsAllowedInChat),
              "ab");
}

TEST(ClanCharacters, TheChatTakesWhatPlayersOfEveryLanguageTypeAndTheFontsDraw) {
    for (const std::string_view line : {
             "Gr\u00fc\u00dfe aus K\u00f6ln! \u201eStra\u00dfe\u201c \u2013 \u00ab\u00a1Hola, se\u00f1or!\u00bb",
             "\U0001F600\U0001F389 \U0001F98A \u2764\uFE0F \U0001F44D \U0001F44D\U0001F3FD \u2B50 \u2728",
             "\U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1E9\U0001F1EA 1\uFE0F\u20E3",
             "\u0421\u0451\u0436\u0438\u043A \u2116 5 \u2014 \u043F\u0440\u0438\u0432\u0435\u0442\u2026",
             "\uD568\uAED8 \uC5EC\uD589\uD574\uC694 \u314B\u314B",
             "\u4E00\u7DD2\u306B\u65C5\u3057\u3088\u3046\uFF01\u30AB\u30BF\u30AB\u30CA\u3002 \u3042\uFF61",
             "\u6211\u4EEC\u4E00\u8D77\u65C5\u884C\u5427\uFF0C\u4F60\u597D\u3001\u8B1D\u8B1D\uFF61",
         }) {
        // One refused character makes the result differ. The joiner U+200D has to pass for joined
        // emoji, while U+200B below must not.
        EXPECT_EQ(ClanCharacters::KeepAllowed(line, ClanCharacters::IsAllowedInChat), line);
    }
    // What would reorder, hide or end the text stays out, as does what no font of the game draws.
    for (const char32_t c : {U'\0', U'\u200B', U'\u200E', U'\u200F', U'\u202A', U'\u202E', U'\u2066', U'\u2069',
                             U'\u2028', U'\uFEFF', U'\uE000', U'\U0001F0FF', U'\\'}) {
        EXPECT_FALSE(ClanCharacters::IsAllowedInChat(c)) << "U+" << std::hex << static_cast<uint32_t>(c);
    }
    // A team's name keeps to its own letters and digits.
    EXPECT_EQ(ClanCharacters::KeepAllowed("Gro\u00df \uD568\uAED8 Team7", ClanCharacters::IsAllowedInClanName),
              "GroTeam7");
}

}  // namespace
}  // namespace hv::clans
