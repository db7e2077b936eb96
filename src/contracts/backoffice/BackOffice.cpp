/*
 * Forwards calls to the Android plug-in class and receives its initialization message. Opening
 * first makes the scene object that receives messages, then sets the open flag that Guard checks
 * before most calls. The flag, the chosen store, the receiver and the initialize event share one
 * per-run state. The store must be chosen before opening, because SetStore is refused afterwards.
 * Support pages need InitFAQ as well, which itself needs an open bridge. NativeManager at the end
 * calls the same plug-in class without these checks.
 */
#include "contracts/backoffice/BackOffice.hpp"

#include "contracts/backoffice/CorvellaSettings.hpp"
#include "contracts/backoffice/LevelAttemptInfo.hpp"
#include "contracts/backoffice/SoleReceiver.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/core/Strings.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/Plugins.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::backoffice {
namespace {

struct State {
    bool isOpen = false;
    AndroidStore store = AndroidStore::GooglePlay;
    Handle<BackOffice> instance;
    Event<bool> initialize;
    bool isInitedFAQ = false;
};

PerRun<State> state;

// An absent text becomes a null Value, which stays distinct from an empty string.
Value Text(const std::optional<std::string>& text) { return text ? Value(*text) : Value(); }

// The numbers in secrets are zero-based positions in arguments, so they must be kept in step when
// an argument is added or moved.
Value Call(const char* method, Value::Array arguments = {}, std::vector<size_t> secrets = {}) {
    return Plugins::Call(BackOffice::AndroidClassPath,
                         {.method = method, .arguments = std::move(arguments), .secretArguments = std::move(secrets)});
}

/// The line that a call before the bridge opens leaves, in place of the call.
bool Guard(const char* operation, const char* what = "sending an event") {
    if (state->isOpen) return true;
    // For example, SetFacebookId on a closed bridge logs "[BackOffice][FacebookId] Error: before
    // set facebook id, you need to call..." and the caller skips its plug-in call.
    Console::Info("[BackOffice][{}] Error: before {}, you need to call the method \"AppOpen\"", operation, what);
    return false;
}

/// The object that the plug-in's messages are sent to, made when there is none.
BackOffice& GetInstance() {
    // Adding the component has to run Awake, which claims state->instance; the dereference below
    // relies on that handle being filled.
    if (!state->instance) SceneObject::Create(BackOffice::ObjectName).AddComponent<BackOffice>();
    return *state->instance;
}

void Open() {
    // The receiver exists before the first plug-in call of InitSDK or AppOpen, so a message sent
    // in answer has an object to arrive at.
    GetInstance();
    state->isOpen = true;
}

}  // namespace

HV_COMPONENT(BackOffice);

// Registers the handler under the text name by which a message finds it, so renaming the method
// means keeping this string as the plug-in sends it.
void BackOffice::Describe(Fields<BackOffice>& f) { f.Method("receiveInitialize", &BackOffice::receiveInitialize); }

void BackOffice::Awake() { ClaimSoleReceiver(state->instance, *this, "BackOffice"); }

void BackOffice::OnDestroy() {
    // Checks that the run's state exists first, so that tearing down the object does not create a
    // new one just to release a claim.
    if (state.IfCreated()) ReleaseSoleReceiver(state->instance, *this);
}

bool BackOffice::IsOpen() { return state->isOpen; }
Event<bool>& BackOffice::Initialize() { return state->initialize; }

// Opens the bridge just as AppOpen does, so guarded calls pass and SetStore is refused from here
// on.
void BackOffice::InitSDK() {
    Open();
    Call(MethodNames::InitSDK);
}

void BackOffice::AppOpen(const std::string& appId, const std::string& gameUserId,
                         const std::optional<std::string>& previousToken, bool upgradeUser) {
    Open();
    const std::string gpu = Device::GraphicsVendor() + " " + Device::GraphicsName();
    // The store is read at this moment and sent as a number. Position 4, marked secret, is the
    // previous token: appId is 0, gameUserId 1, gpu 2 and the store 3.
    Call(MethodNames::AppOpen,
         {appId, gameUserId, gpu, static_cast<int>(state->store), Text(previousToken), upgradeUser}, {4});
}

