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
