/*
 * Turns raw values and strings into display texts: colour markup, hex colours, short counts,
 * ordinal endings and filtered strings. Each function works on its arguments alone and keeps
 * nothing between calls. The two removal functions share one helper that works on code points
 * instead of UTF-8 bytes, and colouring builds on the hex conversion.
 */
#include "framework/util/StringExtensions.hpp"

#include <fmt/format.h>

#include "framework/util/Helper.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Strings.hpp"
#include "platform/text/RichText.hpp"
#include "platform/text/Unicode.hpp"

namespace hv {
namespace {

constexpr int Thousand = 1000;

// Decodes to code points first, so the predicate sees whole characters; testing the UTF-8 bytes
// one by one could split a multi-byte character and leave broken text.
template <class Predicate>
std::string RemoveIf(std::string_view text, Predicate isUnwanted) {
    std::u32string characters = unicode::Decode(text);
    std::erase_if(characters, isUnwanted);
    return unicode::Encode(characters);
}

}  // namespace

std::string StringExtensions::SetColor(std::string_view input, Color color, bool isBold) {
    // Only the input is escaped, and before the tags go round it; escaping the finished string
    // would turn these tags into visible text too.
    const std::string coloured = fmt::format("<color={}>{}</color>", ColorToHex(color), RichText::Escape(input));
    return isBold ? "<b>" + coloured + "</b>" : coloured;
}

std::string StringExtensions::ColorToHex(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

std::string StringExtensions::ToShortCountFormat(int64_t value) {
    // Negative values also leave here, in plain digits: -5000 gives "-5000".
    if (value < Thousand) return std::to_string(value);
    auto quotient = static_cast<double>(value);
    std::string suffix;
    // One K is added per division by a thousand, so 2,000,000 becomes 2 with "KK".
    while (quotient >= Thousand) {
        quotient /= Thousand;
        suffix += 'K';
    }
    // Whole thousands keep up to seven significant digits: 1,234,000 gives "1.234KK", where the
    // branch below would give "1.2KK".
    if (value % Thousand == 0) return fmt::format("{:.7g}{}", quotient, suffix);
    // std::round takes halves away from zero, so 1250 gives 12.5, then 13, and shows "1.3K";
    // formatting 1.25 directly would show "1.2K".
    return fmt::format("{:.1f}{}", std::round(quotient * 10) / 10, suffix);
}

std::string_view StringExtensions::ToOrdinalNumber(std::string_view numberText) {
    // The first match wins, so the teens must stay ahead of the single digits: "111" ends with
    // "11" and gets "th", while "21" falls through to "1" and gets "st". The views point at
    // literals, so the result outlives the text passed in.
    constexpr std::pair<std::string_view, std::string_view> Suffixes[] = {{"11", "th"}, {"12", "th"}, {"13", "th"},
                                                                          {"1", "st"},  {"2", "nd"},  {"3", "rd"}};
    for (const auto& [ending, suffix] : Suffixes) {
        if (numberText.ends_with(ending)) return suffix;
    }
    return "th";
}

std::string StringExtensions::ToShortSpaces(std::string_view text) { return ReplaceAll(text, " ", ThinSpace); }

std::string StringExtensions::RemoveWhitespace(std::string_view text) { return RemoveIf(text, unicode::IsWhiteSpace); }

std::string StringExtensions::RemoveChars(std::string_view text, std::u32string_view characters) {
    return RemoveIf(text, [&](char32_t character) { return characters.find(character) != characters.npos; });
}

std::string StringExtensions::GenerateRandomNickName(std::string_view prefix, int minNameId, int maxNameId) {
    return fmt::format("{} {}", prefix, Random::Range(minNameId, maxNameId));
}

}  // namespace hv