void BackOffice::AppOpenWithSettings(const std::string& gameUserId, const std::optional<std::string>& previousToken,
                                     bool upgradeUser) {
    const CorvellaSettings& settings = CorvellaSettings::Instance();
    std::string appId = settings.StringApplicationId();
    // Outside production the id gets the suffix once: "game" becomes "gameQA", while "gameQA"
    // stays as it is.
    if (!settings.IsProduction() && !appId.ends_with("QA")) appId += "QA";
    AppOpen(appId, gameUserId, previousToken, upgradeUser);
}

void BackOffice::SetAbInfo(int ab, int abGroup) {
    if (Guard("SetAbInfo")) Call(MethodNames::SetAbInfo, {ab, abGroup});
}

void BackOffice::SetCorvellaId(int64_t corvellaId, const std::optional<std::string>& currentToken) {
    if (Guard("SetCorvellaId")) Call(MethodNames::SetCorvellaId, {corvellaId, Text(currentToken)}, {1});
}

void BackOffice::Purchase(double price, const std::string& currency, const std::string& productId,
                          const std::optional<std::string>& transactionId, const std::optional<std::string>& triggerId,
                          const std::optional<std::string>& triggerSourceId) {
    if (!Guard("Purchase")) return;
    // An absent transaction id is sent as an empty string, whereas absent trigger ids are sent as
    // null.
    Call(MethodNames::Purchase,
         {price, currency, productId, transactionId.value_or(""), Text(triggerId), Text(triggerSourceId)});
}

void BackOffice::SetStore(AndroidStore store) {
    if (state->isOpen) {
        Console::Info("[BackOffice][Store] Error: The library is already initialized.");
        return;
    }
    state->store = store;
}

void BackOffice::SetGameUserId(const std::string& value) {
    if (Guard("GameUserId")) Call(MethodNames::SetGameUserId, {value});
}
void BackOffice::SetFacebookId(const std::string& value) {
    if (Guard("FacebookId", "set facebook id")) Call(MethodNames::SetFacebookId, {value});
}
void BackOffice::SetFacebookToken(const std::string& value) {
    if (Guard("FacebookToken", "set facebook token")) Call(MethodNames::SetFacebookToken, {value}, {0});
}
void BackOffice::SetLanguageInGame(const std::string& value) {
    if (Guard("LanguageInGame", "set language in game")) Call(MethodNames::SetLanguageInGame, {value});
}
void BackOffice::SetTrackerId(const std::string& value) {
    if (Guard("TrackerId")) Call(MethodNames::SetTrackerId, {value});
}
void BackOffice::SetPushToken(const std::string& value) {
    if (Guard("PushToken")) Call(MethodNames::SetPushToken, {value});
}
void BackOffice::SetReferrer(const std::string& value) {
    if (Guard("Referrer")) Call(MethodNames::SetReferrer, {value});
}

// Returns nothing when the bridge is closed, when the answer is not a string or is empty, and when
// the call or the parsing throws. A record that parses always gives a result; a field that is
// missing or not a string keeps its default.
std::optional<DeviceInfo> BackOffice::DeviceInfo() {
    try {
        if (state->isOpen) {
            const Value text = Call(MethodNames::GetDeviceInfo);
            if (text.IsString() && !text.AsString().empty()) {
                const Value record = Value::ParseJson(text.AsString());
                // The namespace is needed because inside this method the plain name DeviceInfo
                // means the method itself, not the type.
                backoffice::DeviceInfo info;
                if (const Value* v = record.Find("DeviceId"); v && v->IsString()) info.DeviceId = v->AsString();
                if (const Value* v = record.Find("Locale"); v && v->IsString()) info.Locale = v->AsString();
                if (const Value* v = record.Find("Adid"); v && v->IsString()) info.Adid = v->AsString();
                return info;
            }
        }
    } catch (const std::exception&) {
        Console::Info("Error get deviceInfo");  // The plug-in's record is not JSON.
        return std::nullopt;
    }
    Console::Info("Error get deviceInfo");
    return std::nullopt;
}

std::string BackOffice::InstallUID() {
    // A closed bridge skips the call, and both that case and an answer that is not a string give
    // an empty string.
    const Value uid = state->isOpen ? Call(MethodNames::GetInstallUID) : Value();
    return uid.IsString() ? uid.AsString() : std::string();
}

