#pragma once

// The hub's flows that touch the game's lives and coins: the team asked for lives, a life given to a team mate and
// the donor's coins, a life collected or won, the refill of lives with the bank behind it, the lives of rewarded
// videos, the timer texts of the lives page, the price of a team's creation with the bank behind it, and the first
// join's reward.
//
// Its services are enrolled on the object that holds it, so that the injector that fills that object fills them too.
// Each bank flow that it starts brings the team window back on the page that the player left: the lives page after
// buying lives, the team being composed after buying coins for its creation.
//
// A life collected and the coins of a life given are grants: they go through the outbox, written into the save with a
// request id before they are sent, settled with their grant in one save, and sent again at the next start when a game
// ended before the answer. The servers answer a request id again with their first answer, so nothing is lost and
// nothing is granted twice.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "clans/models/ClanModels.hpp"
#include "clans/net/ClanTransport.hpp"
#include "contracts/persistence/config/RewardItem.hpp"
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
namespace hv::services {
class IAnalyticManager;
}
namespace hv::persistence {
class IOutbox;
struct OutboxEntry;
}  // namespace hv::persistence

namespace hv::clans {

class CSAnalytics;
class ClanPlayerTeam;
class ClanRequests;
class IClanWindow;

class ClanLivesAndCoins {
public:
    static constexpr int CREATE_CLAN_PRICE = 100;
    static constexpr int PRICE_DONATE_ENERGY = 5;
    static constexpr int ENERGY_DONAT = 1;

    /// The lives and coins of the player of `team`, whose asks and gifts of lives `chat` shows. `window` gives the open
    /// team window, or null; `say` shows a refusal to the player.
    ClanLivesAndCoins(Injectable& owner, CSAnalytics& analytics, ClanPlayerTeam& team, ClanRequests& requests,
                      std::shared_ptr<CSChatModel> chat, std::function<IClanWindow*()> window,
                      std::function<void(const std::string&)> say);

    /// Asks the team for lives; false when the player has no team.
    bool AskLives(const std::function<void()>& done, FailAction fail = {});
    /// Gives one life to a team mate's ask and earns coins for it, even if the page has closed meanwhile.
    void DonateLife(const CSAskLifeModel& ask, const std::function<void()>& done, FailAction fail = {});
    /// Takes a donated life; refused while lives, with those being collected, are full.
    bool CollectLife(const CSDonateLifeModel& life, const std::function<void()>& done, const FailAction& fail = {});
    /// Sends again what the outbox holds of the grants that an earlier run left unanswered; once a start. One that
    /// cannot be read is dropped, with no grant.
    void ResumeGrants();
    /// The request that a kept grant sends, with its request id; none when what the outbox kept is no record.
    static std::optional<Value> KeptGrant(const persistence::OutboxEntry& entry);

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

    /// True when the team window is to open on the lives page.
    bool ShowMoreLives() const { return _showMoreLives; }
    void SetShowMoreLives(bool value) { _showMoreLives = value; }
    /// Set when the player comes back from the bank opened for a creation: the window opens on the create page.
    bool ShowCreateOrEditClan() const { return _showCreateOrEditClan; }
    void SetShowCreateOrEditClan(bool show) { _showCreateOrEditClan = show; }

    /// The first join's reward: 100 coins.
    static persistence::RewardItem RewardForTeamJoin();
    /// Until the player's first join has been rewarded.
    bool NeedGiveReward() const;
    void TryGiveFirstTeamJoinReward();

private:
    void RestoreClansWindowAfterBank();
    /// A request that grants goes through the outbox: `success` runs once its grant is made and saved.
    void PostGrant(RequestKind kind, Value record, SuccessAction success, FailAction fail);
    void SendGrant(RequestKind kind, const persistence::OutboxEntry& entry, SuccessAction success, FailAction fail);
    void Grant(RequestKind kind);

    CSAnalytics& _clanAnalytics;
    ClanPlayerTeam& _team;
    ClanRequests& _requests;
    std::shared_ptr<CSChatModel> _chat;
    std::function<IClanWindow*()> _window;
    std::function<void(const std::string&)> _say;
    Inject<persistence::IOutbox> _outbox;
    Inject<services::IAnalyticManager> _analytics;
    Inject<map::ILivesManager> _lives;
    Inject<economy::IInventoryManager> _inventory;
    Inject<ui::IWindowsManager> _windows;
    Inject<economy::ICoinsShopManager> _coinsShop;
    Inject<economy::IBankBuyLivesRouter> _buyLivesRouter;
    Inject<economy::IBankIconClickRouter> _bankIconRouter;
    Inject<economy::IAdsManager> _ads;
    Inject<game::ISoundManager> _sound;
    Tracked _routerWatch;
    /// The owner of the outbox's sends, which end with this.
    Tracked _grants;
    /// Collects sent and not yet answered, which the full-lives test counts.
    int _collectsInFlight = 0;
    bool _showMoreLives = false;
    bool _showCreateOrEditClan = false;
};

}  // namespace hv::clans
