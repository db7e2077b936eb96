/*
 * Loads one language table at a time from a JSON asset and answers text lookups from it, through a
 * single manager that a per-run holder creates and fills with the fallback language.
 */
#include "backoffice/overlay/ui/LocalizationManager.hpp"

#include <fmt/format.h>

#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/storage/Resources.hpp"

namespace hv::backoffice {
namespace {

struct LocalizationEntry {
    std::string key;
    std::string value;
};
HV_RECORD(LocalizationEntry, (), (key, value))

struct LocalizationAsset {
    std::vector<LocalizationEntry> entries;
};
HV_RECORD(LocalizationAsset, (), (entries))

struct Holder {
    // The manager member is fully built before this body runs, so the fallback load has a table to
    // write to.
    Holder() { manager.UpdateLanguage(LocalizationManager::FALLBACK_LANGUAGE); }
    LocalizationManager manager;
};
PerRun<Holder> holder;

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

LocalizationManager& LocalizationManager::Instance() { return holder->manager; }

// The code is lowered first, so "EN" reads "Localization/localization_asset_en".
bool LocalizationManager::UpdateLanguage(const std::string& languageCode) {
    const std::string path = "Localization/localization_asset_" + Lower(languageCode);
    const std::shared_ptr<const Value> document = Resources::ReadJson(ResourceKind::Config, path);
    if (!document) return false;
    const auto asset = FromValue<LocalizationAsset>(*document);
    std::map<std::string, std::string> table;
    // The first entry of a key counts.
    for (const LocalizationEntry& entry : asset.entries)
        if (!entry.key.empty()) table.try_emplace(entry.key, entry.value);
    // Replacing the whole map drops keys that only the previous language had; they then show as
    // missing.
    _textTable = std::move(table);
    return true;
}

std::string LocalizationManager::GetText(const std::string& key) const {
    const auto found = _textTable.find(key);
    return found == _textTable.end() ? fmt::format("#{}#", key) : found->second;
}

}  // namespace hv::backoffice
