#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/services/Zirur2AnalyticsDTO.hpp"

namespace hv::services {

/// The counters of the attempt being played. Whoever knows a figure writes it into Counters.
class IZirur2AnalyticsManager : public virtual persistence::ISavableManager {
public:
    /// Opens a new attempt. The level counts from 1.
    virtual void SendLevelStartedAnalytics(int level) = 0;
    /// Reports a win.
    virtual void ReportLevel() = 0;

    /// While it is tracked, the end time follows the clock, so that a killed game still knows how long it ran.
    virtual void StartTrackLevelEndTime() = 0;
    virtual void StopTrackLevelEndTime() = 0;
    virtual void ReportLevelEndTime() = 0;

    virtual void AddUsedPowerUps(economy::GeneralItemId id) = 0;
    virtual void AddUsedBooster(economy::GeneralItemId id) = 0;
    virtual void AddSpentGold(double value) = 0;
    /// Unlike the other counters, this one marks the save as changed.
    virtual void SetGeneratedPowerUps(int count) = 0;

    /// The back office's record of the attempt, and how to begin the next one.
    virtual backoffice::LevelAttemptInfo& LevelAttemptInfoMediator() = 0;
    virtual void ResetLevelAttempts() = 0;

    Zirur2AnalyticsDTO Counters;
};

}  // namespace hv::services
