/*
 * Checks HasCharacter against a table of main fonts, fallback fonts and one character. Each case
 * fills a fresh component, so no font list carries over from the case before.
 */
#include <gtest/gtest.h>

#include "ui/language/FontComponents.hpp"

namespace hv::ui {
namespace {

TEST(GeneralFonts, DrawWhatTheirFontsOrTheirFallbacksCover) {
    constexpr char32_t Hangul = U'\uD55C';
    // Not even the fallback font covers this code point, so the table also shows that adding a
    // fallback widens the coverage without making every character count as present.
    constexpr char32_t PrivateUse = U'\uE000';
    const struct {
        std::vector<std::string> fonts;
        std::vector<std::string> fallbacks;
        char32_t character;
        bool has;
    } cases[] = {
        {{"Nunito Black"}, {}, U'A', true},
        {{"Nunito Black"}, {}, U'\u0416', true},
        {{"Nunito Black"}, {}, PrivateUse, false},
        {{"Nunito Black"}, {}, Hangul, false},
        {{"Nunito Black"}, {"Noto Sans KR"}, Hangul, true},
        {{"Nunito Black"}, {"Noto Sans KR"}, PrivateUse, false},
        {{"No Such Family"}, {}, U'A', false},
        {{}, {}, U'A', false},
    };
    for (const auto& [fonts, fallbacks, character, has] : cases) {
        GeneralFontsComponent component;
        component.GeneralFonts = fonts;
        component.GeneralFallbackFonts = fallbacks;
        EXPECT_EQ(component.HasCharacter(character), has) << "U+" << std::hex << static_cast<uint32_t>(character);
    }
}

}  // namespace
}  // namespace hv::ui
