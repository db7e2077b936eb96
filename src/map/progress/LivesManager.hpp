/*
 * Splits the lives into an abstract base, which counts, regenerates and catches up, and a class
 * for the main game, which adds saving, reporting and the warning before a loss. AddLives and the
 * regeneration timer in the base call SaveProgress after changing the stock, and the derived class
 * decides what becomes of the change.
 */
#pragma once

#include "contracts/map/ILivesManager.hpp"
#include "contracts/shell/Initialization.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
class ITimer;
}  // namespace hv
namespace hv::events {
class IHillClimbManager;
}
namespace hv::game {
class ISkinManager;
}
namespace hv::persistence {
class ILocalDataManager;
}
namespace hv::shell {
class IApplication;
}

namespace hv::map {

// Stores moments rather than spans, so time that passes while the game is closed counts.
struct LivesSaveDTO : persistence::ManagerSaveDTOBase {
    int LivesCount = 0;
    DateTime NewLifeReceiveTime;
    DateTime UnlimLivesEndTime;

    std::string ToString() const;
};
HV_RECORD(LivesSaveDTO, (), (LivesCount, NewLifeReceiveTime, UnlimLivesEndTime))

/// Counts lives on the game clock: one regenerates every interval below the maximum, and a pause is caught up on
/// resume. Unlimited lives overlay the stock; the wall-clock times are the truth that a catch-up restores.
class BaseLivesManager : public ILivesManager,
                         public game::IInitializeManager,
                         public game::IEarlyInitializeManager,
                         public Tracked {
public:
    void EarlyInit() override;
    void Init() override;

    int LivesCount() const override { return _livesCount; }
    DateTime NewLifeReceiveTime() const override { return _newLifeReceiveTime; }
    DateTime UnlimitedLivesEndTime() const override { return _unlimitedLivesEndTime; }
    TimeSpan ReceiveNewLifeTimeLeft() const override { return _receiveNewLifeTimeLeft; }
    // Zero once the wall clock passes the end time, even if the ticked remainder is not used up.
    TimeSpan UnlimitedLivesTimeLeft() const override;
    bool IsNoLives() const override { return _livesCount < 1; }
    // At or above, so a loaded count over the maximum is full too and does not regenerate.
    bool IsFullLives() const override { return _livesCount >= _maxLivesCount; }
    bool IsUnlimitedLives() const override;
    void AddLives(int addCount) override;
    void AddUnlimLives(int seconds) override;
    // The first value is the seconds until the whole stock is full, not until the next life.
    void UpdateData(int lastLifeRegenerationSecondsLeft, int unlimLivesSecondsLeft) override;
    void RecalculateLivesCount() override;
    int MaxLivesCount() const override { return _maxLivesCount; }

    TimeSpan LifeRegenerationTime() const { return _lifeRegenerationTime; }
    TimeSpan UnlimitedLivesMaxSeconds() const { return _unlimitedLivesMaxSeconds; }

protected:
    /// Reports a real change of the stock.
    virtual void SaveProgress(int changedValueAmount) = 0;

    void OnTick();
    // Returns whether the unlimited period has just ended.
    bool RecalculateInfinityLivesTimer();
    // Returns isUpdated unless it has changed the stock itself, so that the caller can chain the
    // two timers.
    bool RecalculateLivesTimer(bool isUpdated);
    void OnApplicationResume() { RecalculateLivesCount(); }
    /// An interval of zero or less would never end: the lives then stay full.
    bool CanRegenerate() const { return _lifeRegenerationTime > TimeSpan::zero(); }
    void FillLives();

    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<shell::IApplication> _applicationBehaviour{this};
    Inject<ITimer> _timer{this};

    // Set by Reset and cleared by Init, which fills the stock in its place.
    bool _isNeedToReset = false;
    int _livesCount = 0;
    DateTime _newLifeReceiveTime;
    DateTime _unlimitedLivesEndTime;
    // The two spans lose a second with a tick, without a look at the clock; RecalculateLivesCount
    // sets them again from the two end times above.
    TimeSpan _receiveNewLifeTimeLeft{};
    TimeSpan _unlimitedLivesTimeLeft{};
    // Zero, like the interval, until EarlyInit has read the configuration. A RecalculateLivesCount
    // before that finds no interval and fills the stock to a maximum of 0, which drops a loaded
    // count.
    int _maxLivesCount = 0;
    TimeSpan _lifeRegenerationTime{};
    TimeSpan _unlimitedLivesMaxSeconds{};
};

/// The lives of the main game; every change of the stock is reported to the server at once.
class LivesManager : public BaseLivesManager {
public:
    bool IsLoseWarningAvailable() const override;
    tutorials::HintType LoseWarningHintType() const override { return tutorials::HintType::Dialogue; }
    std::optional<level::WarningData> LoseWarningData() override;
    game::LocalesCategory LocalesCategory() const override { return game::LocalesCategory::UI; }
    bool IsPreventProgressLose() const override { return false; }
    float HintCustomDuration() const override { return 1.0f; }
    bool IsProgressEventAvailable() const override { return IsLoseWarningAvailable(); }
    level::ProgressEventType ProgressEventType() const override { return level::ProgressEventType::Lives; }
    shell::AsyncSpritePtr Icon() override;
    int EventProgress() const override { return 0; }

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

protected:
    void SaveProgress(int changedValueAmount) override;

private:
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    Inject<events::IHillClimbManager> _hillClimbManager{this};
    Inject<game::ISkinManager> _spriteManager{this};
    Inject<IInjector> _injector{this};
};

}  // namespace hv::map
