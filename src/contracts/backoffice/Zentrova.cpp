/*
 * Carries calls to an advertising plug-in and brings its answers back as events. Outgoing static
 * methods go through Call, and apart from Initialize and SetLogEnable they first pass Guard, which
 * drops them until Initialize has run. Incoming messages arrive as text at the component's
 * methods, which parse it where needed and raise the events held in the shared state. Motivated
 * rewards make a round trip: they are requested, delivered as text, offered to the handlers and,
 * once granted, removed at the plug-in. Purchases are unwrapped from the store's nested JSON
 * before they are reported.
 */
#include "contracts/backoffice/Zentrova.hpp"

#include <charconv>

#include "contracts/backoffice/SoleReceiver.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"
#include "platform/device/Plugins.hpp"
#include "platform/device/Store.hpp"
#include "platform/records/Value.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::backoffice {
namespace {

struct State {
    // Set by Initialize and not cleared when the receiver is destroyed, so Guard keeps passing
    // after that.
    bool isOpen = false;
    // The component that receives the messages: filled in Awake, emptied in OnDestroy.
    Handle<Zentrova> instance;
    Event<const std::string&> didCache, willDisplay, didDisplay, didDismiss, willClose, didClose, postViewClick,
        receiveReward;
    Event<const std::string&, AdError> didFailToLoad;
    // Plain functions in a list, because their bool answer is needed to decide whether the rewards
    // are acknowledged.
    std::vector<Zentrova::ReceiveMotivatedRewardDelegate> receiveMotivatedRewards;
    Event<AdError> failedRequestMotivatedRewards;
};

PerRun<State> state;

Value Call(const char* method, Value::Array arguments = {}) {
    return Plugins::Call(Zentrova::AndroidClassPath, {.method = method, .arguments = std::move(arguments)});
}

// A call that comes too early is logged under its operation name and dropped; it is not queued for
// a later Initialize.
bool Guard(const char* operation) {
    if (state->isOpen) return true;
    Console::Info("[Zentrova][{}] Error: First you need to call the method \"Initialize\"", operation);
    return false;
}

/// An optional sign and digits, with white space around.
std::optional<int> ReadInt(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus but no plus, so the plus is taken off by hand: " +7 " gives
    // 7.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text and fit an int: "12x" stops early and "99999999999" is
    // out of range, and both give nullopt.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Keeps empty parts, so the part count is the separator count plus one: "a\n" gives "a" and "",
// and an empty text gives one empty part. The separator must not be empty, or start would never
// advance.
std::vector<std::string> SplitAll(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t found = text.find(separator, start);
        parts.emplace_back(text.substr(start, found == text.npos ? text.npos : found - start));
        if (found == text.npos) return parts;
        start = found + separator.size();
    }
}

// A member that is absent or not a string gives nullopt. The callers run this inside a try block,
// so a std::exception from the parsing ends as a log line there.
std::optional<std::string> Member(const std::string& json, std::string_view name) {
    const Value record = Value::ParseJson(json);
    const Value* member = record.Find(name);
    return member && member->IsString() ? std::optional(member->AsString()) : std::nullopt;
}

void FailRewards(AdError error) {
    if (!state->failedRequestMotivatedRewards.IsEmpty()) state->failedRequestMotivatedRewards.Invoke(error);
}

}  // namespace

HV_COMPONENT(Zentrova);

// Ties message names to the methods that handle them. A new message needs its entry here as well
// as its method, and renaming a method must leave the string as the plug-in sends it.
void Zentrova::Describe(Fields<Zentrova>& f) {
    f.Method("videoDidCacheEvent", &Zentrova::videoDidCacheEvent);
    f.Method("videoDidFailToLoadEvent", &Zentrova::videoDidFailToLoadEvent);
    f.Method("videoWindowWillDisplayEvent", &Zentrova::videoWindowWillDisplayEvent);
    f.Method("videoWindowDidDisplayEvent", &Zentrova::videoWindowDidDisplayEvent);
    f.Method("videoDidDismissEvent", &Zentrova::videoDidDismissEvent);
    f.Method("videoWindowWillCloseEvent", &Zentrova::videoWindowWillCloseEvent);
    f.Method("videoWindowDidCloseEvent", &Zentrova::videoWindowDidCloseEvent);
    f.Method("videoPostViewDidClickEvent", &Zentrova::videoPostViewDidClickEvent);
    f.Method("videoReceiveRewardEvent", &Zentrova::videoReceiveRewardEvent);
    f.Method("receiveMotivatedRewardsEvent", &Zentrova::receiveMotivatedRewardsEvent);
    f.Method("failedRequestMotivatedRewardsEvent", &Zentrova::failedRequestMotivatedRewardsEvent);
}

void Zentrova::Awake() { ClaimSoleReceiver(state->instance, *this, "Zentrova"); }

