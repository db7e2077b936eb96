#pragma once

#include <map>
#include <string>

namespace hv::backoffice {

/// The overlay's own texts, apart from the game's: one table for the current language, from the built-in asset
/// "Localization/localization_asset_{code}".
class LocalizationManager {
public:
    static constexpr const char* FALLBACK_LANGUAGE = "en";

    /// Made at first use, with English.
    static LocalizationManager& Instance();

    /// False, and the texts stay, when there is no asset for the language.
    bool UpdateLanguage(const std::string& languageCode);
    /// A missing key shows as "#key#".
    std::string GetText(const std::string& key) const;
    bool HasKey(const std::string& key) const { return _textTable.contains(key); }

private:
    std::map<std::string, std::string> _textTable;
};

}  // namespace hv::backoffice
