/*
 * Turns what happens in the account windows into analytics events for BackOffice. Most handlers
 * only choose a place, an action and a trigger and pass them to Funnel, which adds the
 * registration state; OnError fills its own parameters. Both paths end in Send, which also logs
 * the event when debugging is on. SetAccount keeps the account and gives its identity to
 * BackOffice.
 */
#include "backoffice/account/CorvellaIdAnalytics.hpp"

#include <fmt/format.h>

#include "contracts/backoffice/BackOffice.hpp"

namespace hv::backoffice {
namespace {

// Each entry is followed by the separator, the last one too: a single key Error with value 3 gives
// "Error=3 / ", and an empty map gives an empty text.
template <class Map, class Format>
std::string Listed(const Map& map, Format format) {
    std::string text;
    for (const auto& [key, value] : map) text += key + "=" + format(value) + " / ";
    return text;
}

}  // namespace

// The game window shares the login window's place here, whereas OnClick and OnOverlayOpen name
// PLACE_GAME_WINDOW themselves.
std::optional<std::string> PlaceOf(AnalyticsWindowType windowType) {
    switch (windowType) {
        case AnalyticsWindowType::GameWindow:
        case AnalyticsWindowType::LoginWindow: return CorvellaIdAnalyticsImpl::PLACE_LOGIN_WINDOW;
        case AnalyticsWindowType::ProfileWindow: return CorvellaIdAnalyticsImpl::PLACE_PROFILE_WINDOW;
        case AnalyticsWindowType::SettingsWindow: return CorvellaIdAnalyticsImpl::PLACE_SETTINGS_WINDOW;
        case AnalyticsWindowType::SignOutWindow: return CorvellaIdAnalyticsImpl::PLACE_SIGN_OUT_WINDOW;
    }
    // Reached only by a value that matches none of the cases; the event then carries no place.
    return std::nullopt;
}

CustomParams FunnelEvent::ToCustomParams() const {
    CustomParams params;
    params.PutString("Place", place);
    params.PutString("Action", action);
    params.PutString("TriggerId", triggerId);
    if (triggerSource) params.PutString("TriggerSource", triggerSource);
    // The test is whether a result exists, not whether it is true, so a failure is sent as false
    // and an action without an outcome has no Result at all.
    if (result) params.PutBool("Result", *result);
    params.PutBool("CurrentStatusCID", isRegistered);
    return params;
}

void CorvellaIdAnalyticsImpl::SetAccount(std::shared_ptr<Account> account) {
    _currentAccount = std::move(account);
    // The parameter has been moved from, so the member is tested. Passing null signs the player
    // out of BackOffice as well, with id 0 and no token.
    if (_currentAccount)
        BackOffice::SetCorvellaId(_currentAccount->Id(), _currentAccount->Token());
    else
        BackOffice::SetCorvellaId(0, std::nullopt);
}

void CorvellaIdAnalyticsImpl::Funnel(std::optional<std::string> place, std::string action, std::string triggerId,
                                     std::optional<std::string> source, std::optional<bool> result,
                                     std::optional<bool> registered) {
    // The fields are filled by position and must follow FunnelEvent's order. A caller that knows
    // the state after its action passes registered; otherwise the current state is used.
    const FunnelEvent event{std::move(place),
                            std::move(action),
                            std::move(triggerId),
                            std::move(source),
                            result,
                            registered.value_or(IsRegistered())};
    Send(FUNNEL_EVENT_NAME, event.ToCustomParams());
}

void CorvellaIdAnalyticsImpl::OnClick() {
    Funnel(PLACE_GAME_WINDOW, ACTION_CLICK, AnalyticTriggers::CORVELLA_ID_CLICK);
}
void CorvellaIdAnalyticsImpl::OnOverlayOpen() { Funnel(PLACE_GAME_WINDOW, ACTION_OPEN, AnalyticTriggers::WINDOW); }
void CorvellaIdAnalyticsImpl::OnConnectWindowAction(const std::string& triggerId) {
    Funnel(PLACE_LOGIN_WINDOW, ACTION_CLICK, triggerId);
}
void CorvellaIdAnalyticsImpl::OnSignInCompleted(const std::string& triggerId, bool success) {
    // A successful sign-in counts as registered whether or not SetAccount has run yet; a failed
    // one reports the state as it stands.
    Funnel(PLACE_LOGIN_WINDOW, ACTION_SIGN_IN, triggerId, {}, success, success ? true : IsRegistered());
}
void CorvellaIdAnalyticsImpl::OnWindowClickAction(AnalyticsWindowType windowType, const std::string& triggerId,
                                                  const std::optional<std::string>& gameName) {
    // The game's name, when there is one, travels as TriggerSource.
    Funnel(PlaceOf(windowType), ACTION_CLICK, triggerId, gameName);
}
void CorvellaIdAnalyticsImpl::OnSignOutCompleted(AnalyticsWindowType windowType, bool success) {
    // The status is the reverse of the outcome: a completed sign-out reports false, and a failed
    // one reports that the player is still registered.
    Funnel(PlaceOf(windowType), ACTION_SIGN_OUT, AnalyticTriggers::SIGN_OUT_BUTTON, {}, success, !success);
}
void CorvellaIdAnalyticsImpl::OnLinkClickAction(const std::string& triggerId) {
    Funnel(PLACE_SETTINGS_WINDOW, ACTION_LINK, triggerId);
}
void CorvellaIdAnalyticsImpl::OnUnlinkClickAction(const std::string& triggerId) {
    Funnel(PLACE_SETTINGS_WINDOW, ACTION_UNLINK, triggerId);
}
// Unlike the click before it, the completed link carries a Result, so the two can be told apart by
// action and by outcome.
void CorvellaIdAnalyticsImpl::OnLinkCompleted(const std::string& triggerId, bool success) {
    Funnel(PLACE_SETTINGS_WINDOW, ACTION_LINKED, triggerId, {}, success);
}
void CorvellaIdAnalyticsImpl::OnUnlinkCompleted(const std::string& triggerId, bool success) {
    Funnel(PLACE_SETTINGS_WINDOW, ACTION_UNLINKED, triggerId, {}, success);
}

void CorvellaIdAnalyticsImpl::OnError(const ErrorEvent& errorEvent) {
    CustomParams params;
    params.PutString("Action", errorEvent.action);
    if (errorEvent.serviceType) params.PutString("Service", errorEvent.serviceType);
    params.PutInt("Error", static_cast<int>(errorEvent.errorType));
    // Zero means no code here, so both detail codes are left out when they are 0, while Error is
    // always sent as the enumerator's number.
    if (errorEvent.internalServerErrorCode != 0) params.PutInt("ServerError", errorEvent.internalServerErrorCode);
    if (errorEvent.thirdPartySdkErrorCode != 0) params.PutLong("ThirdPartyError", errorEvent.thirdPartySdkErrorCode);
    Send(ERROR_EVENT_NAME, params);
}

void CorvellaIdAnalyticsImpl::Send(const std::string& eventName, const CustomParams& params) {
    // The check avoids building the text when debugging is off; the event itself is sent either
    // way. A string without a value is logged as empty.
    if (CorvellaIdDebug::IsEnabled()) {
        CorvellaIdDebug::LogDebug(
            fmt::format("EVENT NAME: {}\nDOUBLE MAP: {}\nSTRING MAP: {}\nLONG MAP: {}", eventName,
                        Listed(params.MapDouble(), CustomParams::FormatDouble),
                        Listed(params.MapString(), [](const std::optional<std::string>& v) { return v.value_or(""); }),
                        Listed(params.MapLong(), [](int64_t v) { return std::to_string(v); })));
    }
    BackOffice::SendEvent(eventName, params);
}

}  // namespace hv::backoffice
