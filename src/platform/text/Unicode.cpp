/*
 * Handles UTF-8 by code points and asks ICU what a character is. Next reads one character and
 * moves the offset; Decode, Length, Substring and Trim step through it, so they agree on malformed
 * bytes, which count as U+FFFD. Case and order go through ICU's UTF-16 strings, while the normal
 * forms are made from UTF-8 directly. No state is kept between calls.
 */
#include "platform/text/Unicode.hpp"

#include <memory>
#include <stdexcept>

#include <unicode/bytestream.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace hv::unicode {
namespace {

constexpr char32_t Replacement = U'\uFFFD';

icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())});
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

// The string adds the closing zero that ICU needs and a view may lack.
icu::Locale LocaleOf(std::string_view language) { return {std::string(language).c_str()}; }

std::size_t Skip(std::string_view text, std::size_t offset, std::size_t characters) {
    for (; characters > 0 && offset < text.size(); --characters) {
        Next(text, offset);
    }
    return offset;
}

}  // namespace

// The offset must lie before the end, as the first byte is read unchecked. It moves by at least
// one byte, which ends the loops that call this: the two bytes of "é" give one character, a stray
// byte gives U+FFFD.
char32_t Next(std::string_view text, std::size_t& offset) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    UChar32 character = 0;
    // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): the library's macro steps the offset as it reads.
    U8_NEXT_OR_FFFD(bytes, offset, text.size(), character);
    return static_cast<char32_t>(character);
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) {
        characters += Next(text, offset);
    }
    return characters;
}

std::string Encode(char32_t character) {
    // Surrogates and values above U+10FFFF have no UTF-8 form, and the macro below does not check
    // for them.
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) {
        character = Replacement;
    }
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    return {bytes, length};
}

std::string Encode(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        result += Encode(character);
    }
    return result;
}

std::string Wellformed(std::string_view text) { return Encode(Decode(text)); }

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) {
        Next(text, offset);
    }
    return length;
}

std::string_view Substring(std::string_view text, std::size_t start, std::size_t count) {
    // In "añb", start 1 and count 1 give the two bytes of "ñ". A start past the end gives an empty
    // view.
    const std::size_t begin = Skip(text, 0, start);
    return text.substr(begin, Skip(text, begin, count) - begin);
}

std::string_view Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (!IsWhiteSpace(Next(text, offset))) {
            // `end` is 0 until a character that is no blank has been read. " a b " sets begin 1
            // and end 2, then end 4, so the blank inside stays; a text of blanks gives an empty
            // view.
            begin = end == 0 ? start : begin;
            end = offset;
        }
    }
    return text.substr(begin, end - begin);
}

std::string ToLower(std::string_view text, std::string_view language) {
    return FromIcu(ToIcu(text).toLower(LocaleOf(language)));
}

// The length may change, as "ß" becomes "SS", and the language counts: "i" becomes "İ" in Turkish.
std::string ToUpper(std::string_view text, std::string_view language) {
    return FromIcu(ToIcu(text).toUpper(LocaleOf(language)));
}

namespace {

/// The text in the form that `normalizer` makes; `what` names the form in a failure.
std::string Normalized(const icu::Normalizer2* normalizer, UErrorCode status, std::string_view text, const char* what) {
    // Checked before the normalizer is used, as it is null on failure.
    if (U_FAILURE(status)) throw std::runtime_error(std::string("The ") + what + " is missing");
    std::string valid = Wellformed(text);
    // Most texts are in the form already.
    const icu::StringPiece piece(valid.data(), static_cast<std::int32_t>(valid.size()));
    if (normalizer->isNormalizedUTF8(piece, status) && U_SUCCESS(status)) return valid;
    // ICU calls return at once on a failed status, so it is cleared for the full pass.
    status = U_ZERO_ERROR;
    std::string normalized;
    icu::StringByteSink<std::string> sink(&normalized, static_cast<std::int32_t>(valid.size()));
    normalizer->normalizeUTF8(0, piece, sink, nullptr, status);
    if (U_FAILURE(status)) throw std::runtime_error(std::string("The ") + what + " failed");
    return normalized;
}

}  // namespace

// For comparing, not for showing: a full-width "A" and a plain one both become "a".
std::string FoldCompatible(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
    return Normalized(fold, status, text, "compatibility case folding");
}

std::string Compatible(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* compose = icu::Normalizer2::getNFKCInstance(status);
    return Normalized(compose, status, text, "compatibility form");
}

// Negative, zero or positive, as left sorts before, with or after right. A collator is made on
// each call, which adds up in a long sort.
int Compare(std::string_view left, std::string_view right, std::string_view language) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(LocaleOf(language), status));
    if (U_FAILURE(status)) {
        throw std::runtime_error("No dictionary order for the language '" + std::string(language) + "'");
    }
    return collator->compare(ToIcu(left), ToIcu(right), status);
}

bool IsLetter(char32_t character) { return u_isalpha(static_cast<UChar32>(character)); }

// Decimal digits of any script, so the value is not always the distance from '0'.
bool IsDigit(char32_t character) { return u_isdigit(static_cast<UChar32>(character)); }

bool IsLetterOrDigit(char32_t character) { return IsLetter(character) || IsDigit(character); }

bool IsUpper(char32_t character) { return u_isupper(static_cast<UChar32>(character)); }

bool IsPunctuation(char32_t character) { return u_ispunct(static_cast<UChar32>(character)); }

bool IsSymbol(char32_t character) {
    switch (u_charType(static_cast<UChar32>(character))) {
        case U_MATH_SYMBOL:
        case U_CURRENCY_SYMBOL:
        case U_MODIFIER_SYMBOL:
        case U_OTHER_SYMBOL: return true;
        default: return false;
    }
}

bool IsControl(char32_t character) { return u_charType(static_cast<UChar32>(character)) == U_CONTROL_CHAR; }

bool IsDefaultIgnorable(char32_t character) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Takes in the no-break and the ideographic space, but not the zero-width space.
bool IsWhiteSpace(char32_t character) { return u_isUWhiteSpace(static_cast<UChar32>(character)); }

bool IsRightToLeft(char32_t character) {
    const UCharDirection direction = u_charDirection(static_cast<UChar32>(character));
    // Letters such as Hebrew and Arabic; Arabic-Indic digits have a class of their own and do not
    // count.
    return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

}  // namespace hv::unicode
