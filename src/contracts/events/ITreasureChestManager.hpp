#pragma once

#include <vector>

#include "contracts/events/IEventManager.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
#include "contracts/persistence/ids/ChestType.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/shell/Initialization.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"

namespace hv::events {

/// The weekly event with three chests on the map. Its server record is a TreasureChestDTO.
class ITreasureChestManager : public virtual IEventManager,
                              public virtual persistence::ISavableManager,
                              public virtual persistence::IServerSavableManager,
                              public virtual game::IEarlyInitializeManager,
                              public virtual game::IInitializeManager,
                              public virtual ui::IHUDIconPresentedManager {
public:
    virtual bool IsPresented() const = 0;
    virtual int ReceivedChests() const = 0;
    virtual int ActiveChestId() const = 0;
    /// The level on which each chest stands.
    virtual OrderedMap<rewards::ChestType, int> GetChestsLevels() const = 0;
    /// What each chest holds.
    virtual OrderedMap<rewards::ChestType, std::vector<persistence::RewardItem>> GetChestsRewards() const = 0;
    /// Chests are 1 (wood), 2 (silver) and 3 (gold).
    virtual bool IsChestOpen(int chestId) const = 0;
    /// Called by a pull of an account's progress before it raises the player's level: the chests that the next rise
    /// of the level makes due wait for the account's record (the next ApplyServerSaveDTO as a restore, which the pull
    /// makes after the account's inventory), and are then granted once, by that record, into that inventory. Any
    /// dispatch after it grants them too, should the pull stop between the two.
    virtual void HoldChestsForRestore() = 0;

    /// 1 to 3 name the wood, silver and gold chest; none of them is Unknown.
    static rewards::ChestType ConvertChestIdToChestType(int chestId) {
        using enum rewards::ChestType;
        return chestId == 1 ? TreasureWood : chestId == 2 ? TreasureSilver : chestId == 3 ? TreasureGold : Unknown;
    }
    /// The reverse: 1 to 3 for the three chests, 0 for any other look.
    static int ConvertChestTypeToChestId(rewards::ChestType type) {
        const int id = static_cast<int>(type);
        return id >= 1 && id <= 3 ? id : 0;
    }

    bool HasPendingRewards() const { return !PendingRewards.empty(); }
    /// Granted already, and waiting to be shown. Whoever shows them removes them.
    OrderedMap<rewards::ChestType, std::vector<persistence::RewardItem>> PendingRewards;
};

}  // namespace hv::events
