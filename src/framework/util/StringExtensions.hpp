#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/log/DebugLogger.hpp"
#include "platform/core/Math.hpp"

namespace hv {

/// Texts for the player: colour markup, short counts, ordinals, spacing and generated names.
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
