#pragma once

#include "contracts/events/IEventManager.hpp"
#include "contracts/game/Initialization.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"

namespace hv::events {

/// The tournament between teams.
class ITopTeamManager : public virtual IEventManager,
                        public virtual persistence::ISavableManager,
                        public virtual game::IEarlyInitializeManager,
                        public virtual game::IInitializeManager,
                        public virtual ui::IHUDIconPresentedManager {
public:
    virtual int EventActiveForAnalytics() const = 0;
    virtual bool IsPendingEventRewards() const = 0;

    bool HasSeenFirstWinIntro = false;
};

}  // namespace hv::events
