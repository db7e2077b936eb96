#pragma once

#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::economy {

struct HelpBooster {
    /// None when there is nothing to suggest.
    GeneralItemId Item = GeneralItemId::None;
    /// The player owns it and is invited to use it, rather than to buy it.
    bool IsUse = false;

    bool operator==(const HelpBooster&) const = default;
};

/// Suggests a booster, once, to a player who has lost a level three times without trying one.
class IQuickTipManager : public virtual persistence::ISavableManager {
public:
    virtual bool IsAvailable() const = 0;
    virtual HelpBooster CalculateHelpBooster() = 0;

    virtual void ReportBoosterUsed() = 0;
    virtual void ReportLose() = 0;
    /// Called when a level starts: a selected booster counts as used.
    virtual void ValidateAvailability() = 0;
};

}  // namespace hv::economy
