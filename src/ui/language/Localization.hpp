#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/OrderedMap.hpp"
#include "platform/device/SystemLanguage.hpp"

namespace hv::ui {

struct Localization {
    /// "en" for a language that has no code.
    static std::string LanguageToIso6391(SystemLanguage language);
    /// Its script needs a font bundle.
    static bool IsSymbolLanguage(SystemLanguage language);
};

/// What a language needs before any bundle is loaded.
struct LocalizationProvider {
    static constexpr std::string_view KoreanBundleName = "korean";
    static constexpr std::string_view CkjBundleName = "ckj";
    static constexpr std::string_view ArabicBundleName = "arabic";
    static constexpr std::string_view KoreanComponentName = "AdditionalFonts4";
    static constexpr std::string_view CkjComponentName = "AdditionalFonts2";
    static constexpr std::string_view ArabicComponentName = "AdditionalFonts1";

    struct FontBundle {
        std::string_view bundle;
        std::string_view component;
    };

    /// By language code.
    static const OrderedMap<std::string, FontBundle> AdditionalFontsMap;
    /// The keys whose texts ship inside the application.
    static const std::vector<std::string_view> EmbeddedLocalizationKeys;
};

}  // namespace hv::ui
