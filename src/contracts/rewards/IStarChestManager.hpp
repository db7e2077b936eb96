#pragma once

#include "contracts/persistence/config/RewardConfigs.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/shell/Initialization.hpp"
#include "contracts/ui/IHUDIconPresentedManager.hpp"

namespace hv::rewards {

/// The chest that stars fill.
class IStarChestManager : public virtual persistence::ISavableManager,
                          public virtual game::IEarlyInitializeManager,
                          public virtual ui::IHUDIconPresentedManager {
public:
    virtual int TotalStars() const = 0;
    virtual void SetTotalStars(int stars) = 0;
    virtual int NeedStars() const = 0;
    /// How many stars beyond that the chest keeps.
    virtual int OverfullStars() const = 0;
    virtual bool ReadyToOpen() const = 0;
    virtual int StarChestsOpen() const = 0;
    virtual void SetStarChestsOpen(int count) = 0;
    /// The stars of every chest opened so far.
    virtual int SpendStars() const = 0;
    virtual int ChestSequenceNumber() const = 0;
    virtual persistence::StarChestVO CurrentStarChest() const = 0;
    /// The chest before the current one, or the first.
    virtual persistence::StarChestVO PreviousStarChest() const = 0;
    virtual void SetIsStarChestAvailableToOpen(bool isAvailable) = 0;
    /// Takes the chest's stars and counts it as opened.
    virtual void OnOpenStarChest() = 0;
    /// Tells the server of the chest opened, with the rewards that it gave, through the outbox: the request is in the
    /// same save as the stars taken, and the server counts the chest once whenever the game ends.
    virtual void ReportOpen(const std::vector<persistence::RewardItem>& rewards) = 0;
};

}  // namespace hv::rewards
