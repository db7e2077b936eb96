// The hub's gates, stored settings and the services that touch the game's lives, coins and social network.

#include <fmt/format.h>

#include <charconv>

#include "clans/hub/CSClanManager.hpp"
#include "contracts/clans/ClanWindowData.hpp"
#include "contracts/economy/IAdsManager.hpp"
#include "contracts/economy/ICoinsShopManager.hpp"
#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/economy/IKestruneBankManager.hpp"
#include "contracts/economy/ProductMovementDTO.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/events/ITopTeamManager.hpp"
#include "contracts/events/ManagerHelper.hpp"
#include "contracts/game/IGameManager.hpp"
#include "contracts/game/IHVLocalizationManager.hpp"
#include "contracts/game/ISoundManager.hpp"
#include "contracts/map/ILivesManager.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "contracts/system/ISocialService.hpp"
#include "contracts/tutorials/IMapTutorialManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/Strings.hpp"
#include "platform/core/Time.hpp"
#include "platform/storage/StoredSettings.hpp"

namespace hv::clans {

namespace {

economy::ProductMovementDTO Rewarded(economy::GeneralItemId product, int amount, std::string triggerId) {
    return economy::ProductMovementDTO::Rewarded(economy::ProductMovementDTO::TriggerSourceId::Teams,
                                                 std::move(triggerId))
        .Of(product, amount);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Gates and stored settings

void CSClanManager::CheckTutorialComplete(std::function<void()> success) {
    if (!_mapTutorials.Get() || _mapTutorials->GetCurrentTutorial() != tutorials::TutorialIDS::Team) {
        if (success) success();
        return;
    }
    _tutorialCallback = std::move(success);
    _mapTutorials->OnTutorialComplete.RemoveAll(&_tutorialWatch);
    _mapTutorials->OnTutorialComplete.Add(&_tutorialWatch, [this](tutorials::TutorialIDS) {
        _mapTutorials->OnTutorialComplete.RemoveAll(&_tutorialWatch);
        auto callback = std::move(_tutorialCallback);
        _tutorialCallback = {};
        if (callback) callback();
    });
}

std::string CSClanManager::ClanSystemStartLevel() const {
    return std::to_string(_localData->Config().clanSystemStartLevel);
}

void CSClanManager::ShowMessageClansSystemIsDisable() {
    ShowMessage(ReplaceAll(Localize("TXT_TEAM_REACH_LEVEL", game::LocalesCategory::Teams), "{ClanSystemLevel}",
                           ClanSystemStartLevel()));
}

bool CSClanManager::TutorialWasShown() { return StoredSettings::GetInt(TUTORIAL_WAS_SHOWN, 0) == 1; }

void CSClanManager::SetTutorialWasShown() {
    StoredSettings::SetInt(TUTORIAL_WAS_SHOWN, 1);
    StoredSettings::Flush();
}

bool CSClanManager::MessageJoinToClosedClanWasShown() {
    return StoredSettings::GetInt(JOIN_CLOSED_CLAN_WAS_SHOWN, 1) == 1;
}

void CSClanManager::SetMessageJoinToClosedClanWasShown(bool shown) {
    StoredSettings::SetInt(JOIN_CLOSED_CLAN_WAS_SHOWN, shown ? 1 : 0);
    StoredSettings::Flush();
}

bool CSClanManager::ShowWarningOnLeave() const {
    return _topTeam.Get() && !events::ManagerHelper::IsExpired(*_topTeam);
}

// ---------------------------------------------------------------------------------------------------------------
// The player

std::string CSClanManager::UserId() const { return _playerManager->PlayerId(); }

int64_t CSClanManager::DeviceId() const { return _playerManager->DeviceId(); }

int CSClanManager::CurrentPlayerDay() const { return _playerManager->VisibleLevel(); }

int CSClanManager::CurrentPlayerDayIndex() const { return _playerManager->Level(); }

int CSClanManager::MaxLevelInGame() const { return _gameManager.Get() ? _gameManager->MaxLevelInGame() : 0; }

int CSClanManager::LivesCount() const { return _lives->LivesCount(); }

bool CSClanManager::IsFullLives() const { return _lives->IsFullLives(); }

bool CSClanManager::IsInfinityLives() const { return _lives->IsUnlimitedLives(); }

int64_t CSClanManager::FacebookCurrentPlayerId() const {
    if (!IsFacebookConnect() || !_socialManager.Get()) return 0;
    const std::string id = _socialManager->GetSocialId(services::FacebookServerName);
    if (id.empty() || id == "-1") return 0;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
    return error == std::errc() && end == id.data() + id.size() ? value : 0;
}

bool CSClanManager::IsFacebookConnect() const { return _social->IsConnected(); }

services::ISocialServiceConnection& CSClanManager::SocialConnection() const { return *_social; }

void CSClanManager::ConnectToFacebook() {
    if (!_socialService.Get()) return;
    _socialService->ProcessFBButton(ui::WindowId::CLANS, [this] { OnFailConnect(); });
}

void CSClanManager::OnFailConnect() {
    auto callback = std::move(_onFailCallback);
    _onFailCallback = {};
    if (callback) callback();
}

// ---------------------------------------------------------------------------------------------------------------
// Lives and coins

void CSClanManager::AddEnergy(int) {
    _lives->AddLives(1);
    _analytics->ProductMovement(Rewarded(economy::GeneralItemId::SingleLife, 1, "Life"));
}

void CSClanManager::PayRewardForAskLifeHelp() {
    _inventory->AddCoins(PRICE_DONATE_ENERGY, true);
    Analytics.RewardCollect(PRICE_DONATE_ENERGY);
    _analytics->ProductMovement(Rewarded(economy::GeneralItemId::Coin, PRICE_DONATE_ENERGY, "TeamHelp"));
}

void CSClanManager::RefillLives() {
    if (_sound.Get()) _sound->Play(game::AudioNames::TapButtonSound);
    if (_coinsShop.Get() && _coinsShop->TryBuyItem(economy::GeneralItemId::FillLives)) {
        if (auto* window = OpenWindow()) window->ShowMoreLives();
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

int CSClanManager::GetAdLives() const { return _ads.Get() ? _ads->GetAdLives() : 0; }

void CSClanManager::UseAdsLife() {
    if (_ads.Get()) _ads->UseAdsLife();
}

void CSClanManager::RecieveAdsLife() {
    if (_ads.Get()) _ads->ReceiveAdsLife();
}

std::string CSClanManager::NextLifeDelayToString() const {
    return Localize("TXT_NEXT_IN", game::LocalesCategory::Teams) + "\n" +
           TimeFormatter::ToTimeString(_lives->ReceiveNewLifeTimeLeft());
}

std::string CSClanManager::UnlimLivesDelayToString() const {
    return Localize("TXT_INFINITY_LIFE", game::LocalesCategory::UI) + "\n" +
           TimeFormatter::ToTimeString(_lives->UnlimitedLivesTimeLeft());
}

int CSClanManager::CreateClanPrice() const {
    const int price = _coinsShop.Get() ? _coinsShop->GetItemPrice(economy::GeneralItemId::CreateClan) : 0;
    return price > 0 ? price : CREATE_CLAN_PRICE;
}

bool CSClanManager::CanPayForCreateClan() const { return _inventory->Coins() >= CREATE_CLAN_PRICE; }

void CSClanManager::PayForClanCreation() {
    if (_coinsShop.Get() && _coinsShop->TryBuyItem(economy::GeneralItemId::CreateClan)) return;
    // Without a price in the shop the creation costs what the create button asks.
    if (!_coinsShop.Get() || _coinsShop->GetItemPrice(economy::GeneralItemId::CreateClan) == 0) {
        _inventory->TrySpendCoins(CREATE_CLAN_PRICE, true);
    }
}

void CSClanManager::CheckCoinsForClanCreation(const std::function<void()>& success) {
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

void CSClanManager::ShowBankWindow() {
    if (!_bankIconRouter.Get() || _bankIconRouter->IsRunning()) return;
    _windows->Close(ui::WindowId::CLANS);
    _bankIconRouter->TransactionLocation = economy::BankTransactionLocations::CreateTeam;
    _bankIconRouter->SetRootWindow(ui::WindowId::CLANS, std::make_shared<ClanSystemWindowData>());
    _bankIconRouter->OnDoneEvent.RemoveAll(&_routerWatch);
    _bankIconRouter->OnDoneEvent.Add(&_routerWatch, [this](bool) { RestoreClansWindowAfterBank(); });
    _bankIconRouter->Navigate();
}

void CSClanManager::RestoreClansWindowAfterBank() {
    if (_bankIconRouter.Get()) _bankIconRouter->OnDoneEvent.RemoveAll(&_routerWatch);
    // Bought or not, the window opens again on the team being composed.
    ShowCreateOrEditClan = true;
}

std::string CSClanManager::GameNickname() const { return _playerManager->Name(); }

void CSClanManager::SetGameNickname(const std::string& plainName) {
    _playerManager->SetName(plainName, persistence::NamesSource::Clan, true);
}

void CSClanManager::ChangePlayerName(const std::string& newName) {
    if (!ClanSystemStart()) return;
    auto player = std::make_shared<CSPlayerModel>(UserId(), 0);
    RequestEditPlayer(
        [this, newName](const ModelPtr&) {
            if (_player) _player->SetName(newName);
        },
        {}, player, newName);
}

// ---------------------------------------------------------------------------------------------------------------
// Times

DateTime CSClanManager::LongToTime(int64_t ms) const {
    const int64_t safe = std::clamp<int64_t>(ms, 0, INT64_MAX / 20'000);
    const auto offset = Clock::LocalNow() - Clock::UtcNow();
    return DateTime::UnixEpoch() + offset + std::chrono::milliseconds(safe);
}

std::string CSClanManager::TimeToString(int64_t ms) const {
    const DateTime::Parts t = LongToTime(ms).Split();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.month, t.day, t.year, t.hour, t.minute, t.second);
}

}  // namespace hv::clans
