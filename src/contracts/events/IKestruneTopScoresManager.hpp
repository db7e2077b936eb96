#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "contracts/events/IEventManager.hpp"
#include "contracts/game/Initialization.hpp"
#include "contracts/level/Warnings.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/persistence/wire/TopScoresRecords.hpp"
#include "contracts/rewards/ChestType.hpp"
#include "contracts/services/IHandleNickNameManager.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"

namespace hv::events {

enum class TopScoresCup { GoldenCup = 10, SilverCup = 20, BronzeCup = 30, CrystalCup = 40 };
HV_ENUM(TopScoresCup, GoldenCup, SilverCup, BronzeCup, CrystalCup)

/// Where the player stands with the current event: not played into yet, welcomed, or won tickets.
enum class TopScoresInitialState { None = 0, Intro = 1, AfterGame = 2 };

/// A reward collected and not yet shown.
struct TopScoresPendingReward {
    int64_t EventId = 0;
    rewards::ChestType ChestType = rewards::ChestType::TopScores_4;
    std::vector<persistence::RewardItem> Rewards;
};

/// The golden-ticket league.
class IKestruneTopScoresManager : public virtual IEventManager,
                                  public virtual persistence::ISavableManager,
                                  public virtual game::IEarlyInitializeManager,
                                  public virtual game::IInitializeManager,
                                  public virtual ui::IHUDIconPresentedManager,
                                  public virtual level::ILoseWarningManager,
                                  public virtual level::IPreLevelWarningManager,
                                  public virtual services::IHandleNickNameManager {
public:
    virtual TopScoresInitialState State() const = 0;
    virtual void SetState(TopScoresInitialState state) = 0;
    /// 0 while no event is known.
    virtual int64_t EventId() const = 0;
    /// Above 0: an ended event whose rewards wait for the player.
    virtual int64_t PendingRewardEventId() const = 0;
    virtual int PlayerPosition() const = 0;
    virtual void SetPlayerPosition(int position) = 0;
    /// The place before the last change, which the event's windows animate from; testers set it.
    virtual int PreviousPlayerPosition() const = 0;
    virtual void SetPreviousPlayerPosition(int position) = 0;
    virtual int MaxRewardedPosition() const = 0;
    /// The state in lines, for the testers' panel.
    virtual std::string TextSummary() const = 0;
    virtual bool IsPendingEventRewards() const = 0;
    /// Tickets of the last level wait to be shown.
    virtual bool IsLevelRewardWarningAvailable() const = 0;
    /// The cup that the next win of the current level earns.
    virtual TopScoresCup PendingCup() const = 0;
    virtual int PendingCupTicketsCount() const = 0;
    /// The cup that the last win earned.
    virtual TopScoresCup CompletedCup() const = 0;
    virtual int CompletedCupTicketsCount() const = 0;
    /// Every cup with its tickets, in the order in which they are tried.
    virtual std::vector<std::pair<TopScoresCup, int>> TicketsForCups() const = 0;
    /// Rewards collected and not yet shown; the reward window takes them from the back.
    virtual std::vector<TopScoresPendingReward>& PendingRewards() = 0;
    /// Grants the reward of `position` when it earns one, and tells the server that the rewards are handed out.
    virtual void DispatchReward(int64_t eventId, int position) = 0;
    /// Clears the rewards of a league that has ended where the player's place earns nothing.
    virtual void TryUtilizeRewards() = 0;
    virtual void RaiseOnChange() = 0;

    /// Won and not yet flown to the HUD.
    int TicketsToVisualize = 0;
};

/// The golden-ticket league's road to the game server. A call of a kind whose request is still out is dropped.
class ITopScoresDAO : public virtual Injectable {
public:
    /// With the first running event's id and seconds left; 0 and 0 after a failure.
    virtual void GetEventActivity(std::function<void(int64_t eventId, int64_t secondsLeft)> callback) = 0;
    virtual bool IsEventActivityReceived() const = 0;
    /// Sends the server dictionary, which holds the entered event's id.
    virtual void SetEventActivity() = 0;
    /// With the tickets still unsent (all of them after a failure) and the new place (0 after a failure).
    virtual void AddTickets(int64_t eventId, int count,
                            std::function<void(int ticketsLeft, int position)> callback) = 0;
    /// With the server's marks (none after a failure).
    virtual void GetEventRewards(
        std::function<void(const std::optional<persistence::TopScoresRewardsMap>&)> callback) = 0;
    virtual bool IsEventRewardsReceived() const = 0;
    /// Marks every waiting reward handed out; with false only when the request was aborted.
    virtual void SetRewardsDispatched(std::function<void(bool isDone)> callback) = 0;
    /// With the padded league; none after a failure or for an incomplete answer.
    virtual void GetLeague(int64_t eventId,
                           std::function<void(const std::optional<persistence::TopScoresLeagueDTO>&)> callback) = 0;
};

}  // namespace hv::events
