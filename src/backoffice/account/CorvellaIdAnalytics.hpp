/*
 * Defines the vocabulary and the interface through which the account service reports what the
 * player does and what goes wrong. A funnel step is described by FunnelEvent and a failure by
 * ErrorEvent, and both are plain values built before anything is sent. The service hands over the
 * current account through SetAccount, and the implementation reads the registration state from it,
 * so the account has to be set before the steps it should describe. Track sits between server
 * answers and OnError, which lets a request handler report a failure in one call.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backoffice/account/ServerRequests.hpp"
#include "contracts/backoffice/CustomParams.hpp"

namespace hv::backoffice {

// The numbers are fixed by hand, and PlaceOf returns an optional because a number cast to this
// type may match none of them.
enum class AnalyticsWindowType {
    GameWindow = 0,
    LoginWindow = 1,
    ProfileWindow = 2,
    SettingsWindow = 3,
    SignOutWindow = 4
};

// Numbering starts at 1, so 0 matches no error type. InitRequired covers calls made before the
// service has started, where no request was sent at all.
enum class ErrorEventType {
    InitRequired = 1,
    NetworkError = 2,
    InternalServerError = 3,
    ThirdPartySdkError = 4,
    InternalSdkError = 5,
    ServiceNotLinkedToAnyAccount = 6,
};

namespace AnalyticTriggers {
inline constexpr const char* CORVELLA_ID_CLICK = "CID";
inline constexpr const char* WINDOW = "window";
inline constexpr const char* EMAIL = "email";
inline constexpr const char* SUBMIT_EMAIL = "submitEmail";
inline constexpr const char* SUBMIT_CODE = "submitCode";
inline constexpr const char* CLOSE_BUTTON = "close";
inline constexpr const char* PLAY_BUTTON = "play";
inline constexpr const char* INSTALL_BUTTON = "install";
inline constexpr const char* SETTINGS_BUTTON = "settings";
inline constexpr const char* SIGN_OUT_BUTTON = "CID_off";
}  // namespace AnalyticTriggers

namespace AnalyticAction {
// These name the step that failed in an ErrorEvent: Init passes INIT, Show passes OPEN_OVERLAY,
// and the flows pass RESTORE_ACCOUNT, CUSTOM_LINK or FAST_AUTH.
inline constexpr const char* INIT = "init";
inline constexpr const char* OPEN_OVERLAY = "open";
inline constexpr const char* SELECT_ACCOUNT = "account";
inline constexpr const char* LINK_ACCOUNT = "link";
inline constexpr const char* UNLINK_ACCOUNT = "unlink";
inline constexpr const char* AUTH = "auth";
// Same text as the trigger of that name; the two namespaces keep the button and the step apart in
// code.
inline constexpr const char* SUBMIT_CODE = "submitCode";
inline constexpr const char* SIGN_OUT = "signOut";
inline constexpr const char* CUSTOM_LINK = "customLink";
inline constexpr const char* RESTORE_ACCOUNT = "restore";
inline constexpr const char* FAST_AUTH = "fastAuth";
inline constexpr const char* RESEND_CODE = "resendCode";
}  // namespace AnalyticAction

/// "loginWindow" for both the game and the login window; none for a number outside the list.
std::optional<std::string> PlaceOf(AnalyticsWindowType windowType);

// One step of the funnel. The optional fields separate "not known" from a real value, so a step
// without a window or a trigger can be told from one with an empty name.
struct FunnelEvent {
    std::optional<std::string> place;
    std::string action;
    std::optional<std::string> triggerId;
    std::optional<std::string> triggerSource;
    // Empty for a step that has no outcome; false would say that it failed.
    std::optional<bool> result;
    bool isRegistered = false;

    CustomParams ToCustomParams() const;
};

// One failure. At most one of the two code fields is filled by the factory functions below, and
// errorType tells which one to read; the other stays 0.
struct ErrorEvent {
    std::string action;
    ErrorEventType errorType = ErrorEventType::NetworkError;
    std::optional<std::string> serviceType;
    int internalServerErrorCode = 0;
    int64_t thirdPartySdkErrorCode = 0;

    // For failures that carry no number, such as InitRequired or NetworkError. The braces fill the
    // fields in the order of declaration, so a field moved or added above has to be carried
    // through to all three factories.
    static ErrorEvent CreateErrorEvent(std::string action, ErrorEventType type, std::optional<std::string> service) {
        return {std::move(action), type, std::move(service), 0, 0};
    }
    // Fixes the type itself, so a server code cannot be paired with another type: code 17 gives
    // InternalServerError with internalServerErrorCode 17 and thirdPartySdkErrorCode 0.
    static ErrorEvent CreateServerErrorEvent(std::string action, int code, std::optional<std::string> service) {
        return {std::move(action), ErrorEventType::InternalServerError, std::move(service), code, 0};
    }
    // The code is 64 bits wide here, unlike the server's int, and goes into its own field so that
    // it is not cut short.
    static ErrorEvent CreateThirdPartyErrorEvent(std::string action, int64_t code, std::optional<std::string> service) {
        return {std::move(action), ErrorEventType::ThirdPartySdkError, std::move(service), 0, code};
    }
};

/// The account service's analytics: funnel steps as "CIDfunnel", failures as "CIDError".
class ICorvellaIdAnalytics {
public:
    virtual ~ICorvellaIdAnalytics() = default;
    // The service calls this on every change of account, before its own change handlers run, and
    // passes null when the account is removed.
    virtual void SetAccount(std::shared_ptr<Account> account) = 0;
    virtual void OnClick() = 0;
    virtual void OnOverlayOpen() = 0;
    virtual void OnConnectWindowAction(const std::string& triggerId) = 0;
    virtual void OnSignInCompleted(const std::string& triggerId, bool success) = 0;
    virtual void OnWindowClickAction(AnalyticsWindowType windowType, const std::string& triggerId,
                                     const std::optional<std::string>& gameName) = 0;
    virtual void OnSignOutCompleted(AnalyticsWindowType windowType, bool success) = 0;
    virtual void OnLinkClickAction(const std::string& triggerId) = 0;
    virtual void OnUnlinkClickAction(const std::string& triggerId) = 0;
    virtual void OnLinkCompleted(const std::string& triggerId, bool success) = 0;
    virtual void OnUnlinkCompleted(const std::string& triggerId, bool success) = 0;
    virtual void OnError(const ErrorEvent& errorEvent) = 0;
};

class CorvellaIdAnalyticsImpl final : public ICorvellaIdAnalytics {
public:
    static constexpr const char* FUNNEL_EVENT_NAME = "CIDfunnel";
    static constexpr const char* ERROR_EVENT_NAME = "CIDError";
    static constexpr const char* PLACE_GAME_WINDOW = "gameWindow";
    static constexpr const char* PLACE_LOGIN_WINDOW = "loginWindow";
    static constexpr const char* PLACE_PROFILE_WINDOW = "profileWindow";
    static constexpr const char* PLACE_SETTINGS_WINDOW = "settingsWindow";
    static constexpr const char* PLACE_SIGN_OUT_WINDOW = "signOutWindow";
    static constexpr const char* ACTION_CLICK = "click";
    static constexpr const char* ACTION_OPEN = "open";
    static constexpr const char* ACTION_SIGN_IN = "signIn";
    static constexpr const char* ACTION_SIGN_OUT = "signOut";
    static constexpr const char* ACTION_LINK = "link";
    static constexpr const char* ACTION_UNLINK = "unlink";
    static constexpr const char* ACTION_LINKED = "linked";
    static constexpr const char* ACTION_UNLINKED = "unlinked";

    void SetAccount(std::shared_ptr<Account> account) override;
    void OnClick() override;
    void OnOverlayOpen() override;
    void OnConnectWindowAction(const std::string& triggerId) override;
    void OnSignInCompleted(const std::string& triggerId, bool success) override;
    void OnWindowClickAction(AnalyticsWindowType windowType, const std::string& triggerId,
                             const std::optional<std::string>& gameName) override;
    void OnSignOutCompleted(AnalyticsWindowType windowType, bool success) override;
    void OnLinkClickAction(const std::string& triggerId) override;
    void OnUnlinkClickAction(const std::string& triggerId) override;
    void OnLinkCompleted(const std::string& triggerId, bool success) override;
    void OnUnlinkCompleted(const std::string& triggerId, bool success) override;
    void OnError(const ErrorEvent& errorEvent) override;

private:
    /// An account that is absent, or was dropped after its token expired, counts as unregistered.
    bool IsRegistered() const { return _currentAccount && _currentAccount->IsRegistered(); }
    // The trailing arguments default to empty, so a call names only what its step knows. As an
    // optional, registered keeps "not given" distinct from false.
    void Funnel(std::optional<std::string> place, std::string action, std::string triggerId,
                std::optional<std::string> source = {}, std::optional<bool> result = {},
                std::optional<bool> registered = {});
    // Being static, it cannot look at the current account, so the registration state must already
    // be in the parameters.
    static void Send(const std::string& eventName, const CustomParams& params);

    // Ownership is shared with the service, which refreshes a token inside the same account object
    // and does not call SetAccount for it.
    std::shared_ptr<Account> _currentAccount;
};

namespace AnalyticsExtensions {

/// Reports a failed server answer as an error event; a success reports nothing.
template <class T>
void Track(const ServerResponse<T>& response, ICorvellaIdAnalytics& analytics, const std::string& action,
           const std::optional<std::string>& serviceType) {
    if (!response.isError) return;
    // An error with a code from the server, say 17, becomes a server error event with 17; an error
    // without one counts as a network failure.
    if (response.internalClientError)
        analytics.OnError(ErrorEvent::CreateServerErrorEvent(action, response.internalClientError->code, serviceType));
    else
        analytics.OnError(ErrorEvent::CreateErrorEvent(action, ErrorEventType::NetworkError, serviceType));
}

}  // namespace AnalyticsExtensions

}  // namespace hv::backoffice
