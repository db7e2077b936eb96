/*
 * Declares the overlay's windows, with an abstract interface for each but the loading screen, so a
 * caller can work with a window without knowing its widgets. The interface hands out click events
 * by reference and takes calls to fill the window or mark a request as running; the final class
 * holds the events, the handles to scene controls and any pools. Describe names the handles and
 * templates, and Awake connects them, so a window can't be used before both are in place. Clicks
 * only raise events: the subscriber decides what follows and calls back.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backoffice/overlay/ui/ApplicationViews.hpp"
#include "backoffice/overlay/ui/SignInFields.hpp"
#include "backoffice/overlay/ui/Widgets.hpp"
#include "backoffice/overlay/ui/Window.hpp"
#include "platform/scene/Template.hpp"

namespace hv::backoffice {

// Declarations are enough here, since the types are used only through references and handles in
// this header.
class AuthView;
class IAuthView;
struct AuthLinkToken;

/// The spinner that stands for the overlay while it asks the server.
class LoadingScreenWindow final : public Window {
public:
    static void Describe(Fields<LoadingScreenWindow>& f) { f.Base<Window>(); }
};

// Virtual inheritance, here and in the interfaces below, gives a window a single IWindow as long
// as Window derives from it virtually too; with separate copies, calls through it would be
// ambiguous.
class INoConnectionWindow : public virtual IWindow {
public:
    virtual Event<>& RetryButtonClickEvent() = 0;
    virtual Event<>& CloseButtonClickEvent() = 0;
    // False hides the close button and leaves retry as the one choice.
    virtual void SetCancelable(bool value) = 0;
};

class NoConnectionWindow final : public Window, public INoConnectionWindow {
public:
    Event<>& RetryButtonClickEvent() override { return _retry; }
    Event<>& CloseButtonClickEvent() override { return _close; }
    void SetCancelable(bool value) override;
    void Awake() override;
    static void Describe(Fields<NoConnectionWindow>& f);

private:
    Event<> _retry;
    Event<> _close;
    Handle<Button> _retryButton;
    Handle<Button> _closeButton;
};

class IErrorWindow : public virtual IWindow {
public:
    virtual Event<>& CloseButtonClickEvent() = 0;
    // The message is shown only for code 0; for other codes both texts come from the localization
    // table.
    virtual void UpdateText(int errorCode, const std::string& message) = 0;
};

class ErrorWindow final : public Window, public IErrorWindow {
public:
    // The number replaces "{0}": code 12 gives "ErrorWindow.Title.ErrorCode12". A key missing from
    // the table leads to the unknown text below.
    static constexpr const char* LOCALIZATION_KEY_TITLE_FMT = "ErrorWindow.Title.ErrorCode{0}";
    static constexpr const char* LOCALIZATION_KEY_DESCIPTION_FMT = "ErrorWindow.Description.ErrorCode{0}";
    // The fallback texts may hold a "{0}" as well; the code is put in there.
    static constexpr const char* LOCALIZATION_KEY_UNKNOWN_TITLE = "ErrorWindow.Title.Unknown";
    static constexpr const char* LOCALIZATION_KEY_UNKNOWN_DESCIPTION = "ErrorWindow.Description.Unknown";

    Event<>& CloseButtonClickEvent() override { return _close; }
    void UpdateText(int errorCode, const std::string& message) override;
    void Awake() override;
    static void Describe(Fields<ErrorWindow>& f);

private:
    Event<> _close;
    Handle<Button> _closeButton;
    Handle<Text> _errorCodeTextElement;
    Handle<Text> _errorCodeDescriptionTextElement;
};

class IMainWindow : public virtual IWindow {
public:
    virtual Event<>& SettingsButtonClickEvent() = 0;
    virtual Event<>& SignOutButtonClickEvent() = 0;
    // The id comes from the row that was clicked, unlike for settings and sign-out, whose events
    // carry nothing.
    virtual Event<int16_t>& OpenAppButtonClickEvent() = 0;
    virtual Event<int16_t>& InstallButtonClickEvent() = 0;
    // Adds one row per call and doesn't look for duplicates. Call it after Open, which clears the
    // rows.
    virtual void AddToMyApps(const UserApplicationData& app, ApplicationType appType) = 0;
    virtual void AddToOtherApps(const UserApplicationData& app, ApplicationType appType) = 0;
};

class MainWindow final : public Window, public IMainWindow {
public:
    void Open() override;
    Event<>& SettingsButtonClickEvent() override { return _settings; }
    Event<>& SignOutButtonClickEvent() override { return _signOut; }
    Event<int16_t>& OpenAppButtonClickEvent() override { return _openApp; }
    Event<int16_t>& InstallButtonClickEvent() override { return _install; }
    void AddToMyApps(const UserApplicationData& app, ApplicationType appType) override;
    void AddToOtherApps(const UserApplicationData& app, ApplicationType appType) override;
    void Awake() override;
    static void Describe(Fields<MainWindow>& f);

private:
    void Add(SceneObject& container, const UserApplicationData& app, ApplicationType appType);

    Event<> _settings;
    Event<> _signOut;
    Event<int16_t> _openApp;
    Event<int16_t> _install;
    Template _viewAppPrefab;
    Handle<Component> _myGamesContainer;
    Handle<Component> _otherGamesContainer;
    // Optional, unlike the handles above; when set, it is hidden by Open and shown again once
    // another app is added.
    Handle<SceneObject> _otherGamesBlock;
    // Null until Awake, so Open and the Add calls depend on Awake having run.
    std::unique_ptr<ObjectPool<ApplicationView>> _viewAppPool;
};

// Ties a service type to the template of its button. The type string is compared exactly with the
// type of a service and with the supported types, so a different spelling means that the service
// isn't shown.
struct ServiceButtonPrefabInfo {
    std::string type;
    Template prefab;
    static void Describe(Fields<ServiceButtonPrefabInfo>& f);
};

// A button is either bound to a service or free for linking. AddService and RemoveService turn one
// state into the other, and the Start and Finish calls find their button by that state.
class ISettingsWindow : public virtual IWindow {
public:
    // Carries just the type, as there is no service object to pass before linking.
    virtual Event<const std::string&>& LinkServiceButtonClickEvent() = 0;
    // Pass the object it carries on to the unlink calls as it is, since they match buttons by
    // pointer.
    virtual Event<const std::shared_ptr<UserServiceData>&>& UnlinkServiceButtonClickEvent() = 0;
    // Null, for an account without this game, clears title and icon.
    virtual void UpdateMyApp(const UserApplicationData* myApp) = 0;
    virtual void UpdateServices(const std::vector<std::shared_ptr<UserServiceData>>& services,
                                const std::vector<std::string>& supportedServiceTypes) = 0;
    virtual void AddService(const std::shared_ptr<UserServiceData>& service) = 0;
    virtual void RemoveService(const std::shared_ptr<UserServiceData>& service) = 0;
    // Disables the buttons of all types, not just this one, until the matching Finish call.
    virtual void StartLinkLoading(const std::string& serviceType) = 0;
    // Finds its button only until AddService binds a service to it; after that it just enables the
    // buttons.
    virtual void FinishLinkLoading(const std::string& serviceType) = 0;
    virtual void StartUnlinkLoading(const std::shared_ptr<UserServiceData>& service) = 0;
    // Once RemoveService has run, no button holds the service any more, so this only enables the
    // buttons.
    virtual void FinishUnlinkLoading(const std::shared_ptr<UserServiceData>& service) = 0;
};

class SettingsWindow final : public Window, public ISettingsWindow {
public:
    void Open() override;
    Event<const std::string&>& LinkServiceButtonClickEvent() override { return _link; }
    Event<const std::shared_ptr<UserServiceData>&>& UnlinkServiceButtonClickEvent() override { return _unlink; }
    void UpdateMyApp(const UserApplicationData* myApp) override;
    void UpdateServices(const std::vector<std::shared_ptr<UserServiceData>>& services,
                        const std::vector<std::string>& supportedServiceTypes) override;
    void AddService(const std::shared_ptr<UserServiceData>& service) override;
    void RemoveService(const std::shared_ptr<UserServiceData>& service) override;
    void StartLinkLoading(const std::string& serviceType) override;
    void FinishLinkLoading(const std::string& serviceType) override;
    void StartUnlinkLoading(const std::shared_ptr<UserServiceData>& service) override;
    void FinishUnlinkLoading(const std::shared_ptr<UserServiceData>& service) override;
    void Awake() override;
    static void Describe(Fields<SettingsWindow>& f);

private:
    ServiceButtonsPool* PoolOf(const std::string& type) const;
    ServiceButtonView* LinkButtonOf(const std::string& type) const;
    ServiceButtonView* ButtonOf(const std::shared_ptr<UserServiceData>& service) const;
    void EnableButtons(bool value);

    Event<const std::string&> _link;
    Event<const std::shared_ptr<UserServiceData>&> _unlink;
    Handle<Text> _appTextElement;
    Handle<ApplicationIconView> _iconView;
    std::vector<ServiceButtonPrefabInfo> _serviceButtonPrefabInfos;
    Handle<Component> _buttonsContainer;
    // Held by pointer, so the raw pointers from PoolOf stay good if the vector moves its elements.
    std::vector<std::unique_ptr<ServiceButtonsPool>> _serviceButtonsPools;
};

class ISignOutWindow : public virtual IWindow {
public:
    virtual Event<>& CancelButtonClickEvent() = 0;
    virtual Event<>& SwitchAccountButtonClickEvent() = 0;
    virtual void UpdateEmail(const std::string& email) = 0;
};

class SignOutWindow final : public Window, public ISignOutWindow {
public:
    Event<>& CancelButtonClickEvent() override { return _cancel; }
    Event<>& SwitchAccountButtonClickEvent() override { return _switch; }
    void UpdateEmail(const std::string& email) override;
    void Awake() override;
    static void Describe(Fields<SignOutWindow>& f);

private:
    Event<> _cancel;
    Event<> _switch;
    Handle<Text> _emailTextField;
    Handle<Button> _cancelButton;
    Handle<Button> _switchAccountButton;
};

class ILoginWithEmailWindow : public virtual IWindow {
public:
    virtual Event<>& CancelButtonClickEvent() = 0;
    virtual Event<const std::string&>& SubmitEmailButtonClickEvent() = 0;
    // Open resets the field, so call this after it.
    virtual void UpdateEmail(const std::string& email) = 0;
    // An empty optional brings back the default title; a value shows the error title with a text
    // for its service type.
    virtual void UpdateLinkTokenErrorStatus(const std::optional<AuthLinkToken>& linkToken) = 0;
    // The cancel button is what serves as the back button.
    virtual void UpdateBackButtonVisibility(bool value) = 0;
    virtual void StartEmailSubmitLoading() = 0;
    virtual void FinishEmailSubmitLoading() = 0;
    virtual void EnableButtons(bool value) = 0;
    virtual IAuthView& AuthView() = 0;
};

class LoginWithEmailWindow final : public Window, public ILoginWithEmailWindow {
public:
    void Open() override;
    Event<>& CancelButtonClickEvent() override { return _cancel; }
    Event<const std::string&>& SubmitEmailButtonClickEvent() override { return _submit; }
    void UpdateEmail(const std::string& email) override;
    void UpdateLinkTokenErrorStatus(const std::optional<AuthLinkToken>& linkToken) override;
    void UpdateBackButtonVisibility(bool value) override;
    void StartEmailSubmitLoading() override;
    void FinishEmailSubmitLoading() override;
    void EnableButtons(bool value) override;
    IAuthView& AuthView() override;
    void Awake() override;
    static void Describe(Fields<LoginWithEmailWindow>& f);

private:
    void OnEmailChanged();

    Event<> _cancel;
    Event<const std::string&> _submit;
    Handle<EmailInputField> _emailInputField;
    Handle<Button> _cancelButton;
    Handle<Button> _submitEmailButton;
    Handle<LoaderView> _emailSubmitLoaderView;
    Handle<SceneObject> _defaultTitle;
    Handle<SceneObject> _linkTokenErrorTitle;
    Handle<Text> _linkTokenErrorTextElement;
    // A configured key format rather than a text: "{0}" stands for the service type, and the
    // result is looked up in the overlay's own table.
    std::string _linkTokenErrorTextKeyFmt;
    // Qualified, because inside this class the plain name AuthView means the method above.
    Handle<backoffice::AuthView> _authView;
};

class ICodeEnteringWindow : public virtual IWindow {
public:
    virtual Event<>& CancelButtonClickEvent() = 0;
    // Raised only with a valid code and while nothing is loading.
    virtual Event<uint32_t>& SubmitCodeButtonClickEvent() = 0;
    virtual Event<>& ResendCodeButtonClickEvent() = 0;
    virtual void UpdateEmail(const std::string& email) = 0;
    // Passed on to the resend button; the window keeps no timer.
    virtual void SetCodeResendCooldown(uint32_t seconds) = 0;
    // Submit and resend share one loading flag, so the two must not overlap: the first Finish
    // would end the blocking for both.
    virtual void StartCodeResendLoading() = 0;
    virtual void FinishCodeResendLoading() = 0;
    virtual void StartCodeSubmitLoading() = 0;
    virtual void FinishCodeSubmitLoading() = 0;
};

class CodeEnteringWindow final : public Window, public ICodeEnteringWindow {
public:
    void Open() override;
    Event<>& CancelButtonClickEvent() override { return _cancel; }
    Event<uint32_t>& SubmitCodeButtonClickEvent() override { return _submit; }
    Event<>& ResendCodeButtonClickEvent() override { return _resend; }
    void UpdateEmail(const std::string& email) override;
    void SetCodeResendCooldown(uint32_t seconds) override;
    void StartCodeResendLoading() override;
    void FinishCodeResendLoading() override;
    void StartCodeSubmitLoading() override;
    void FinishCodeSubmitLoading() override;
    void Awake() override;
    static void Describe(Fields<CodeEnteringWindow>& f);

private:
    void UpdateSubmitButton();
    void SetLoading(bool loading);

    Event<> _cancel;
    Event<uint32_t> _submit;
    Event<> _resend;
    Handle<Button> _cancelButton;
    Handle<Button> _submitCodeButton;
    Handle<CodeInputField> _codeInputField;
    Handle<Text> _emailTextField;
    Handle<LoaderView> _loaderView;
    Handle<ButtonWithCooldown> _resendCodeButton;
    // Kept as a flag because the submit button is worked out again on each code change, which
    // would otherwise enable it during a request.
    bool _isLoading = false;
};

class IEmailOrFacebookWindow : public virtual IWindow {
public:
    virtual Event<>& ConnectViaEmailButtonClickEvent() = 0;
    // Covers the email button only; the auth view is left to whoever gets it from AuthView.
    virtual void EnableButtons(bool value) = 0;
    virtual IAuthView& AuthView() = 0;
};

class EmailOrFacebookWindow final : public Window, public IEmailOrFacebookWindow {
public:
    Event<>& ConnectViaEmailButtonClickEvent() override { return _connect; }
    void EnableButtons(bool value) override;
    IAuthView& AuthView() override;
    void Awake() override;
    static void Describe(Fields<EmailOrFacebookWindow>& f);

private:
    Event<> _connect;
    Handle<Button> _connectViaEmailButton;
    // Qualified for the same reason as in the email window.
    Handle<backoffice::AuthView> _authView;
};

class IAccountSelectionWindow : public virtual IWindow {
public:
    virtual Event<const std::string&>& SelectAccountButtonClickEvent() = 0;
    virtual Event<const std::string&>& RemoveAccountButtonClickEvent() = 0;
    virtual Event<>& ConnectAccountButtonClickEvent() = 0;
    virtual Event<>& PlayGuestButtonClickEvent() = 0;
    // Add an email once: the other calls find rows by it, and a lookup returns a single row.
    virtual void AddSavedAccount(const std::string& email) = 0;
    virtual void RemoveSavedAccount(const std::string& email) = 0;
    virtual void StartAccountLoading(const std::string& email) = 0;
    virtual void FinishAccountLoading(const std::string& email) = 0;
    // Read at once for the guest button's visibility and not kept, so call it again when the
    // account changes.
    virtual void SetCurrentAccount(const InternalAccount* account) = 0;
    // Blocks the saved rows as well; unlike an account load, it leaves none of them enabled.
    virtual void StartGuestLoading() = 0;
    virtual void FinishGuestLoading() = 0;
};

class AccountSelectionWindow final : public Window, public IAccountSelectionWindow {
public:
    void Open() override;
    Event<const std::string&>& SelectAccountButtonClickEvent() override { return _select; }
    Event<const std::string&>& RemoveAccountButtonClickEvent() override { return _remove; }
    Event<>& ConnectAccountButtonClickEvent() override { return _connect; }
    Event<>& PlayGuestButtonClickEvent() override { return _guest; }
    void AddSavedAccount(const std::string& email) override;
    void RemoveSavedAccount(const std::string& email) override;
    void StartAccountLoading(const std::string& email) override;
    void FinishAccountLoading(const std::string& email) override;
    void SetCurrentAccount(const InternalAccount* account) override;
    void StartGuestLoading() override;
    void FinishGuestLoading() override;
    void Awake() override;
    static void Describe(Fields<AccountSelectionWindow>& f);

private:
    AccountView* RowOf(const std::string& email) const;
    void EnableButtons(bool value);

    Event<const std::string&> _select;
    Event<const std::string&> _remove;
    Event<> _connect;
    Event<> _guest;
    Handle<Button> _connectAccountButton;
    Template _viewAccountPrefab;
    Handle<Component> _viewAccountContainer;
    Handle<ButtonView> _playGuestButton;
    // Null until Awake, which Open, EnableButtons and the row calls need to have run.
    std::unique_ptr<ObjectPool<AccountView>> _viewAccountPool;
};

class ISuccessfulConnectionWindow : public virtual IWindow {
public:
    virtual Event<>& AcceptButtonClickEvent() = 0;
};

class SuccessfulConnectionWindow final : public Window, public ISuccessfulConnectionWindow {
public:
    Event<>& AcceptButtonClickEvent() override { return _accept; }
    // The one source of the accept event: this window has no button handle and no Awake to relay a
    // click.
    void Accept() { _accept.Invoke(); }
    static void Describe(Fields<SuccessfulConnectionWindow>& f);

private:
    Event<> _accept;
};

}  // namespace hv::backoffice
