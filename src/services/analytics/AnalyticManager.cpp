/*
 * Routes game events to the reporting services and decides for each event which sinks hear of it
 * and in what form. Init subscribes to the focus, window, campaign, id and level signals and then
 * sets IsEnabled, which the public event methods test before they report. Events without a method
 * of their own here go to whatever Receiver returns. Royal Rush games take separate reports or
 * none, so several methods ask IsRoyalRush first. The id and campaign handlers do not test
 * IsEnabled and act whenever their signal comes.
 */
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

// IsEnabled is set after the first four subscriptions, so a focus or window signal raised before
// that point is dropped by its handler. The log line only writes text: a session starts in
// OnFocusChange, at the next gain of focus.
void AnalyticManager::Init() {
    _application->FOCUS.Add(this, &AnalyticManager::OnFocusChange);
    _windowsManager->OPEN.Add(this, &AnalyticManager::OnWindowOpen);
    _fireBaseAnalyticManager->compaignNameRecieved.Add(this, &AnalyticManager::CampaignNameReceived);
    _corvellaIdManager->OnChange.Add(this, &AnalyticManager::OnServerIDChange);
    IsEnabled = true;
    DebugLogger::Log("StartSession", LogTags::Analytics);
    _lastLevelResultManager->LevelCompletedFirstTime.Add(this, &AnalyticManager::OnLevelCompleteFirstTime);
}

// The choice is made afresh on each call, so a caller must not keep the reference: one taken
// before Init would go on leading to _nobody.
AnalyticEvents& AnalyticManager::Receiver() { return IsEnabled ? *_boAnalyticManager : _nobody; }

bool AnalyticManager::IsRoyalRush() const { return _royalRushManager->IsRoyalRushGame(); }

// Exactly one of the two reports is sent, and the event id is not used.
void AnalyticManager::LevelStart(const std::string&) {
    if (IsEnabled) IsRoyalRush() ? _boAnalyticManager->RoyalRushLevelStart() : _boAnalyticManager->LevelStart();
}

// A Royal Rush level reports its result and returns, so LevelPass goes out only for an ordinary
// level that ended with Complete. A lost ordinary level reaches _boAnalyticManager alone.
void AnalyticManager::LevelEnd(int, LevelEndResult result) {
    if (!IsEnabled) return;
    if (IsRoyalRush()) return _boAnalyticManager->RoyalRushLevelEnd(result);
    _boAnalyticManager->LevelEnd(result);
    if (result == LevelEndResult::Complete) _iafAnalyticManager->LevelPass();
}

void AnalyticManager::LevelAttempt() {
    if (IsEnabled) _boAnalyticManager->LevelAttempts();
}

void AnalyticManager::LevelUp() {
    if (IsEnabled && !IsRoyalRush()) _boAnalyticManager->LevelUp();
}

// The argument is ignored: the level reported is the player's VisibleLevel at the time of the
// call, which need not equal the number passed in.
void AnalyticManager::LevelReached(int) {
    if (IsEnabled) _iafAnalyticManager->ReachedLevel(_playerManager->VisibleLevel());
}

void AnalyticManager::CompleteTutorial(int level) {
    if (IsEnabled) _iafAnalyticManager->CompleteTutorial(level);
}

void AnalyticManager::OutOfMovesPopUpOpen() {
    if (IsEnabled)
        IsRoyalRush() ? _boAnalyticManager->RoyalRushOutOfMovesWindowOpen() : _boAnalyticManager->OutOfMovesPopUpOpen();
}

void AnalyticManager::RealPayment(const PaymentInfo& payment, const StorePurchase& eventArgs) {
    if (!IsEnabled) return;
    // The payer state has counted this purchase already; each report reads the number afresh.
    const auto revenue = static_cast<float>(payment.purchasePrice);
    // This sink gets the price in the store's own currency, with that currency's code; the calls
    // further down use dollars.
    _iafAnalyticManager->Payment(payment.currencyISOCode, revenue, "1", payment.paymentId);
    _iafAnalyticManager->Deposit(payment.currencyISOCode, revenue, _bankAnalyticsManager->PurchaseSequenceNumber());
    // TrackRealPayment raises the number from 0 to 1 on the first purchase before it calls here,
    // so the test holds for that purchase and fails at 2 and above. Counting after the report
    // would move FirstDeposit to the second purchase.
    if (_bankAnalyticsManager->PurchaseSequenceNumber() == 1)
        _iafAnalyticManager->FirstDeposit(_playerManager->DayInstall);

    // The dollar price comes from the bank's own product data and is 0 when BankAnalyticsManager
    // had no bank manager to ask.
    const auto dollars = static_cast<float>(payment.absolutePriceInDollar);
    _fbAnalytics->Payment(payment.purchaseName, "USD", dollars, "1", payment.paymentId);
    _fbAnalytics->Deposit(payment.purchaseName, payment.paymentId, "USD", dollars, "1",
                          _bankAnalyticsManager->PurchaseSequenceNumber());
    _zentrovaAnalyticManager->Purchase(eventArgs);
    _boAnalyticManager->RealPayment(payment);
}

