#include "system/language/HVLocalizationManager.hpp"

#include <utility>

#include "framework/time/TimeHelper.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Settings.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/ServiceTexts.hpp"
#include "platform/text/Fonts.hpp"
#include "ui/language/Localization.hpp"
#include "ui/language/TextTable.hpp"

namespace hv::system {
namespace {

/// "pt_BR" is "pt". Chinese goes by its script, which the region tells.
std::string CodeOfLocale(const std::string& locale) {
    std::string language = locale.substr(0, locale.find_first_of("_-"));
    if (language != "zh") return language;
    const bool isTraditional = locale.ends_with("TW") || locale.ends_with("HK") || locale.ends_with("MO");
    return isTraditional ? "zh-TW" : "zh-CN";
}

/// Whether this run has told the player that the locale given has no language. The privacy dialog, which sets the
/// first language, comes back after "More", and the player hears it once all the same.
PerRun<bool> isFallbackTold;

/// The clock keeps it from one change of the language to the next, so it holds no manager.
std::string DaysWord(int64_t days) {
    return ui::TextTable::TranslateCount("TXT_DAYS", days, game::LocalesCategory::UI);
}

}  // namespace

void HVLocalizationManager::Initialize() {
    Manager::Initialize();
    // The device's screens over the game, such as an advert, read the game's texts while it runs.
    ServiceTexts::Lend([](std::string_view key, const int64_t* count) {
        return count ? ui::TextTable::TranslateCount(key, *count, game::LocalesCategory::UI)
                     : ui::TextTable::Translate(key, game::LocalesCategory::UI);
    });
    try {
        ApplyLanguage();
    } catch (const std::invalid_argument&) {
        SetDefaultLanguage();  // A damaged setting must not stop the start.
    }
}

SystemLanguage HVLocalizationManager::Language() {
    const SystemLanguage language = ui::TextTable::Language();
    if (!_isRaising) RaiseChange();
    return language;
}

void HVLocalizationManager::SetLanguage(SystemLanguage language) {
    ui::TextTable::SetLanguage(language);
    RaiseChange();
}

std::string HVLocalizationManager::LanguageCode() const {
    return ui::Localization::LanguageToIso6391(ui::TextTable::Language());
}

std::string HVLocalizationManager::Localize(std::string_view key, game::LocalesCategory category) const {
    return ui::TextTable::Translate(key, category);
}

std::string HVLocalizationManager::LocalizeCount(std::string_view key, int64_t count,
                                                 game::LocalesCategory category) const {
    return ui::TextTable::TranslateCount(key, count, category);
}

std::optional<SystemLanguage> HVLocalizationManager::DeviceLanguage() {
    const std::string code = CodeOfLocale(Device::Locale());
    for (const SystemLanguage language : GameLanguages()) {
        if (ui::Localization::LanguageToIso6391(language) == code) return language;
    }
    return std::nullopt;
}

void HVLocalizationManager::SetDefaultLanguage() {
    const std::string code = CodeOfLocale(Device::Locale());
    for (const SystemLanguage language : AvailableLanguages()) {
        if (ui::Localization::LanguageToIso6391(language) == code) return SetLanguage(language);
    }
    // A locale of the environment falls back in silence; one that the player gave has its answer, once.
    if (Settings::Has("locale") && !std::exchange(*isFallbackTold, true))
        Console::Warning("The game has no language for the locale {}: it starts in English", Settings::Get("locale"));
    SetLanguage(SystemLanguage::English);
}

std::vector<SystemLanguage> HVLocalizationManager::GameLanguages() {
    using enum SystemLanguage;
    return {English,           Russian, French,  German, Italian, Spanish, ChineseTraditional,
            ChineseSimplified, Korean,  Japanese};
}

void HVLocalizationManager::ApplyLanguage() const {
    const std::string code = LanguageCode();
    if (code != Fonts::Language()) Fonts::SetLanguage(code);
    Device::SetAppLanguage(code);
    TimeHelper::LocalizeFormats([this](std::string_view key) { return Localize(key, game::LocalesCategory::UI); },
                                DaysWord);
}

void HVLocalizationManager::RaiseChange() {
    ApplyLanguage();
    const bool wasRaising = std::exchange(_isRaising, true);
    try {
        OnChange.Invoke();
    } catch (...) {
        _isRaising = wasRaising;
        throw;
    }
    _isRaising = wasRaising;
}

}  // namespace hv::system
