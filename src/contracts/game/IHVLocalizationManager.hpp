#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/ui/LocalesCategory.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/device/SystemLanguage.hpp"

namespace hv::game {

/// The texts of the game in the current language.
class IHVLocalizationManager : public virtual Injectable {
public:
    /// Reading it raises OnChange too, except from inside that event.
    virtual SystemLanguage Language() = 0;
    virtual void SetLanguage(SystemLanguage language) = 0;
    virtual std::string LanguageCode() const = 0;
    /// The key itself when there is no such text.
    virtual std::string Localize(std::string_view key, LocalesCategory category) const = 0;
    /// The form of the text that goes with the count in this language ("1 move", "2 moves"), with the count in place
    /// of "{0}"; the plain text where the language has no such form.
    virtual std::string LocalizeCount(std::string_view key, int64_t count, LocalesCategory category) const = 0;
    /// For the first start: the device's language if the game has it, and otherwise English.
    virtual void SetDefaultLanguage() = 0;
    virtual std::vector<SystemLanguage> AvailableLanguages() const = 0;

    OneListener<> OnChange;
};

}  // namespace hv::game
