#include "system/icons/IconService.hpp"

namespace hv::system {

namespace {

using Item = economy::GeneralItemId;
using Stuff = economy::EStuffType;

/// Empty names give no sprite.
struct ItemSprites {
    Item item{};
    Stuff stuff{};
    const char* shop = "";
    const char* icon = "";
};

/// A kind of stuff stands for the first of its items.
constexpr ItemSprites Items[] = {
    {Item::Eraser, Stuff::Hammer, "SHOP_HAMMER", "ICON_HAMMER"},
    {Item::ColorMagnet, Stuff::ColorMagnet, "SHOP_MAGNET", "ICON_MAGNET"},
    {Item::LineBooster, Stuff::Rocket, "SHOP_ROCKET", "ICON_LINE"},
    {Item::InfinityLineBooster, Stuff::Rocket, "SHOP_ROCKET", "ICON_LINE"},
    {Item::BombBooster, Stuff::Bomb, "SHOP_BOMB", "ICON_BOMB"},
    {Item::InfinityBombBooster, Stuff::Bomb, "SHOP_BOMB", "ICON_BOMB"},
    {Item::ColorBombBooster, Stuff::Compass, "SHOP_COMPASS", "ICON_COMPASS"},
    {Item::InfinityColorBombBooster, Stuff::Compass, "SHOP_COMPASS", "ICON_COMPASS"},
    {Item::InfinityLives, Stuff::EndlessLife, "SHOP_LIVE", "ICON_LIVES"},
    {Item::Coin, Stuff::Coins, "SHOP_COINS", "ICON_COIN_BIG"},
    {Item::RollingPin, Stuff::CrossFireworks, "SHOP_ROLLING", "ICON_ROLLING"},
    {Item::BoxOfSoda, Stuff::RocketMaker, "SHOP_BOX", "ICON_BOX"},
};

template <class Key>
ItemSprites SpritesBy(Key ItemSprites::* column, Key key) {
    for (const ItemSprites& row : Items) {
        if (row.*column == key) return row;
    }
    return {};
}

}  // namespace

shell::AsyncSpritePtr IconService::GetGeneralItemIconOutline(Item item) {
    return _spriteManager->GetSprite(SpritesBy(&ItemSprites::item, item).shop);
}

shell::AsyncSpritePtr IconService::GetGeneralItemIcon(Item item) {
    return _spriteManager->GetSprite(SpritesBy(&ItemSprites::item, item).icon);
}

shell::AsyncSpritePtr IconService::GetExtraMoveIcon(int number) {
    return number >= 1 && number <= 9 ? _spriteManager->GetSprite("NO" + std::to_string(number)) : nullptr;
}

shell::AsyncSpritePtr SpriteDataBaseManager::GetGeneralItemImage(Item item) {
    return _spriteManager->GetSprite(SpritesBy(&ItemSprites::item, item).shop);
}

shell::AsyncSpritePtr SpriteDataBaseManager::GetStuffImage(Stuff kind) {
    return _spriteManager->GetSprite(SpritesBy(&ItemSprites::stuff, kind).shop);
}

}  // namespace hv::system
