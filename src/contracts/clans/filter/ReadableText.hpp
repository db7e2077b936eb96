#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What players read of each other's texts. Every check of a nickname, a team's name or a chat line goes through
/// these, in the game and on the team and chat servers alike, so that both refuse the same texts:
/// - `DropHiddenControls` on what is kept or shown: NUL and the direction controls, which make a text read otherwise
///   than it is written ("A\u202Enoitcele" shows as "Aelection"), are no part of a name or a line.
/// - `ReadingForm` on what is compared: two texts that read alike have the same reading form.
/// - `TeamNameKey` on team names, which are unique by it.
/// They take any bytes; a malformed sequence reads as U+FFFD.
namespace hv::clans {

/// The text without NUL and the direction controls (U+202A to U+202E, U+2066 to U+2069); every other byte stays.
std::string DropHiddenControls(std::string_view text);

/// The text as the filter compares it: compatibility characters as their plain forms (NFKC: full-width letters,
/// ligatures, half-width katakana), case folded (ß is ss), and without the characters that show nothing (NUL, the
/// zero-width space and joiners, the word joiner, the soft hyphen, the direction controls). Spaced-out letters and
/// digits put for letters stay as they are: reading those as words would refuse ordinary ones.
std::string ReadingForm(std::string_view text);

/// A reading form with the Cyrillic and Greek letters that look like Latin ones (а, е, о, р, с, у, х, і, ο, ρ, ν...)
/// as those Latin letters, in each word that mixes them with Latin letters (or Cyrillic with Greek): how a word of a
/// Latin-script list reads when typed with look-alikes ("fуck"). So does a word made only of Cyrillic look-alikes
/// with one that Russian never writes (і, ѕ, ј, ԁ, һ...), as "аѕѕ". Any other word wholly in Cyrillic or in Greek
/// stays as it is, for it is a word of that language ("сок" is juice), and a Cyrillic list is matched against the
/// reading form itself. The Cyrillic у stands for y and for u alike: a text whose words read so hold it read two
/// ways, y first; every other text one way.
std::vector<std::string> LatinLookAlikes(std::string_view readingForm);

/// `LatinLookAlikes` of a text as it was typed, whose reading form is `readingForm`: the capital look-alikes are read
/// as the Latin capitals that they look like before case is folded ("\u0412\u0406\u0422\u0421\u041D" reads as
/// "bitch", though its small letters \u0432, \u0442 and \u043D look like no Latin ones), in the same words.
std::vector<std::string> TypedLatinLookAlikes(std::string_view text, std::string_view readingForm);

/// What two team names that read alike share: the reading form with every look-alike as its Latin letter, in words of
/// one script too, its white space runs as one space and trimmed. "Nomads", "NOMADS", "Ｎｏｍａｄｓ" and "N\u043Emads"
/// have one key.
std::string TeamNameKey(std::string_view name);

}  // namespace hv::clans
