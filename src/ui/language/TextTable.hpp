#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "contracts/ui/LocalesCategory.hpp"
#include "platform/core/Event.hpp"
#include "platform/device/SystemLanguage.hpp"

namespace hv::ui {

/// The translations in `assets/text/` and the current language, which lasts from run to run. Game code goes through
/// IHVLocalizationManager; this is for components, which have no injection.
class TextTable {
public:
    /// English until one is set. Throws std::invalid_argument when the stored name is no language.
    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);

    /// The text in the current language, or else in English, or else the key itself.
    static std::string Translate(std::string_view key, game::LocalesCategory category);
    /// The form of the text that the language gives the count, with the count in place of "{0}". A form that the
    /// language lacks is its plain text, and a text that it lacks comes from English in English's form.
    static std::string TranslateCount(std::string_view key, int64_t count, game::LocalesCategory category);

    /// Raised when another language has been set.
    static Event<>& Changed();
};

}  // namespace hv::ui
