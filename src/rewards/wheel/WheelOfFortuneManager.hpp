#pragma once

#include <deque>

#include "contracts/persistence/save/ManagerSavesDTO.hpp"
#include "contracts/rewards/IWheelOfFortuneManager.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
class ITimer;
}  // namespace hv
namespace hv::economy {
class IAdsManager;
class IInventoryManager;
}  // namespace hv::economy
namespace hv::events {
class IServerDictionaryManager;
}
namespace hv::game {
class IGameStateManager;
}
namespace hv::persistence {
class ILocalDataManager;
}
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
}  // namespace hv::services
namespace hv::shell {
class IApplication;
}
namespace hv::ui {
class IWindowsManager;
}

namespace hv::rewards {

struct WheelOfFortuneSaveDTO : persistence::ManagerSaveDTOBase {
    int FreeSpinsCount = 0;
    int PaidSpinsCount = 0;
    int NextFreeSpinTime = 0;
    int NextPaidSpinTime = 0;
    int PaidSpinConfigIndex = 0;

    static void Describe(Fields<WheelOfFortuneSaveDTO>& f);
};

/// Draws the winning sector of a wheel from the chances of its sectors.
struct WheelSectorCalculator {
    /// A roll of 1 to 100 falls in the sector where the running sum of chances reaches it; chances that add up to
    /// less than the roll give the first of the largest.
    static int GetWinnerIndex(const std::vector<float>& probabilities);
    static int GetWinnerIndex(const std::vector<float>& probabilities, int roll);
};

/// The daily wheel: one free spin per cooldown, a spin for a video whenever one is on offer, and one paid spin per
/// period once the free one has been used. It draws the sector, grants the prize and keeps its counters.
class WheelOfFortuneManager final : public IWheelOfFortuneManager, public Tracked {
public:
    static constexpr const char* FreeSpinsCountKey = "FreeSpinsCount";
    static constexpr const char* PaidSpinsCountKey = "PaidSpinsCount";
    static constexpr const char* NextFreeSpinTimeKey = "NextFreeSpinTime";
    static constexpr const char* NextPaidSpinTimeKey = "NextPaidSpinTime";
    static constexpr const char* PaidSpinConfigIndexKey = "PaidSpinConfigIndex";

    WheelOfFortuneState State() const override;
    bool IsFreeSpinAvailable() const override;
    bool IsPaidSpinAvailable() const override;
    bool IsAdsSpinAvailable() const override;
    bool IsDebugMode() const override { return false; }
    TimeSpan FreeSpinCooldown() const override { return std::chrono::seconds(_freeSpinCooldown); }
    SpinType LastMadeSpin() const override;
    int FreeSpinsCount() const override { return _freeSpinsCount; }
    int PaidSpinsCount() const override { return _paidSpinsCount; }
    std::optional<economy::BankProductItem> Pack() const override;
    void UpdateSpinConfigIndex() override;
    int TryMakeSpin(SpinType type) override;
    std::optional<LevelIntervalConfig> GetIntervalConfig(SpinType type) override;
    std::vector<float> GetAppropriateProbabilities(const LevelIntervalConfig& config,
                                                   int doneSpinsCount) const override;
    bool IsProductAvailable(const std::string& googlePlayId, const std::string& appStoreId) override;
    std::string ToString() const override;

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    persistence::SaveRecord GetServerSaveDTO() override;
    void ApplyServerSaveDTO(const persistence::SaveRecord& save, bool isRestore) override;
    void Init() override;

    int NextFreeSpinTime() const { return _nextFreeSpinTime; }
    int NextPaidSpinTime() const { return _nextPaidSpinTime; }
    int PaidSpinConfigIndex() const { return _paidSpinConfigIndex; }

private:
    const SpinSettingsConfig* GetSpinConfig(SpinType type) const;
    const LevelIntervalConfig* FindLevelIntervalConfig(const SpinSettingsConfig& config) const;
    std::optional<int> FindLevelIntervalIndex(const SpinSettingsConfig& config) const;
    /// Whether the configurations have a wheel of each kind for the player's level.
    bool HasWheels() const;
    void OnFreeSpin();
    void CollectReward(const LevelIntervalConfig& interval, int sectorIndex, bool isFree);
    void SendProgress();
    void SetFreeSpinCooldown(TimeSpan cooldown);
    void CountDown();
    void RecalculateCooldown();
    void RecalculateDoneSpinsCount();
    int Now() const;

    Inject<economy::IInventoryManager> _inventory{this};
    Inject<economy::IAdsManager> _adsManager{this};
    Inject<economy::IKestruneBankManager> _bankManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<game::IGameStateManager> _gameStateManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<events::IServerDictionaryManager> _serverDictionary{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<ITimer> _timer{this};
    Inject<shell::IApplication> _application{this};
    Inject<IInjector> _injector{this};

    int _freeSpinsCount = 0;
    int _paidSpinsCount = 0;
    int _nextFreeSpinTime = 0;
    int _nextPaidSpinTime = 0;
    int _paidSpinConfigIndex = 0;
    int _freeSpinCooldown = 0;
    /// Each kind's file, read once; a file that could not be read stays absent. A deque keeps them in place.
    mutable std::deque<SpinSettingsConfig> _configs;
    mutable std::vector<SpinType> _triedConfigs;
};

}  // namespace hv::rewards