// A duplicate that is being destroyed leaves the slot alone, since it is let go only by the
// component that holds it. IfCreated comes first so that teardown touches the state only where
// there is one.
void Zentrova::OnDestroy() {
    if (state.IfCreated()) ReleaseSoleReceiver(state->instance, *this);
}

bool Zentrova::IsOpen() { return state->isOpen; }

void Zentrova::Initialize(const std::string& appId) {
    // The receiver is made before the plug-in is called, so that messages set off by the call have
    // an object to land on. A repeated Initialize keeps the receiver it finds but calls the
    // plug-in again.
    if (!state->instance) SceneObject::Create(ObjectName).AddComponent<Zentrova>();
    state->isOpen = true;
    Call(InitializeMethod, {appId});
}

void Zentrova::CacheVideo(const std::string& placementName) {
    if (Guard("CacheVideo")) Call(CacheVideoMethod, {placementName});
}

void Zentrova::ShowVideo(const std::string& placementName) {
    if (Guard("ShowVideo")) Call(ShowVideoMethod, {placementName});
}

bool Zentrova::IsReadyVideo(const std::string& placementName) {
    if (!Guard("IsReadyVideo")) return false;
    const Value ready = Call(IsReadyVideoMethod, {placementName});
    // An answer that is no bool counts as not ready, as does asking before Initialize.
    return ready.IsBool() && ready.AsBool();
}

void Zentrova::RequestMotivatedRewards() {
    if (Guard("RequestMotivatedRewards")) Call(RequestMotivatedRewardsMethod);
}

void Zentrova::RemoveMotivatedRewards(const std::vector<std::string>* rewardIds) {
    if (!Guard("RemoveMotivatedRewards") || !rewardIds || rewardIds->empty()) return;
    std::string joined;
    for (const std::string& id : *rewardIds) {
        if (id.empty()) continue;
        // The line break goes only between ids, and empty ids are left out: "a", "" and "b" are
        // sent as "a\nb".
        if (!joined.empty()) joined += '\n';
        joined += id;
    }
    Call(RemoveMotivatedRewardsMethod, {joined});
}

void Zentrova::SetAppUserIdValue(const std::string& value) {
    if (Guard("AppUserId")) Call(SetAppUserId, {value});
}

// Needs no Initialize, so logging can be switched on before the plug-in starts.
void Zentrova::SetLogEnable(bool enabled) { Call(SetLogEnableMethod, {enabled}); }

void Zentrova::PurchaseEventAndroid(double price, const std::string& currency,
                                    const std::optional<std::string>& receipt,
                                    const std::optional<std::string>& signature) {
    if (!Guard("Purchase")) return;
    if (!receipt || receipt->empty()) {
        Console::Info("[Zentrova][PurchaseEventAndroid] Error: receipt is null or empty");
        return;
    }
    if (!signature || signature->empty()) {
        Console::Info("[Zentrova][PurchaseEventAndroid] Error: signature is null or empty");
        return;
    }
    try {
        // The order id only proves that the receipt can be read; it is not sent itself. The
        // plug-in gets the receipt text unchanged, next to its signature.
        const std::optional<std::string> orderId = Member(*receipt, "orderId");
        if (!orderId || orderId->empty()) {
            Console::Info("[Zentrova][PurchaseEventAndroid] Error: Can't parse receipt!");
            return;
        }
        Call(PurchaseMethod, {price, currency, *receipt, *signature});
    } catch (const std::exception&) {
        Console::Info("[Zentrova][PurchaseEventAndroid] Error!");
    }
}

void Zentrova::PurchaseEvent(const StorePurchase* eventArgs) {
    if (!eventArgs) {
        Console::Info("[Zentrova][PurchaseEvent] Error: eventArgs is null!");
        return;
    }
    if (eventArgs->receipt.empty()) {
        Console::Info("[Zentrova][PurchaseEvent] Error: receipt is null!");
        return;
    }
    // The receipt is JSON within JSON: its "Payload" is a string that is parsed again to reach
    // "json" and "signature".
    std::optional<std::string> json, signature;
    try {
        const std::optional<std::string> payload = Member(eventArgs->receipt, "Payload");
        // Thrown to share the log line and early return of the catch below. A missing "json" or
        // "signature" does not throw: it stays unset, and PurchaseEventAndroid reports it.
        if (!payload) throw std::runtime_error("no payload");
        json = Member(*payload, "json");
        signature = Member(*payload, "signature");
    } catch (const std::exception&) {
        Console::Info("[Zentrova][PurchaseEvent] Error!");
        return;
    }
    PurchaseEventAndroid(eventArgs->product.localizedPrice, eventArgs->product.isoCurrencyCode, json, signature);
}

