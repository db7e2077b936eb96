#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::rewards {

/// The chest that stars fill.
class IStarChestManager : public virtual persistence::ISavableManager {
public:
    virtual int TotalStars() const = 0;
    virtual int NeedStars() const = 0;
    virtual int StarChestsOpen() const = 0;
    virtual void SetStarChestsOpen(int count) = 0;
};

}  // namespace hv::rewards
