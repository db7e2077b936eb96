#pragma once

#include "contracts/persistence/ids/GeneralItemId.hpp"

namespace hv::economy {

enum class EStuffType;

/// The names of an item's pictures: as the shop and the rewards show it, and as a small icon. Empty where it has none.
struct ItemSprites {
    const char* shop = "";
    const char* icon = "";
};

ItemSprites SpritesOf(GeneralItemId item);
/// A kind of bank stuff shows as the first item of its kind.
ItemSprites SpritesOf(EStuffType kind);

}  // namespace hv::economy
