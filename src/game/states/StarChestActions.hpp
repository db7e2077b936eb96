#pragma once

#include "contracts/game/IGameActions.hpp"
#include "framework/actions/ActionBase.hpp"

namespace hv::economy {
class IAdsManager;
}
namespace hv::rewards {
class IRewardsChestActions;
class IStarChestManager;
}  // namespace hv::rewards

namespace hv::game {

/// A tap on the star chest: a full chest opens with its rewards, another shows how far it is from full.
class OpenStarChestAction final : public ActionBase {
    bool Do() override;

    Inject<rewards::IStarChestManager> _starChestManager{this};
    Inject<economy::IAdsManager> _adsManager{this};
    Inject<rewards::IRewardsChestActions> _rewardsChestActions{this};
};

class GameActions final : public IGameActions {
public:
    ActionPtr OpenStarChest() override { return std::make_shared<OpenStarChestAction>(); }
};

}  // namespace hv::game
