#pragma once

#include <optional>

#include "contracts/economy/BankProductItem.hpp"
#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"

namespace hv::economy {

/// The chains of starter and promo packs. Its save record, a PromoPackDTO, also goes to the server.
class IPromoPackManager : public virtual persistence::ISavableManager,
                          public virtual game::IInitializeManager,
                          public virtual ui::IHUDIconPresentedManager {
public:
    virtual bool IsEnableShowUI() const = 0;
    virtual bool IsNeedToIntroduce() const = 0;
    virtual std::optional<BankProductItem> Pack() const = 0;
    virtual void ReportPromoPackPresented() = 0;
    virtual void ReportGameLose() = 0;
};

}  // namespace hv::economy
