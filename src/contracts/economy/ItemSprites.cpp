/*
 * Looks up sprite names for an item or a bank stuff type in one constant table, scanned from the
 * top, where the first matching row wins.
 */
#include "contracts/economy/ItemSprites.hpp"

#include <optional>

#include "contracts/economy/BankProductItemDTO.hpp"

namespace hv::economy {

namespace {

using Item = GeneralItemId;
using Stuff = EStuffType;

struct Row {
    Item item;
    // Empty for an item without a stuff type, such as Ticket; an empty optional equals no
    // EStuffType, so the lookup by kind passes that row over.
    std::optional<Stuff> stuff;
    ItemSprites sprites;
};

/// Timed boosters show the booster that they unlock.
constexpr Row Rows[] = {
    {Item::Eraser, Stuff::Hammer, {"SHOP_HAMMER", "ICON_HAMMER"}},
    {Item::ColorMagnet, Stuff::ColorMagnet, {"SHOP_MAGNET", "ICON_MAGNET"}},
    {Item::LineBooster, Stuff::Rocket, {"SHOP_ROCKET", "ICON_LINE"}},
    {Item::InfinityLineBooster, Stuff::Rocket, {"SHOP_ROCKET", "ICON_LINE"}},
    {Item::BombBooster, Stuff::Bomb, {"SHOP_BOMB", "ICON_BOMB"}},
    {Item::InfinityBombBooster, Stuff::Bomb, {"SHOP_BOMB", "ICON_BOMB"}},
    {Item::ColorBombBooster, Stuff::Compass, {"SHOP_COMPASS", "ICON_COMPASS"}},
    {Item::InfinityColorBombBooster, Stuff::Compass, {"SHOP_COMPASS", "ICON_COMPASS"}},
    {Item::InfinityLives, Stuff::EndlessLife, {"SHOP_LIVE", "ICON_LIVE_INFINITY"}},
    {Item::Coin, Stuff::Coins, {"SHOP_COINS", "ICON_COIN_BIG"}},
    {Item::RollingPin, Stuff::CrossFireworks, {"SHOP_ROLLING", "ICON_ROLLING"}},
    {Item::BoxOfSoda, Stuff::RocketMaker, {"SHOP_BOX", "ICON_BOX"}},
    {Item::Ticket, std::nullopt, {"ICON_TICKET", ""}},
};

}  // namespace

ItemSprites SpritesOf(GeneralItemId item) {
    for (const Row& row : Rows) {
        if (row.item == item) return row.sprites;
    }
    // An item without a row, such as PaidSpin, gets a default ItemSprites.
    return {};
}

ItemSprites SpritesOf(EStuffType kind) {
    for (const Row& row : Rows) {
        // Rocket, Bomb and Compass each match two rows, plain and timed; both carry the same
        // sprites, so stopping at the first loses nothing.
        if (row.stuff == kind) return row.sprites;
    }
    return {};
}

}  // namespace hv::economy
