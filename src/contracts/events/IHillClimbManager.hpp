#pragma once

#include <string>
#include <vector>

#include "contracts/level/Warnings.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/shell/Initialization.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"
#include "platform/core/Delegate.hpp"
#include "platform/records/Enum.hpp"

namespace hv::persistence {
struct HillClimbActivityDTO;
}

namespace hv::events {

enum class HillClimbSkin { China, Christmas, Atlantis };
HV_ENUM(HillClimbSkin, China, Christmas, Atlantis)

/// The Hill Climb event. It gives one HillClimbProgressDTO and is given a std::vector of them.
class IHillClimbManager : public virtual persistence::ISavableManager,
                          public virtual persistence::IServerSavableManager,
                          public virtual game::IEarlyInitializeManager,
                          public virtual game::IInitializeManager,
                          public virtual ui::IHUDIconPresentedManager,
                          public virtual level::ILoseWarningManager {
public:
    /// The level being played belongs to the event.
    virtual bool IsHillClimbGame() const = 0;
    virtual bool IsEventActive() const = 0;
    virtual bool IsEventIntroduced() const = 0;
    virtual int Level() const = 0;
    virtual int LevelIndex() const = 0;
    virtual int LevelNumber() const = 0;
    /// The steps from the bottom to the top.
    virtual int LevelsCount() const = 0;
    virtual HillClimbSkin Skin() const = 0;
    virtual int AttemptsCount() const = 0;
    /// The running event's id, and the hours until it ends.
    virtual std::string EventId() const = 0;
    virtual double GetRemainingHours() const = 0;
    /// `isRecover` is for a level that was abandoned when the game last ran.
    virtual void ReportLose(bool isRecover) = 0;
    virtual void RequestActivity() = 0;

    virtual int Episode() const = 0;
    /// Unix seconds; 0 without an event.
    virtual int EventEndTime() const = 0;
    virtual bool IsRewardReceived() const = 0;
    /// The top is reached and its reward not yet granted.
    virtual bool CanTakeReward() const = 0;
    virtual bool IsLastLevelWon() const = 0;
    virtual void SetEventIntroduced(bool introduced) = 0;
    /// The player level from which the running event is open.
    virtual int AvailabilityPlayerLevel() const = 0;
    virtual const std::vector<persistence::RewardItem>& RewardItems() const = 0;
    /// One step up; the top grants the reward.
    virtual void ReportWin() = 0;
    /// After a won level's window: back to the climb, which shows the reward of the top when the win reached it.
    virtual void SwitchToHillClimbMap() = 0;
    /// The top's reward was granted but its window was not yet seen to its end, as when the game closed over it.
    virtual bool HasRewardToShow() const = 0;
    /// Opens the rewards window of a top that has been reached and not shown yet, over the climb's map; `onClosed`
    /// runs once it has gone. False, and nothing runs, when there is none.
    virtual bool ShowPendingReward(Callback onClosed) = 0;
    /// Raises the icon's and the save's change events.
    virtual void RaiseOnChange() = 0;
    virtual void ResetEvent() = 0;
    /// Only the last entry counts.
    virtual void OnEventActivityReceived(const std::vector<persistence::HillClimbActivityDTO>& activities) = 0;
};

}  // namespace hv::events
