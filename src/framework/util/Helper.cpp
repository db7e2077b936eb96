#include "framework/util/Helper.hpp"

#include <fmt/format.h>

#include "framework/util/MathUtil.hpp"
#include "framework/util/TextsUtilites.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Strings.hpp"
#include "platform/storage/Crypto.hpp"
#include "platform/text/RichText.hpp"
#include "platform/text/Unicode.hpp"

namespace hv {
namespace {

constexpr size_t GroupLength = 3;
constexpr int Thousand = 1000;

/// Digits beyond the last separator join the leftmost group.
std::string GroupDigits(std::string digits, std::string_view separator, int maxSeparators) {
    for (size_t end = digits.size(); end > GroupLength && maxSeparators > 0; --maxSeparators) {
        end -= GroupLength;
        digits.insert(end, separator);
    }
    return digits;
}

template <class Predicate>
std::string RemoveIf(std::string_view text, Predicate isUnwanted) {
    std::u32string characters = unicode::Decode(text);
    std::erase_if(characters, isUnwanted);
    return unicode::Encode(characters);
}

}  // namespace

std::string Helper::SecondToHours(int64_t seconds) { return fmt::format("{}h", seconds / 3600); }

std::string Helper::FormatWithThinSpace(double value) {
    if (FloatExtensions::IsEqual(value, 0) || !std::isfinite(value)) return "0";
    const double whole = std::round(std::abs(value));
    if (whole == 0) return {};
    return (value < 0 ? "-" : "") + GroupDigits(fmt::format("{:.0f}", whole), ThinSpace, 2);
}

std::string Helper::RealMoneyToString(double value) {
    std::string amount = "0";
    if (value > 0 && std::isfinite(value)) {
        const std::vector<std::string> parts = Split(fmt::format("{:.2f}", value), '.');
        const std::string cents = parts[1].substr(0, parts[1].find_last_not_of('0') + 1);
        amount = GroupDigits(parts[0], ",", std::numeric_limits<int>::max()) + (cents.empty() ? "" : "." + cents);
    }
    return fmt::format("${}{}", ThinSpace, amount);
}

std::string Helper::ToBase64(std::string_view text) { return crypto::ToBase64(text); }

std::string Helper::FromBase64(std::string_view text) {
    const std::optional<std::string> bytes = crypto::FromBase64(text);
    if (!bytes) throw std::invalid_argument("The text is not Base64");
    return unicode::Encode(unicode::Decode(*bytes));
}

bool Helper::IsBase64(std::string_view text) {
    const std::optional<std::string> bytes = crypto::FromBase64(text);
    return bytes && TextsUtilites::IsValidUtf8(*bytes);
}

std::string Helper::CreateMD5(std::string_view bytes) {
    return bytes.empty() ? "" : crypto::ToHex(crypto::Md5(bytes), crypto::HexCase::Upper);
}

std::string Helper::CreateMD5OfAscii(std::string_view text) {
    std::string ascii;
    for (const char32_t character : unicode::Decode(text))
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return CreateMD5(ascii);
}

std::string StringExtensions::SetColor(std::string_view input, Color color, bool isBold) {
    const std::string coloured = fmt::format("<color={}>{}</color>", ColorToHex(color), RichText::Escape(input));
    return isBold ? "<b>" + coloured + "</b>" : coloured;
}

std::string StringExtensions::ColorToHex(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

std::string StringExtensions::ToShortCountFormat(int64_t value) {
    if (value < Thousand) return std::to_string(value);
    auto quotient = static_cast<double>(value);
    std::string suffix;
    for (; quotient >= Thousand; quotient /= Thousand) suffix += 'K';
    if (value % Thousand == 0) return fmt::format("{:.7g}{}", quotient, suffix);
    return fmt::format("{:.1f}{}", std::round(quotient * 10) / 10, suffix);
}

std::string_view StringExtensions::ToOrdinalNumber(std::string_view numberText) {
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
