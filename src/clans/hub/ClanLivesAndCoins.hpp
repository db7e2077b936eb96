#pragma once

// The hub's flows that touch the game's lives and coins: a life given or won, the donor's coins, the refill of
// lives with the bank behind it, the lives of rewarded videos, the timer texts of the lives page, the price of a
// team's creation with the bank behind it, and the first join's reward.
//
// The hub owns one and answers for it: callers go through the hub's methods of the same names. Its services are
// injected with the hub's (it registers them on the hub), and each bank flow that it starts brings the team window
// back on the page that the player left: the lives page after buying lives, the team being composed after buying
// coins for its creation.

#include <functional>
#include <string>

#include "framework/injection/Inject.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::map {
class ILivesManager;
}
namespace hv::economy {
class IInventoryManager;
class ICoinsShopManager;
class IBankBuyLivesRouter;
class IBankIconClickRouter;
class IAdsManager;
}  // namespace hv::economy
namespace hv::game {
class ISoundManager;
}
namespace hv::ui {
class IWindowsManager;
}
namespace hv::persistence {
struct RewardItem;
}

namespace hv::clans {

class CSClanManager;

class ClanLivesAndCoins {
public:
    explicit ClanLivesAndCoins(CSClanManager& hub);

    /// One life, donated or won by a video, whatever the argument.
    void AddEnergy(int energy);
    /// The donor's coins for a life given.
    void PayRewardForAskLifeHelp();
    /// Fills the lives for coins, else through the bank, after which the window opens on the lives again.
    void RefillLives();
    int LivesCount() const;
    bool IsFullLives() const;
    bool IsInfinityLives() const;
    /// Whether `collecting` more lives would pass the most the player may hold (unlimited lives are full too).
    bool LivesFullWith(int collecting) const;
    int GetAdLives() const;
    void UseAdsLife();
    void RecieveAdsLife();
    std::string NextLifeDelayToString() const;
    std::string UnlimLivesDelayToString() const;

    /// What creating a team costs at the coin shop; the create button's price without one.
    int CreateClanPrice() const;
    /// The coin shop's price of a creation as analytics hear it (0 where the shop names none); without a shop the
    /// create button's.
    int ShopCreateClanPrice() const;
    bool CanPayForCreateClan() const;
    /// Buys the team's creation at the coin shop's price.
    void PayForClanCreation();
    /// Runs `success` when the coins suffice, else opens the bank over the team window.
    void CheckCoinsForClanCreation(const std::function<void()>& success);
    /// Closes the team window for the bank, which returns to the team being composed.
    void ShowBankWindow();

    /// Until the player's first join has been rewarded.
    bool NeedGiveReward() const;
    void TryGiveFirstTeamJoinReward();

private:
    void RestoreClansWindowAfterBank();

    CSClanManager& _hub;
    Inject<map::ILivesManager> _lives;
    Inject<economy::IInventoryManager> _inventory;
    Inject<ui::IWindowsManager> _windows;
    Inject<economy::ICoinsShopManager> _coinsShop;
    Inject<economy::IBankBuyLivesRouter> _buyLivesRouter;
    Inject<economy::IBankIconClickRouter> _bankIconRouter;
    Inject<economy::IAdsManager> _ads;
    Inject<game::ISoundManager> _sound;
    Tracked _routerWatch;
};

}  // namespace hv::clans
