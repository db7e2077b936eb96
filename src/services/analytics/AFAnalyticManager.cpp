/*
 * Turns game events into calls on the native AppsFlyer plug-in. AFAnalyticManager creates the
 * sender in Init and forwards each event to it; the sender decides whether the event qualifies,
 * names it and passes it on through SendEvent. Set-up depends on a key looked up by the
 * application's identifier, with platform subclasses adding their own start calls after the shared
 * part. Milestones that must go out once, such as reached levels and the tutorial, are guarded by
 * a level mark kept by EventStatistic.
 */
#include "services/analytics/AFAnalyticManager.hpp"

#include <fmt/format.h>

#include "contracts/services/IPlayerManager.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/log/EngineDebug.hpp"
#include "framework/time/TimeHelper.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/Plugins.hpp"
#include "platform/records/Value.hpp"
#include "platform/storage/Resources.hpp"
#include "services/analytics/EventStatistic.hpp"

namespace hv::services {
namespace {

constexpr const char* PluginClass = "AttributionSdk";
constexpr const char* KeysAsset = "SO/KeyAppsFlyer";

struct DebugFlag {
    bool value = false;
};
PerRun<DebugFlag> isDebugProd;

void Log(const std::string& line) { DebugLogger::Log(line, LogTags::Analytics); }

// Finds the first entry whose "buldleId" equals the running application's identifier. An absent
// asset, a list that is not an array or no match all give an empty result.
std::optional<KeyItem> LoadKey() {
    const auto asset = Resources::ReadJson(ResourceKind::Config, KeysAsset);
    const Value* list = asset ? asset->Find("appsFlyer") : nullptr;
    if (!list || !list->IsArray()) return {};
    for (const Value& item : list->Items()) {
        const auto text = [&](std::string_view name) {
            const Value* field = item.Find(name);
            // A field that is absent or not a string reads as empty text, so one incomplete entry
            // does not stop the search.
            return field && field->IsString() ? field->AsString() : std::string();
        };
        if (text("buldleId") == AppInfo::Identifier) return KeyItem{text("buldleId"), text("appId"), text("appleId")};
    }
    return {};
}

}  // namespace

// Returns a reference, so callers can set the flag as well as read it.
bool& AppsFlyerEvent::IS_DEBUG_PROD() { return isDebugProd->value; }

const std::optional<KeyItem>& AppsFlyerEvent::Key() {
    // Two layers of optional: the outer one says whether the lookup was made, the inner one
    // whether it found a key. A failed lookup is remembered too, and the asset is not read again.
    if (!_keyAppsFlyer) _keyAppsFlyer = LoadKey();
    return *_keyAppsFlyer;
}

void AppsFlyerEvent::Call(const std::string& method, std::vector<std::string> arguments) {
    PluginCall call{.method = method};
    for (auto& argument : arguments) call.arguments.emplace_back(std::move(argument));
    Plugins::Call(PluginClass, call);
}

// The parameters travel as one object in the second argument; an event without values still sends
// an empty object.
void AppsFlyerEvent::SendEvent(const std::string& name,
                               const std::vector<std::pair<std::string, std::string>>& values) {
    Value::Object parameters;
    for (const auto& [key, value] : values) parameters.push_back({key, Value(value)});
    Plugins::Call(PluginClass, {.method = "sendEvent", .arguments = {Value(name), Value(std::move(parameters))}});
}

void AppsFlyerEvent::Initialization(int64_t) {
    const std::optional<KeyItem>& key = Key();
    if (!key) {
        Log(fmt::format("AppsFlyer - no key for {}", AppInfo::Identifier));
        return;
    }
    Call("setDevKey", {key->appId});
    Log("AppsFlyer - Initialize SDK: " + key->buldleId);
}

void AFAndroid::Initialization(int64_t dayInstall) {
    AppsFlyerEvent::Initialization(dayInstall);
    const std::optional<KeyItem>& key = Key();
    // The shared part returns nothing, so the key is checked again before it is used. The key
    // itself must be set before the start call, which is why the base runs first.
    if (!key) return;
    Call("setAppId", {key->buldleId});
    Call("start", {key->appId});
}

// Same order as on Android, but the application is identified by appleId and the launch is tracked
// instead of started with a key.
void AFIOS::Initialization(int64_t dayInstall) {
    AppsFlyerEvent::Initialization(dayInstall);
    const std::optional<KeyItem>& key = Key();
    if (!key) return;
    Call("setAppId", {key->appleId});
    Call("trackAppLaunch", {});
}

void AppsFlyerEvent::SetInstallUID(const std::string& uid) {
    EngineDebug::LogDebug("AppsFlyer.setCustomerUserID = " + uid);
    // The id is set before the launch is tracked, so that the launch is reported under it.
    Call("setCustomerUserId", {uid});
    Call("trackAppLaunch", {});
}

void AppsFlyerEvent::RetentionDay(int64_t installTimeStamp) {
    const int day = EventStatistic::GetRetentionDay(AnalyticsType::AppsFlyer, installTimeStamp);
    // A negative day means there is nothing to report. Day 3 sends "day_3_retention".
    if (day < 0) return;
    const std::string name = fmt::format("day_{}_retention", day);
    SendEvent(name);
    Log(fmt::format("!!! AppsFlyer - {} retentionDay = {}", name, day));
}

void AppsFlyerEvent::Payment(const std::string& currency, float revenue, const std::string& quantity,
                             const std::string& idPayment) {
    // Formatted once, so the log and the event carry the same text: 4.99 goes out as "4.99".
    const std::string amount = fmt::format("{}", revenue);
    Log(fmt::format("AppsFlyer - af_purchase : currency = {}; revenue = {}", currency, amount));
    SendEvent(
        "af_purchase",
        {{"af_currency", currency}, {"af_revenue", amount}, {"af_quantity", quantity}, {"af_order_id", idPayment}});
}

// The sequence number alone picks the event's name, and an empty name means that this purchase has
// none. Currency and revenue reach only the log; Payment is what sends them.
void AppsFlyerEvent::Deposit(const std::string& currency, float revenue, int purchaseSequenceNumber) {
    const std::string name = EventStatistic::GetDepositName(purchaseSequenceNumber);
    if (name.empty()) return;
    Log(fmt::format("AppsFlyer - {}currency = {}; revenue = {}", name, currency, revenue));
    SendEvent(name);
}

void AppsFlyerEvent::FirstDeposit(int64_t installTimeStamp) {
    const auto hours = (TimeHelper::UtcNow() - DateOptions::ToDateTime(installTimeStamp)) / std::chrono::hours(1);
    // Three days are 72 hours: a deposit 72 hours after install still counts, one at 73 hours
    // sends nothing.
    if (hours > 72) return;
    Log("AppsFlyer - 1_dep_in_3_days");
    SendEvent("1_dep_in_3_days");
}

void AppsFlyerEvent::ReachedLevel(int level) {
    // Only levels 50 and 200 are reported, once each. With a stored mark of 50, another 50 is
    // dropped and 200 still goes out.
    if ((level != 50 && level != 200) || EventStatistic::GetReactedLevel(AnalyticsType::AppsFlyer) >= level) return;
    const std::string name = fmt::format("reached_level_{}", level);
    SendEvent(name);
    EventStatistic::SetReachedLevel(AnalyticsType::AppsFlyer, level);
    Log("AppsFlyer - " + name);
}

// Shares its mark with ReachedLevel. Storing 7 prevents a repeat, yet stays below 50, so the later
// milestones are not blocked.
void AppsFlyerEvent::CompleteTutorial(int level) {
    if (level != 7 || EventStatistic::GetReactedLevel(AnalyticsType::AppsFlyer) > 6) return;
    Log("AppsFlyer - complete_tutorial");
    SendEvent("complete_tutorial");
    EventStatistic::SetReachedLevel(AnalyticsType::AppsFlyer, 7);
}

void AppsFlyerEvent::IconBankClicked() {
    Log("AppsFlyer - bank_press");
    SendEvent("bank_press");
}

void AppsFlyerEvent::LevelPass() {
    Log("AppsFlyer - Level_pass");
    SendEvent("Level_pass");
}

void AppsFlyerEvent::StartSession() {
    _startSessionTS = TimeHelper::UtcTimestamp();
    Log(fmt::format("AppsFlyer StartSession - Session_time {}", _startSessionTS));
}

void AppsFlyerEvent::EndSession() {
    // Measured in seconds from the last StartSession: a start at 1000 and an end at 1090 send
    // "90". A new StartSession is needed before the next measurement.
    const int64_t seconds = TimeHelper::UtcTimestamp() - _startSessionTS;
    Log(fmt::format("AppsFlyer - Session_time {} seconds", seconds));
    SendEvent("Session_time", {{"af_session_time", std::to_string(seconds)}});
}

// Set-up comes first, so that the key is in place before the retention event is sent.
void AFAnalyticManager::Init() {
    _sendEventAppsFlyer = std::make_unique<AFAndroid>();
    _sendEventAppsFlyer->Initialization(_playerManager->DayInstall);
    _sendEventAppsFlyer->RetentionDay(_playerManager->DayInstall);
    // The first session begins here, so that the first loss of focus has a start to measure from.
    _sendEventAppsFlyer->StartSession();
}

// Until Init has created the sender, forwarded events are dropped without an error and are not
// queued.
#define HV_FORWARD(call) \
    if (_sendEventAppsFlyer) _sendEventAppsFlyer->call

void AFAnalyticManager::SetInstallUID(const std::string& uid) { HV_FORWARD(SetInstallUID(uid)); }
void AFAnalyticManager::RetentionDay(int64_t installTimeStamp) { HV_FORWARD(RetentionDay(installTimeStamp)); }
void AFAnalyticManager::Payment(const std::string& currency, float revenue, const std::string& quantity,
                                const std::string& idPayment) {
    HV_FORWARD(Payment(currency, revenue, quantity, idPayment));
}
void AFAnalyticManager::Deposit(const std::string& currency, float revenue, int purchaseSequenceNumber) {
    HV_FORWARD(Deposit(currency, revenue, purchaseSequenceNumber));
}
void AFAnalyticManager::FirstDeposit(int64_t installTimeStamp) { HV_FORWARD(FirstDeposit(installTimeStamp)); }
void AFAnalyticManager::ReachedLevel(int level) { HV_FORWARD(ReachedLevel(level)); }
void AFAnalyticManager::CompleteTutorial(int level) { HV_FORWARD(CompleteTutorial(level)); }
void AFAnalyticManager::IconBankClicked() { HV_FORWARD(IconBankClicked()); }
void AFAnalyticManager::LevelPass() { HV_FORWARD(LevelPass()); }
void AFAnalyticManager::StartSession() { HV_FORWARD(StartSession()); }
void AFAnalyticManager::EndSession() { HV_FORWARD(EndSession()); }

#undef HV_FORWARD

}  // namespace hv::services
