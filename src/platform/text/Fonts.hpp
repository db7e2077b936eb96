#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hv {

/// What texts fall back on when their own font lacks a character: the families added here, then Noto's.
class Fonts {
public:
    /// For the rest of the run. A family that is there already is not added again.
    static void AddFallback(std::string_view family);
    static const std::vector<std::string>& Fallbacks();

    /// A code such as "ja" or "zh-TW". It decides the regional forms of Chinese characters.
    static void SetLanguage(std::string_view code);
    static const std::string& Language();

    /// The families that draw a text set in `font` and written in `language` (the current one when empty), in the
    /// order in which a character is looked for: `font`, the added fallbacks and Noto's, with the families of the
    /// ideographs in the order of that language's forms wherever the first of them would come.
    static std::vector<std::string> FamiliesFor(std::string_view font, std::string_view language = {});

    /// Changes with either of the above, after which texts are laid out again.
    static int Revision();

    /// Makes the game's own font files known to the system's font registry; once a process, and before any text
    /// asks for a font.
    static void AddOwnFonts();
    /// Whether a font of the family, in any of its files and weights, has a glyph for the code point. No fallback
    /// is asked, and no other family stands in for one that is not installed.
    static bool HasCharacter(std::string_view family, char32_t character);
};

}  // namespace hv
