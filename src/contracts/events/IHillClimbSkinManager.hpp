#pragma once

#include <string>

#include "contracts/events/IHillClimbManager.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/ui/LocalesCategory.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::events {

/// Names the templates and texts that change with the theme of the Hill Climb event.
class IHillClimbSkinManager : public virtual Injectable {
public:
    virtual shell::AsyncSpritePtr LiveIcon() = 0;
    virtual std::string GetValidSkin(const std::string& defaultPrefabName) const = 0;
    /// The default name followed by the theme's name in upper case, except for the default theme.
    virtual std::string GetValidSkinForType(const std::string& defaultPrefabName, HillClimbSkin type) const = 0;
    /// The theme's text, or the default theme's where the theme has none.
    virtual std::string GetLocalizationFor(const std::string& key, game::LocalesCategory category) const = 0;
    /// "CHINA" in the key replaced by the theme's name.
    virtual std::string GetSkinLocalizeKey(const std::string& defaultKey) const = 0;
};

}  // namespace hv::events
