#include "backoffice/overlay/ScreenStates.hpp"

#include <algorithm>

namespace hv::backoffice {
namespace {

template <class T>
using Answer = std::function<void(const ServerResponse<T>&)>;

/// A handler that reaches the state only while it still runs.
template <class S, class F>
auto While(const std::shared_ptr<S>& self, F action) {
    return [weak = std::weak_ptr<S>(self), action = std::move(action)](const auto&... values) {
        if (const auto state = weak.lock(); state && state->IsRunning()) action(*state, values...);
    };
}

std::string EmailOf(const std::shared_ptr<Account>& account) {
    return account ? account->Record().email.value_or(std::string()) : std::string();
}

}  // namespace

template <class S, class W>
void BaseWindowState::LoadScreen(const char* name, void (S::*onView)(const Handle<W>&)) {
    Overlay().CurrentWindowManager().LoadWindow<W>(name)->Done(
        std::function<void(const Handle<W>&)>(Deliver(Self<S>(), onView)));
}

// ---- Main screen

void MainWindowState::OnEnterState(OverlayController& overlay) {
    BaseWindowState::OnEnterState(overlay);
    const std::shared_ptr<Account>& account = overlay.corvellaIdService.Account();
    _internalAccount = account ? account->SharedRecord() : std::make_shared<InternalAccount>();
    LoadScreen(ViewNames::MAIN_WINDOW, &MainWindowState::OnView);
    UpdateEmail(_internalAccount->email.value_or(""));
}

void MainWindowState::OnView(const Handle<MainWindow>& window) {
    if (!window) return;
    _window = window;
    window->Open();
    window->SettingsButtonClickEvent().Add(&_life, [this] { OnSettingsButtonClick(); });
    window->SignOutButtonClickEvent().Add(&_life, [this] { OnSigOutButtonClick(); });
    window->OpenAppButtonClickEvent().Add(&_life, [this](int16_t id) { OnOpenAppButtonClick(id); });
    window->InstallButtonClickEvent().Add(&_life, [this](int16_t id) { OnInstallButtonClick(id); });
    const int16_t ownId = Overlay().corvellaIdService.ApplicationId();
    const auto& apps = _internalAccount->applications;
    // An account whose list lacks this game shows no row for it.
    if (const auto own = std::ranges::find(apps, ownId, &UserApplicationData::id); own != apps.end())
        window->AddToMyApps(*own, ApplicationType::Current);
    for (const UserApplicationData& app : apps) {
        if (app.id == ownId) continue;
        const ApplicationType type = IsAppInstalled(app) ? ApplicationType::Installed : ApplicationType::NotInstalled;
        if (app.isRegistered)
            window->AddToMyApps(app, type);
        else
            window->AddToOtherApps(app, type);
    }
}

bool MainWindowState::IsAppInstalled(const UserApplicationData& app) const {
    return Overlay().corvellaIdService.UserApps().IsAppInstalled(app);
}

const UserApplicationData* MainWindowState::FindApp(int16_t appId) const {
    const auto& apps = _internalAccount->applications;
    const auto found = std::ranges::find(apps, appId, &UserApplicationData::id);
    return found == apps.end() ? nullptr : &*found;
}

void MainWindowState::OnSettingsButtonClick() {
    Overlay().Transition(std::make_shared<SettingsWindowState>());
    Overlay().corvellaIdService.Analytics().OnWindowClickAction(AnalyticsWindowType::ProfileWindow,
                                                                AnalyticTriggers::SETTINGS_BUTTON, std::nullopt);
}

void MainWindowState::OnSigOutButtonClick() {
    Overlay().Transition(std::make_shared<SignOutWindowState>());
    Overlay().corvellaIdService.Analytics().OnWindowClickAction(AnalyticsWindowType::ProfileWindow,
                                                                AnalyticTriggers::SIGN_OUT_BUTTON, std::nullopt);
}

void MainWindowState::OnOpenAppButtonClick(int16_t appId) {
    const UserApplicationData* app = FindApp(appId);
    if (!app) return;
    Overlay().corvellaIdService.UserApps().OpenApp(*app);
    Overlay().corvellaIdService.Analytics().OnWindowClickAction(AnalyticsWindowType::ProfileWindow,
                                                                AnalyticTriggers::PLAY_BUTTON, app->title);
}

void MainWindowState::OnInstallButtonClick(int16_t appId) {
    const UserApplicationData* app = FindApp(appId);
    if (!app) return;
    Overlay().corvellaIdService.UserApps().OpenApp(*app);
    Overlay().corvellaIdService.Analytics().OnWindowClickAction(AnalyticsWindowType::ProfileWindow,
                                                                AnalyticTriggers::INSTALL_BUTTON, app->title);
}

// ---- Settings

void SettingsWindowState::OnEnterState(OverlayController& overlay) {
    BaseWindowState::OnEnterState(overlay);
    const std::shared_ptr<Account>& account = overlay.corvellaIdService.Account();
    _internalAccount = account ? account->SharedRecord() : std::make_shared<InternalAccount>();
    if (!_internalAccount->links) _internalAccount->links.emplace();
    LoadScreen(ViewNames::SETTINGS, &SettingsWindowState::OnView);
}

void SettingsWindowState::OnView(const Handle<SettingsWindow>& window) {
    if (!window) return;
    _window = window;
    window->Open();
    window->LinkServiceButtonClickEvent().Add(&_life,
                                              [this](const std::string& type) { OnLinkServiceButtonClick(type); });
    window->UnlinkServiceButtonClickEvent().Add(
        &_life, [this](const std::shared_ptr<UserServiceData>& service) { OnUnlinkServiceButtonClick(service); });
    const int16_t ownId = Overlay().corvellaIdService.ApplicationId();
    const auto& apps = _internalAccount->applications;
    const auto own = std::ranges::find(apps, ownId, &UserApplicationData::id);
    window->UpdateMyApp(own == apps.end() ? nullptr : &*own);
    static const std::vector<std::shared_ptr<UserServiceData>> none;
    const auto& links = _internalAccount->links;
    window->UpdateServices(links ? *links : none, Overlay().GetSupportedLoginServices());
}

void SettingsWindowState::OnBackButtonClick() {
    if (IsBusy) return;
    Overlay().Transition(std::make_shared<MainWindowState>());
}

void SettingsWindowState::OnLinkServiceButtonClick(const std::string& serviceType) {
    ILoginServiceController* adapter = Overlay().GetLoginServiceControllerByType(serviceType);
    if (IsBusy || !adapter) return;
    Overlay().corvellaIdService.Analytics().OnLinkClickAction(serviceType);
    IsBusy = true;
    _window->StartLinkLoading(serviceType);
    adapter->GetLinkToken()->Done(std::function<void(const SocialTokenResponse&)>(While(
        Self<SettingsWindowState>(), [serviceType](SettingsWindowState& state, const SocialTokenResponse& response) {
            state.OnLinkToken(serviceType, response);
        })));
}

void SettingsWindowState::OnLinkToken(const std::string& serviceType, const SocialTokenResponse& response) {
    OverlayController& overlay = Overlay();
    ILoginServiceController* adapter = overlay.GetLoginServiceControllerByType(serviceType);
    const std::optional<std::string>& token = response.GetToken();
    if (response.GetStatus() != SocialTokenResponseStatus::Success || !token || !adapter) {
        IsBusy = false;
        _window->FinishLinkLoading(serviceType);
        overlay.corvellaIdService.Analytics().OnLinkCompleted(serviceType, false);
    } else {
        auto controller = overlay.CreateServerRequestController(adapter->LinkService(*token),
                                                                AnalyticAction::LINK_ACCOUNT, serviceType);
        // A social sign-in whose link failed does not stay signed in.
        controller->ErrorPromise()->Done(std::function<void()>([adapter] { adapter->SignOut(); }));
        controller->ResultPromise()->Done(Answer<UserServiceData>(
            While(Self<SettingsWindowState>(),
                  [serviceType](SettingsWindowState& state, const ServerResponse<UserServiceData>& answer) {
                      state.OnLinkAnswer(serviceType, answer);
                  })));
    }
    AnalyticsExtensions::Track(response, overlay.corvellaIdService.Analytics(), AnalyticAction::LINK_ACCOUNT,
                               serviceType);
}

void SettingsWindowState::OnLinkAnswer(const std::string& serviceType,
                                       const ServerResponse<UserServiceData>& response) {
    IsBusy = false;
    _window->FinishLinkLoading(serviceType);
    Overlay().corvellaIdService.Analytics().OnLinkCompleted(serviceType, !response.isError);
    if (ServerResponseExtensions::IsTokenExpiredError(response)) return ProcessExpiredTokenCase();
    if (response.isError || !response.data) return;
    auto service = std::make_shared<UserServiceData>(*response.data);
    auto& links = _internalAccount->links;
    if (!links) links.emplace();
    links->push_back(service);
    Overlay().corvellaIdService.SaveAccountToLocalStorage();
    _window->AddService(service);
}

void SettingsWindowState::OnUnlinkServiceButtonClick(const std::shared_ptr<UserServiceData>& service) {
    if (IsBusy || !service) return;
    ILoginServiceController* adapter = Overlay().GetLoginServiceControllerByType(service->type);
    if (!adapter) return;
    Overlay().corvellaIdService.Analytics().OnUnlinkClickAction(service->type);
    IsBusy = true;
    _window->StartUnlinkLoading(service);
    Overlay()
        .CreateServerRequestController(adapter->UnlinkService(service->id), AnalyticAction::UNLINK_ACCOUNT,
                                       service->type)
        ->ResultPromise()
        ->Done(Answer<AnyRecord>(While(Self<SettingsWindowState>(),
                                       [service](SettingsWindowState& state, const ServerResponse<AnyRecord>& answer) {
                                           state.OnUnlinkAnswer(service, answer);
                                       })));
}

void SettingsWindowState::OnUnlinkAnswer(const std::shared_ptr<UserServiceData>& service,
                                         const ServerResponse<AnyRecord>& response) {
    IsBusy = false;
    _window->FinishUnlinkLoading(service);
    Overlay().corvellaIdService.Analytics().OnUnlinkCompleted(service->type, !response.isError);
    if (ServerResponseExtensions::IsTokenExpiredError(response)) return ProcessExpiredTokenCase();
    if (response.isError) return;
    if (auto& links = _internalAccount->links) std::erase(*links, service);
    Overlay().corvellaIdService.SaveAccountToLocalStorage();
    _window->RemoveService(service);
    if (ILoginServiceController* adapter = Overlay().GetLoginServiceControllerByType(service->type)) adapter->SignOut();
}

// ---- Sign-out

void SignOutWindowState::OnEnterState(OverlayController& overlay) {
    BaseWindowState::OnEnterState(overlay);
    _email = EmailOf(overlay.corvellaIdService.Account());
    LoadScreen(ViewNames::SIGN_OUT, &SignOutWindowState::OnView);
    UpdateEmail(_email);
}

void SignOutWindowState::OnView(const Handle<SignOutWindow>& window) {
    if (!window) return;
    _window = window;
    window->Open();
    window->CancelButtonClickEvent().Add(&_life, [this] { OnBackButtonClick(); });
    window->SwitchAccountButtonClickEvent().Add(&_life, [this] { OnSwitchAccountButtonClick(); });
    window->UpdateEmail(_email);
}

void SignOutWindowState::OnBackButtonClick() {
    if (IsBusy) return;
    Overlay().Transition(std::make_shared<MainWindowState>());
}

void SignOutWindowState::OnSwitchAccountButtonClick() {
    const std::shared_ptr<Account>& account = Overlay().corvellaIdService.Account();
    if (const auto& email = account ? account->Record().email : std::nullopt)
        Overlay().corvellaIdService.LocalStorage().AddSavedEmail(*email, account->Token());
    Overlay().Transition(std::make_shared<AccountSelectionWindowState>());
}

// ---- Account selection

void AccountSelectionWindowState::OnEnterState(OverlayController& overlay) {
    BaseWindowState::OnEnterState(overlay);
    LoadScreen(ViewNames::CONNECTED_ACCOUNT, &AccountSelectionWindowState::OnView);
    HideEmail();
}

void AccountSelectionWindowState::OnView(const Handle<AccountSelectionWindow>& window) {
    if (!window) return;
    _window = window;
    window->Open();
    window->SelectAccountButtonClickEvent().Add(
        &_life, [this](const std::string& email) { OnSelectAccountButtonClick(email); });
    window->RemoveAccountButtonClickEvent().Add(
        &_life, [this](const std::string& email) { OnRemoveAccountButtonClick(email); });
    window->ConnectAccountButtonClickEvent().Add(&_life, [this] { OnConnectAccountButtonClick(); });
    window->PlayGuestButtonClickEvent().Add(&_life, [this] { OnPlayGuestButtonClick(); });
    const std::shared_ptr<Account>& account = Overlay().corvellaIdService.Account();
    // After an expired token there is no account: it counts as a guest without an address.
    window->SetCurrentAccount(account ? &account->Record() : nullptr);
    const std::optional<std::string> ownEmail = account ? account->Record().email : std::nullopt;
    const CorvellaIdLocalStorage& storage = Overlay().corvellaIdService.LocalStorage();
    for (int i = 0; i < storage.GetSavedEmailsCount(); ++i) {
        const std::string email = storage.GetSavedEmail(i);
        if (email != ownEmail) window->AddSavedAccount(email);
    }
}

bool AccountSelectionWindowState::IsBackButtonVisible() const {
    const std::shared_ptr<Account>& account = Overlay().corvellaIdService.Account();
    return account && account->IsRegistered();
}

void AccountSelectionWindowState::OnBackButtonClick() {
    // A late answer would act on a screen that has gone.
    if (IsBusy || !IsBackButtonVisible()) return;
    Overlay().Transition(std::make_shared<SignOutWindowState>());
}

void AccountSelectionWindowState::OnSelectAccountButtonClick(const std::string& email) {
    if (IsBusy) return;
    const std::shared_ptr<Account>& account = Overlay().corvellaIdService.Account();
    if (account && account->Record().email == email) {
        Overlay().Transition(std::make_shared<MainWindowState>());
        return;
    }
    IsBusy = true;
    _window->StartAccountLoading(email);
    CorvellaIdService& service = Overlay().corvellaIdService;
    Overlay()
        .CreateServerRequestController(
            service.Server().GetMyUser(service.LocalStorage().GetSavedEmailToken(email), true),
            AnalyticAction::SELECT_ACCOUNT, std::nullopt)
        ->ResultPromise()
        ->Done(Answer<UserResponseData>(
            While(Self<AccountSelectionWindowState>(),
                  [email](AccountSelectionWindowState& state, const ServerResponse<UserResponseData>& answer) {
                      state.OnMyUser(email, answer);
                  })));
}

void AccountSelectionWindowState::OnMyUser(const std::string& email, const ServerResponse<UserResponseData>& response) {
    IsBusy = false;
    if (ServerResponseExtensions::IsTokenExpiredError(response)) {
        Overlay().corvellaIdService.LocalStorage().RemoveSavedEmail(email);
        Overlay().Transition(std::make_shared<LoginWithEmailWindowState>(email, std::nullopt));
        return;
    }
    if (response.isError || !response.data) return _window->FinishAccountLoading(email);
    Overlay().SwitchAccount(*response.data);
    Overlay().Transition(std::make_shared<MainWindowState>());
}

void AccountSelectionWindowState::OnRemoveAccountButtonClick(const std::string& email) {
    if (IsBusy) return;
    Overlay().corvellaIdService.LocalStorage().RemoveSavedEmail(email);
    if (Overlay().IsAccountSelectionScreenAvailable())
        _window->RemoveSavedAccount(email);
    else
        TransitionToLoginState();
}

void AccountSelectionWindowState::OnConnectAccountButtonClick() {
    if (!IsBusy) TransitionToLoginState();
}

void AccountSelectionWindowState::OnPlayGuestButtonClick() {
    if (IsBusy) return;
    IsBusy = true;
    _window->StartGuestLoading();
    Overlay()
        .CreateServerRequestController(Overlay().corvellaIdService.Server().LogOut(false), AnalyticAction::SIGN_OUT,
                                       std::nullopt)
        ->ResultPromise()
        ->Done(Answer<LogOutResponseData>(
            Deliver(Self<AccountSelectionWindowState>(), &AccountSelectionWindowState::OnLogOut)));
    Overlay().corvellaIdService.Analytics().OnWindowClickAction(AnalyticsWindowType::LoginWindow,
                                                                AnalyticTriggers::SIGN_OUT_BUTTON, std::nullopt);
}

void AccountSelectionWindowState::OnLogOut(const ServerResponse<LogOutResponseData>& response) {
    IsBusy = false;
    _window->FinishGuestLoading();
    CorvellaIdService& service = Overlay().corvellaIdService;
    service.Analytics().OnSignOutCompleted(AnalyticsWindowType::LoginWindow, !response.isError);
    if (ServerResponseExtensions::IsTokenExpiredError(response)) return ProcessExpiredTokenCase();
    if (response.isError || !response.data) return;
    const std::shared_ptr<Account> previous = service.Account();
    service.UpdateGuestAccount(*response.data);
    if (const auto& email = previous ? previous->Record().email : std::nullopt)
        service.LocalStorage().AddSavedEmail(*email, response.data->recoveryToken);
    if (previous) Overlay().SignOutFromLinkedSocialServices(*previous);
    Quit();
}

// ---- E-mail sign-in

void LoginWithEmailWindowState::OnEnterState(OverlayController& overlay) {
    BaseWindowState::OnEnterState(overlay);
    LoadScreen(ViewNames::LOGIN_WITH_EMAIL, &LoginWithEmailWindowState::OnView);
    HideEmail();
}

void LoginWithEmailWindowState::OnView(const Handle<LoginWithEmailWindow>& window) {
    if (!window) return;
    _window = window;
    window->Open();
    window->CancelButtonClickEvent().Add(&_life, [this] { OnBackButtonClick(); });
    window->SubmitEmailButtonClickEvent().Add(&_life,
                                              [this](const std::string& email) { OnSubmitEmailButtonClick(email); });
    if (!_initialEmail.empty()) window->UpdateEmail(_initialEmail);
    window->UpdateLinkTokenErrorStatus(_linkToken);
    window->UpdateBackButtonVisibility(IsBackButtonVisible());
    if (IsSocialLoginAvailable()) {
        _authController = std::make_shared<AuthController>(Overlay(), window->AuthView(), *this);
        _authController->Enable();
    } else {
        window->AuthView().UpdateVisibility(false);
    }
}

void LoginWithEmailWindowState::OnExitState() {
    if (_authController) _authController->Disable();
    ExitScreen(_window.Get());
}

bool LoginWithEmailWindowState::IsSocialLoginAvailable() const { return !Overlay().ShouldLoginScreenBeSplitted(); }

bool LoginWithEmailWindowState::IsBackButtonVisible() const {
    return Overlay().ShouldLoginScreenBeSplitted() || Overlay().IsAccountSelectionScreenAvailable();
}

void LoginWithEmailWindowState::OnBackButtonClick() {
    if (IsBusy || !IsBackButtonVisible()) return;
    if (_linkToken)
        if (ILoginServiceController* adapter = Overlay().GetLoginServiceControllerByType(_linkToken->serviceType))
            adapter->SignOut();
    if (Overlay().ShouldLoginScreenBeSplitted())
        Overlay().Transition(std::make_shared<EmailOrFacebookWindowState>());
    else
        Overlay().Transition(std::make_shared<AccountSelectionWindowState>());
}

void LoginWithEmailWindowState::OnSubmitEmailButtonClick(const std::string& email) {
    IsBusy = true;
    _window->StartEmailSubmitLoading();
    std::string address = email;
    std::ranges::transform(address, address.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::shared_ptr<Account>& previous = Overlay().PreOpenningAccount();
    const Text linkToken = _linkToken ? Text(_linkToken->value) : std::nullopt;
    Overlay()
        .CreateServerRequestController(
            Overlay().corvellaIdService.Server().Auth(address, linkToken, previous ? previous->Token() : std::nullopt),
            AnalyticAction::AUTH, std::string(AnalyticTriggers::EMAIL))
        ->ResultPromise()
        ->Done(Answer<AuthResponseData>(
            While(Self<LoginWithEmailWindowState>(),
                  [address](LoginWithEmailWindowState& state, const ServerResponse<AuthResponseData>& answer) {
                      state.OnAuthAnswer(address, answer);
                  })));
    Overlay().corvellaIdService.Analytics().OnConnectWindowAction(AnalyticTriggers::SUBMIT_EMAIL);
}

void LoginWithEmailWindowState::OnAuthAnswer(const std::string& email,
                                             const ServerResponse<AuthResponseData>& response) {
    IsBusy = false;
    _window->FinishEmailSubmitLoading();
    if (response.isError || !response.data) return;
    const AuthCodeRequest request(email, response.data->requestId, _linkToken, response.data->resendTime);
    Overlay().corvellaIdService.LocalStorage().SaveCodeRequest(request.ToSavedCodeRequest());
    TransitionToCodeEnteringState(request);
}

void LoginWithEmailWindowState::TransitionToCodeEnteringState(const AuthCodeRequest& request) {
    Overlay().Transition(std::make_shared<CodeEnteringWindowState>(request));
}

void LoginWithEmailWindowState::StartAuthLoading() {
    IsBusy = true;
    if (_window) _window->EnableButtons(false);
}

void LoginWithEmailWindowState::FinishAuthLoading() {
    IsBusy = false;
    if (_window) _window->EnableButtons(true);
}

void LoginWithEmailWindowState::AuthSuccess(const UserResponseData& userResponseData) {
    Overlay().SwitchAccount(userResponseData);
    Overlay().Transition(std::make_shared<MainWindowState>());
}

void LoginWithEmailWindowState::ServiceNotLinked(const AuthLinkToken& linkToken) {
    _linkToken = linkToken;
    if (_window) _window->UpdateLinkTokenErrorStatus(_linkToken);
}

void FastAuthLoginWithEmailWindowState::TransitionToCodeEnteringState(const AuthCodeRequest& request) {
    Overlay().Transition(std::make_shared<FastAuthCodeEnteringWindowState>(request));
}

// ---- Code entry

void CodeEnteringWindowState::OnEnterState(OverlayController& overlay) {
    BaseWindowState::OnEnterState(overlay);
    LoadScreen(ViewNames::CODE_ENTERING, &CodeEnteringWindowState::OnView);
}

void CodeEnteringWindowState::OnView(const Handle<CodeEnteringWindow>& window) {
    if (!window) return;
    _window = window;
    window->Open();
    window->CancelButtonClickEvent().Add(&_life, [this] { OnBackButtonClick(); });
    window->SubmitCodeButtonClickEvent().Add(&_life, [this](uint32_t code) { OnSubmitCodeButtonClick(code); });
    window->ResendCodeButtonClickEvent().Add(&_life, [this] { OnResendCodeButtonClick(); });
    window->UpdateEmail(_authCodeRequest.email);
    window->SetCodeResendCooldown(GetCodeResendCooldown());
}

uint32_t CodeEnteringWindowState::GetCodeResendCooldown() const {
    return _authCodeRequest.resendTime != 0 ? _authCodeRequest.resendTime : DEFAULT_RESEND_CODE_COOLDOWN;
}

void CodeEnteringWindowState::RemoveCodeRequest() { Overlay().corvellaIdService.LocalStorage().RemoveCodeRequest(); }

void CodeEnteringWindowState::OnBackButtonClick() {
    if (IsBusy) return;
    OverlayController& overlay = Overlay();
    TranistionToPreviousWindowState();
    overlay.corvellaIdService.LocalStorage().RemoveCodeRequest();
}

void CodeEnteringWindowState::OnSubmitCodeButtonClick(uint32_t code) {
    if (IsBusy) return;
    IsBusy = true;
    _window->StartCodeSubmitLoading();
    Overlay()
        .CreateServerRequestController(
            Overlay().corvellaIdService.Server().SubmitCode(_authCodeRequest.requestId, code),
            AnalyticAction::SUBMIT_CODE, std::nullopt)
        ->ResultPromise()
        ->Done(
            Answer<UserResponseData>(Deliver(Self<CodeEnteringWindowState>(), &CodeEnteringWindowState::OnCodeAnswer)));
    Overlay().corvellaIdService.Analytics().OnConnectWindowAction(AnalyticTriggers::SUBMIT_CODE);
}

void CodeEnteringWindowState::OnCodeAnswer(const ServerResponse<UserResponseData>& response) {
    OverlayController& overlay = Overlay();
    IsBusy = false;
    _window->FinishCodeSubmitLoading();
    overlay.corvellaIdService.Analytics().OnSignInCompleted(AnalyticTriggers::EMAIL, !response.isError);
    if (ServerResponseExtensions::IsCodeExpiredError(response)) {
        TranistionToPreviousWindowState();
        overlay.corvellaIdService.LocalStorage().RemoveCodeRequest();
        return;
    }
    if (response.isError || !response.data) return;
    overlay.SwitchAccount(*response.data);
    TransitionToSuccessWindow();
    overlay.corvellaIdService.LocalStorage().RemoveCodeRequest();
}

void CodeEnteringWindowState::OnResendCodeButtonClick() {
    if (IsBusy) return;
    IsBusy = true;
    _window->StartCodeResendLoading();
    Overlay()
        .CreateServerRequestController(Overlay().corvellaIdService.Server().ResendCode(_authCodeRequest.requestId),
                                       AnalyticAction::RESEND_CODE, std::nullopt)
        ->ResultPromise()
        ->Done(Answer<AnyRecord>(Deliver(Self<CodeEnteringWindowState>(), &CodeEnteringWindowState::OnResendAnswer)));
}

void CodeEnteringWindowState::OnResendAnswer(const ServerResponse<AnyRecord>& response) {
    OverlayController& overlay = Overlay();
    IsBusy = false;
    _window->FinishCodeResendLoading();
    if (!response.isError || ServerResponseExtensions::IsTooEarlyResendError(response))
        _window->SetCodeResendCooldown(GetCodeResendCooldown());
    if (ServerResponseExtensions::IsCodeExpiredError(response)) {
        TranistionToPreviousWindowState();
        overlay.corvellaIdService.LocalStorage().RemoveCodeRequest();
    }
}

void CodeEnteringWindowState::TransitionToSuccessWindow() {
    Overlay().Transition(std::make_shared<SuccessfulConnectionWindowState>());
}

void CodeEnteringWindowState::TranistionToPreviousWindowState() {
    Overlay().Transition(
        std::make_shared<LoginWithEmailWindowState>(_authCodeRequest.email, _authCodeRequest.linkToken));
}

void FastAuthCodeEnteringWindowState::TransitionToSuccessWindow() {
    Overlay().Transition(std::make_shared<FastAuthSuccessfulConnectionWindowState>());
}

void FastAuthCodeEnteringWindowState::TranistionToPreviousWindowState() {
    Overlay().Transition(
        std::make_shared<FastAuthLoginWithEmailWindowState>(_authCodeRequest.email, _authCodeRequest.linkToken));
}

// ---- E-mail or social

void EmailOrFacebookWindowState::OnEnterState(OverlayController& overlay) {
    BaseWindowState::OnEnterState(overlay);
    LoadScreen(ViewNames::EMAIL_OR_FB_CONNECTION, &EmailOrFacebookWindowState::OnView);
    HideEmail();
}

void EmailOrFacebookWindowState::OnView(const Handle<EmailOrFacebookWindow>& window) {
    if (!window) return;
    _window = window;
    window->Open();
    window->ConnectViaEmailButtonClickEvent().Add(&_life, [this] { OnConnectViaEmailButtonClick(); });
    _authController = std::make_shared<AuthController>(Overlay(), window->AuthView(), *this);
    _authController->Enable();
}

void EmailOrFacebookWindowState::OnExitState() {
    if (_authController) _authController->Disable();
    ExitScreen(_window.Get());
}

bool EmailOrFacebookWindowState::IsBackButtonVisible() const { return Overlay().IsAccountSelectionScreenAvailable(); }

void EmailOrFacebookWindowState::OnBackButtonClick() {
    if (IsBusy || !IsBackButtonVisible()) return;
    Overlay().Transition(std::make_shared<AccountSelectionWindowState>());
}

void EmailOrFacebookWindowState::OnConnectViaEmailButtonClick() {
    if (IsBusy) return;
    Overlay().Transition(std::make_shared<LoginWithEmailWindowState>(std::string(), std::nullopt));
    Overlay().corvellaIdService.Analytics().OnConnectWindowAction(AnalyticTriggers::EMAIL);
}

void EmailOrFacebookWindowState::StartAuthLoading() {
    IsBusy = true;
    if (_window) _window->EnableButtons(false);
}

void EmailOrFacebookWindowState::FinishAuthLoading() {
    IsBusy = false;
    if (_window) _window->EnableButtons(true);
}

void EmailOrFacebookWindowState::AuthSuccess(const UserResponseData& userResponseData) {
    Overlay().SwitchAccount(userResponseData);
    Overlay().Transition(std::make_shared<MainWindowState>());
}

void EmailOrFacebookWindowState::ServiceNotLinked(const AuthLinkToken& linkToken) {
    Overlay().Transition(std::make_shared<LoginWithEmailWindowState>(std::string(), linkToken));
}

// ---- Successful connection

void SuccessfulConnectionWindowState::OnEnterState(OverlayController& overlay) {
    BaseWindowState::OnEnterState(overlay);
    LoadScreen(ViewNames::SUCCESSFUL_CONNECTION, &SuccessfulConnectionWindowState::OnView);
}

void SuccessfulConnectionWindowState::OnView(const Handle<SuccessfulConnectionWindow>& window) {
    if (!window) return;
    _window = window;
    window->Open();
    window->AcceptButtonClickEvent().Add(&_life, [this] { OnAcceptButtonClick(); });
}

void SuccessfulConnectionWindowState::OnAcceptButtonClick() {
    Overlay().Transition(std::make_shared<MainWindowState>());
}

void FastAuthSuccessfulConnectionWindowState::OnAcceptButtonClick() { Overlay().Close(); }

}  // namespace hv::backoffice
