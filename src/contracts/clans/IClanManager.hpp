#pragma once

#include <string>

#include "contracts/persistence/IHandleNickNameManager.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "platform/core/DateTime.hpp"

namespace hv::clans {

/// The player's team.
class IClanManager : public virtual persistence::ISavableManager, public virtual services::IHandleNickNameManager {
public:
    /// From the saved team while the player is not known yet.
    virtual bool PlayerHasTeam() const = 0;
    /// Forgets the team that the player was composing.
    virtual void ClearCachedNewClan() = 0;
    /// Empties the log of clan requests that the developer panel shows.
    virtual void ClearLog() = 0;
    /// The names known, the connection and the request log, for the developer panel.
    virtual std::string TextSummary() const = 0;
    virtual void SendLifeAskAvailableEvent() = 0;
    /// The sprite name of a team badge; the id is clamped to the nine badges.
    virtual std::string GetClanIcon(int id) const = 0;
    /// The badge's sprite, loading; null where no sprites are at hand.
    virtual shell::AsyncSpritePtr GetClanIconAsync(int id) const { return nullptr; }
    virtual std::string ClanWindowTitleForAnalytic() const = 0;
    virtual bool EnableAskLife() const = 0;
    virtual TimeSpan NextAskLifeTimeSpan() const = 0;
    /// Whether the first join's reward is still to come.
    virtual bool NeedGiveReward() const = 0;
    /// Pays the first join's reward, once per player.
    virtual void TryGiveFirstTeamJoinReward() = 0;
    /// Set, the team window opens straight on asking team mates for lives; the window clears it.
    virtual bool ShowMoreLives() const = 0;
    virtual void SetShowMoreLives(bool value) = 0;
    /// What joining a team pays.
    virtual persistence::RewardItem RewardForTeamJoin() const = 0;
    /// The member count of the player's team, and its id; 0 without a team.
    virtual int PlayerTeamSize() const { return 0; }
    /// Asks the team server for the member count of the player's team, which `PlayerTeamSize` then gives: members
    /// come and go on other devices. Nothing is sent offline or before the player is known.
    virtual void FollowTeam() {}
    /// The players who wait for the leader's answer to join the player's team, as last heard; 0 for a member.
    virtual int WaitingJoinRequests() const { return 0; }
    /// Asks the team server for them, unless the team window is open and polls them itself. Nothing is sent offline
    /// or before the player is known; `JoinRequestsChanged` follows a change of the count.
    virtual void CheckJoinRequests() {}
    virtual int64_t TeamID() const { return 0; }

    /// After the player joined or left a team. Only the player's own team counts: a member whom the leader admits or
    /// removes raises nothing on the leader's device.
    OneListener<> JoinTeam;
    OneListener<> LeaveTeam;
    OneListener<> JoinRequestsChanged;
};

}  // namespace hv::clans
