#pragma once

#include <optional>

#include "contracts/rewards/IStarChestManager.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::economy {
class IInventoryManager;
}
namespace hv {
class IInjector;
class IManageableTaskScheduler;
}  // namespace hv
namespace hv::persistence {
class ILocalDataManager;
class IOutbox;
struct OutboxEntry;
}  // namespace hv::persistence

namespace hv::rewards {

/// Keeps the stars that won levels put into the chest, and which chest of the "StarChests" sequence opens next.
class StarChestManager final : public IStarChestManager, public game::IInitializeManager, public Tracked {
public:
    int TotalStars() const override { return _totalStars; }
    void SetTotalStars(int stars) override;
    int NeedStars() const override;
    int OverfullStars() const override;
    bool ReadyToOpen() const override;
    int StarChestsOpen() const override { return _starChestsOpen; }
    void SetStarChestsOpen(int count) override { _starChestsOpen = count; }
    int SpendStars() const override;
    int ChestSequenceNumber() const override;
    persistence::StarChestVO CurrentStarChest() const override;
    persistence::StarChestVO PreviousStarChest() const override;
    void SetIsStarChestAvailableToOpen(bool isAvailable) override { _isStarChestAvailableToOpen = isAvailable; }
    bool IsStarChestAvailableToOpen() const { return _isStarChestAvailableToOpen; }
    void OnOpenStarChest() override;
    void ReportOpen(const std::vector<persistence::RewardItem>& rewards) override;
    const std::optional<persistence::StarChestsJson>& Json() const { return _json; }

    bool IsIconAvailable() const override { return true; }
    void EarlyInit() override;
    /// Sends again the reports of chests that the last run left in the outbox.
    void Init() override;

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

private:
    /// Without chests, or with none needed, the chest never fills.
    bool IsUsable() const;
    persistence::StarChestVO ChestAt(int position) const;
    void SendOpen(const persistence::OutboxEntry& entry);

    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<persistence::IOutbox> _outbox{this};
    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<IInjector> _injector{this};

    std::optional<persistence::StarChestsJson> _json;
    int _totalStars = 0;
    int _starChestsOpen = 0;
    bool _isStarChestAvailableToOpen = false;
};

}  // namespace hv::rewards
