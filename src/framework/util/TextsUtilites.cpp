/*
 * Formats byte counts and checks text one character at a time. The input filter first maps
 * look-alike brackets, then drops doubled blanks, then tests the result against the permitted set.
 * Its notion of a blank comes from the whitespace tests here, which leave out line breaks.
 */
#include "framework/util/TextsUtilites.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/text/Unicode.hpp"

namespace hv {

std::string TextsUtilites::BytesToString(int64_t byteCount) {
    constexpr std::string_view Units[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    constexpr double Step = 1024;
    auto amount = static_cast<double>(byteCount);
    size_t unit = 0;
    // The magnitude is compared, so negative counts scale too: -1536 gives "-1.5KB". An int64_t
    // reaches at most 8 EB, so the index stays inside the table.
    while (std::abs(amount) >= Step) {
        amount /= Step;
        ++unit;
    }
    return fmt::format("{}{}", std::nearbyint(amount * 10) / 10, Units[unit]);
}

char32_t TextsUtilites::ValidateChar(char32_t character) {
    if (character == U'\u2329' || character == U'\u3008') return U'<';
    if (character == U'\u232A' || character == U'\u3009') return U'>';
    return character;
}

char32_t TextsUtilites::InputValidator(std::string_view text, int charIndex, char32_t addedChar) {
    // Mapping comes before the checks, because the plain brackets are in `VALID_SYMBOLS` and would
    // otherwise be compared in their look-alike form.
    const char32_t character = ValidateChar(addedChar);
    const std::u32string typed = unicode::Decode(text);
    // The index counts code points, hence the decoding. At 0, or beyond the end of the text, there
    // is no previous character to compare with.
    const bool followsBlank = charIndex > 0 && charIndex <= std::ssize(typed) && IsWhiteSpace(typed[charIndex - 1]);
    // Line feed and carriage return are not blanks here, so they may follow a space.
    if (followsBlank && IsWhiteSpace(character)) return EMPTY_CHAR;
    const bool isAllowed = unicode::IsLetterOrDigit(character) || VALID_SYMBOLS.find(character) != VALID_SYMBOLS.npos;
    return isAllowed ? character : EMPTY_CHAR;
}

bool TextsUtilites::IsChinese(std::string_view text) {
    // There is no upper bound, so Hangul and emoji count as well; empty text gives false.
    return std::ranges::any_of(unicode::Decode(text), [](char32_t character) { return character >= U'\u4E00'; });
}

bool TextsUtilites::IsWhiteSpaceLatin1(char32_t character) {
    return character == U'\t' || character == U'\v' || character == U'\f' || character == U' ' ||
           character == U'\u0085' || character == U'\u00A0';
}

bool TextsUtilites::IsCharUnicodeWhiteSpace(char32_t character) {
    return unicode::IsWhiteSpace(character) && character != U'\u2029';
}

// The bytes are valid exactly when `Wellformed` hands them back unchanged.
bool TextsUtilites::IsValidUtf8(std::string_view bytes) { return unicode::Wellformed(bytes) == bytes; }

}  // namespace hv
