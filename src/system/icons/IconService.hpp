#pragma once

#include "contracts/game/IIconService.hpp"
#include "contracts/game/ISpriteDataBaseManager.hpp"
#include "shell/sprites/AsyncSprite.hpp"

namespace hv::system {

class IconService final : public game::IIconService {
public:
    shell::AsyncSpritePtr GetGeneralItemIconOutline(economy::GeneralItemId item) override;
    shell::AsyncSpritePtr GetGeneralItemIcon(economy::GeneralItemId item) override;
    shell::AsyncSpritePtr GetExtraMoveIcon(int number) override;
    shell::AsyncSpritePtr GetMultiOfferIcon(int amount) override;
    shell::AsyncSpritePtr GetDailyBonusBox(int day) override;
    shell::AsyncSpritePtr GetLanguageIcon(SystemLanguage language, bool active) override;
    shell::AsyncSpritePtr GetLoadingLanguageIcon(SystemLanguage language) override;
    shell::AsyncSpritePtr GetLoadingLanguageIcon(const std::string& key, SystemLanguage language) override;

private:
    Inject<shell::ISpriteManager> _spriteManager{this};
};

class SpriteDataBaseManager final : public game::ISpriteDataBaseManager {
public:
    shell::AsyncSpritePtr GetGeneralItemImage(economy::GeneralItemId item) override;
    shell::AsyncSpritePtr GetStuffImage(economy::EStuffType kind) override;

private:
    Inject<shell::ISpriteManager> _spriteManager{this};
};

}  // namespace hv::system
