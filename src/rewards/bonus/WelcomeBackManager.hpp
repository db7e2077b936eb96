#pragma once

#include <optional>

#include "contracts/rewards/IWelcomeBackManager.hpp"

namespace hv::economy {
class IInventoryManager;
}
namespace hv::events {
class IServerDictionaryManager;
}
namespace hv::persistence {
class ILocalDataManager;
class INetworkManager;
}  // namespace hv::persistence
namespace hv::services {
class IAnalyticManager;
class IPlayerManager;
}  // namespace hv::services

namespace hv::rewards {

struct WelcomeBackReward {
    int ID = 0;
    /// Seconds of absence that earn the gift.
    int64_t MissingTime = 0;
    std::vector<persistence::RewardItem> Reward;
};
HV_RECORD(WelcomeBackReward, (), (ID, MissingTime, Reward))

/// "WelcomeBack". `enabled` and `startLevel` are read and not consulted.
struct WelcomeBackConfig {
    bool enabled = true;
    int startLevel = 0;
    std::vector<WelcomeBackReward> Rewards;
};
HV_RECORD(WelcomeBackConfig, (), (enabled, startLevel, Rewards))

/// Picks, at start-up, the gift that the time since the last session has earned, and keeps it until it is claimed.
class WelcomeBackManager final : public IWelcomeBackManager {
public:
    static constexpr char WelcomeBackPendingRewardID[] = "WELCOME_BACK_PENDING_REWARD_ID";

    /// A pending id that names no gift of the loaded file is nothing to offer.
    bool HasPendingReward() const override { return PendingRewardID >= 0 && PendingRewardItems().has_value(); }
    std::optional<std::vector<persistence::RewardItem>> PendingRewardItems() const override;
    void CollectReward() override;

    void EarlyInit() override;
    void Init() override;

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    /// Writes the pending gift into the server dictionary and returns nothing.
    persistence::SaveRecord GetServerSaveDTO() override;
    void ApplyServerSaveDTO(const persistence::SaveRecord& save, bool isRestore) override;

    std::optional<WelcomeBackConfig> Config;
    /// -1 while nothing is pending.
    int PendingRewardID = -1;

private:
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<events::IServerDictionaryManager> _serverDictionary{this};
};

}  // namespace hv::rewards
