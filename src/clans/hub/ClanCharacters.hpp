#pragma once

#include <string>
#include <string_view>

namespace hv::clans {

/// The characters that a team's name and a chat line may hold, as the input fields of the team window admit them.
struct ClanCharacters {
    /// A space, A to Z, a to z, the Cyrillic capitals А to Я and the small letters а to я and ё.
    static const std::string& ClanNameLetters();
    /// Accented Latin letters in capital and small pairs; some pairs come twice, as several languages share them.
    static const std::string& ClanNameUmlauts();
    /// The full stop and the digits.
    static const std::string& ClanNameSymbols();
    /// The printable ASCII characters that are no letter, less the double quote and the backslash.
    static const std::string& ChatSymbols();
    /// The letters and digits of ASCII: what a team's name may hold.
    static const std::string& ClanNameFilter();
    /// A double quote and the pictographs that the chat offers.
    static const std::string& EmojiSymbols();
    /// Letters, accented letters, symbols and pictographs: what a chat line may hold.
    static const std::string& ChatFilter();

    /// A character of `ChatFilter`, or one beyond it that the game's fonts draw: the letters and signs of the game's
    /// languages (Latin with its accents and ß, Cyrillic, Hangul, kana, Han, dashes and typographic quotes, the
    /// full-width forms) and the pictographs, with what joins them into one emoji (the zero-width joiner, variation
    /// selectors, the keycap, tags). Controls, bidirectional marks and other invisible characters stay out.
    static bool IsAllowedInChat(char32_t character);
    static bool IsAllowedInClanName(char32_t character);
    /// The text without the characters that the filter does not hold; invalid bytes go too.
    static std::string KeepAllowed(std::string_view text, bool (*allowed)(char32_t));
};

}  // namespace hv::clans
