#pragma once

#include <string>
#include <vector>

#include "contracts/economy/Items.hpp"
#include "contracts/shell/AsyncSpritePtr.hpp"
#include "contracts/shell/Initialization.hpp"

namespace hv::economy {

/// Something that comes with the extra moves, as the offer shows it.
struct NoMoreMovesRewardVO {
    shell::AsyncSpritePtr Icon;
    std::string Text;
};

/// The ladder of extra-moves offers. Each purchase within an attempt climbs one step; the last one repeats.
class IExtraMovesManager : public virtual game::IEarlyInitializeManager {
public:
    virtual int BuyNumber() const = 0;
    virtual int Price() const = 0;
    virtual std::string PurchaseId() const = 0;
    virtual std::vector<ExtraMovesReward> Items() const = 0;
    virtual std::vector<ExtraMovesReward> ItemsWithoutBoosters() const = 0;

    /// Prepares the four below from the current step.
    virtual void UpdateRewardsData() = 0;
    virtual const std::vector<NoMoreMovesRewardVO>& Rewards() const = 0;
    virtual int AddCount() const = 0;
    virtual bool IsExtraMoves() const = 0;
    virtual shell::AsyncSpritePtr GetExtraMoveRewardSprite() = 0;

    /// Grants the current step to the running level.
    virtual void Apply() = 0;
    virtual void Reset() = 0;
};

}  // namespace hv::economy