void AnalyticManager::InAppPurchase(economy::GeneralItemId purchaseId, int purchaseAmount, int purchasePrice) {
    if (IsEnabled) _boAnalyticManager->InAppPurchase(EnumName(purchaseId), purchaseAmount, purchasePrice);
}

void AnalyticManager::IconTap(const std::string& iconName, int timeLeft) {
    if (!IsEnabled) return;
    // A tap on the bank icon is diverted to its own event and never reaches the general IconTap
    // report, nor does its timeLeft.
    if (iconName == EnumName(Locations::Bank)) return _iafAnalyticManager->IconBankClicked();
    _boAnalyticManager->IconTap(iconName, timeLeft);
}

void AnalyticManager::ClanSystemWindowOpen(const std::string& windowTitle) {
    if (IsEnabled) _boAnalyticManager->WindowOpen(windowTitle, "");
}

// Losing focus reports the level end time before the session is closed; gaining it only opens a
// session.
void AnalyticManager::OnFocusChange(bool hasFocus) {
    if (!IsEnabled) return;
    if (hasFocus) return _iafAnalyticManager->StartSession();
    _zirur2AnalyticsManager->ReportLevelEndTime();
    _iafAnalyticManager->EndSession();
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
        // The empty string tells OnWindowOpen to send nothing, so a new confirmation type stays
        // unreported until it has a case here.
        default: return {};
    }
}

}  // namespace

// Turns a window id into at most one WindowOpen report. The data pointer may be null or of another
// type: dynamic_cast then gives null and the case ends without a report.
void AnalyticManager::OnWindowOpen(ui::WindowId windowId, const ui::WindowDataPtr& data) {
    using enum ui::WindowId;
    if (!IsEnabled) return;
    switch (windowId) {
        // This group reports the enumerator's own name, so renaming one of these ids changes what
        // is reported. An id that is not listed falls to the default and is silent.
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
        case DAYLY_TASK: return _boAnalyticManager->WindowOpen(std::string(EnumName(windowId)), "");
        // The title comes from the clan manager at the moment of opening, in place of the id's
        // name.
        case CLANS: return _boAnalyticManager->WindowOpen(_clanManager->ClanWindowTitleForAnalytic(), "");
        case STARTER_PACK:
        case PROMO_PACK:
            // Both offer windows report the title of the current pack; with no pack there is no
            // name to give, so nothing is sent.
            if (const auto pack = _promoPackManager->Pack()) _boAnalyticManager->WindowOpen(pack->Title, "");
            return;
        case DAILY_BONUS_EVENT:
            // The name is taken from Locations, not from the window id, so DAILY_BONUS_EVENT is
            // reported as DailyRewardBonus.
            return _boAnalyticManager->WindowOpen(std::string(EnumName(Locations::DailyRewardBonus)), "");
        // These three report what their data says; without the expected data they report nothing.
        case CONFIRMATION:
            if (const auto* confirmation = dynamic_cast<const system::ConfirmationWindowData*>(data.get())) {
                if (std::string location = ConfirmationLocation(confirmation->WindowType); !location.empty())
                    _boAnalyticManager->WindowOpen(location, "");
            }
            return;
        case POSTCARD_DETAILS:
            if (const auto* postcard = dynamic_cast<const rewards::PostcardDetailsWindowData*>(data.get()))
                _boAnalyticManager->WindowOpen("POSTCARD_DETAILS", postcard->Meta.Id);
            return;
        case BANK_PURCHASE_COMPLETE:
            if (const auto* purchase = dynamic_cast<const economy::BankPurchaseCompleteWindowData*>(data.get()))
                _boAnalyticManager->WindowOpen(purchase->IsSuccessful ? "SUCCESSFUL_PURCHASE" : "FAILED_PURCHASE", "");
            return;
        default: return;
    }
}

// Joins both ids with a comma and no space: "A1" and "42" give "A1,42". The same text goes to the
// attribution sink and to the advertising service, so the two can be matched. The id is set before
// TrackAppLaunch is called.
void AnalyticManager::OnServerIDChange() {
    const std::string uid =
        fmt::format("{},{}", _corvellaIdManager->CorvellaID(), _corvellaIdManager->InternalUserId());
    _iafAnalyticManager->SetInstallUID(uid);
    // The advertising service is optional, so the pointer is tested before use.
    if (const auto& advertising = DeviceServices::Current().advertising) advertising->SetUserId(uid);
    _iafAnalyticManager->TrackAppLaunch();
}

// A first completion feeds two reports: CompleteTutorial gets the level just finished, while
// LevelReached sends the player's visible level. Both test IsEnabled themselves.
void AnalyticManager::OnLevelCompleteFirstTime(int level) {
    if (IsRoyalRush()) return;
    CompleteTutorial(level);
    LevelReached(level);
}

// The signal carries no value, so the campaign is fetched here; the sender stores it before
// raising the signal.
void AnalyticManager::CampaignNameReceived() {
    _boAnalyticManager->SetCampaign(_fireBaseAnalyticManager->UtmCampaign());
}

}  // namespace hv::services
