#include "services/analytics/AnalyticManager.hpp"

#include <fmt/format.h>

#include "contracts/clans/IClanManager.hpp"
#include "contracts/economy/IPromoPackManager.hpp"
#include "contracts/economy/Routers.hpp"
#include "contracts/events/IRoyalRushManager.hpp"
#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/services/IAFAnalyticManager.hpp"
#include "contracts/services/IBOAnalyticManager.hpp"
#include "contracts/services/IBankAnalyticsManager.hpp"
#include "contracts/services/ICorvellaIDManager.hpp"
#include "contracts/services/IFBAnalyticsManager.hpp"
#include "contracts/services/IFireBaseAnalyticManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/IZentrovaAnalyticManager.hpp"
#include "contracts/services/IZirur2AnalyticsManager.hpp"
#include "contracts/shell/IApplication.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/device/Advertising.hpp"
#include "platform/device/DeviceServices.hpp"

namespace hv::services {

void AnalyticManager::Init() {
    _application->FOCUS.Add(this, &AnalyticManager::OnFocusChange);
    _windowsManager->OPEN.Add(this, &AnalyticManager::OnWindowOpen);
    _deepLinks->compaignNameRecieved.Add(this, &AnalyticManager::CampaignNameReceived);
    _account->OnChange.Add(this, &AnalyticManager::OnServerIDChange);
    IsEnabled = true;
    DebugLogger::Log("StartSession", LogTags::Analytics);
    _lastLevelResult->LevelCompletedFirstTime.Add(this, &AnalyticManager::OnLevelCompleteFirstTime);
}

AnalyticEvents& AnalyticManager::Receiver() { return IsEnabled ? *_backOffice : _nobody; }

bool AnalyticManager::IsRoyalRush() const { return _royalRush->IsRoyalRushGame(); }

void AnalyticManager::LevelStart(const std::string&) {
    if (IsEnabled) IsRoyalRush() ? _backOffice->RoyalRushLevelStart() : _backOffice->LevelStart();
}

void AnalyticManager::LevelEnd(int, LevelEndResult result) {
    if (!IsEnabled) return;
    if (IsRoyalRush()) return _backOffice->RoyalRushLevelEnd(result);
    _backOffice->LevelEnd(result);
    if (result == LevelEndResult::Complete) _attribution->LevelPass();
}

void AnalyticManager::LevelAttempt() {
    if (IsEnabled) _backOffice->LevelAttempts();
}

void AnalyticManager::LevelUp() {
    if (IsEnabled && !IsRoyalRush()) _backOffice->LevelUp();
}

void AnalyticManager::LevelReached(int) {
    if (IsEnabled) _attribution->ReachedLevel(_player->VisibleLevel());
}

void AnalyticManager::CompleteTutorial(int level) {
    if (IsEnabled) _attribution->CompleteTutorial(level);
}

void AnalyticManager::OutOfMovesPopUpOpen() {
    if (IsEnabled) IsRoyalRush() ? _backOffice->RoyalRushOutOfMovesWindowOpen() : _backOffice->OutOfMovesPopUpOpen();
}

void AnalyticManager::RealPayment(const PaymentInfo& payment, const StorePurchase& eventArgs) {
    if (!IsEnabled) return;
    const int purchaseNumber = _bankAnalytics->PurchaseSequenceNumber();
    const auto revenue = static_cast<float>(payment.purchasePrice);
    _attribution->Payment(payment.currencyISOCode, revenue, "1", payment.paymentId);
    _attribution->Deposit(payment.currencyISOCode, revenue, purchaseNumber);
    if (purchaseNumber == 1) _attribution->FirstDeposit(_player->DayInstall);

    const auto dollars = static_cast<float>(payment.absolutePriceInDollar);
    _socialEvents->Payment(payment.purchaseName, "USD", dollars, "1", payment.paymentId);
    _socialEvents->Deposit(payment.purchaseName, payment.paymentId, "USD", dollars, "1", purchaseNumber);
    _traffic->Purchase(eventArgs);
    _backOffice->RealPayment(payment);
}

void AnalyticManager::InAppPurchase(economy::GeneralItemId purchaseId, int purchaseAmount, int purchasePrice) {
    if (IsEnabled) _backOffice->InAppPurchase(EnumName(purchaseId), purchaseAmount, purchasePrice);
}

void AnalyticManager::IconTap(const std::string& iconName, int timeLeft) {
    if (!IsEnabled) return;
    if (iconName == EnumName(Locations::Bank)) return _attribution->IconBankClicked();
    _backOffice->IconTap(iconName, timeLeft);
}

void AnalyticManager::ClanSystemWindowOpen(const std::string& windowTitle) {
    if (IsEnabled) _backOffice->WindowOpen(windowTitle, "");
}

void AnalyticManager::OnFocusChange(bool hasFocus) {
    if (!IsEnabled) return;
    if (hasFocus) return _attribution->StartSession();
    _levelAnalytics->ReportLevelEndTime();
    _attribution->EndSession();
}

namespace {

/// What a confirmation reports as the window opened; waiting and questions report nothing.
std::string ConfirmationLocation(system::ConfirmationWindowType type) {
    using enum system::ConfirmationWindowType;
    switch (type) {
        case NoInternetConnection: return "NO_INTERNET";
        case Success: return "SUCCESSFUL_PURCHASE";
        case Failed: return "FAILED_PURCHASE";
        case ForceUpdate: return "FORCE_UPDATE";
        case ForceUpdateReward: return "FORCE_UPDATE_REWARD";
        default: return {};
    }
}

}  // namespace

void AnalyticManager::OnWindowOpen(ui::WindowId windowId, const ui::WindowDataPtr& data) {
    using enum ui::WindowId;
    if (!IsEnabled) return;
    switch (windowId) {
        case SETTINGS:
        case STAR_CHEST:
        case TREASURE_CHEST:
        case CROWN_RUSH:
        case BUY_BOOSTER:
        case BANK:
        case CHANGE_EPISODE:
        case POSTCARD_STORAGE:
        case MORE_LIVES:
        case HILL_CLIMB_RULES:
        case MORE_HILL_CLIMB_LIVES:
        case DAILY_BONUS:
        case SYSTEM_REWARD:
        case WHEEL_OF_FORTUNE:
        case MULTI_OFFER:
        case CHOOSE_PLAYER_NAME:
        case DAYLY_TASK: return _backOffice->WindowOpen(std::string(EnumName(windowId)), "");
        case CLANS: return _backOffice->WindowOpen(_clanManager->ClanWindowTitleForAnalytic(), "");
        case STARTER_PACK:
        case PROMO_PACK:
            if (const auto pack = _promoPackManager->Pack()) _backOffice->WindowOpen(pack->Title, "");
            return;
        case DAILY_BONUS_EVENT: return _backOffice->WindowOpen(std::string(EnumName(Locations::DailyRewardBonus)), "");
        // These three report what their data says; without the expected data they report nothing.
        case CONFIRMATION:
            if (const auto* confirmation = dynamic_cast<const system::ConfirmationWindowData*>(data.get())) {
                if (std::string location = ConfirmationLocation(confirmation->WindowType); !location.empty())
                    _backOffice->WindowOpen(location, "");
            }
            return;
        case POSTCARD_DETAILS:
            if (const auto* postcard = dynamic_cast<const rewards::PostcardDetailsWindowData*>(data.get()))
                _backOffice->WindowOpen("POSTCARD_DETAILS", postcard->Meta.Id);
            return;
        case BANK_PURCHASE_COMPLETE:
            if (const auto* purchase = dynamic_cast<const economy::BankPurchaseCompleteWindowData*>(data.get()))
                _backOffice->WindowOpen(purchase->IsSuccessful ? "SUCCESSFUL_PURCHASE" : "FAILED_PURCHASE", "");
            return;
        default: return;
    }
}

void AnalyticManager::OnServerIDChange() {
    const std::string uid = fmt::format("{},{}", _account->CorvellaID(), _account->InternalUserId());
    _attribution->SetInstallUID(uid);
    if (const auto& advertising = DeviceServices::Current().advertising) advertising->SetUserId(uid);
    _attribution->TrackAppLaunch();
}

void AnalyticManager::OnLevelCompleteFirstTime(int level) {
    if (IsRoyalRush()) return;
    CompleteTutorial(level);
    LevelReached(level);
}

void AnalyticManager::CampaignNameReceived() { _backOffice->SetCampaign(_deepLinks->UtmCampaign()); }

}  // namespace hv::services
