#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/economy/Items.hpp"
#include "contracts/events/IEventManager.hpp"
#include "contracts/persistence/ids/ChestType.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/persistence/wire/TeamEventRecords.hpp"
#include "contracts/shell/Initialization.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"

namespace hv::rewards {
struct RewardsWindowData;
}

namespace hv::events {

/// The team tournament's leagues, 1 to 6, with their names, texts and pictures. Other numbers are clamped.
struct TopTeamUtil {
    static constexpr int MIN_LEAGUE = 1;
    static constexpr int MAX_LEAGUE = 6;

    static std::string GetLeagueNameByID(int league);
    static std::string GetLeagueTextByID(int league);
    static std::string GetLeagueIconByID(int league);
};

/// The tournament between teams: the stars that members win count for their team, ranked in a group of a league.
class ITopTeamManager : public virtual IEventManager,
                        public virtual persistence::ISavableManager,
                        public virtual game::IEarlyInitializeManager,
                        public virtual game::IInitializeManager,
                        public virtual ui::IHUDIconPresentedManager {
public:
    virtual int EventActiveForAnalytics() const = 0;
    virtual int64_t EventId() const = 0;
    /// The own team's league, group, stars and place; 0 without the own team's entry.
    virtual int LeagueID() const = 0;
    virtual int GroupID() const = 0;
    virtual int StarsCount() const = 0;
    virtual int LeaderboradPlace() const = 0;
    /// The player's own stars in the team.
    virtual int PlayerStarsCount() const = 0;
    virtual std::string TeamID() const = 0;
    virtual int Members() const = 0;
    virtual int MaxLeagueSize() const = 0;
    virtual bool IsPendingEventRewards() const = 0;
    virtual int64_t PendingRewardEventId() const = 0;
    virtual bool HasTeam() const = 0;
    virtual bool TeamHasEnoughPlayers() const = 0;
    /// The team size from which its members' stars count.
    virtual int MinPlayers() const = 0;
    virtual bool HasLeaguePromote() const = 0;
    virtual bool HasLeagueDemote() const = 0;
    virtual bool HasCompletedEventLevel() const = 0;
    virtual bool IsRecievedTeamLeaderboard() const = 0;
    /// The answer to the latest request for the own team's players has come, good or bad.
    virtual bool IsReceivedTeamMembers() const = 0;
    /// The prize of the own team's place, or none.
    virtual std::optional<std::vector<economy::RewardPair>> PendingReward() const = 0;
    virtual rewards::ChestType PendingChestType() const = 0;
    /// The group's standings, ordered by place; the own team's entry; the own team's players, ordered by place.
    virtual const std::optional<persistence::TopTeamsDTO>& TeamsDto() const = 0;
    virtual const std::optional<persistence::ClanDTO>& MyTeamDto() const = 0;
    virtual const std::optional<persistence::TeamDTO>& TeamLeaderboard() const = 0;
    /// The prize of a place in the own team's league, or none.
    virtual std::optional<std::vector<economy::RewardPair>> PositionPrize(int position) const = 0;
    virtual std::optional<std::vector<economy::RewardPair>> GetMyTeamPrizeAmount() const = 0;
    /// Grants the pending prize, if any, and marks it handed out; a prize granted is kept to show until its window has
    /// gone, across a restart too.
    virtual void DispatchReward() = 0;
    /// Fills the rewards window with the prize granted and not yet seen, which counts as seen once that window has
    /// gone; false when there is none, or its window is open already.
    virtual bool PresentReward(rewards::RewardsWindowData& data) = 0;
    /// Asks for the group's and the team's standings; they arrive through OnChange.
    virtual void TryGetLeaderboards() = 0;

    bool HasSeenFirstWinIntro = false;
    bool HasSeenStartupIntro = false;
    bool HasSeenResults = false;
};

}  // namespace hv::events
