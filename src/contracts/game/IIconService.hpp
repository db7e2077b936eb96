#pragma once

#include "contracts/economy/GeneralItemId.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::game {

/// Finds the picture of a thing. Each answer is null when the thing has none.
class IIconService : public virtual Injectable {
public:
    virtual shell::AsyncSpritePtr GetGeneralItemIconOutline(economy::GeneralItemId item) = 0;
    virtual shell::AsyncSpritePtr GetGeneralItemIcon(economy::GeneralItemId item) = 0;
    virtual shell::AsyncSpritePtr GetExtraMoveIcon(int number) = 0;
};

}  // namespace hv::game
