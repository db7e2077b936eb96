#pragma once

#include <cstdint>
#include <string>

#include "contracts/level/Warnings.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/ids/DailyTaskCondition.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/persistence/wire/ProgressGroups.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/shell/Initialization.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/records/Enum.hpp"

namespace hv::events {

/// The "+1" that a step of the daily task shows on the level HUD, at a point of the board's world.
struct DailyTaskEffectData {
    shell::AsyncSpritePtr Sprite;
    std::string Text;
    Vec2 Position{0};
};

/// The task of the day. Its server record is a DailyTaskDTO.
class IDailyTaskManager : public virtual persistence::ISavableManager,
                          public virtual persistence::IServerSavableManager,
                          public virtual game::IEarlyInitializeManager,
                          public virtual game::IInitializeManager,
                          public virtual ui::IHUDIconPresentedManager,
                          public virtual level::ILoseWarningManager {
public:
    virtual bool IsEnableByConfig() const = 0;
    /// The id of the current task.
    virtual int DailyTaskId() const = 0;
    virtual bool IsAvailable() const = 0;
    /// In local Unix seconds.
    virtual int64_t ExpireTime() const = 0;
    virtual int GetRemainingHours() const = 0;
    virtual persistence::DailyTaskStatus Status() const = 0;
    virtual DailyTaskCondition Condition() const = 0;
    virtual int Progress() const = 0;
    /// Gathered in the level being played, and lost with it.
    virtual int AccumulatedProgress() const = 0;
    virtual int Total() const = 0;
    virtual bool IsNeedToAnimateProgressIcon() const = 0;
    virtual void OnProgressIconShowed() = 0;
    virtual void ApplyRewardSilence() = 0;
    virtual void UpdateActivity() = 0;
    virtual void ReportLose() = 0;
    /// What a completed task pays.
    virtual persistence::RewardItem Reward() const = 0;
    /// Counts progress of that condition at once, outside a level.
    virtual void ReportProgress(DailyTaskCondition condition, int count) = 0;

    /// For testers: the progress jumps to the total, or back to 0 with the task active again.
    virtual void OnCheatComplete() = 0;
    virtual void OnCheatResetProgress() = 0;
    /// The state in lines, for the testers' panel.
    virtual std::string TextSummary() const = 0;

    /// The goal has been reached.
    OneListener<> OnDailyTaskComplete;
    OneListener<> OnIconChangeEvent;
    OneListener<> OnProgressChange;
    /// During a level, for each step of the task's condition.
    OneListener<const DailyTaskEffectData&> OnShowEffect;
};

}  // namespace hv::events
