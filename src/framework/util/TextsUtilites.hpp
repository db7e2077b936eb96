#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hv {

struct TextsUtilites {
    /// What `InputValidator` returns for a character that it rejects.
    static constexpr char32_t EMPTY_CHAR = 0;
    /// What a typed name may hold besides letters and digits.
    static constexpr std::u32string_view VALID_SYMBOLS = U" !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~\x85\n\r";

    /// "1.5KB".
    static std::string BytesToString(int64_t byteCount);

    /// Turns look-alikes of the angle brackets into the real ones.
    static char32_t ValidateChar(char32_t character);
    /// The filter of a name field: the character to insert at `charIndex` of `text`, or `EMPTY_CHAR`.
    static char32_t InputValidator(std::string_view text, int charIndex, char32_t addedChar);

    /// Whether any character is U+4E00 or above.
    static bool IsChinese(std::string_view text);
    /// Line feed, carriage return and the paragraph separator do not count.
    static bool IsWhiteSpace(char32_t character) {
        return IsLatin1(character) ? IsWhiteSpaceLatin1(character) : IsCharUnicodeWhiteSpace(character);
    }
    static bool IsLatin1(char32_t character) { return character < 0x100; }
    /// Tab, vertical tab, form feed, the blank, U+0085 and the no-break space.
    static bool IsWhiteSpaceLatin1(char32_t character);
    /// The space and line separators beyond Latin-1.
    static bool IsCharUnicodeWhiteSpace(char32_t character);
    static bool IsValidUtf8(std::string_view bytes);
};

}  // namespace hv
