#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8 throughout. A malformed sequence reads as U+FFFD.
namespace hv::unicode {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
std::string Encode(char32_t character);
/// The text as it stands, with each malformed sequence replaced by U+FFFD.
std::string Wellformed(std::string_view text);
/// Reads the character that starts at byte `offset`, which must lie inside the text, and moves `offset` past it.
char32_t Next(std::string_view text, std::size_t& offset);

/// The number of characters (code points).
std::size_t Length(std::string_view text);
/// `start` and `count` are in characters and are clamped to the text.
std::string_view Substring(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);
/// Without white space at either end.
std::string_view Trim(std::string_view text);

/// `language` is a code such as "tr"; empty means the rules that hold in no language in particular.
std::string ToLower(std::string_view text, std::string_view language = {});
std::string ToUpper(std::string_view text, std::string_view language = {});
/// The compatibility form (NFKC), case folded, without the characters that show nothing (Default_Ignorable_Code_Point:
/// the zero-width characters, the soft hyphen, the direction controls, variation selectors): how two texts that read
/// alike are made equal. Full-width letters become the ASCII ones and ß becomes ss.
std::string FoldCompatible(std::string_view text);
/// The compatibility form (NFKC) alone, case and the characters that show nothing kept.
std::string Compatible(std::string_view text);
/// Dictionary order of `language`: negative, zero or positive.
int Compare(std::string_view left, std::string_view right, std::string_view language = {});

bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsUpper(char32_t character);
bool IsPunctuation(char32_t character);
/// A symbol (general categories Sm, Sc, Sk and So): signs, arrows, pictographs and emoji.
bool IsSymbol(char32_t character);
bool IsControl(char32_t character);
/// The Default_Ignorable_Code_Point property: a character that shows nothing by itself.
bool IsDefaultIgnorable(char32_t character);
/// The White_Space property.
bool IsWhiteSpace(char32_t character);
/// A letter of a script that is written from right to left.
bool IsRightToLeft(char32_t character);

}  // namespace hv::unicode
