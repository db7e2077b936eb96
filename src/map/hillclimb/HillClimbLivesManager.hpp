#pragma once

#include "contracts/events/IHillClimbLivesManager.hpp"
#include "map/progress/LivesManager.hpp"

namespace hv::map {

struct HillClimbLivesSaveDTO : persistence::ManagerSaveDTOBase {
    int LivesCount = 0;
    DateTime NewLifeReceiveTime;
    /// The lives are to be filled at the next start.
    bool IsNeedToReset = false;

    std::string ToString() const;
};
HV_RECORD(HillClimbLivesSaveDTO, (), (LivesCount, NewLifeReceiveTime, IsNeedToReset))

/// The Hill Climb's own lives: those of the world map without unlimited lives. A reset fills them only at the next
/// start, and every change of their number sends the climb to the server.
class HillClimbLivesManager final : public BaseLivesManager, public events::IHillClimbLivesManager {
public:
    int LivesCount() const override { return BaseLivesManager::LivesCount(); }
    bool IsNoLives() const override { return _livesCount < 1; }
    bool IsFullLives() const override { return _livesCount >= _maxLivesCount; }
    bool IsUnlimitedLives() const override { return false; }
    TimeSpan ReceiveNewLifeTimeLeft() const override { return BaseLivesManager::ReceiveNewLifeTimeLeft(); }
    void AddLives(int addCount) override { BaseLivesManager::AddLives(addCount); }
    void RecalculateLivesCount() override { BaseLivesManager::RecalculateLivesCount(); }
    int MaxLivesCount() const override { return BaseLivesManager::MaxLivesCount(); }
    void Init() override;
    void ResetEvent() override;

    void Reset() override { _isNeedToReset = true; }
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

    // The Hill Climb's warnings come from its event.
    bool IsLoseWarningAvailable() const override { return false; }
    tutorials::HintType LoseWarningHintType() const override { return tutorials::HintType::Dialogue; }
    std::optional<level::WarningData> LoseWarningData() override { return std::nullopt; }
    game::LocalesCategory LocalesCategory() const override { return game::LocalesCategory::GameEvents; }
    bool IsPreventProgressLose() const override { return false; }
    float HintCustomDuration() const override { return 1.0f; }
    bool IsProgressEventAvailable() const override { return false; }
    level::ProgressEventType ProgressEventType() const override { return level::ProgressEventType::None; }
    shell::AsyncSpritePtr Icon() override { return nullptr; }
    int EventProgress() const override { return 0; }

protected:
    void SaveProgress(int changedValueAmount) override;

private:
    void OnBaseTimerChange() { events::IHillClimbLivesManager::OnTimerChange.Invoke(); }

    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    Inject<IInjector> _injector{this};
};

}  // namespace hv::map
