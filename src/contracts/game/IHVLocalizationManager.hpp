#pragma once

#include <string>

#include "contracts/game/LocalesCategory.hpp"
#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::game {

/// The texts of the game in the current language.
class IHVLocalizationManager : public virtual Injectable {
public:
    virtual std::string LanguageCode() const = 0;
    virtual std::string Localize(std::string_view key, LocalesCategory category) const = 0;

    OneListener<> OnChange;
};

}  // namespace hv::game