// Has no guard, so logging can be switched before the bridge opens.
void BackOffice::SetLogEnable(bool enabled) { Call(MethodNames::SetLogEnable, {enabled}); }

bool BackOffice::IsInitialized() {
    const Value initialized = Call(MethodNames::isInitialized);
    return initialized.IsBool() && initialized.AsBool();
}

void BackOffice::SendEvent(const std::string& eventName, const CustomParams* param) {
    if (!Guard("SendEvent")) return;
    // The plug-in method takes the name and three maps in the order double, long, string; without
    // parameters three nulls keep that argument count.
    if (!param) return void(Call(MethodNames::SendEvent, {eventName, Value(), Value(), Value()}));
    Call(MethodNames::SendEvent, {eventName, param->DoubleMap(), param->LongMap(), param->StringMap()});
}

void BackOffice::LevelAttempt(const LevelAttemptInfo& levelAttemptInfo) {
    // The guard sits inside SendEvent, so the parameters are built even when the bridge is closed
    // and the event is dropped.
    SendEvent("EventsLevelAttempts", levelAttemptInfo.toCustomParams());
}

void BackOffice::ProductMovement(const ProductMovementInfo& productMovementInfo) {
    SendEvent("EventsProductMovement", productMovementInfo.toCustomParams());
}

void BackOffice::InitFAQ() {
    if (!Guard("InitFAQ", "init support")) return;
    // Set only after the guard has passed, so a refused InitFAQ leaves the support pages locked.
    state->isInitedFAQ = true;
    Call(MethodNames::InitSupport);
}

void BackOffice::ShowFAQ() {
    if (!state->isInitedFAQ) {
        Console::Info("[BackOffice][ShowFAQ] Error: before show FAQ, you need to call the method \"InitFAQ\"");
        return;
    }
    if (Guard("ShowFAQ", "show FAQ")) Call(MethodNames::ShowFAQ);
}

void BackOffice::ShowCreateTicket() {
    if (!state->isInitedFAQ) {
        Console::Info(
            "[BackOffice][ShowCreateTicket] Error: before show Create Ticket page, you need to call the method "
            "\"InitFAQ\"");
        return;
    }
    if (Guard("ShowCreateTicket", "show Create Ticket page")) Call(MethodNames::ShowCreateTicket);
}

void BackOffice::receiveInitialize(const std::string& data) {
    Console::Info("[BackOffice][receiveInitialize]");
    // Trimming and lowering accept " True " as success; other text, including an empty message, is
    // reported as false.
    const bool success = ToLowerAscii(Trim(data)) == "true";
    try {
        // An exception from a handler is logged and stops here, so it does not travel back into
        // the code that delivered the message.
        state->initialize.Invoke(success);
    } catch (const std::exception& error) {
        Console::Info("[BackOffice][receiveInitialize] Error:{}", error.what());
    }
}

namespace {

std::optional<std::string> TextOf(const Value& value) {
    return value.IsString() ? std::optional(value.AsString()) : std::nullopt;
}

// Unlike Call, this passes no secret positions, so an argument that must be marked secret should
// not go through it.
Value NativeCall(const char* method, Value::Array arguments = {}) {
    return Plugins::Call(BackOffice::AndroidClassPath, {.method = method, .arguments = std::move(arguments)});
}

}  // namespace

// An answer that is not a string gives nullopt, so callers can tell a missing id from an empty
// one.
std::optional<std::string> NativeManager::GetDeviceId() { return TextOf(NativeCall(GET_DEVICE_ID)); }
std::optional<std::string> NativeManager::GetAdvertiseId() { return TextOf(NativeCall(GET_ADVERTISE_ID)); }
bool NativeManager::IsAppInstalled(const std::string& packageName) {
    const Value installed = NativeCall(IS_APP_ISTALLED, {packageName});
    // An answer that is not a boolean counts as not installed.
    return installed.IsBool() && installed.AsBool();
}
void NativeManager::OpenInstalledApp(const std::string& packageName) { NativeCall(OPEN_INSTALLED_APP, {packageName}); }

}  // namespace hv::backoffice
