#pragma once

#include <string>

#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/services/IHandleNickNameManager.hpp"
#include "platform/core/DateTime.hpp"

namespace hv::clans {

/// The player's team.
class IClanManager : public virtual persistence::ISavableManager, public virtual services::IHandleNickNameManager {
public:
    virtual bool PlayerHasTeam() const = 0;
    virtual std::string ClanWindowTitleForAnalytic() const = 0;
    virtual bool EnableAskLife() const = 0;
    virtual TimeSpan NextAskLifeTimeSpan() const = 0;
    virtual void SendLifeAskAvailableEvent() = 0;
    /// Set, the team window opens straight on asking team mates for lives; the window clears it.
    virtual bool ShowMoreLives() const = 0;
    virtual void SetShowMoreLives(bool value) = 0;
    /// What joining a team pays.
    virtual persistence::RewardItem RewardForTeamJoin() const = 0;
    /// The member count of the player's team, and its id; 0 without a team.
    virtual int PlayerTeamSize() const { return 0; }
    virtual int64_t TeamID() const { return 0; }

    /// After the player joined or left a team.
    OneListener<> JoinTeam;
    OneListener<> LeaveTeam;
};

}  // namespace hv::clans
