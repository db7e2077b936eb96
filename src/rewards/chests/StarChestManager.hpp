#pragma once

#include <optional>

#include "contracts/rewards/IStarChestManager.hpp"

namespace hv::economy {
class IInventoryManager;
}
namespace hv::persistence {
class ILocalDataManager;
}

namespace hv::rewards {

/// Keeps the stars that won levels put into the chest, and which chest of the "StarChests" sequence opens next.
class StarChestManager final : public IStarChestManager {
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
    const std::optional<persistence::StarChestsJson>& Json() const { return _json; }

    bool IsIconAvailable() const override { return true; }
    void EarlyInit() override;

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

private:
    /// Without chests, or with none needed, the chest never fills.
    bool IsUsable() const;
    persistence::StarChestVO ChestAt(int position) const;

    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};

    std::optional<persistence::StarChestsJson> _json;
    int _totalStars = 0;
    int _starChestsOpen = 0;
    bool _isStarChestAvailableToOpen = false;
};

}  // namespace hv::rewards
