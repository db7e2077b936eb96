/*
 * Carries purchases, deposits and milestones to the SDK plug-ins and brings the campaign back from
 * deep links. The Facebook sink asks before each report whether its SDK is ready; only a retention
 * day waits for it, the other events are dropped. Stored marks in EventStatistic keep a level
 * milestone from being sent twice. The link sink checks its dependencies, subscribes, moves each
 * link to the main thread, picks out the campaign and raises a signal for the listeners.
 */
#include "services/analytics/AppEventSinks.hpp"

#include <fmt/format.h>

#include "contracts/backoffice/Zentrova.hpp"
#include "contracts/persistence/IIdentityManager.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/services/ISocialServiceConnection.hpp"
#include "framework/log/DebugLogger.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/Plugins.hpp"
#include "platform/device/Store.hpp"
#include "platform/records/Value.hpp"
#include "services/analytics/EventStatistic.hpp"

namespace hv::services {
namespace {

// The type is tested before the value is read, so an answer that is not a boolean counts as not
// ready.
bool IsSocialSdkInitialized() {
    const Value answer = Plugins::Call(FBAnalyticManager::PluginClass, {.method = "isInitialized"});
    return answer.IsBool() && answer.AsBool();
}

/// An app event with an optional value to sum.
void LogAppEvent(const std::string& name, std::optional<float> valueToSum, Value::Object parameters) {
    // The arguments go by position. With no value to sum, an empty Value holds the second place so
    // that the parameters stay third.
    Plugins::Call(FBAnalyticManager::PluginClass, {.method = "logAppEvent",
                                                   .arguments = {Value(name), valueToSum ? Value(*valueToSum) : Value(),
                                                                 Value(std::move(parameters))}});
}

// Empty pieces are kept: "a&&b" gives "a", "" and "b", and an empty text gives one empty piece, so
// the result always has a first element. The pieces are views into the text and are valid only as
// long as it is.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

}  // namespace

void FBAnalyticManager::RetentionDay(int64_t installTimeStamp) {
    if (!IsSocialSdkInitialized()) {
        // The day is not lost: OnSocialInitialized calls back in here, with the player's
        // DayInstall in place of the timestamp given now.
        _facebookManager->OnInitialized.Add(this, &FBAnalyticManager::OnSocialInitialized);
        return;
    }
    const int day = EventStatistic::GetRetentionDay(AnalyticsType::Facebook, installTimeStamp);
    if (day < 1) return;
    const std::string description = fmt::format("day_{}_retention", day);
    // Day 7 has an event name of its own and the other days share one; the description tells them
    // apart. Day 3 sends fb_mobile_search with "day_3_retention".
    const std::string name = day == 7 ? "fb_mobile_rate" : "fb_mobile_search";
    DebugLogger::Log(fmt::format("!!! Facebook - {} retentionDay = {}", description, day), LogTags::Analytics);
    LogAppEvent(name, std::nullopt, {{"fb_content_id", Value(name)}, {"fb_description", Value(description)}});
    EventStatistic::SetRetentionDay(AnalyticsType::Facebook, day);
}

void FBAnalyticManager::OnSocialInitialized() {
    // Unsubscribes before the retry, because RetentionDay subscribes again if the SDK is still not
    // ready, and a later Remove would undo that.
    _facebookManager->OnInitialized.Remove(this, &FBAnalyticManager::OnSocialInitialized);
    RetentionDay(_playerManager->DayInstall);
}

// Quantity and payment id are not sent; the product name travels as the content type.
void FBAnalyticManager::Payment(const std::string& purchasesName, const std::string& currency, float revenue,
                                const std::string&, const std::string&) {
    if (!IsSocialSdkInitialized()) return;
    Plugins::Call(PluginClass, {.method = "logPurchase",
                                .arguments = {Value(revenue), Value(currency),
                                              Value(Value::Object{{"fb_content_type", Value(purchasesName)}})}});
}

void FBAnalyticManager::Deposit(const std::string& purchasesName, const std::string& idPayment,
                                const std::string& currency, float revenue, const std::string& quantity,
                                int purchaseSequenceNumber) {
    if (!IsSocialSdkInitialized()) return;
    const std::string deposit = EventStatistic::GetDepositName(purchaseSequenceNumber);
    // An empty name means that this purchase number is not one to report.
    if (deposit.empty()) return;
    const std::string name =
        deposit == "1_st_deposit" ? "fb_mobile_initiated_checkout" : "fb_mobile_achievement_unlocked";
    LogAppEvent(name, revenue,
                {{"fb_content_id", Value(name)},
                 {"fb_content_type", Value(purchasesName)},
                 {"fb_num_items", Value(quantity)},
                 {"fb_payment_info_available", Value(idPayment)},
                 {"fb_currency", Value(currency)}});
}

void FBAnalyticManager::ReachedLevel(int numLevel) {
    if (!IsSocialSdkInitialized()) return;
    // Only levels 50 and 200 count, and the stored level must be lower. With 7 stored, 50 is sent
    // and stored; a second 50 then stops at 50 >= 50, while 200 still passes. Once 200 is stored,
    // 50 is refused too.
    if ((numLevel != 50 && numLevel != 200) || EventStatistic::GetReactedLevel(AnalyticsType::Facebook) >= numLevel)
        return;
    const std::string name = numLevel == 50 ? "fb_mobile_level_achieved" : "fb_mobile_content_view";
    LogAppEvent(name, std::nullopt, {{"fb_content_id", Value(name)}, {"fb_level", Value(numLevel)}});
    EventStatistic::SetReachedLevel(AnalyticsType::Facebook, numLevel);
}

void FBAnalyticManager::CompleteTutorial(int level) {
    if (!IsSocialSdkInitialized()) return;
    // Shares the stored level with ReachedLevel, so a stored 7, 50 or 200 each stops the event.
    // The mark is written after the event is sent.
    if (level != 7 || EventStatistic::GetReactedLevel(AnalyticsType::Facebook) > 6) return;
    LogAppEvent(
        "fb_mobile_tutorial_completion", std::nullopt,
        {{"fb_content_id", Value("fb_mobile_tutorial_completion")}, {"fb_success", Value(1)}, {"fb_level", Value(7)}});
    EventStatistic::SetReachedLevel(AnalyticsType::Facebook, 7);
}

void ZentrovaAnalyticManager::Init() {
    // The user id is passed on here only: a player id that the servers give later is not.
    backoffice::Zentrova::Initialize(ApplicationId);
    backoffice::Zentrova::SetAppUserIdValue(_identityManager->PlayerId());
}

void ZentrovaAnalyticManager::Purchase(const StorePurchase& eventArgs) {
    backoffice::Zentrova::PurchaseEvent(&eventArgs);
}

void FireBaseAnalyticManager::Init() {
    const Value status = Plugins::Call(PluginClass, {.method = "checkAndFixDependencies"});
    // An answer that is not a string leaves the earlier status in place, at first
    // "UnavailableOther", so no subscription is made and links are not heard.
    if (status.IsString()) _dependencyStatus = status.AsString();
    if (_dependencyStatus != "Available") return;
    Plugins::Call(PluginClass, {.method = "subscribe", .proxy = {this, &FireBaseAnalyticManager::OnLinkReceived}});
    _firebaseInitialized = true;
}

// The text is copied into the task, since the view may no longer be valid when the task runs.
void FireBaseAnalyticManager::OnLinkReceived(std::string_view link) {
    // Links arrive on the SDK's own thread; the campaign is taken on the main thread.
    DeviceServices::Post([this, life = Life(), text = std::string(link)] {
        // This object may be gone by the time the task runs, so its life is tested before any
        // member is touched.
        if (life.IsAlive()) OnDynamicLink(text);
    });
}

void FireBaseAnalyticManager::OnDynamicLink(std::string_view link) {
    const auto pieces = Split(link, '?');
    // A link without '?' gives one piece and has no query. "open?utm_campaign=spring&lang=en"
    // gives two; the second is split at '&', "spring" is stored and the lang pair is skipped.
    if (pieces.size() < 2) return;
    for (const std::string_view pair : Split(pieces[1], '&')) {
        const auto parts = Split(pair, '=');
        if (parts.size() < 2 || parts[0] != "utm_campaign") continue;
        // Stored before the signal, because listeners read it back through UtmCampaign. If the
        // pair occurs twice, each raises the signal and the last value stays.
        _utmCampaign = std::string(parts[1]);
        compaignNameRecieved.Invoke();
    }
}

}  // namespace hv::services
