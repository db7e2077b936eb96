#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "contracts/economy/BankProductItem.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/shell/Initialization.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"
#include "platform/core/Event.hpp"

namespace hv::economy {

/// The chains of starter and promo packs. Its save record, a PromoPackDTO, also goes to the server.
class IPromoPackManager : public virtual persistence::ISavableManager,
                          public virtual game::IInitializeManager,
                          public virtual ui::IHUDIconPresentedManager {
public:
    /// Testers: the current pack's time is up now.
    virtual void TestTimeLeft() = 0;
    /// The state in lines, for the testers' panel.
    virtual std::string ToString() const = 0;
    /// From the player's twelfth level on.
    virtual bool IsEnable() const = 0;
    virtual bool IsEnableShowUI() const = 0;
    virtual bool IsNeedToIntroduce() const = 0;
    virtual void ReportGameLose() = 0;
    virtual void ReportPromoPackPresented() = 0;
    /// Lets the HUD icon take the pack's colour again and the icon row look again.
    virtual void OnChangeState() = 0;
    /// A copy of the current pack, with the time at which it stops being current.
    virtual std::optional<BankProductItem> Pack() const = 0;
    virtual std::string GetPreviousPackName() const = 0;
    /// When the current pack stops being current, in Unix seconds.
    virtual int64_t ExpireTimeStamp() const = 0;
    /// The starter-pack window calls it when it starts showing.
    virtual void ShowedPack() = 0;

    OneListener<> OnIconColorChangeEvent;
    Event<> PackShowed;
};

}  // namespace hv::economy
