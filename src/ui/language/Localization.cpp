/*
 * Maps the device's language to a language code, and that code to the font bundle its script
 * needs. The code links the two tables: LanguageToIso6391 turns the enum value into a string, and
 * IsSymbolLanguage looks that string up among the keys of AdditionalFontsMap. The tables and the
 * list of embedded keys are constant, so the functions keep no state. A code changed in one table
 * must be changed in the other, or IsSymbolLanguage turns false for that language without any
 * error.
 */
#include "ui/language/Localization.hpp"

namespace hv::ui {
namespace {

using enum SystemLanguage;

// One row per language, read from the top by LanguageToIso6391. Most codes have two letters, but
// Chinese and Portuguese carry a region, so a caller must not assume a length of two. Chinese and
// ChineseSimplified share "zh-CN", which means that a code cannot always be turned back into one
// enum value. A language that gets no row here is reported as English. The rows hold views of
// string literals, which live as long as the program.
constexpr std::pair<SystemLanguage, std::string_view> Iso6391[] = {{Afrikaans, "af"},
                                                                   {Arabic, "ar"},
                                                                   {Basque, "eu"},
                                                                   {Belarusian, "be"},
                                                                   {Bulgarian, "bg"},
                                                                   {Catalan, "ca"},
                                                                   {Chinese, "zh-CN"},
                                                                   {Czech, "cs"},
                                                                   {Danish, "da"},
                                                                   {Dutch, "nl"},
                                                                   {English, "en"},
                                                                   {Estonian, "et"},
                                                                   {Faroese, "fo"},
                                                                   {Finnish, "fi"},
                                                                   {French, "fr"},
                                                                   {German, "de"},
                                                                   {Greek, "el"},
                                                                   {Hebrew, "he"},
                                                                   {Hungarian, "hu"},
                                                                   {Icelandic, "is"},
                                                                   {Indonesian, "id"},
                                                                   {Italian, "it"},
                                                                   {Japanese, "ja"},
                                                                   {Korean, "ko"},
                                                                   {Latvian, "lv"},
                                                                   {Lithuanian, "lt"},
                                                                   {Norwegian, "no"},
                                                                   {Polish, "pl"},
                                                                   {Portuguese, "pt-BR"},
                                                                   {Romanian, "ro"},
                                                                   {Russian, "ru"},
                                                                   {SerboCroatian, "sr"},
                                                                   {Slovak, "sk"},
                                                                   {Slovenian, "sl"},
                                                                   {Spanish, "es"},
                                                                   {Swedish, "sv"},
                                                                   {Thai, "th"},
                                                                   {Turkish, "tr"},
                                                                   {Ukrainian, "uk"},
                                                                   {Vietnamese, "vi"},
                                                                   {ChineseSimplified, "zh-CN"},
                                                                   {ChineseTraditional, "zh-TW"}};

}  // namespace

// Walks the table until a row's language matches and returns a copy of its code, so the caller
// owns the string. Portuguese gives "pt-BR", for example. Were a language listed twice, the
// earlier row would win.
std::string Localization::LanguageToIso6391(SystemLanguage language) {
    for (const auto& [known, code] : Iso6391) {
        if (known == language) return std::string(code);
    }
    // No row matched. The result is therefore never empty, and a caller cannot tell an unlisted
    // language from English by the code alone.
    return "en";
}

// Goes through the code rather than the enum value, so languages that share a code get the same
// answer. Japanese becomes "ja", which the map holds, so the result is true. Hebrew becomes "he",
// which the map lacks, so the result is false: the answer tells of fonts, not of writing
// direction. An unlisted language becomes "en" and gives false.
bool Localization::IsSymbolLanguage(SystemLanguage language) {
    return LocalizationProvider::AdditionalFontsMap.contains(LanguageToIso6391(language));
}

// Five codes share three bundles: "ja", "zh-TW" and "zh-CN" use the same one, while "ko" and "ar"
// have their own. For ChineseTraditional the path is "zh-TW", then bundle "ckj" with component
// "AdditionalFonts2". The keys must match the codes of the table above letter for letter, region
// and case included. An entry added here also makes IsSymbolLanguage true for each language with
// that code.
const OrderedMap<std::string, LocalizationProvider::FontBundle> LocalizationProvider::AdditionalFontsMap{
    {"ja", {CkjBundleName, CkjComponentName}},       {"zh-TW", {CkjBundleName, CkjComponentName}},
    {"zh-CN", {CkjBundleName, CkjComponentName}},    {"ko", {KoreanBundleName, KoreanComponentName}},
    {"ar", {ArabicBundleName, ArabicComponentName}},
};

// Holds keys and no texts, so a key added here does not bring its translation with it. The help
// keys run from "help_00" to "help_08" and from "help_12" to "help_24"; take them from this list
// instead of counting through the numbers. The vector is filled during static initialization, so a
// static initializer in another source file must not read it, as it may run earlier.
const std::vector<std::string_view> LocalizationProvider::EmbeddedLocalizationKeys{"warning",
                                                                                   "offline_text",
                                                                                   "offline_re",
                                                                                   "connection_error_hint_1",
                                                                                   "reconnect",
                                                                                   "update_up",
                                                                                   "update_text",
                                                                                   "update",
                                                                                   "loading",
                                                                                   "err_enough_space_up",
                                                                                   "err_enough_space_text",
                                                                                   "help_00",
                                                                                   "help_01",
                                                                                   "help_02",
                                                                                   "help_03",
                                                                                   "help_04",
                                                                                   "help_05",
                                                                                   "help_06",
                                                                                   "help_07",
                                                                                   "help_08",
                                                                                   "help_12",
                                                                                   "help_13",
                                                                                   "help_14",
                                                                                   "help_15",
                                                                                   "help_16",
                                                                                   "help_17",
                                                                                   "help_18",
                                                                                   "help_19",
                                                                                   "help_20",
                                                                                   "help_21",
                                                                                   "help_22",
                                                                                   "help_23",
                                                                                   "help_24",
                                                                                   "bad_connection2",
                                                                                   "push_spin",
                                                                                   "server_maintenance",
                                                                                   "server_maintenance_hint",
                                                                                   "id",
                                                                                   "version",
                                                                                   "gdpr_text_new",
                                                                                   "gdpr_text_old",
                                                                                   "gdpr_agree",
                                                                                   "ok",
                                                                                   "privacy_policy1",
                                                                                   "push_notifications"};

}  // namespace hv::ui
