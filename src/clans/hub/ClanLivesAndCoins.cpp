/*
 * Runs the lives and coins flows of the team pages. Donated and collected lives share one path:
 * `PostGrant` stores the request in the outbox, `SendGrant` sends it, and the answer settles the
 * entry together with `Grant`, which adds the life or the coins. `ResumeGrants` enters the same
 * path at `SendGrant` for entries left by an earlier run. Refilling lives and creating a team ask
 * the coin shop first and may turn to a bank router, and the two show flags tell the window which
 * page to open afterwards.
 */
#include "clans/hub/ClanLivesAndCoins.hpp"

#include "clans/hub/CSAnalytics.hpp"
#include "clans/hub/ClanPlayerTeam.hpp"
#include "clans/hub/ClanRequests.hpp"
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
#include "contracts/persistence/IOutbox.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/time/TimeHelper.hpp"

namespace hv::clans {

namespace {

economy::ProductMovementDTO Rewarded(economy::GeneralItemId product, int amount, std::string triggerId) {
    return economy::ProductMovementDTO::Rewarded(economy::ProductMovementDTO::TriggerSourceId::Teams,
                                                 std::move(triggerId))
        .Of(product, amount);
}

// Entries are posted and resumed under the same text, so a changed text would leave the entries
// that an earlier run saved without a handler.
constexpr char LifeKind[] = "team.life";
constexpr char HelpKind[] = "team.help";

const char* OutboxKind(RequestKind kind) { return kind == RequestKind::UseLife ? LifeKind : HelpKind; }

/// A reply of the server, as against none: a transport failure or a time-out leaves the request for the next start.
bool IsAnswer(const CSResponseError& error) {
    return error.Type != CSResponseError::EType::bad_connection &&
           error.Type != CSResponseError::EType::response_parse_exception;
}

}  // namespace

ClanLivesAndCoins::ClanLivesAndCoins(Injectable& owner, CSAnalytics& analytics, ClanPlayerTeam& team,
                                     ClanRequests& requests, std::shared_ptr<CSChatModel> chat,
                                     std::function<IClanWindow*()> window, std::function<void(const std::string&)> say)
    : _clanAnalytics(analytics),
      _team(team),
      _requests(requests),
      _chat(std::move(chat)),
      _window(std::move(window)),
      _say(std::move(say)),
      _outbox{&owner},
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

bool ClanLivesAndCoins::AskLives(const std::function<void()>& done, FailAction fail) {
    // Without a registered player there is no team to ask.
    if (!_team.Player() || _team.Player()->IsPlayerFree()) return false;
    _requests.RequestAskLife(
        [this, done](const ModelPtr&) {
            _clanAnalytics.EnergyAsk(_team.OwnClan());
            // The wait before the next ask is fetched by a second request. `done` does not wait
            // for its answer, and its failure is not reported, so the chat then keeps the time it
            // had.
            _requests.RequestAskLifeTimeOut(
                [this](const ModelPtr& model) {
                    const auto wait = std::dynamic_pointer_cast<CSAskLifeTimeModel>(model);
                    if (!wait) return;
                    _chat->SetNextAskLife(wait->TimeMilSec);
                    _clanAnalytics.EnergyAskAvailableAfter(wait->TimeMilSec,
                                                           _team.Player() ? _team.Player()->ClanId : 0);
                },
                {});
            if (done) done();
        },
        std::move(fail), _team.Player(), _team.Player()->ClanId);
    return true;
}

void ClanLivesAndCoins::DonateLife(const CSAskLifeModel& ask, const std::function<void()>& done, FailAction fail) {
    if (!_team.Player()) return;
    const int64_t donor = _team.Player()->PlayerId;
    const int64_t id = ask.Id;
    PostGrant(
        RequestKind::SendLife, ClanRequests::SendLifeRecord(*_team.Player(), ask),
        [this, donor, id, done](const ModelPtr&) {
            // The coins are the donor's, paid and saved with the answer (`PostGrant`), whatever became of the row.
            for (CSAskLifeModel& open : _chat->AskLifeList) {
                // The open row is found by id among those the chat holds now. `CanDonate` decides
                // whether the donor is still added; with no such row nothing is added.
                if (open.Id == id && open.CanDonate(donor)) open.HelperList.push_back(donor);
            }
            _chat->IsDirty = true;
            if (done) done();
        },
        std::move(fail));
}

bool ClanLivesAndCoins::CollectLife(const CSDonateLifeModel& life, const std::function<void()>& done,
                                    const FailAction& fail) {
    if (!_team.Player()) return false;
    // Collects still on their way count as lives held, or several quick taps could take more than
    // the maximum.
    if (LivesFullWith(_collectsInFlight)) {
        if (_say) _say(texts::Localize("TXT_MAX_LIVES", game::LocalesCategory::Teams));
        return false;
    }
    // Counted before the request goes out, so a second collect before the answer already sees it.
    ++_collectsInFlight;
    PostGrant(
        RequestKind::UseLife, ClanRequests::UseLifeRecord(*_team.Player(), life),
        [this, done](const ModelPtr&) {
            // The life is the player's, added and saved with the answer (`PostGrant`), even if the page has gone.
            --_collectsInFlight;
            if (done) done();
        },
        [this, fail](const CSResponseError& error) {
            // A failure frees the place too. After a transport failure the entry stays in the
            // outbox, and the life may still come at a later start.
            --_collectsInFlight;
            if (fail) fail(error);
        });
    return true;
}

// The page that asked belongs to the earlier run, so the callbacks are empty. The in-flight count
// is not touched either, because it covers only collects of this run.
void ClanLivesAndCoins::ResumeGrants() {
    for (const RequestKind kind : {RequestKind::UseLife, RequestKind::SendLife}) {
        _outbox->Resume(OutboxKind(kind), {&_grants, [this, kind](const persistence::OutboxEntry& entry) {
                                               SendGrant(kind, entry, {}, {});
                                           }});
    }
}

// The first sending reads the request back from the stored entry, as a later start does, so both
// build the record in the same way.
void ClanLivesAndCoins::PostGrant(RequestKind kind, Value record, SuccessAction success, FailAction fail) {
    _outbox->Post(OutboxKind(kind), record.ToJson(),
                  {&_grants, [this, kind, success = std::move(success), fail = std::move(fail)](
                                 const persistence::OutboxEntry& entry) { SendGrant(kind, entry, success, fail); }});
}

std::optional<Value> ClanLivesAndCoins::KeptGrant(const persistence::OutboxEntry& entry) {
    try {
        Value record = Value::ParseJson(entry.Request);
        // Valid JSON that is no object, such as a list or a number, is refused like unreadable
        // text.
        if (!record.IsObject()) return std::nullopt;
        record.Set(persistence::OutboxEntry::Field, entry.RequestId);
        return record;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

void ClanLivesAndCoins::SendGrant(RequestKind kind, const persistence::OutboxEntry& entry, SuccessAction success,
                                  FailAction fail) {
    std::optional<Value> record = KeptGrant(entry);
    if (!record) {
        DebugLogger::LogError("A kept grant of the team cannot be read and is dropped", LogTags::Requests);
        // Settled without a grant action, so that it does not come back at each start.
        _outbox->Settle(entry.RequestId);
        return;
    }
    // The grant is the player's whatever became of the page that asked: a window's clear does not silence it.
    _requests.Spared([&] {
        _requests.Send(
            kind, std::move(*record),
            [this, kind, id = entry.RequestId, success](const ModelPtr& model) {
                // A second answer to the same request (sent again while the first was on its way) grants nothing.
                const bool isFirst =
                    _outbox->Settle(id, [this, kind] { Grant(kind); }, {&_grants, [success, model](bool) {
                                                                            if (success) success(model);
                                                                        }});
                // The caller still hears of success on a repeated answer, so its page can finish;
                // for a first answer the call above does it after the grant.
                if (!isFirst && success) success(model);
            },
            [this, id = entry.RequestId, fail](const CSResponseError& error) {
                // An answered refusal closes the entry, while a lost connection or an unreadable
                // reply keeps it for another start. `fail` runs in both cases.
                if (IsAnswer(error)) _outbox->Settle(id);
                if (fail) fail(error);
            });
    });
}

// Passed to `Settle` as the grant of an entry, so the life or the coins are saved along with its
// settlement. Calling it elsewhere would grant without the check for a first answer.
void ClanLivesAndCoins::Grant(RequestKind kind) {
    if (kind == RequestKind::UseLife) {
        AddEnergy(1);
        _clanAnalytics.EnergyUse();
    } else {
        PayRewardForAskLifeHelp();
        _clanAnalytics.EnergySend(_team.OwnClan());
    }
}

void ClanLivesAndCoins::AddEnergy(int) {
    _lives->AddLives(1);
    _analytics->ProductMovement(Rewarded(economy::GeneralItemId::SingleLife, 1, "Life"));
}

void ClanLivesAndCoins::PayRewardForAskLifeHelp() {
    _inventory->AddCoins(PRICE_DONATE_ENERGY, true);
    _clanAnalytics.RewardCollect(PRICE_DONATE_ENERGY);
    _analytics->ProductMovement(Rewarded(economy::GeneralItemId::Coin, PRICE_DONATE_ENERGY, "TeamHelp"));
}

// Ends in one of three ways: the shop sells the lives and an open window shows them, the router is
// absent or busy and nothing more happens, or the window closes and the router takes over.
void ClanLivesAndCoins::RefillLives() {
    if (_sound.Get()) _sound->Play(game::AudioNames::TapButtonSound);
    if (_coinsShop.Get() && _coinsShop->TryBuyItem(economy::GeneralItemId::FillLives)) {
        if (auto* window = _window ? _window() : nullptr) window->ShowMoreLives();
        return;
    }
    if (!_buyLivesRouter.Get() || _buyLivesRouter->IsRunning()) return;
    // Set here and again when the router is done, since `SetShowMoreLives` may have cleared it in
    // between.
    _showMoreLives = true;
    _windows->Close(ui::WindowId::CLANS);
    // Any earlier handler under `_routerWatch` goes first, or one run of the router would open the
    // window more than once.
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

// Tells whether there is no room for one more life after `collecting` others. With a maximum of 5
// and 4 held, 0 collecting gives 4 and leaves room, while 1 gives 5 and counts as full.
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
    // A shop price of 0 means no price: 0 falls back to 100, while 250 stays 250.
    // `ShopCreateClanPrice` hands on the 0 itself.
    const int price = ShopCreateClanPrice();
    return price > 0 ? price : CREATE_CLAN_PRICE;
}

int ClanLivesAndCoins::ShopCreateClanPrice() const {
    return _coinsShop.Get() ? _coinsShop->GetItemPrice(economy::GeneralItemId::CreateClan) : CREATE_CLAN_PRICE;
}

// Compares with the fixed 100, not the shop's price; `CheckCoinsForClanCreation` uses it when
// there is no shop.
bool ClanLivesAndCoins::CanPayForCreateClan() const { return _inventory->Coins() >= CREATE_CLAN_PRICE; }

void ClanLivesAndCoins::PayForClanCreation() {
    // A shop that names a price settles the matter here or refuses; the fixed price below is for
    // no shop or a shop price of 0.
    if (_coinsShop.Get() && _coinsShop->TryBuyItem(economy::GeneralItemId::CreateClan)) return;
    // Without a price in the shop the creation costs what the create button asks.
    if (!_coinsShop.Get() || _coinsShop->GetItemPrice(economy::GeneralItemId::CreateClan) == 0) {
        _inventory->TrySpendCoins(CREATE_CLAN_PRICE, true);
    }
}

// `success` also runs when the bank cannot be opened, because its router is absent or already
// running. On the way through the bank it does not run, and the player comes back to the team
// being composed instead.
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
    // The handler serves one visit to the bank. This method opens no window; the flag only chooses
    // the page.
    if (_bankIconRouter.Get()) _bankIconRouter->OnDoneEvent.RemoveAll(&_routerWatch);
    // Bought or not, the window opens again on the team being composed.
    _showCreateOrEditClan = true;
}

// ---------------------------------------------------------------------------------------------------------------
// The first join's reward

bool ClanLivesAndCoins::NeedGiveReward() const {
    // The inventory item `TeamJoinReward` serves as the mark that the reward was given.
    return !_inventory->IsContains(economy::GeneralItemId::TeamJoinReward);
}

void ClanLivesAndCoins::TryGiveFirstTeamJoinReward() {
    if (!NeedGiveReward()) return;
    const persistence::RewardItem reward = RewardForTeamJoin();
    _inventory->Add(
        reward.Id, reward.Quantity, /*isSync=*/false,
        economy::ProductMovementDTO::Rewarded(economy::ProductMovementDTO::TriggerSourceId::Teams, "TeamJoin"));
    // The mark goes in after the coins, and only this second call asks for a sync, when both are
    // in the inventory. Without the mark each further call would pay again.
    _inventory->Add(economy::GeneralItemId::TeamJoinReward, 1, /*isSync=*/true);
    _windows->Open(ui::WindowId::ACHIEVE_REWARD, std::make_shared<rewards::AnimateAchieveRewardWindowData>());
}

}  // namespace hv::clans
