/*
 * Keeps the game from starting until the player agrees to the privacy policy, and remembers the
 * answer as a marker file. `PrivacyPolicyState` asks through `PrivacyPolicyChecker`, and both rely
 * on one shared consent record that holds the listener, the dialog flag and the policy's address.
 * Agreeing writes the marker and then raises the listener, which moves the game to its next state;
 * any other answer opens the policy, and the tick handler brings the dialog back. The advertising
 * permission has a marker of its own, but its action completes at once here.
 */
#include "game/startup/Privacy.hpp"

#include "contracts/system/SystemWindowData.hpp"

#include <filesystem>

#include "contracts/game/GenericActions.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "framework/log/EngineDebug.hpp"
#include "framework/log/Log.hpp"
#include "platform/core/Console.hpp"
#include "platform/core/PerRun.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/DeviceServices.hpp"
#include "platform/device/Prompts.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/storage/FileWriter.hpp"
#include "platform/storage/Files.hpp"

namespace hv::game {

HV_COMPONENT(GameLoadingBehaviour);

namespace {

namespace fs = std::filesystem;

// These are file names on the player's disk: after a rename, an answer given earlier is no longer
// found.
constexpr char PrivacyMarker[] = "pp";
constexpr char IdfaMarker[] = "IdfaPermission";
constexpr int AgreedResult = 1;

// Kept apart from the actions because the dialog's callback holds no object: its answer finds this
// record whatever has become of the action that asked.
struct ConsentState {
    OneListener<> onAccept;
    bool isDialogShown = false;
    std::string policyUrl;
};
PerRun<ConsentState> consent;

fs::path MarkerPath(const char* name) { return fs::path(persistence::LocalPathConstants::ModelsStoreFolder()) / name; }

bool IsMarkerPresent(const char* name) { return files::Exists(MarkerPath(name)); }

void WriteMarker(const char* name) {
    // The existence of the file is the whole record, so its content stays empty. The callback
    // keeps the bare pointer `name`, which therefore has to outlive the write, as the two marker
    // constants do. A failed write is logged and nothing more; the game goes on, but the next
    // start finds no marker.
    files::WriteLater(MarkerPath(name), "", [name](const files::Written& result) {
        if (!result.IsWritten()) Console::Error("Cannot record the answer in \"{}\": {}", name, result.error);
    });
}

std::string FormatOne(std::string text, const std::string& argument) {
    // Replaces the first "{0}" and no later one: "See {0}." with "x" gives "See x.". A text
    // without the placeholder comes back unchanged, and the link is then missing from it.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, argument);
    return text;
}

}  // namespace

bool PrivacyPolicyChecker::IsPrivacyPolicyAccepted() { return IsMarkerPresent(PrivacyMarker); }

void PrivacyPolicyChecker::SetPrivacyPolicyAccepted(bool value) {
    if (value) WriteMarker(PrivacyMarker);
}

OneListener<>& PrivacyPolicyChecker::OnAccept() { return consent->onAccept; }

bool PrivacyPolicyChecker::IsDialogShown() { return consent->isDialogShown; }

std::string PrivacyPolicyChecker::PackingLink(const std::string& linkWord, const std::string& url) {
    return "<a href='" + url + "'>" + linkWord + "</a>";
}

void PrivacyPolicyChecker::ShowPrivacyPolicyWindow(const std::string& titleText, const std::string& bodyText,
                                                   const std::string& linkText, const std::string& link,
                                                   const std::string& acceptButtonText,
                                                   const std::string& moreButtonText) {
    // The tick handler asks again and again, so this keeps a second dialog from opening over the
    // first.
    if (IsPrivacyPolicyAccepted() || consent->isDialogShown) return;
    const std::shared_ptr<IPrompts> prompts = DeviceServices::Current().prompts;
    if (!prompts) {
        Console::Error("This device cannot ask for consent to the privacy policy");
        return;
    }
    // Raised only once there is a prompt service, since without a dialog nothing would lower it
    // again. It comes before `ShowDialog`, so that an answer given during that call still ends
    // with the flag down.
    consent->isDialogShown = true;
    consent->policyUrl = link;
    // Agreeing is what the dialog is for, so it takes the first, main button; reading more is the second.
    prompts->ShowDialog({titleText, FormatOne(bodyText, PackingLink(linkText, link)), acceptButtonText, moreButtonText},
                        [](DialogButton button) {
                            // Lowered before the answer is handled, so that the tick handler can
                            // count towards the next dialog if this one brought no consent.
                            consent->isDialogShown = false;
                            OnPrivacyPolicyAcceptedCallback(button == DialogButton::First ? AgreedResult : 0);
                        });
}

void PrivacyPolicyChecker::OnPrivacyPolicyAcceptedCallback(int result) {
    if (result == AgreedResult) {
        SetPrivacyPolicyAccepted(true);
        consent->onAccept.Invoke();
        return;
    }
    Device::OpenUrl(consent->policyUrl);
}

bool IdfaPermissionChecker::IsAccepted() { return IsMarkerPresent(IdfaMarker); }

void IdfaPermissionChecker::SetAccepted() { WriteMarker(IdfaMarker); }

void GameLoadingBehaviour::Describe(Fields<GameLoadingBehaviour>& f) {
    f("initializationObjects", &GameLoadingBehaviour::_initializationObjects);
}

void GameLoadingBehaviour::Awake() {
    if (PrivacyPolicyChecker::IsPrivacyPolicyAccepted())
        StartLoading();
    else
        PrivacyPolicyChecker::OnAccept().Add(this, &GameLoadingBehaviour::StartLoading);
}

void GameLoadingBehaviour::StartLoading() {
    for (const Handle<SceneObject>& object : _initializationObjects) {
        // An entry without an object is passed over, so that it does not keep the others from
        // being activated.
        if (object) object->SetActive(true);
    }
}

bool PrivacyPolicyState::Do() {
    AddAction(std::make_shared<ShowLoadingAction>(false));
    if (PrivacyPolicyChecker::IsPrivacyPolicyAccepted()) {
        _gameStateManager->SetCurrent(GameState::PreloadBuildConfiguration);
        return true;
    }
    // Attached before the dialog opens: if the answer came during that call, `OnAccepted` would
    // otherwise find no tick handler to remove, and one added afterwards would keep ticking on a
    // finished action.
    _application->FOCUS.Add(this, &PrivacyPolicyState::OnFocus);
    _tick->TICK.Add(this, &PrivacyPolicyState::OnTick);
    ShowPrivacyPopup();
    return false;
}

void PrivacyPolicyState::ShowPrivacyPopup() {
    // Comes before the lookups below, which need a language to be in force.
    _hvLocalizationManager->SetDefaultLanguage();
    if (PrivacyPolicyChecker::IsPrivacyPolicyAccepted()) return;
    const auto text = [this](std::string_view key) {
        return _hvLocalizationManager->Localize(key, LocalesCategory::PrivacyPolicy);
    };
    // One handler however often the dialog comes back, so that agreeing moves the game on once.
    PrivacyPolicyChecker::OnAccept().Add(this, &PrivacyPolicyState::OnAccepted);
    PrivacyPolicyChecker::ShowPrivacyPolicyWindow(
        text("TITLE_PRIVACY_POLICY"), text("TXT_PRIVACY_POLICY"), text("LINK_PRIVACY_POLICY"),
        Device::ShippedPageAddress("privacy.html"), text("BTN_AGREE"), text("BTN_MORE_INFO"));
}

void PrivacyPolicyState::OnAccepted() {
    // Leaving the state ends this action, which nothing else holds then.
    const ActionPtr self = shared_from_this();
    // Both handlers go before the state changes, so that neither another answer nor a tick reaches
    // an action that is being left.
    PrivacyPolicyChecker::OnAccept().Remove(this, &PrivacyPolicyState::OnAccepted);
    _tick->TICK.Remove(this, &PrivacyPolicyState::OnTick);
    _gameStateManager->SetCurrent(GameState::PreloadBuildConfiguration);
    Complete(true);
}

void PrivacyPolicyState::OnFocus(bool hasFocus) {
    // The count starts over on return, so the player gets the full pause before the dialog comes
    // back.
    if (hasFocus) _ticksCount = 0;
}

// The dialog comes back a few frames after it went without consent, or after the player returned to the game. A
// policy that opens beside the game, or that cannot be opened at all, must not leave the player before an empty
// screen.
void PrivacyPolicyState::OnTick() {
    if (PrivacyPolicyChecker::IsDialogShown() || PrivacyPolicyChecker::IsPrivacyPolicyAccepted()) {
        _ticksCount = 0;
        return;
    }
    // With a limit of 3, three ticks only count and the fourth shows the dialog. The count then
    // returns to zero, so if no dialog appears the next attempt follows after four more ticks.
    if (++_ticksCount <= TicksToShowPrivacy) return;
    _ticksCount = 0;
    ShowPrivacyPopup();
}

void PrivacyPolicyState::Dispose() {
    ActionBase::Dispose();
    if (_application) _application->FOCUS.Remove(this, &PrivacyPolicyState::OnFocus);
    // Runs even when the handler is gone after `OnAccepted`, or was never added because consent
    // was on record.
    if (_tick) _tick->TICK.Remove(this, &PrivacyPolicyState::OnTick);
}

bool ShowIDFAPermissionAction::Do() {
    TryShow();
    // False leaves the ending to `Complete`, which `TryShow` has called by now.
    return false;
}

void ShowIDFAPermissionAction::TryShow() {
    // Android asks no permission for the advertising identifier.
    Complete(true);
}

void ShowIDFAPermissionAction::ShowCustomWindow() {
    const std::optional<persistence::IdfaPermission>& permission = _localDataManager->Config().idfaPermission;
    if (!permission || !permission->customWindow) {
        ShowNativeWindow();
        return;
    }
    Log::Info(Channel::Log, "[IDFA] ShowCustomWindow");
    Console::Info("[IDFA] ShowCustomWindow True");
    _windowsManager->ForceOpen(ui::WindowId::IDFA_PERMISSION,
                               std::make_shared<system::IdfaPermissionWindowData>(
                                   Callback{this, &ShowIDFAPermissionAction::ShowNativeWindow},
                                   Callback{this, &ShowIDFAPermissionAction::SetAcceptedAndComplete}));
}

void ShowIDFAPermissionAction::ShowNativeWindow() {
    _application->FOCUS.Add(this, &ShowIDFAPermissionAction::OnApplicationFocus);
    Complete(true);
}

void ShowIDFAPermissionAction::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) SetAcceptedAndComplete();
}

void ShowIDFAPermissionAction::SetAcceptedAndComplete() {
    IdfaPermissionChecker::SetAccepted();
    Complete(true);
}

void ShowIDFAPermissionAction::Dispose() {
    ActionBase::Dispose();
    if (_application) _application->FOCUS.Remove(this, &ShowIDFAPermissionAction::OnApplicationFocus);
}

}  // namespace hv::game