// These accessors hand out the shared events themselves and do not ask Guard, so listeners can be
// added before Initialize.
Event<const std::string&>& Zentrova::VideoDidCache() { return state->didCache; }
Event<const std::string&>& Zentrova::VideoWindowWillDisplay() { return state->willDisplay; }
Event<const std::string&>& Zentrova::VideoWindowDidDisplay() { return state->didDisplay; }
Event<const std::string&>& Zentrova::VideoDidDismiss() { return state->didDismiss; }
Event<const std::string&>& Zentrova::VideoWindowWillClose() { return state->willClose; }
Event<const std::string&>& Zentrova::VideoWindowDidClose() { return state->didClose; }
Event<const std::string&>& Zentrova::VideoPostViewDidClick() { return state->postViewClick; }
Event<const std::string&>& Zentrova::VideoReceiveReward() { return state->receiveReward; }
Event<const std::string&, AdError>& Zentrova::VideoDidFailToLoad() { return state->didFailToLoad; }
std::vector<Zentrova::ReceiveMotivatedRewardDelegate>& Zentrova::ReceiveMotivatedRewards() {
    return state->receiveMotivatedRewards;
}
Event<AdError>& Zentrova::FailedRequestMotivatedRewards() { return state->failedRequestMotivatedRewards; }

void Zentrova::videoDidCacheEvent(const std::string& text) { state->didCache.Invoke(text); }
void Zentrova::videoWindowWillDisplayEvent(const std::string& text) { state->willDisplay.Invoke(text); }
void Zentrova::videoWindowDidDisplayEvent(const std::string& text) { state->didDisplay.Invoke(text); }
void Zentrova::videoDidDismissEvent(const std::string& text) { state->didDismiss.Invoke(text); }
void Zentrova::videoWindowWillCloseEvent(const std::string& text) { state->willClose.Invoke(text); }
void Zentrova::videoWindowDidCloseEvent(const std::string& text) { state->didClose.Invoke(text); }
void Zentrova::videoPostViewDidClickEvent(const std::string& text) { state->postViewClick.Invoke(text); }
void Zentrova::videoReceiveRewardEvent(const std::string& text) { state->receiveReward.Invoke(text); }

void Zentrova::videoDidFailToLoadEvent(const std::string& text) {
    if (state->didFailToLoad.IsEmpty()) return;
    const std::vector<std::string> parts = SplitAll(text, "\n");
    // Expects two lines, a text and an error code: "x\n3" raises the event with "x" and
    // ErrorNoConnectionToServer. Any other shape, or a code that is no number, is dropped
    // silently.
    if (parts.size() != 2) return;
    if (const std::optional<int> error = ReadInt(parts[1]))
        state->didFailToLoad.Invoke(parts[0], static_cast<AdError>(*error));
}

void Zentrova::failedRequestMotivatedRewardsEvent(const std::string& text) {
    if (const std::optional<int> error = ReadInt(text)) FailRewards(static_cast<AdError>(*error));
}

void Zentrova::receiveMotivatedRewardsEvent(const std::string& text) {
    // A copy, so a handler may change the list while the loop below runs. With no handlers the
    // message ends here, and the rewards are not acknowledged.
    const auto handlers = state->receiveMotivatedRewards;
    if (handlers.empty()) return;
    try {
        std::vector<MotivatedRewardInfo> rewards;
        // An empty text means no rewards: the handlers are still called, with an empty list.
        if (!text.empty()) {
            for (const std::string& line : SplitAll(text, "\n")) {
                if (line.empty()) continue;
                const std::vector<std::string> parts = SplitAll(line, "&arg=");
                // A line holds id, app name and amount: "r1&arg=Foo&arg=50" becomes "r1", "Foo"
                // and 50.
                const std::optional<int> amount = parts.size() == 3 ? ReadInt(parts[2]) : std::nullopt;
                // One bad line rejects the whole message before a handler has seen any of it, so
                // nothing is granted or acknowledged in part.
                if (!amount) return FailRewards(AdError::InternalError);
                rewards.push_back({parts[0], parts[1], *amount});
            }
        }
        bool granted = false;
        for (const auto& handler : handlers) granted = handler(rewards);
        if (text.empty() || !granted) return;
        std::vector<std::string> ids;
        ids.reserve(rewards.size());
        for (const MotivatedRewardInfo& reward : rewards) ids.push_back(reward.RewardId);
        // Has its own try block because the rewards are already granted by now: a failed removal
        // is only logged, where the outer catch would report the request as failed.
        try {
            RemoveMotivatedRewards(&ids);
        } catch (const std::exception&) {
            Console::Info("[Zentrova][receiveMotivatedRewardsEvent] Error remove motivated rewards.");
        }
    } catch (const std::exception&) {
        // Also reached when a handler throws; the rewards then stay unacknowledged.
        FailRewards(AdError::InternalError);
    }
}

}  // namespace hv::backoffice
