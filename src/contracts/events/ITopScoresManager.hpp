#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "contracts/events/IEventManager.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/ids/ChestType.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/shell/Initialization.hpp"

namespace hv::rewards {
struct RewardsWindowData;
}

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

    bool operator==(const TopScoresPendingReward&) const = default;
};
HV_RECORD(TopScoresPendingReward, (), (EventId, ChestType, Rewards))

/// The golden-ticket league as an event: its cups, the tickets won, the player's place and the rewards of an ended
/// league.
class ITopScoresManager : public virtual IEventManager,
                          public virtual persistence::ISavableManager,
                          public virtual game::IEarlyInitializeManager,
                          public virtual game::IInitializeManager {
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
    /// Rewards collected and not yet shown, newest last; they are kept in the save until their window has gone.
    virtual std::vector<TopScoresPendingReward>& PendingRewards() = 0;
    /// Fills the rewards window with the newest reward not yet shown, which counts as seen once that window has gone;
    /// false when there is none, or its window is open already.
    virtual bool PresentPendingReward(rewards::RewardsWindowData& data) = 0;
    /// Grants the reward of `position` when it earns one, and tells the server that the rewards are handed out.
    virtual void DispatchReward(int64_t eventId, int position) = 0;
    /// Clears the rewards of a league that has ended where the player's place earns nothing.
    virtual void TryUtilizeRewards() = 0;
    virtual void RaiseOnChange() = 0;

    /// Won and not yet flown to the HUD.
    int TicketsToVisualize = 0;
};

}  // namespace hv::events
