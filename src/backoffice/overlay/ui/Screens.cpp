/*
 * Drives the overlay's windows: they turn button clicks into events for their subscribers and take
 * calls that change what they show. Awake wires the controls and, for windows with lists, builds
 * the object pools that later calls use, so it has to run before Open or any fill. The Open
 * overrides then put pooled rows, loaders and inputs back to a start state, which is why data is
 * set after them. Start and Finish calls come in pairs around a request, blocking controls and
 * showing a loader in between.
 */
#include "backoffice/overlay/ui/Screens.hpp"

#include <fmt/format.h>

#include "backoffice/account/Flows.hpp"
#include "backoffice/overlay/AuthPanel.hpp"
#include "backoffice/overlay/ui/LocalizationManager.hpp"
#include "platform/widgets/controls/Button.hpp"
#include "platform/widgets/graphics/Text.hpp"

namespace hv::backoffice {
namespace {

// Replaces the first "{0}" only, three characters long, and leaves a text without it unchanged.
// With "Error {0}" and "403" the result is "Error 403". Other braces in a translated text pass
// through, where fmt::format would take them as fields or throw.
std::string Format(const std::string& format, const std::string& value) {
    std::string text = format;
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// The lambda keeps a reference to the event, not a copy, so the event must live as long as the
// subscription; callers pass a member of the window that is also the owner. An empty handle is
// skipped.
void Relay(const Handle<Button>& button, Tracked* owner, Event<>& event) {
    if (button) button->onClick.Add(owner, [&event] { event.Invoke(); });
}

}  // namespace

void NoConnectionWindow::Awake() {
    Relay(_retryButton, this, _retry);
    Relay(_closeButton, this, _close);
}

void NoConnectionWindow::SetCancelable(bool value) { _closeButton->Object().SetActive(value); }

void NoConnectionWindow::Describe(Fields<NoConnectionWindow>& f) {
    f.Base<Window>();
    f("retryButton", &NoConnectionWindow::_retryButton).Required();
    f("closeButton", &NoConnectionWindow::_closeButton).Required();
}

void ErrorWindow::Awake() { Relay(_closeButton, this, _close); }

// The title is looked up by code, with the unknown text as fallback. For 403 it asks for
// "ErrorWindow.Title.ErrorCode403"; without that key it takes "ErrorWindow.Title.Unknown" and puts
// 403 in its "{0}". HasKey is asked first because GetText doesn't report a miss: it returns the
// key between # signs.
void ErrorWindow::UpdateText(int errorCode, const std::string& message) {
    const LocalizationManager& texts = LocalizationManager::Instance();
    const std::string code = std::to_string(errorCode);
    const std::string titleKey = Format(LOCALIZATION_KEY_TITLE_FMT, code);
    _errorCodeTextElement->SetText(
        texts.HasKey(titleKey) ? texts.GetText(titleKey) : Format(texts.GetText(LOCALIZATION_KEY_UNKNOWN_TITLE), code));
    // Code 0 shows the caller's message as the description, with no lookup, while its title still
    // goes through the table. For other codes the message is ignored.
    if (errorCode == 0) {
        _errorCodeDescriptionTextElement->SetText(message);
        return;
    }
    const std::string descriptionKey = Format(LOCALIZATION_KEY_DESCIPTION_FMT, code);
    _errorCodeDescriptionTextElement->SetText(texts.HasKey(descriptionKey)
                                                  ? texts.GetText(descriptionKey)
                                                  : Format(texts.GetText(LOCALIZATION_KEY_UNKNOWN_DESCIPTION), code));
}

void ErrorWindow::Describe(Fields<ErrorWindow>& f) {
    f.Base<Window>();
    f("closeButton", &ErrorWindow::_closeButton).Required();
    f("errorCodeTextElement", &ErrorWindow::_errorCodeTextElement).Required();
    f("errorCodeDescriptionTextElement", &ErrorWindow::_errorCodeDescriptionTextElement).Required();
}

void MainWindow::Awake() {
    // Handlers are added where a row is made, not where it is filled, so a row that goes back to
    // the pool and out again doesn't get them twice. A row passes on the app id it reports; the
    // window keeps no id of its own.
    _viewAppPool = std::make_unique<ObjectPool<ApplicationView>>([this](SceneObject& parent) -> ApplicationView& {
        auto& row = _viewAppPrefab.Instantiate<ApplicationView>(&parent);
        row.SettingsButtonClickEvent.Add(this, [this] { _settings.Invoke(); });
        row.SignOutButtonClickEvent.Add(this, [this] { _signOut.Invoke(); });
        row.OpenAppButtonClickEvent.Add(this, [this](int16_t id) { _openApp.Invoke(id); });
        row.InstallButtonClickEvent.Add(this, [this](int16_t id) { _install.Invoke(id); });
        return row;
    });
}

// Rows from the last showing go back to the pool, so apps have to be added after Open. The block
// of other games stays hidden until AddToOtherApps gets its first app, so an account without any
// shows no empty section.
void MainWindow::Open() {
    Window::Open();
    _viewAppPool->FreeAll();
    if (_otherGamesBlock) _otherGamesBlock->SetActive(false);
}

void MainWindow::Add(SceneObject& container, const UserApplicationData& app, ApplicationType appType) {
    _viewAppPool->GetFreeOrCreateNew(container).SetAppData(app, appType);
}

void MainWindow::AddToMyApps(const UserApplicationData& app, ApplicationType appType) {
    Add(_myGamesContainer->Object(), app, appType);
}

void MainWindow::AddToOtherApps(const UserApplicationData& app, ApplicationType appType) {
    if (_otherGamesBlock) _otherGamesBlock->SetActive(true);
    Add(_otherGamesContainer->Object(), app, appType);
}

void MainWindow::Describe(Fields<MainWindow>& f) {
    f.Base<Window>();
    f("viewAppPrefab", &MainWindow::_viewAppPrefab).Required();
    f("myGamesContainer", &MainWindow::_myGamesContainer).Required();
    f("otherGamesContainer", &MainWindow::_otherGamesContainer).Required();
    // The one field here not marked Required, which is why its users test the handle before they
    // use it.
    f("otherGamesBlock", &MainWindow::_otherGamesBlock);
}

void ServiceButtonPrefabInfo::Describe(Fields<ServiceButtonPrefabInfo>& f) {
    f("type", &ServiceButtonPrefabInfo::type).Required();
    f("prefab", &ServiceButtonPrefabInfo::prefab).Required();
}

// Makes one pool for each configured type, so a button is reused only for its own service and the
// link handler can have the type fixed at creation. The infos are read here once; a later change
// to them has no effect on the pools.
void SettingsWindow::Awake() {
    for (const ServiceButtonPrefabInfo& info : _serviceButtonPrefabInfos) {
        // Copies, because the factory lambda outlives this loop and runs whenever the pool needs a
        // new button.
        const std::string type = info.type;
        const Template prefab = info.prefab;
        _serviceButtonsPools.push_back(
            std::make_unique<ServiceButtonsPool>(type, [this, type, prefab](SceneObject& parent) -> ServiceButtonView& {
                auto& button = prefab.Instantiate<ServiceButtonView>(&parent);
                button.LinkButtonClickEvent.Add(this, [this, type] { _link.Invoke(type); });
                button.UnlinkButtonClickEvent.Add(
                    this, [this](const std::shared_ptr<UserServiceData>& service) { _unlink.Invoke(service); });
                return button;
            }));
    }
}

// Frees the buttons of every pool, since UpdateServices only adds: a second fill without Open in
// between would put new buttons beside the old ones.
void SettingsWindow::Open() {
    Window::Open();
    for (const auto& pool : _serviceButtonsPools) pool->FreeAll();
}

void SettingsWindow::UpdateMyApp(const UserApplicationData* myApp) {
    // An account whose list lacks this game shows no title.
    _appTextElement->SetText(myApp ? myApp->title : std::string());
    _iconView->SetIconUrl(myApp && !myApp->iconUrl.empty() ? std::optional(myApp->iconUrl) : std::nullopt);
}

// Returns the first pool of the type, or null when no prefab is configured for it; callers rely on
// that null to skip types the window can't draw.
ServiceButtonsPool* SettingsWindow::PoolOf(const std::string& type) const {
    for (const auto& pool : _serviceButtonsPools)
        if (pool->serviceType == type) return pool.get();
    return nullptr;
}

// Goes by the supported types, not by the services, so their order sets the order on screen and a
// service of any other type isn't shown. With types A and B and two services of A, the result is
// two bound buttons for A, then one link button for B. Null services are skipped.
void SettingsWindow::UpdateServices(const std::vector<std::shared_ptr<UserServiceData>>& services,
                                    const std::vector<std::string>& supportedServiceTypes) {
    SceneObject& container = _buttonsContainer->Object();
    for (const std::string& type : supportedServiceTypes) {
        ServiceButtonsPool* pool = PoolOf(type);
        if (!pool) continue;
        bool any = false;
        for (const auto& service : services) {
            if (!service || service->type != type) continue;
            any = true;
            ServiceButtonView& button = pool->GetFreeOrCreateNew(container);
            button.UpdateService(service);
            button.HideLoader();
            // A reused button may sit anywhere among its siblings; moving each one to the end as
            // it is filled makes the screen follow the order of this loop.
            button.Object().SetAsLastSibling();
        }
        if (!any) {
            ServiceButtonView& button = pool->GetFreeOrCreateNew(container);
            button.UpdateService(nullptr);
            button.HideLoader();
            button.Object().SetAsLastSibling();
        }
    }
}

// The link button of a type is the active one with no service data. Null when the type has no pool
// or all its active buttons are bound.
ServiceButtonView* SettingsWindow::LinkButtonOf(const std::string& type) const {
    ServiceButtonsPool* pool = PoolOf(type);
    return pool ? pool->FindActiveObject([](ServiceButtonView& button) { return !button.ServiceData(); }) : nullptr;
}

// Compares the pointers, not the contents, so the caller must pass the same service object the
// button was given; an equal copy finds nothing. A null service is allowed and gives null.
ServiceButtonView* SettingsWindow::ButtonOf(const std::shared_ptr<UserServiceData>& service) const {
    ServiceButtonsPool* pool = service ? PoolOf(service->type) : nullptr;
    return pool ? pool->FindActiveObject([&](ServiceButtonView& button) { return button.ServiceData() == service; })
                : nullptr;
}

// Binds the waiting link button in place, so no new button is made; if there is none for the type,
// nothing changes. The service must not be null.
void SettingsWindow::AddService(const std::shared_ptr<UserServiceData>& service) {
    if (ServiceButtonView* button = LinkButtonOf(service->type)) button->UpdateService(service);
}

void SettingsWindow::RemoveService(const std::shared_ptr<UserServiceData>& service) {
    ServiceButtonsPool* pool = PoolOf(service->type);
    ServiceButtonView* button = ButtonOf(service);
    if (!pool || !button) return;
    // The type must keep at least one button. With two active, the removed one goes back to the
    // pool; with one, it stays and loses its service, which makes it the link button again.
    if (pool->GetActiveObjectsCount() > 1)
        pool->FreeObject(*button);
    else
        button->UpdateService(nullptr);
}

void SettingsWindow::EnableButtons(bool value) {
    for (const auto& pool : _serviceButtonsPools)
        for (ServiceButtonView* button : pool->GetAll()) button->EnableButtons(value);
}

void SettingsWindow::StartLinkLoading(const std::string& serviceType) {
    if (ServiceButtonView* button = LinkButtonOf(serviceType)) button->ShowLoader();
    EnableButtons(false);
}

void SettingsWindow::FinishLinkLoading(const std::string& serviceType) {
    if (ServiceButtonView* button = LinkButtonOf(serviceType)) button->HideLoader();
    EnableButtons(true);
}

void SettingsWindow::StartUnlinkLoading(const std::shared_ptr<UserServiceData>& service) {
    if (ServiceButtonView* button = ButtonOf(service)) button->ShowLoader();
    EnableButtons(false);
}

void SettingsWindow::FinishUnlinkLoading(const std::shared_ptr<UserServiceData>& service) {
    if (ServiceButtonView* button = ButtonOf(service)) button->HideLoader();
    EnableButtons(true);
}

void SettingsWindow::Describe(Fields<SettingsWindow>& f) {
    f.Base<Window>();
    f("appTextElement", &SettingsWindow::_appTextElement).Required();
    f("iconView", &SettingsWindow::_iconView).Required();
    f("serviceButtonPrefabInfos", &SettingsWindow::_serviceButtonPrefabInfos).Required();
    f("buttonsContainer", &SettingsWindow::_buttonsContainer).Required();
}

void SignOutWindow::Awake() {
    Relay(_cancelButton, this, _cancel);
    Relay(_switchAccountButton, this, _switch);
}

void SignOutWindow::UpdateEmail(const std::string& email) { _emailTextField->SetText(email); }

void SignOutWindow::Describe(Fields<SignOutWindow>& f) {
    f.Base<Window>();
    f("emailTextField", &SignOutWindow::_emailTextField).Required();
    f("cancelButton", &SignOutWindow::_cancelButton).Required();
    f("switchAccountButton", &SignOutWindow::_switchAccountButton).Required();
}

void LoginWithEmailWindow::Awake() {
    Relay(_cancelButton, this, _cancel);
    // Validity is checked again at the click, so the event carries a valid address even if the
    // button's enabled state is out of date.
    _submitEmailButton->onClick.Add(this, [this] {
        if (_emailInputField->IsTextValid()) _submit.Invoke(_emailInputField->GetText());
    });
    _emailInputField->ValueChangedEvent.Add(this, &LoginWithEmailWindow::OnEmailChanged);
}

void LoginWithEmailWindow::OnEmailChanged() { _submitEmailButton->SetInteractable(_emailInputField->IsTextValid()); }

void LoginWithEmailWindow::Open() {
    Window::Open();
    _emailInputField->SetText("");
    _emailSubmitLoaderView->HideLoader();
}

void LoginWithEmailWindow::UpdateEmail(const std::string& email) { _emailInputField->SetText(email); }

// Exactly one of the two titles is active. The text key comes from the configured format: with
// "Link.Error.{0}" and service type "abc" it is "Link.Error.abc", and a missing text shows as that
// key between # signs. Without a token the old error text stays unchanged.
void LoginWithEmailWindow::UpdateLinkTokenErrorStatus(const std::optional<AuthLinkToken>& linkToken) {
    _defaultTitle->SetActive(!linkToken);
    _linkTokenErrorTitle->SetActive(linkToken.has_value());
    if (linkToken)
        _linkTokenErrorTextElement->SetText(
            LocalizationManager::Instance().GetText(Format(_linkTokenErrorTextKeyFmt, linkToken->serviceType)));
}

void LoginWithEmailWindow::UpdateBackButtonVisibility(bool value) { _cancelButton->Object().SetActive(value); }

void LoginWithEmailWindow::EnableButtons(bool value) {
    _emailInputField->SetInteractable(value);
    _cancelButton->SetInteractable(value);
    // Enabling alone isn't enough for submit: the address must be valid too, so a finished request
    // doesn't open the button on bad input.
    _submitEmailButton->SetInteractable(value && _emailInputField->IsTextValid());
}

void LoginWithEmailWindow::StartEmailSubmitLoading() {
    EnableButtons(false);
    _emailSubmitLoaderView->ShowLoader();
}

void LoginWithEmailWindow::FinishEmailSubmitLoading() {
    EnableButtons(true);
    _emailSubmitLoaderView->HideLoader();
}

IAuthView& LoginWithEmailWindow::AuthView() { return *_authView; }

void LoginWithEmailWindow::Describe(Fields<LoginWithEmailWindow>& f) {
    f.Base<Window>();
    f("emailInputField", &LoginWithEmailWindow::_emailInputField).Required();
    f("cancelButton", &LoginWithEmailWindow::_cancelButton).Required();
    f("submitEmailButton", &LoginWithEmailWindow::_submitEmailButton).Required();
    f("emailSubmitLoaderView", &LoginWithEmailWindow::_emailSubmitLoaderView).Required();
    f("defaultTitle", &LoginWithEmailWindow::_defaultTitle).Required();
    f("linkTokenErrorTitle", &LoginWithEmailWindow::_linkTokenErrorTitle).Required();
    f("linkTokenErrorTextElement", &LoginWithEmailWindow::_linkTokenErrorTextElement).Required();
    f("linkTokenErrorTextKeyFmt", &LoginWithEmailWindow::_linkTokenErrorTextKeyFmt).Required();
    f("authView", &LoginWithEmailWindow::_authView).Required();
}

void CodeEnteringWindow::Awake() {
    Relay(_cancelButton, this, _cancel);
    _submitCodeButton->onClick.Add(this, [this] {
        if (!_isLoading && _codeInputField->IsCodeValid()) _submit.Invoke(_codeInputField->GetCode());
    });
    _resendCodeButton->OnClick.Add(this, [this] { _resend.Invoke(); });
    _codeInputField->ValueChangedEvent.Add(this, &CodeEnteringWindow::UpdateSubmitButton);
}

void CodeEnteringWindow::Open() {
    Window::Open();
    _isLoading = false;
    _loaderView->HideLoader();
    _resendCodeButton->HideLoader();
    _codeInputField->ClearCode();
}

void CodeEnteringWindow::UpdateSubmitButton() {
    _submitCodeButton->SetInteractable(!_isLoading && _codeInputField->IsCodeValid());
}

void CodeEnteringWindow::UpdateEmail(const std::string& email) { _emailTextField->SetText(email); }
void CodeEnteringWindow::SetCodeResendCooldown(uint32_t seconds) { _resendCodeButton->SetCooldown(seconds); }

void CodeEnteringWindow::SetLoading(bool loading) {
    _isLoading = loading;
    _cancelButton->SetInteractable(!loading);
    _codeInputField->SetInteractable(!loading);
    // Last, as it reads the flag set above: when loading ends, the button comes back only if the
    // code is valid.
    UpdateSubmitButton();
}

void CodeEnteringWindow::StartCodeSubmitLoading() {
    SetLoading(true);
    _loaderView->ShowLoader();
}

void CodeEnteringWindow::FinishCodeSubmitLoading() {
    SetLoading(false);
    _loaderView->HideLoader();
}

void CodeEnteringWindow::StartCodeResendLoading() {
    SetLoading(true);
    _resendCodeButton->ShowLoader();
}

void CodeEnteringWindow::FinishCodeResendLoading() {
    SetLoading(false);
    _resendCodeButton->HideLoader();
}

void CodeEnteringWindow::Describe(Fields<CodeEnteringWindow>& f) {
    f.Base<Window>();
    f("cancelButton", &CodeEnteringWindow::_cancelButton).Required();
    f("submitCodeButton", &CodeEnteringWindow::_submitCodeButton).Required();
    f("codeInputField", &CodeEnteringWindow::_codeInputField).Required();
    f("emailTextField", &CodeEnteringWindow::_emailTextField).Required();
    f("loaderView", &CodeEnteringWindow::_loaderView).Required();
    f("resendCodeButton", &CodeEnteringWindow::_resendCodeButton).Required();
}

void EmailOrFacebookWindow::Awake() { Relay(_connectViaEmailButton, this, _connect); }
void EmailOrFacebookWindow::EnableButtons(bool value) { _connectViaEmailButton->SetInteractable(value); }
IAuthView& EmailOrFacebookWindow::AuthView() { return *_authView; }

void EmailOrFacebookWindow::Describe(Fields<EmailOrFacebookWindow>& f) {
    f.Base<Window>();
    f("connectViaEmailButton", &EmailOrFacebookWindow::_connectViaEmailButton).Required();
    f("authView", &EmailOrFacebookWindow::_authView).Required();
}

void AccountSelectionWindow::Awake() {
    Relay(_connectAccountButton, this, _connect);
    _playGuestButton->ButtonSelf().onClick.Add(this, [this] { _guest.Invoke(); });
    // As in the main window, the handlers are tied to the making of a row. Each click passes on
    // the email the row reports, which is also the key used to find rows here.
    _viewAccountPool = std::make_unique<ObjectPool<AccountView>>([this](SceneObject& parent) -> AccountView& {
        auto& row = _viewAccountPrefab.Instantiate<AccountView>(&parent);
        row.AccountSelectButtonClickEvent.Add(this, [this](const std::string& email) { _select.Invoke(email); });
        row.AccountRemoveButtonClickEvent.Add(this, [this](const std::string& email) { _remove.Invoke(email); });
        return row;
    });
}

void AccountSelectionWindow::Open() {
    Window::Open();
    _viewAccountPool->FreeAll();
    _playGuestButton->FinishLoading();
    EnableButtons(true);
}

void AccountSelectionWindow::EnableButtons(bool value) {
    _connectAccountButton->SetInteractable(value);
    _playGuestButton->ButtonSelf().SetInteractable(value);
    for (AccountView* row : _viewAccountPool->GetAll()) row->EnableButtons(value);
}

// The email is the row's identity. Null when no active row has it, which the callers treat as
// nothing to do for that row.
AccountView* AccountSelectionWindow::RowOf(const std::string& email) const {
    return _viewAccountPool->FindActiveObject([&](AccountView& row) { return row.Email == email; });
}

void AccountSelectionWindow::AddSavedAccount(const std::string& email) {
    AccountView& row = _viewAccountPool->GetFreeOrCreateNew(_viewAccountContainer->Object());
    row.SetEmail(email);
    // A row from the pool may still show the loader of its former account.
    row.FinishLoading();
}

void AccountSelectionWindow::RemoveSavedAccount(const std::string& email) {
    if (AccountView* row = RowOf(email)) _viewAccountPool->FreeObject(*row);
}

void AccountSelectionWindow::StartAccountLoading(const std::string& email) {
    AccountView* row = RowOf(email);
    if (row) row->StartLoading();
    // The order counts: everything is disabled first, then the loading row alone is enabled again.
    // With three rows, the two others and the connect and guest buttons stay blocked.
    EnableButtons(false);
    if (row) row->EnableButtons(true);
}

void AccountSelectionWindow::FinishAccountLoading(const std::string& email) {
    if (AccountView* row = RowOf(email)) row->FinishLoading();
    EnableButtons(true);
}

void AccountSelectionWindow::SetCurrentAccount(const InternalAccount* account) {
    // Playing as a guest is offered only beside a registered account; null, or an account that
    // isn't registered, hides the button.
    _playGuestButton->Object().SetActive(account && account->isRegistered);
}

void AccountSelectionWindow::StartGuestLoading() {
    _playGuestButton->StartLoading();
    EnableButtons(false);
}

void AccountSelectionWindow::FinishGuestLoading() {
    _playGuestButton->FinishLoading();
    EnableButtons(true);
}

void AccountSelectionWindow::Describe(Fields<AccountSelectionWindow>& f) {
    f.Base<Window>();
    f("connectAccountButton", &AccountSelectionWindow::_connectAccountButton).Required();
    f("viewAccountPrefab", &AccountSelectionWindow::_viewAccountPrefab).Required();
    f("viewAccountContainer", &AccountSelectionWindow::_viewAccountContainer).Required();
    f("playGuestButton", &AccountSelectionWindow::_playGuestButton).Required();
}

void SuccessfulConnectionWindow::Describe(Fields<SuccessfulConnectionWindow>& f) {
    f.Base<Window>();
    // Exposes Accept under this string, so renaming the method alone doesn't change the name that
    // callers by name depend on.
    f.Method("Accept", &SuccessfulConnectionWindow::Accept);
}

HV_COMPONENT(LoadingScreenWindow);
HV_COMPONENT(NoConnectionWindow);
HV_COMPONENT(ErrorWindow);
HV_COMPONENT(MainWindow, "CorvellaIdMainWindow");
HV_COMPONENT(SettingsWindow, "CorvellaIdSettingsWindow");
HV_COMPONENT(SignOutWindow);
HV_COMPONENT(LoginWithEmailWindow);
HV_COMPONENT(CodeEnteringWindow);
HV_COMPONENT(EmailOrFacebookWindow);
HV_COMPONENT(AccountSelectionWindow);
HV_COMPONENT(SuccessfulConnectionWindow);

}  // namespace hv::backoffice
