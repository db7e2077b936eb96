/*
 * Declares the overlay's account screens as window states: the profile, settings, sign-out and
 * account choice, and the sign-in path from an e-mail address through a code to a success screen.
 * Entering a state receives the OverlayController, and the state holds the handle of its window,
 * which it passes to ExitScreen in the exits defined here. Handlers named for clicks start work,
 * and those taking a ServerResponse carry on when the answer arrives. The sign-in path exists
 * twice: the fast-auth classes derive from the ordinary ones and replace the transitions, so a
 * change in a base class reaches both.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backoffice/overlay/AuthPanel.hpp"
#include "backoffice/overlay/OverlayController.hpp"

namespace hv::backoffice {

/// The home of a registered account: this game first, then the maker's other applications.
class MainWindowState final : public BaseWindowState {
public:
    void OnEnterState(OverlayController& overlay) override;
    void OnExitState() override { ExitScreen(_window.Get()); }
    AnalyticsWindowType GetAnalyticsWindowType() const override { return AnalyticsWindowType::ProfileWindow; }
    bool IsAppInstalled(const UserApplicationData& app) const;

private:
    void OnView(const Handle<MainWindow>& window);
    void OnSettingsButtonClick();
    void OnSigOutButtonClick();
    void OnOpenAppButtonClick(int16_t appId);
    void OnInstallButtonClick(int16_t appId);
    // The two app buttons report an id and not a record, so this lookup is the way from a click to
    // the app's data.
    const UserApplicationData* FindApp(int16_t appId) const;

    Handle<MainWindow> _window;
    std::shared_ptr<InternalAccount> _internalAccount;
};

/// This game's links with the social services.
class SettingsWindowState final : public BaseWindowState {
public:
    void OnEnterState(OverlayController& overlay) override;
    void OnExitState() override { ExitScreen(_window.Get()); }
    AnalyticsWindowType GetAnalyticsWindowType() const override { return AnalyticsWindowType::SettingsWindow; }
    bool IsBackButtonVisible() const override { return true; }
    void OnBackButtonClick() override;

private:
    void OnView(const Handle<SettingsWindow>& window);
    void OnLinkServiceButtonClick(const std::string& serviceType);
    // Linking takes two answers: first the social service's token, then the server's reply. The
    // service type travels with both, so a handler needs no field that remembers which button was
    // pressed.
    void OnLinkToken(const std::string& serviceType, const SocialTokenResponse& response);
    void OnLinkAnswer(const std::string& serviceType, const ServerResponse<UserServiceData>& response);
    // The service's record is passed by shared pointer to the click and to its answer, so whoever
    // holds it in between keeps it alive while the request runs.
    void OnUnlinkServiceButtonClick(const std::shared_ptr<UserServiceData>& service);
    void OnUnlinkAnswer(const std::shared_ptr<UserServiceData>& service, const ServerResponse<AnyRecord>& response);

    Handle<SettingsWindow> _window;
    std::shared_ptr<InternalAccount> _internalAccount;
};

// The sign-out screen, which can be left by its back button or by switching to another account. It
// reports its own analytics type, unlike the sign-in screens, which share LoginWindow.
class SignOutWindowState final : public BaseWindowState {
public:
    void OnEnterState(OverlayController& overlay) override;
    void OnExitState() override { ExitScreen(_window.Get()); }
    AnalyticsWindowType GetAnalyticsWindowType() const override { return AnalyticsWindowType::SignOutWindow; }
    bool IsBackButtonVisible() const override { return true; }
    void OnBackButtonClick() override;

private:
    void OnView(const Handle<SignOutWindow>& window);
    void OnSwitchAccountButtonClick();

    Handle<SignOutWindow> _window;
    std::string _email;
};

/// The addresses signed in with on this device, another sign-in, or going on as a guest.
class AccountSelectionWindowState final : public BaseWindowState {
public:
    void OnEnterState(OverlayController& overlay) override;
    void OnExitState() override { ExitScreen(_window.Get()); }
    AnalyticsWindowType GetAnalyticsWindowType() const override { return AnalyticsWindowType::LoginWindow; }
    // Unlike the settings and sign-out screens, where the answer is fixed at true, this one is
    // worked out in the definition.
    bool IsBackButtonVisible() const override;
    void OnBackButtonClick() override;

private:
    void OnView(const Handle<AccountSelectionWindow>& window);
    void OnSelectAccountButtonClick(const std::string& email);
    // The address chosen by the click comes along with the answer, so the reply is matched to the
    // account it was asked for.
    void OnMyUser(const std::string& email, const ServerResponse<UserResponseData>& response);
    void OnRemoveAccountButtonClick(const std::string& email);
    void OnConnectAccountButtonClick();
    void OnPlayGuestButtonClick();
    void OnLogOut(const ServerResponse<LogOutResponseData>& response);

    Handle<AccountSelectionWindow> _window;
};

// Sign-in by e-mail, with social sign-in beside it where IsSocialLoginAvailable allows. The e-mail
// route ends in an AuthCodeRequest handed to TransitionToCodeEnteringState; the social route
// reports back through the IAuthControllerListener methods. It is left open for derivation, and
// the protected virtuals are the points where the fast-auth version differs.
class LoginWithEmailWindowState : public BaseWindowState, public IAuthControllerListener {
public:
    // Both arguments are taken by value and moved into the fields, so a temporary costs no copy.
    // The link token may be absent, so code that reads it has to test it first.
    LoginWithEmailWindowState(std::string email, std::optional<AuthLinkToken> linkToken)
        : _initialEmail(std::move(email)), _linkToken(std::move(linkToken)) {}

    void OnEnterState(OverlayController& overlay) override;
    void OnExitState() override;
    AnalyticsWindowType GetAnalyticsWindowType() const override { return AnalyticsWindowType::LoginWindow; }
    bool IsBackButtonVisible() const override;
    void OnBackButtonClick() override;

    void StartAuthLoading() override;
    void FinishAuthLoading() override;
    void AuthSuccess(const UserResponseData& userResponseData) override;
    // Brings the same type of token that the constructor accepts, so a service without an account
    // can be carried into an e-mail sign-in.
    void ServiceNotLinked(const AuthLinkToken& linkToken) override;
    // Answers the listener interface from the state's own IsBusy, so the auth controller and the
    // screen share one busy flag.
    bool IsScreenBusy() const override { return IsBusy; }

protected:
    virtual bool IsSocialLoginAvailable() const;
    virtual void TransitionToCodeEnteringState(const AuthCodeRequest& request);

private:
    void OnView(const Handle<LoginWithEmailWindow>& window);
    void OnSubmitEmailButtonClick(const std::string& email);
    void OnAuthAnswer(const std::string& email, const ServerResponse<AuthResponseData>& response);

    std::string _initialEmail;
    std::optional<AuthLinkToken> _linkToken;
    Handle<LoginWithEmailWindow> _window;
    std::shared_ptr<AuthController> _authController;
};

// The e-mail screen of the fast-auth path: no social buttons, no way back, and its own transition
// to the code screen. It inherits the constructors, so it is created with the same address and
// optional link token.
class FastAuthLoginWithEmailWindowState final : public LoginWithEmailWindowState {
public:
    using LoginWithEmailWindowState::LoginWithEmailWindowState;
    bool IsBackButtonVisible() const override { return false; }
    // Empty on purpose as an override: without it, a back click that reached this state would run
    // the ordinary screen's navigation.
    void OnBackButtonClick() override {}

protected:
    bool IsSocialLoginAvailable() const override { return false; }
    void TransitionToCodeEnteringState(const AuthCodeRequest& request) override;
};

// Asks for the code that belongs to one AuthCodeRequest. The transitions forward and back are
// virtual, so the submit and resend handling is written once for the ordinary and the fast-auth
// path.
class CodeEnteringWindowState : public BaseWindowState {
public:
    static constexpr uint32_t DEFAULT_RESEND_CODE_COOLDOWN = 60;

    explicit CodeEnteringWindowState(AuthCodeRequest authCodeRequest) : _authCodeRequest(std::move(authCodeRequest)) {}

    void OnEnterState(OverlayController& overlay) override;
    void OnExitState() override { ExitScreen(_window.Get()); }
    AnalyticsWindowType GetAnalyticsWindowType() const override { return AnalyticsWindowType::LoginWindow; }
    bool IsBackButtonVisible() const override { return true; }
    void OnBackButtonClick() override;
    uint32_t GetCodeResendCooldown() const;

protected:
    virtual void TransitionToSuccessWindow();
    virtual void TranistionToPreviousWindowState();

    // Protected and not private, so that a derived state can read the request when it makes its
    // own transition.
    AuthCodeRequest _authCodeRequest;

private:
    void OnView(const Handle<CodeEnteringWindow>& window);
    void OnSubmitCodeButtonClick(uint32_t code);
    void OnCodeAnswer(const ServerResponse<UserResponseData>& response);
    void OnResendCodeButtonClick();
    void OnResendAnswer(const ServerResponse<AnyRecord>& response);
    void RemoveCodeRequest();

    Handle<CodeEnteringWindow> _window;
};

// Changes just where the code screen leads, forward and back; the rest of its behaviour is the
// base's.
class FastAuthCodeEnteringWindowState final : public CodeEnteringWindowState {
public:
    using CodeEnteringWindowState::CodeEnteringWindowState;

protected:
    void TransitionToSuccessWindow() override;
    void TranistionToPreviousWindowState() override;
};

/// The first screen of a split login: the social buttons, and a way to the e-mail screen.
class EmailOrFacebookWindowState final : public BaseWindowState, public IAuthControllerListener {
public:
    void OnEnterState(OverlayController& overlay) override;
    void OnExitState() override;
    AnalyticsWindowType GetAnalyticsWindowType() const override { return AnalyticsWindowType::LoginWindow; }
    bool IsBackButtonVisible() const override;
    void OnBackButtonClick() override;

    void StartAuthLoading() override;
    void FinishAuthLoading() override;
    void AuthSuccess(const UserResponseData& userResponseData) override;
    void ServiceNotLinked(const AuthLinkToken& linkToken) override;
    bool IsScreenBusy() const override { return IsBusy; }

private:
    void OnView(const Handle<EmailOrFacebookWindow>& window);
    void OnConnectViaEmailButtonClick();

    Handle<EmailOrFacebookWindow> _window;
    std::shared_ptr<AuthController> _authController;
};

// Confirms a completed sign-in and waits for the player to accept. It counts as ProfileWindow in
// analytics, not as LoginWindow like the steps before it.
class SuccessfulConnectionWindowState : public BaseWindowState {
public:
    void OnEnterState(OverlayController& overlay) override;
    void OnExitState() override { ExitScreen(_window.Get()); }
    AnalyticsWindowType GetAnalyticsWindowType() const override { return AnalyticsWindowType::ProfileWindow; }

protected:
    virtual void OnAcceptButtonClick();

private:
    void OnView(const Handle<SuccessfulConnectionWindow>& window);
    Handle<SuccessfulConnectionWindow> _window;
};

// Replaces what accepting does; the window and its set-up stay with the base, whose OnView and
// handle are private.
class FastAuthSuccessfulConnectionWindowState final : public SuccessfulConnectionWindowState {
protected:
    void OnAcceptButtonClick() override;
};

}  // namespace hv::backoffice
