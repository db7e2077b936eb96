/*
 * Looks texts up by language and category, reading a folder of JSON files when it is first asked
 * for and keeping the result in a shared table. A lookup tries the stored language, then English,
 * and finally gives back the key. The language itself is kept only as a name in the stored
 * settings, so each call reads it anew and a change needs no reloading.
 */
#include "ui/language/TextTable.hpp"

#include <array>
#include <map>
#include <stdexcept>

#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Resources.hpp"
#include "platform/storage/StoredSettings.hpp"
#include "platform/text/PluralRules.hpp"
#include "ui/language/Localization.hpp"

namespace hv::ui {
namespace {

constexpr std::string_view LanguageKey = "Language";

using Texts = StringMap<std::string>;

struct Tables {
    /// By folder; each is read at its first use.
    std::map<std::string, Texts> categories;
    Event<> changed;
};
PerRun<Tables> tables;

void AddFile(Texts& texts, const std::string& name) {
    const std::shared_ptr<const Value> file = Resources::ReadJson(ResourceKind::Text, name);
    for (const auto& [key, text] : file->Members()) {
        // The first text for a key wins; a repeat is reported only if it differs.
        const auto [entry, isNew] = texts.try_emplace(key, text.AsString());
        if (!isNew && entry->second != text.AsString()) Console::Warning("{} gives {} a second text", name, key);
    }
}

const std::string* Find(SystemLanguage language, game::LocalesCategory category, std::string_view key) {
    const std::string folder = fmt::format("{}/{}/", Localization::LanguageToIso6391(language), EnumName(category));
    // The entry exists before its files are read, so a folder is listed once, and a file that
    // fails is not tried again. Nothing is added to it later, which keeps the returned pointer
    // valid as long as the table.
    const auto [entry, isNew] = tables->categories.try_emplace(folder);
    Texts& texts = entry->second;
    if (isNew) {
        for (const std::string& name : Resources::List(ResourceKind::Text, folder)) {
            Console::Guard([&] { AddFile(texts, name); });
        }
    }
    const auto text = texts.find(key);
    // An empty text counts as missing, which lets English step in for an entry not yet translated.
    return text == texts.end() || text->second.empty() ? nullptr : &text->second;
}

std::string StoredName() { return StoredSettings::GetString(LanguageKey, "English"); }

/// The language of the texts, and English after it.
std::array<SystemLanguage, 2> LanguagesToRead() {
    // A stored name that is no language reads as English here, whereas Language() throws, so texts
    // still appear.
    return {ParseEnum<SystemLanguage>(StoredName()).value_or(SystemLanguage::English), SystemLanguage::English};
}

}  // namespace

SystemLanguage TextTable::Language() {
    const std::string name = StoredName();
    if (const auto language = ParseEnum<SystemLanguage>(name)) return *language;
    throw std::invalid_argument("Language not found in GameLanguage enum: " + name);
}

void TextTable::SetLanguage(SystemLanguage language) {
    // With nothing stored the name is "English", so setting English then neither stores nor
    // notifies.
    if (StoredName() == EnumName(language)) return;
    StoredSettings::SetString(LanguageKey, EnumName(language));
    // Raised after storing, so that listeners who translate again already get the new language.
    tables->changed.Invoke();
}

std::string TextTable::Translate(std::string_view key, game::LocalesCategory category) {
    for (const SystemLanguage language : LanguagesToRead()) {
        if (const std::string* text = Find(language, category, key)) return *text;
    }
    return std::string(key);
}

std::string TextTable::TranslateCount(std::string_view key, int64_t count, game::LocalesCategory category) {
    for (const SystemLanguage language : LanguagesToRead()) {
        // The form is worked out anew for each language, as the same count can take different
        // forms in the two.
        const PluralForm form = PluralRules::FormOf(Localization::LanguageToIso6391(language), count);
        // Other has no key of its own and goes straight to the plain key. A text "{0} coins" with
        // a count of 5 gives "5 coins".
        const std::string* text =
            form == PluralForm::Other ? nullptr : Find(language, category, PluralRules::FormKey(key, form));
        if (!text) text = Find(language, category, key);
        if (text) return ReplaceAll(*text, "{0}", std::to_string(count));
    }
    // The bare key is returned without the count.
    return std::string(key);
}

Event<>& TextTable::Changed() { return tables->changed; }

}  // namespace hv::ui
