#pragma once

#include <vector>

#include "contracts/events/IEventManager.hpp"
#include "contracts/level/Warnings.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/shell/Initialization.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"

namespace hv::events {

/// The weekly event for winning in a row. Its server record is a CrownRushDTO.
class ICrownRushManager : public virtual IEventManager,
                          public virtual persistence::ISavableManager,
                          public virtual persistence::IServerSavableManager,
                          public virtual game::IEarlyInitializeManager,
                          public virtual game::IInitializeManager,
                          public virtual ui::IHUDIconPresentedManager,
                          public virtual level::ILoseWarningManager {
public:
    virtual bool IsPresented() const = 0;
    virtual int CurrentLevel() const = 0;
    virtual int PreviousLevel() const = 0;
    /// What the current crown level puts on the board before a level.
    virtual std::vector<persistence::RewardItem> BoostersToSpawn() const = 0;
    /// The window has shown the change: the previous level catches up with the current one.
    virtual void ReportVisualizeProgress() = 0;
};

}  // namespace hv::events
