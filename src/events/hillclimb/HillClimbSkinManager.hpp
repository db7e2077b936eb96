#pragma once

#include "contracts/events/IHillClimbSkinManager.hpp"

namespace hv::game {
class IHVLocalizationManager;
class IIconService;
}  // namespace hv::game

namespace hv::events {

/// Names the templates and texts of the running event's theme. The default theme's names are the plain ones.
class HillClimbSkinManager final : public IHillClimbSkinManager, public Tracked {
public:
    shell::AsyncSpritePtr LiveIcon() override;
    std::string GetValidSkin(const std::string& defaultPrefabName) const override;
    std::string GetValidSkinForType(const std::string& defaultPrefabName, HillClimbSkin type) const override;
    std::string GetLocalizationFor(const std::string& key, game::LocalesCategory category) const override;
    std::string GetSkinLocalizeKey(const std::string& defaultKey) const override;

private:
    HillClimbSkin Skin() const;

    Inject<game::IHVLocalizationManager> _localization{this};
    Inject<IHillClimbManager> _hillClimbManager{this};
    Inject<game::IIconService> _iconService{this};
};

}  // namespace hv::events
