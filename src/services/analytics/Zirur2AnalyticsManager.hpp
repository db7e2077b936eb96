/*
 * Keeps the statistics of the level being played and passes its start and completion to the
 * analytics. Call SendLevelStartedAnalytics before anything is counted, since it resets the
 * counters. ReportLevel closes a completed level but leaves the one-second tick running until
 * StopTrackLevelEndTime. Counters is saved and loaded whole.
 */
#pragma once

#include "contracts/services/IZirur2AnalyticsManager.hpp"

namespace hv {
class ITimer;
}
namespace hv::economy {
class IInventoryManager;
}
namespace hv::events {
class IHillClimbManager;
}
namespace hv::level {
class ILastLevelResultManager;
class IZirur2Bridge;
}  // namespace hv::level
namespace hv::services {
class IAnalyticManager;
}

namespace hv::services {

class Zirur2AnalyticsManager final : public IZirur2AnalyticsManager, public Tracked {
public:
    void SendLevelStartedAnalytics(int level) override;
    void ReportLevel() override;

    void StartTrackLevelEndTime() override;
    void StopTrackLevelEndTime() override;
    void ReportLevelEndTime() override;

    void AddUsedPowerUps(economy::GeneralItemId id) override;
    void AddUsedBooster(economy::GeneralItemId id) override;
    void AddSpentGold(double value) override;
    void SetGeneratedPowerUps(int count) override;

    // Returns the live record for callers to change in place; BOAnalyticManager adds a purchase's
    // price to Gross through it.
    backoffice::LevelAttemptInfo& LevelAttemptInfoMediator() override;
    void ResetLevelAttempts() override;

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override { return Counters; }
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

private:
    Inject<ITimer> _timer{this};
    Inject<IAnalyticManager> _analytics{this};
    Inject<economy::IInventoryManager> _inventory{this};
    Inject<events::IHillClimbManager> _hillClimb{this};
    Inject<level::ILastLevelResultManager> _lastLevelResult{this};
    Inject<level::IZirur2Bridge> _bridge{this};

    /// The coins spent in this attempt, unrounded.
    double _goldValue = 0;
};

}  // namespace hv::services
