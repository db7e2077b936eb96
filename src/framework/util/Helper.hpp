#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/log/DebugLogger.hpp"
#include "platform/core/Math.hpp"

namespace hv {

/// U+2009, which groups the digits of coin amounts.
inline constexpr std::string_view ThinSpace = "\u2009";

/// Amounts as the player reads them, and names as the servers carry them.
struct Helper {
    /// Whole hours: "25h".
    static std::string SecondToHours(int64_t seconds);

    /// Rounded and grouped in threes: "1 234 567". A value that merely rounds to zero gives the empty text.
    static std::string FormatWithThinSpace(double value);
    static std::string GameMoneyToString(double value) { return FormatWithThinSpace(value); }
    /// "$ 1,234.5".
    static std::string RealMoneyToString(double value);

    static std::string ToBase64(std::string_view text);
    /// Bytes that are no UTF-8 become U+FFFD. What is not Base64 throws std::invalid_argument.
    static std::string FromBase64(std::string_view text);
    /// Whether it is the Base64 form of a text, the empty one included. A plain name such as "Wolf" is not.
    static bool IsBase64(std::string_view text);

    /// 32 upper-case digits; the empty text for no bytes.
    static std::string CreateMD5(std::string_view bytes);
    /// Hashes a text as ASCII, with "?" for every other character.
    static std::string CreateMD5OfAscii(std::string_view text);
};

struct StringExtensions {
    /// Markup that shows the input literally, in a colour.
    static std::string SetColor(std::string_view input, Color color, bool isBold = false);
    /// "#RRGGBBAA", each channel cut rather than rounded.
    static std::string ColorToHex(Color color);
    static uint8_t ToByte(float component) { return static_cast<uint8_t>(Clamp01(component) * 255); }

    /// "999", "1K", "1.5K", "2KK".
    static std::string ToShortCountFormat(int64_t value);
    /// The English suffix alone: "st" for 21.
    static std::string_view ToOrdinalNumber(std::string_view numberText);
    static std::string_view ToOrdinalNumber(int number) { return ToOrdinalNumber(std::to_string(number)); }

    static std::string ToShortSpaces(std::string_view text);
    static std::string RemoveWhitespace(std::string_view text);
    static std::string RemoveChars(std::string_view text, std::u32string_view characters);

    /// "Player 4711", with a number below `maxNameId`.
    static std::string GenerateRandomNickName(std::string_view prefix, int minNameId, int maxNameId);

    /// Shortcuts to the developer log.
    static void Log(std::string_view message, LogTags tag = LogTags::Default, LogColor color = LogColor::Black) {
        DebugLogger::Log(message, tag, color);
    }
    static void LogWarning(std::string_view message, LogTags tag = LogTags::Default, LogColor color = LogColor::Black) {
        DebugLogger::LogWarning(message, tag, color);
    }
    static void LogError(std::string_view message, LogTags tag = LogTags::Default, LogColor color = LogColor::Crimson) {
        DebugLogger::LogError(message, tag, color);
    }
};

}  // namespace hv
