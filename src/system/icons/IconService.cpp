#include "system/icons/IconService.hpp"

#include <algorithm>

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

/// The languages whose names, titles and loading word are pictures.
struct LanguageSprites {
    SystemLanguage language;
    const char* name;
    const char* loading;
    const char* suffix;
};

constexpr LanguageSprites Languages[] = {
    {SystemLanguage::Japanese, "JA_LANGUAGE", "LOADING_JA", "_JP"},
    {SystemLanguage::Korean, "KO_LANGUAGE", "LOADING_KO", "_KO"},
    {SystemLanguage::ChineseSimplified, "ZH_CH_LANGUAGE", "LOADING_ZH_CH", "_ZH_CH"},
    {SystemLanguage::ChineseTraditional, "ZH_TW_LANGUAGE", "LOADING_ZH_TW", "_ZH_TW"},
};

const LanguageSprites* SpritesOf(SystemLanguage language) {
    const auto* row = std::ranges::find(Languages, language, &LanguageSprites::language);
    return row == std::end(Languages) ? nullptr : row;
}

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

shell::AsyncSpritePtr IconService::GetMultiOfferIcon(int amount) {
    return amount == 1 || amount == 2 ? _spriteManager->GetSprite("BUNDLEICON_" + std::to_string(amount)) : nullptr;
}

shell::AsyncSpritePtr IconService::GetDailyBonusBox(int day) {
    return day >= 1 && day <= 7 ? _spriteManager->GetSprite("GIFT_0" + std::to_string(day)) : nullptr;
}

shell::AsyncSpritePtr IconService::GetLanguageIcon(SystemLanguage language, bool active) {
    const LanguageSprites* row = SpritesOf(language);
    if (!row) return nullptr;
    return _spriteManager->GetSprite(std::string(row->name) + (active ? "_GLOW" : ""));
}

shell::AsyncSpritePtr IconService::GetLoadingLanguageIcon(SystemLanguage language) {
    const LanguageSprites* row = SpritesOf(language);
    return row ? _spriteManager->GetSprite(row->loading, {}, true) : nullptr;
}

shell::AsyncSpritePtr IconService::GetLoadingLanguageIcon(const std::string& key, SystemLanguage language) {
    const LanguageSprites* row = SpritesOf(language);
    return _spriteManager->GetSprite(row ? key + row->suffix : key, {}, true);
}

shell::AsyncSpritePtr SpriteDataBaseManager::GetGeneralItemImage(Item item) {
    return _spriteManager->GetSprite(SpritesBy(&ItemSprites::item, item).shop);
}

shell::AsyncSpritePtr SpriteDataBaseManager::GetStuffImage(Stuff kind) {
    return _spriteManager->GetSprite(SpritesBy(&ItemSprites::stuff, kind).shop);
}

}  // namespace hv::system
