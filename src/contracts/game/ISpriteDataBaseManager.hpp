#pragma once

#include "contracts/economy/BankProductItemDTO.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::game {

/// The shop picture of an item, or null when it has none.
class ISpriteDataBaseManager : public virtual Injectable {
public:
    virtual shell::AsyncSpritePtr GetGeneralItemImage(economy::GeneralItemId item) = 0;
    virtual shell::AsyncSpritePtr GetStuffImage(economy::EStuffType kind) = 0;
};

}  // namespace hv::game
