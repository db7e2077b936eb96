#pragma once

#include <vector>

#include "contracts/economy/BoosterModel.hpp"
#include "contracts/economy/Items.hpp"
#include "contracts/economy/ProductMovementDTO.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/shell/Initialization.hpp"

namespace hv::economy {

/// What the player owns. Beside the real amounts it keeps those that the HUD shows: a grant that is not synced leaves
/// them behind until an animation has flown the difference in.
class IInventoryManager : public virtual persistence::ISavableManager, public virtual game::IInitializeManager {
public:
    virtual int Stars() const = 0;
    virtual int Coins() const = 0;
    virtual int VisibleCoins() const = 0;
    virtual const OrderedMap<GeneralItemId, BoosterModel>& Inventory() const = 0;
    virtual int Count(GeneralItemId itemId) const = 0;
    virtual bool IsContains(GeneralItemId itemId) const = 0;
    /// Everything, valued in coins.
    virtual int UserCost() const = 0;
    /// The pre-level booster of which the player has the fewest.
    virtual GeneralItemId LowestCountBooster() const = 0;

    /// Grants any item, by handing it to whoever keeps that kind.
    virtual void Add(GeneralItemId itemId, int count, bool isSync, const OptionalMovement& pmDTO = {}) = 0;
    virtual void Add(const std::vector<persistence::RewardItem>& items, bool isSync,
                     const OptionalMovement& pmDTO = {}) = 0;
    virtual void AddCoins(int value, bool isSyncVisible) = 0;
    virtual void AddBooster(GeneralItemId id, int count, bool isSyncVisible, const OptionalMovement& pmDTO = {}) = 0;

    // These change nothing and return false when the player has too little.
    virtual bool TrySpendItem(GeneralItemId id, int count) = 0;
    virtual bool TrySpendCoins(int value, bool isSyncVisible, const OptionalMovement& pmDTO = {}) = 0;
    virtual bool TrySpendBooster(GeneralItemId item, int count) = 0;
    /// Chooses a pre-level booster for the next level; for an in-level one it only answers.
    virtual bool TrySelectBooster(GeneralItemId item, int count) = 0;

    virtual const OrderedMap<GeneralItemId, bool>& SelectedBooster() const = 0;
    virtual void DeselectBooster(GeneralItemId item) = 0;
    virtual void DeselectAllBoosters() = 0;

    /// The kinds that the player has unlocked.
    virtual const std::vector<GeneralItemId>& OpenBoosters() const = 0;
    virtual bool IsBoosterOpen(GeneralItemId item) const = 0;
    /// Unlocks the boosters that the player's level has reached, and returns those that are new.
    virtual std::vector<GeneralItemId> OpenReachedBoosters() = 0;
    /// The level that teaches this in-level booster is being played for the first time, so it is free.
    virtual bool InfinityByTutorial(GeneralItemId item) const = 0;
    virtual bool AvailableAfterTutorial(GeneralItemId item) const = 0;
    /// Called when a level is won; the first win of a booster's lesson grants three.
    virtual void AchieveTutorialBoosters() = 0;

    virtual bool IsCoinsOutOfSync() const = 0;
    virtual bool IsBoostersOutOfSync() const = 0;
    /// What is still to be shown: units, or as a negative amount seconds of unlimited use, which it then forgets.
    virtual OrderedMap<GeneralItemId, int> GenerateDeSyncBoosters() = 0;
    virtual void ForceSyncCoins() = 0;
    virtual void ForceSetVisualCoins(int coinsOverride) = 0;
    virtual void ForceSyncVisibleItems() = 0;

    /// Boosters that the record lacks stay as they are.
    virtual void ApplyServerSaveDTO(const persistence::InventoryDTO& inventory) = 0;

    OneListener<> OnAchieveStar;
};

}  // namespace hv::economy
