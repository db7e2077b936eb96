#include "clans/hub/ClanLivesAndCoins.hpp"

#include "clans/hub/CSAnalytics.hpp"
#include "clans/hub/ClanTexts.hpp"
#include "clans/hub/IClanWindow.hpp"
#include "contracts/clans/ClanWindowData.hpp"
#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/ICoinsShopManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/economy/ProductMovementDTO.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/time/TimeHelper.hpp"

namespace hv::clans {

namespace {

economy::ProductMovementDTO Rewarded(economy::GeneralItemId product, int amount, std::string triggerId) {
    return economy::ProductMovementDTO::Rewarded(economy::ProductMovementDTO::TriggerSourceId::Teams,
                                                 std::move(triggerId))
        .Of(product, amount);
}

}  // namespace

ClanLivesAndCoins::ClanLivesAndCoins(Injectable& owner, CSAnalytics& analytics, std::function<IClanWindow*()> window)
    : _clanAnalytics(analytics),
      _window(std::move(window)),
      _analytics{&owner},
      _lives{&owner},
      _inventory{&owner},
      _windows{&owner},
      _coinsShop{&owner},
      _buyLivesRouter{&owner},
      _bankIconRouter{&owner},
      _ads{&owner},
      _sound{&owner} {}

persistence::RewardItem ClanLivesAndCoins::RewardForTeamJoin() { return {economy::GeneralItemId::Coin, 100}; }

// ---------------------------------------------------------------------------------------------------------------
// Lives

void ClanLivesAndCoins::AddEnergy(int) {
    _lives->AddLives(1);
    _analytics->ProductMovement(Rewarded(economy::GeneralItemId::SingleLife, 1, "Life"));
}

void ClanLivesAndCoins::PayRewardForAskLifeHelp() {
    _inventory->AddCoins(PRICE_DONATE_ENERGY, true);
    _clanAnalytics.RewardCollect(PRICE_DONATE_ENERGY);
    _analytics->ProductMovement(Rewarded(economy::GeneralItemId::Coin, PRICE_DONATE_ENERGY, "TeamHelp"));
}

void ClanLivesAndCoins::RefillLives() {
    if (_sound.Get()) _sound->Play(game::AudioNames::TapButtonSound);
    if (_coinsShop.Get() && _coinsShop->TryBuyItem(economy::GeneralItemId::FillLives)) {
        if (auto* window = _window ? _window() : nullptr) window->ShowMoreLives();
        return;
    }
    if (!_buyLivesRouter.Get() || _buyLivesRouter->IsRunning()) return;
    _showMoreLives = true;
    _windows->Close(ui::WindowId::CLANS);
    _buyLivesRouter->OnDoneEvent.RemoveAll(&_routerWatch);
    _buyLivesRouter->OnDoneEvent.Add(&_routerWatch, [this](bool) {
        _buyLivesRouter->OnDoneEvent.RemoveAll(&_routerWatch);
        _showMoreLives = true;
        _windows->Open(ui::WindowId::CLANS, std::make_shared<ClanSystemWindowData>());
    });
    _buyLivesRouter->LivesItemId = economy::GeneralItemId::FillLives;
    _buyLivesRouter->Navigate();
}

int ClanLivesAndCoins::LivesCount() const { return _lives->LivesCount(); }

bool ClanLivesAndCoins::IsFullLives() const { return _lives->IsFullLives(); }

bool ClanLivesAndCoins::IsInfinityLives() const { return _lives->IsUnlimitedLives(); }

bool ClanLivesAndCoins::LivesFullWith(int collecting) const {
    return _lives->IsUnlimitedLives() || _lives->LivesCount() + collecting >= _lives->MaxLivesCount();
}

int ClanLivesAndCoins::GetAdLives() const { return _ads.Get() ? _ads->GetAdLives() : 0; }

void ClanLivesAndCoins::UseAdsLife() {
    if (_ads.Get()) _ads->UseAdsLife();
}

void ClanLivesAndCoins::RecieveAdsLife() {
    if (_ads.Get()) _ads->ReceiveAdsLife();
}

std::string ClanLivesAndCoins::NextLifeDelayToString() const {
    return texts::Localize("TXT_NEXT_IN", game::LocalesCategory::Teams) + "\n" +
           TimeFormatter::ToTimeString(_lives->ReceiveNewLifeTimeLeft());
}

std::string ClanLivesAndCoins::UnlimLivesDelayToString() const {
    return texts::Localize("TXT_INFINITY_LIFE", game::LocalesCategory::UI) + "\n" +
           TimeFormatter::ToTimeString(_lives->UnlimitedLivesTimeLeft());
}

// ---------------------------------------------------------------------------------------------------------------
// Coins

int ClanLivesAndCoins::CreateClanPrice() const {
    const int price = ShopCreateClanPrice();
    return price > 0 ? price : CREATE_CLAN_PRICE;
}

int ClanLivesAndCoins::ShopCreateClanPrice() const {
    return _coinsShop.Get() ? _coinsShop->GetItemPrice(economy::GeneralItemId::CreateClan) : CREATE_CLAN_PRICE;
}

bool ClanLivesAndCoins::CanPayForCreateClan() const { return _inventory->Coins() >= CREATE_CLAN_PRICE; }

void ClanLivesAndCoins::PayForClanCreation() {
    if (_coinsShop.Get() && _coinsShop->TryBuyItem(economy::GeneralItemId::CreateClan)) return;
    // Without a price in the shop the creation costs what the create button asks.
    if (!_coinsShop.Get() || _coinsShop->GetItemPrice(economy::GeneralItemId::CreateClan) == 0) {
        _inventory->TrySpendCoins(CREATE_CLAN_PRICE, true);
    }
}

void ClanLivesAndCoins::CheckCoinsForClanCreation(const std::function<void()>& success) {
    const bool enough =
        _coinsShop.Get() ? _coinsShop->EnoughtMoney(economy::GeneralItemId::CreateClan) : CanPayForCreateClan();
    if (enough || !_bankIconRouter.Get() || _bankIconRouter->IsRunning()) {
        if (success) success();
        return;
    }
    _bankIconRouter->CloseOnPurchaseComplete = true;
    _bankIconRouter->SetRootWindow(ui::WindowId::CLANS, std::make_shared<ClanSystemWindowData>());
    _bankIconRouter->OnDoneEvent.RemoveAll(&_routerWatch);
    _bankIconRouter->OnDoneEvent.Add(&_routerWatch, [this](bool) { RestoreClansWindowAfterBank(); });
    _bankIconRouter->TransactionLocation = economy::BankTransactionLocations::CreateTeam;
    _bankIconRouter->Navigate();
}

void ClanLivesAndCoins::ShowBankWindow() {
    if (!_bankIconRouter.Get() || _bankIconRouter->IsRunning()) return;
    _windows->Close(ui::WindowId::CLANS);
    _bankIconRouter->TransactionLocation = economy::BankTransactionLocations::CreateTeam;
    _bankIconRouter->SetRootWindow(ui::WindowId::CLANS, std::make_shared<ClanSystemWindowData>());
    _bankIconRouter->OnDoneEvent.RemoveAll(&_routerWatch);
    _bankIconRouter->OnDoneEvent.Add(&_routerWatch, [this](bool) { RestoreClansWindowAfterBank(); });
    _bankIconRouter->Navigate();
}

void ClanLivesAndCoins::RestoreClansWindowAfterBank() {
    if (_bankIconRouter.Get()) _bankIconRouter->OnDoneEvent.RemoveAll(&_routerWatch);
    // Bought or not, the window opens again on the team being composed.
    _showCreateOrEditClan = true;
}

// ---------------------------------------------------------------------------------------------------------------
// The first join's reward

bool ClanLivesAndCoins::NeedGiveReward() const {
    return !_inventory->IsContains(economy::GeneralItemId::TeamJoinReward);
}

void ClanLivesAndCoins::TryGiveFirstTeamJoinReward() {
    if (!NeedGiveReward()) return;
    const persistence::RewardItem reward = RewardForTeamJoin();
    _inventory->Add(
        reward.Id, reward.Quantity, /*isSync=*/false,
        economy::ProductMovementDTO::Rewarded(economy::ProductMovementDTO::TriggerSourceId::Teams, "TeamJoin"));
    _inventory->Add(economy::GeneralItemId::TeamJoinReward, 1, /*isSync=*/true);
    _windows->Open(ui::WindowId::ACHIEVE_REWARD, std::make_shared<rewards::AnimateAchieveRewardWindowData>());
}

}  // namespace hv::clans
