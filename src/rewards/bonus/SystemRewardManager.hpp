#pragma once

#include <optional>
#include <string>

#include "contracts/rewards/ISystemRewardManager.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
}  // namespace hv
namespace hv::economy {
class IInventoryManager;
}
namespace hv::persistence {
class ICryptoManager;
class ILocalDataManager;
class INetworkManager;
class IOutbox;
struct OutboxEntry;
struct ExtendedResponseData;
}  // namespace hv::persistence
namespace hv::services {
class IAnalyticManager;
}

namespace hv::rewards {

/// The one-off gift of the support-message window: the reset reward for players whose progress of an earlier
/// version is still on the device, or a personal reward that the server holds for the player.
class SystemRewardManager final : public ISystemRewardManager, public Tracked {
public:
    const persistence::SystemRewardItem* CurrentReward() const override {
        return _currentReward ? &*_currentReward : nullptr;
    }
    void CollectReward(Delegate<void(bool)> callback) override;
    void RequestActivity() override;
    void ProcessResponse(const persistence::CheckPersonalRewardResponse* response) override;
    void Init() override;

private:
    bool HasOldSave() const;
    void OnResetRewardLoaded(const persistence::ExtendedResponseData& response);
    /// The claim of a reward kept in the outbox, collected in this run or left by the last.
    void SendClaim(const persistence::OutboxEntry& entry);
    /// A reward whose claim waits in the outbox is granted by that claim's answer, and is not offered again.
    bool IsClaimWaiting(const std::string& rewardId) const;
    void OnClaimReported(const std::string& requestId, const persistence::SystemRewardItem& reward);
    void AchieveReward(const std::vector<persistence::RewardItem>& rewards, bool isSyncInInventory,
                       const std::string& rewardId);
    void CompleteAchieveRewardTransaction(bool isStateReloaded);

    Inject<IInjector> _injector{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<persistence::ICryptoManager> _cryptoManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<persistence::IOutbox> _outbox{this};
    Inject<services::IAnalyticManager> _analyticManager{this};

    std::optional<persistence::SystemRewardItem> _currentReward;
    /// The id of the player whose progress was reset; nothing tells it yet, so per-player rewards never apply.
    std::string _oldPlayerId;
    std::optional<Delegate<void(bool)>> _collectCallback;
    bool _isCollecting = false;
    /// The claim of the collect that `_collectCallback` waits for.
    std::string _collectRequestId;
};

}  // namespace hv::rewards
