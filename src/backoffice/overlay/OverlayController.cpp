/*
 * Drives the account overlay as a chain of states, together with the windows they need.
 * ShowOverlay creates the navigation, loads the canvas and starts the first state; each state then
 * picks its successor through Transition, which enters it once the exit promise of the one before
 * resolves. Windows and server answers arrive through promises, so callbacks that need a state
 * hold it weakly and find out whether it still exists. Closing goes through Hide, which stops the
 * navigation before the listener hears how the overlay ended.
 */
#include "backoffice/overlay/OverlayController.hpp"

#include "backoffice/overlay/ScreenStates.hpp"
#include "backoffice/overlay/SignInAdapters.hpp"
#include "backoffice/overlay/ui/LocalizationManager.hpp"
#include "platform/core/Frame.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::backoffice {

// The promise is resolved last: whoever waits on it then finds the state already inactive and its
// event subscriptions gone.
void OverlayState::OnExitState() {
    _exited = true;
    _life.Renew();
    _exitPromise->Resolve();
}

// The account has to go first, because the next call asks whether a registered one exists. With
// the expired account still in place, the selection screen would be chosen even with no saved
// emails.
void OverlayState::ProcessExpiredTokenCase() {
    Overlay().corvellaIdService.RemoveAccount();
    TransitionToNotRegisteredState();
}

// Without a registered account the saved emails decide: with 0 of them the login screen follows,
// with 1 or more the account selection.
void OverlayState::TransitionToNotRegisteredState() {
    if (Overlay().IsAccountSelectionScreenAvailable())
        Overlay().Transition(std::make_shared<AccountSelectionWindowState>());
    else
        TransitionToLoginState();
}

void OverlayState::TransitionToLoginState() {
    if (Overlay().ShouldLoginScreenBeSplitted())
        Overlay().Transition(std::make_shared<EmailOrFacebookWindowState>());
    else
        Overlay().Transition(std::make_shared<LoginWithEmailWindowState>(std::string(), std::nullopt));
}

// The base call comes first because it stores the overlay, without which Overlay() has nothing to
// return and IsActive() stays false.
void BaseWindowState::OnEnterState(OverlayController& overlay) {
    OverlayState::OnEnterState(overlay);
    if (CanvasWindow* canvas = overlay.CurrentWindowManager().Canvas()) {
        // These handlers capture a bare `this`. That holds because they are subscribed under
        // `_life`, which is renewed on exit and so drops them.
        canvas->QuitButtonClickEvent().Add(&_life, [this] { OnQuitButtonClick(); });
        canvas->EcsapeButtonClickEvent().Add(&_life, [this] { OnEscapeButtonClick(); });
    }
    overlay.CurrentWindowManager()
        .LoadWindow<HeaderWindow>(ViewNames::HEADER)
        ->Done(std::function<void(const Handle<HeaderWindow>&)>(
            [weak = std::weak_ptr<BaseWindowState>(Self<BaseWindowState>())](const Handle<HeaderWindow>& header) {
                // The header may arrive after the player has moved on. A state that is gone or has
                // exited must not open it or subscribe to it, since another screen may be using it
                // by then.
                const auto state = weak.lock();
                if (!state || !state->IsActive() || !header) return;
                state->_header = header;
                header->Open();
                // The handlers get a raw pointer so that the shared header does not keep the state
                // alive; the `_life` subscription ends when the state exits.
                BaseWindowState* raw = state.get();
                header->BackButtonClickEvent().Add(&state->_life, [raw] { raw->OnBackClick(); });
                header->QuitButtonClickEvent().Add(&state->_life, [raw] { raw->OnQuitButtonClick(); });
                // Both cases are set explicitly because the header is shared and still shows what
                // the previous screen chose.
                if (state->IsBackButtonVisible())
                    header->ShowBackButton();
                else
                    header->HideBackButton();
            }));
}

void BaseWindowState::OnExitState() {
    // Unsubscribes the header's and the canvas's events; the screen resolves its exit promise itself.
    _exited = true;
    _life.Renew();
}

// Closes the view, if there is one, and resolves the exit promise last, so that the next state
// enters after the close was requested. The qualified call avoids virtual dispatch: a screen that
// calls this from its own OnExitState would otherwise recurse.
void BaseWindowState::ExitScreen(IWindow* view) {
    if (view) view->Close();
    BaseWindowState::OnExitState();
    _exitPromise->Resolve();
}

// The email is copied into the callback, because the header may load after the caller's string is
// gone.
void BaseWindowState::UpdateEmail(const std::string& email) {
    auto show = [weak = std::weak_ptr<BaseWindowState>(Self<BaseWindowState>()),
                 email](const Handle<HeaderWindow>& header) {
        if (const auto state = weak.lock(); state && header) header->UpdateEmail(email);
    };
    Overlay()
        .CurrentWindowManager()
        .LoadWindow<HeaderWindow>(ViewNames::HEADER)
        ->Done(std::function<void(const Handle<HeaderWindow>&)>(show));
}

void BaseWindowState::HideEmail() {
    Overlay()
        .CurrentWindowManager()
        .LoadWindow<HeaderWindow>(ViewNames::HEADER)
        ->Done(std::function<void(const Handle<HeaderWindow>&)>([](const Handle<HeaderWindow>& header) {
            if (header) header->HideEmail();
        }));
}

// The back key does what the visible back button does, and there the busy flag is left to the
// screen's own handler. Without a back button it quits, unless the screen is busy.
void BaseWindowState::OnEscapeButtonClick() {
    if (IsBackButtonVisible())
        OnBackButtonClick();
    else if (!IsBusy)
        Quit();
}

void BaseWindowState::OnQuitButtonClick() {
    if (!IsBusy) Quit();
}

void BaseWindowState::Quit() {
    OverlayController& overlay = Overlay();
    overlay.CurrentWindowManager()
        .LoadWindow<HeaderWindow>(ViewNames::HEADER)
        ->Done(std::function<void(const Handle<HeaderWindow>&)>([](const Handle<HeaderWindow>& header) {
            if (header) header->Close();
        }));
    // Any account, guest or registered, lets the overlay close at once. Without one, as after an
    // expired token, ReinitState first obtains an account from the server and then closes the
    // overlay itself.
    if (overlay.corvellaIdService.Account()) {
        overlay.corvellaIdService.Analytics().OnWindowClickAction(GetAnalyticsWindowType(),
                                                                  AnalyticTriggers::CLOSE_BUTTON, std::nullopt);
        overlay.Close();
    } else {
        overlay.Transition(std::make_shared<ReinitState>());
    }
}

// The member pointers let unrelated states share this: `screen` names the field that keeps the
// window and `next` the step that follows. A window that fails to load is stored as null and
// `next` still runs, so users of the field must check it.
template <class S>
void OverlayState::ShowLoadingScreen(const std::shared_ptr<S>& self, Handle<Window> S::* screen, void (S::*next)()) {
    self->Overlay()
        .CurrentWindowManager()
        .LoadWindow(ViewNames::LOADING_SCREEN)
        ->Done(std::function<void(const Handle<Window>&)>(
            [weak = std::weak_ptr<S>(self), screen, next](const Handle<Window>& view) {
                const auto state = weak.lock();
                if (!state || !state->IsActive()) return;
                (*state).*screen = view;
                if (view) view->Open();
                ((*state).*next)();
            }));
}

// MoveNextState is virtual and a call through a member pointer still dispatches virtually, so a
// derived state reuses this entry and replaces only the step after it.
void LoadingScreenState::OnEnterState(OverlayController& overlay) {
    OverlayState::OnEnterState(overlay);
    ShowLoadingScreen(Self<LoadingScreenState>(), &LoadingScreenState::_loadingScreen,
                      &LoadingScreenState::MoveNextState);
}

void LoadingScreenState::MoveNextState() {
    OverlayController& overlay = Overlay();
    CorvellaIdService& service = overlay.corvellaIdService;
    // A saved code request wins over everything else: even with a registered account, the player
    // returns to entering the code. The request is copied, so the new state does not depend on the
    // storage.
    if (const auto& saved = service.LocalStorage().GetCodeRequest()) {
        overlay.Transition(std::make_shared<CodeEnteringWindowState>(AuthCodeRequest(*saved)));
        service.Analytics().OnOverlayOpen();
    } else if (service.Account() && service.Account()->IsRegistered()) {
        // No opening is reported to analytics on this path yet; OnMyUser does that once the server
        // has answered with usable data.
        SendMyUser();
    } else {
        TransitionToNotRegisteredState();
        service.Analytics().OnOverlayOpen();
    }
}

// Sends the request once the loading screen's opening animation has finished, or at once if there
// is no screen or no animation promise.
void LoadingScreenState::SendMyUser() {
    const auto self = Self<LoadingScreenState>();
    auto send = [weak = std::weak_ptr<LoadingScreenState>(self)] {
        const auto state = weak.lock();
        // The overlay may have closed while the animation played, so the state is checked again
        // before anything is sent.
        if (!state || !state->IsActive()) return;
        CorvellaIdService& service = state->Overlay().corvellaIdService;
        auto request = service.Server().GetMyUser(service.Account()->Token(), service.ShouldForceAccountRequest());
        state->Overlay()
            .CreateServerRequestController(request, AnalyticAction::OPEN_OVERLAY, std::nullopt)
            ->ResultPromise()
            ->Done(std::function<void(const ServerResponse<UserResponseData>&)>(
                Deliver(state, &LoadingScreenState::OnMyUser)));
    };
    if (_loadingScreen && _loadingScreen->GetOpenAnimationPromise())
        _loadingScreen->GetOpenAnimationPromise()->Done(std::function<void()>(send));
    else
        send();
}

void LoadingScreenState::OnMyUser(const ServerResponse<UserResponseData>& response) {
    OverlayController& overlay = Overlay();
    CorvellaIdService& service = overlay.corvellaIdService;
    // Expiry is tested before the general error branch because it leads on to the sign-in screens,
    // while that branch ends the overlay.
    if (ServerResponseExtensions::IsTokenExpiredError(response)) return ProcessExpiredTokenCase();
    if (response.isError || !response.data) {
        if (_loadingScreen) _loadingScreen->ForceClose();
        return overlay.CloseDueNetworkError();
    }
    // A cached answer refreshes only the token; any other answer updates the whole registered
    // account.
    if (response.data->cached)
        service.UpdateToken(response.data->token);
    else
        service.UpdateRegisteredAccount(*response.data);
    overlay.Transition(std::make_shared<MainWindowState>());
    service.Analytics().OnOverlayOpen();
}

// The state counts as left at once, but its exit promise waits until the screen is disabled, which
// holds back the next state. With no screen, or no disable promise to wait on, it resolves
// immediately, or the next state would never be entered.
void OverlayState::ExitClosing(const Handle<Window>& screen) {
    _exited = true;
    _life.Renew();
    if (!screen) return _exitPromise->Resolve();
    screen->Close();
    // The callback holds the promise itself and not the state, so it can still resolve after the
    // state has been destroyed.
    const PromisePtr<void> exit = _exitPromise;
    if (const PromisePtr<void> disabled = screen->GetDisablePromise())
        disabled->Done(std::function<void()>([exit] { exit->Resolve(); }));
    else
        exit->Resolve();
}

void LoadingScreenState::OnExitState() { ExitClosing(_loadingScreen); }

// Skips the saved code and the account lookup of the base class and goes straight to the email
// login with the link token and an empty email.
void FastAuthLoadingScreenState::MoveNextState() {
    Overlay().Transition(std::make_shared<FastAuthLoginWithEmailWindowState>(std::string(), _linkToken));
}

void ReinitState::OnEnterState(OverlayController& overlay) {
    OverlayState::OnEnterState(overlay);
    ShowLoadingScreen(Self<ReinitState>(), &ReinitState::_loadingScreen, &ReinitState::SendInit);
}

void ReinitState::SendInit() {
    // The no-connection window offers its close too: a player whose network fails here must be able to leave.
    Overlay()
        .CreateServerRequestController(Overlay().corvellaIdService.Server().Init(true))
        ->ResultPromise()
        ->Done(std::function<void(const ServerResponse<InitResponseData>&)>(
            Deliver(Self<ReinitState>(), &ReinitState::OnInit)));
}

void ReinitState::OnInit(const ServerResponse<InitResponseData>& response) {
    // A failure that the player has dismissed (by the close of the no-connection or the error window) ends the
    // overlay as one that could not reach the server; the next showing asks again.
    if (response.isError || !response.data) {
        if (_loadingScreen) _loadingScreen->ForceClose();
        return Overlay().CloseDueNetworkError();
    }
    // A "cached" answer has no account to refresh here: ask again.
    if (response.data->cached) return SendInit();
    // A registered answer goes through the overlay's SwitchAccount, which also signs out of linked
    // services and informs the listener; a guest answer only updates the service.
    if (response.data->isRegistered)
        Overlay().SwitchAccount(*response.data);
    else
        Overlay().corvellaIdService.UpdateGuestAccount(*response.data);
    // Closing comes last because Close hands the listener the account that the service holds at
    // that moment.
    Overlay().Close();
}

void ReinitState::OnExitState() { ExitClosing(_loadingScreen); }

// Each forward checks for null, so the overlay can be shown without a listener and its states can
// report without asking.
void InternalOverlayListener::OnOverlayClosed(std::shared_ptr<Account> account) {
    if (_corvellaIdOverlayListener) _corvellaIdOverlayListener->OnOverlayClosed(std::move(account));
}
void InternalOverlayListener::OnOverlayError(const std::string& reason) {
    if (_corvellaIdOverlayListener) _corvellaIdOverlayListener->OnOverlayError(reason);
}
void InternalOverlayListener::OnFacebookLoginRequired(std::shared_ptr<IFacebookTokenCallback> callback) {
    if (_corvellaIdOverlayListener) _corvellaIdOverlayListener->OnFacebookLoginRequired(std::move(callback));
}
void InternalOverlayListener::OnFacebookUnlinked() {
    if (_corvellaIdOverlayListener) _corvellaIdOverlayListener->OnFacebookUnlinked();
}
void InternalOverlayListener::OnGooglePlayGamesUnlinked() {
    if (_corvellaIdOverlayListener) _corvellaIdOverlayListener->OnGooglePlayGamesUnlinked();
}

// The canvas is kept only for a cancelable window, so one null test covers both cases: with
// `cancelable` false and a canvas given, `_canvas` is null and the back key is not subscribed.
NoConnectionWindowController::NoConnectionWindowController(Handle<NoConnectionWindow> noConnectionWindow,
                                                           bool cancelable, Handle<CanvasWindow> canvas)
    : _noConnectionWindow(noConnectionWindow), _canvas(cancelable ? canvas : nullptr) {
    _noConnectionWindow->Open();
    _noConnectionWindow->SetCancelable(cancelable);
    _noConnectionWindow->RetryButtonClickEvent().Add(this, [this] { Finish(WindowCallbackType::Retry); });
    _noConnectionWindow->CloseButtonClickEvent().Add(this, [this] { Finish(WindowCallbackType::Close); });
    if (_canvas) _canvas->EcsapeButtonClickEvent().Add(this, [this] { Finish(WindowCallbackType::Close); });
}

PromisePtr<WindowCallbackType> NoConnectionWindowController::Open(const Handle<NoConnectionWindow>& noConnectionWindow,
                                                                  bool cancelable, Handle<CanvasWindow> canvas) {
    auto controller = std::make_shared<NoConnectionWindowController>(noConnectionWindow, cancelable, canvas);
    // This handler does nothing when it runs. Its capture is the point: it owns the controller,
    // whose event handlers hold only a raw `this`.
    noConnectionWindow->GetDisablePromise()->Done(std::function<void()>([controller] {}));
    return controller->Promise();
}

// Every subscription is removed before the window closes, so a second tap during the closing
// cannot resolve the promise again.
void NoConnectionWindowController::Finish(WindowCallbackType outcome) {
    if (const Handle<CanvasWindow> canvas = std::exchange(_canvas, nullptr))
        canvas->EcsapeButtonClickEvent().RemoveAll(this);
    if (_noConnectionWindow) {
        _noConnectionWindow->RetryButtonClickEvent().RemoveAll(this);
        _noConnectionWindow->CloseButtonClickEvent().RemoveAll(this);
        _noConnectionWindow->Close();
    }
    const PromisePtr<WindowCallbackType> promise = _promise;  // Resolving may let go of this controller.
    promise->Resolve(outcome);
}

// At most one of the two callbacks runs for each call. `giveUp` also covers a window that did not
// load and one that arrived under a hidden parent, so a caller waiting for an outcome gets one in
// those cases too.
void OfferRetry(IWindowManager& windowManager, bool cancelable, std::function<void()> retry,
                std::function<void()> giveUp) {
    const Handle<CanvasWindow> canvas = windowManager.Canvas();
    windowManager.LoadWindow<NoConnectionWindow>(ViewNames::NO_CONNECTION)
        ->Done(std::function<void(const Handle<NoConnectionWindow>&)>(
            [canvas, cancelable, retry = std::move(retry),
             giveUp = std::move(giveUp)](const Handle<NoConnectionWindow>& window) {
                if (!window) return giveUp();
                // Answered after the overlay was hidden: under the hidden canvas the window cannot play its opening,
                // and would stand unseen over the next showing, its shade taking every tap.
                const SceneObject* parent = window->Object().Parent();
                if (parent && !parent->ActiveInHierarchy()) return giveUp();
                NoConnectionWindowController::Open(window, cancelable, canvas)
                    ->Done(std::function<void(const WindowCallbackType&)>(
                        [retry, giveUp](const WindowCallbackType& outcome) {
                            if (outcome == WindowCallbackType::Retry) return retry();
                            giveUp();
                        }));
            }));
}

ErrorWindowController::ErrorWindowController(Handle<ErrorWindow> errorWindow, const ErrorData& errorData)
    : _errorWindow(errorWindow) {
    _errorWindow->Open();
    _errorWindow->UpdateText(errorData.code, errorData.msg);
    // The handler unsubscribes before it closes the window, so the promise resolves once however
    // often the button is tapped.
    _errorWindow->CloseButtonClickEvent().Add(this, [this] {
        _errorWindow->CloseButtonClickEvent().RemoveAll(this);
        _errorWindow->Close();
        // A local copy keeps the promise alive while it resolves, even if that releases this
        // controller.
        const PromisePtr<void> promise = _promise;
        promise->Resolve();
    });
}

PromisePtr<void> ErrorWindowController::Open(const Handle<ErrorWindow>& errorWindow, const ErrorData& errorData) {
    auto controller = std::make_shared<ErrorWindowController>(errorWindow, errorData);
    errorWindow->GetDisablePromise()->Done(std::function<void()>([controller] {}));
    return controller->Promise();
}

// The local copy keeps the state alive through its own entry, during which it may already
// transition or close the overlay and so replace or clear `_state`.
void OverlayNavigation::Start(std::shared_ptr<IOverlayState> initialState) {
    _state = std::move(initialState);
    const auto state = _state;
    state->OnEnterState(_overlay);
}

// Exits the current state, makes the next one current at once, and enters it when the old exit
// promise resolves. In between, `_state` already names a state that has not been entered.
void OverlayNavigation::Transition(std::shared_ptr<IOverlayState> nextState) {
    const std::shared_ptr<IOverlayState> previous = _state;
    // States move on from inside their own handlers, which go on running after this returns.
    if (previous) Frame::KeepUntilEnd(previous);
    if (previous) previous->OnExitState();
    const PromisePtr<void> exit = previous ? previous->GetExitPromise() : nullptr;
    _state = std::move(nextState);
    auto enter = [this, weak = std::weak_ptr<IOverlayState>(_state)] {
        // Guards against a newer move made while the old screen was still closing. If A goes to B
        // and B is replaced by C before A has closed, B is no longer `_state` when A's promise
        // resolves, and it is not entered.
        if (const auto current = weak.lock(); current && current == _state) current->OnEnterState(_overlay);
    };
    // OnExitState may already have resolved this promise, as the base state does, so the chain
    // relies on Done also running handlers that are added afterwards.
    if (exit)
        exit->Done(std::function<void()>(enter));
    else
        enter();
}

// `_state` is emptied before the exit runs, so an entry still waiting on a promise no longer
// matches it. Nothing waits for the exit promise here, as no state follows.
void OverlayNavigation::Stop() {
    const std::shared_ptr<IOverlayState> state = std::move(_state);
    if (state) state->OnExitState();
}

OverlayController::OverlayController(CorvellaIdService& corvellaIdService,
                                     std::unique_ptr<ICanvasManager> canvasManager,
                                     std::unique_ptr<ISocialLoginFactory> socialLoginFactory)
    : corvellaIdService(corvellaIdService),
      _canvasManager(std::move(canvasManager)),
      _socialLoginFactory(std::move(socialLoginFactory)) {
    // Runs in the constructor's body because the factory receives `*this`, and by then all members
    // are initialised.
    _loginControllers = _socialLoginFactory->CreateLoginControllers(*this);
}

OverlayController::~OverlayController() = default;

void OverlayController::Show(std::shared_ptr<ICorvellaIdOverlayListener> overlayListener) {
    ShowOverlay(std::make_shared<InternalOverlayListener>(std::move(overlayListener)),
                std::make_shared<LoadingScreenState>());
}

void OverlayController::ShowFastAuth(std::shared_ptr<IInternalOverlayListener> overlayListener,
                                     AuthLinkToken linkToken) {
    ShowOverlay(std::move(overlayListener), std::make_shared<FastAuthLoadingScreenState>(std::move(linkToken)));
}

bool OverlayController::SetLanguage(const std::string& languageCode) {
    return LocalizationManager::Instance().UpdateLanguage(languageCode);
}

// A call while the overlay is shown is ignored as a whole: the running listener stays and the new
// one is dropped. The window manager is set before any state starts, since CurrentWindowManager()
// dereferences it.
void OverlayController::ShowOverlay(std::shared_ptr<IInternalOverlayListener> listener,
                                    std::shared_ptr<IOverlayState> initialState) {
    if (_navigation) return;
    corvellaIdService.Analytics().OnClick();
    _overlayListener = std::move(listener);
    _preOpeningAccount = corvellaIdService.Account();
    _currentWindowManager = &_canvasManager->GetCurrentWindowManager();
    _navigation = std::make_unique<OverlayNavigation>(*this);
    // The raw pointer only identifies this showing. If Hide runs before the canvas has loaded,
    // `_navigation` no longer matches it and the callback stops there.
    OverlayNavigation* navigation = _navigation.get();
    _currentWindowManager->LoadCanvas()->Done(std::function<void(const Handle<CanvasWindow>&)>(
        [this, navigation, initialState = std::move(initialState)](const Handle<CanvasWindow>& canvas) {
            if (_navigation.get() != navigation) return;  // Closed meanwhile.
            if (canvas) canvas->Open();
            navigation->Start(initialState);
        }));
}

// After Hide there is no navigation, so a transition asked for by a late handler does nothing.
void OverlayController::Transition(std::shared_ptr<IOverlayState> nextState) {
    if (_navigation) _navigation->Transition(std::move(nextState));
}

void OverlayController::Hide() {
    // Moving the navigation out first makes IsShown() false and turns transitions into no-ops
    // while the last state exits. The navigation is destroyed at the end of this statement, after
    // Stop has returned.
    if (const std::unique_ptr<OverlayNavigation> navigation = std::move(_navigation)) navigation->Stop();
    // Every way out closes the header too, or the next showing would find it marked open and keep it hidden.
    if (_currentWindowManager && _currentWindowManager->Canvas())
        _currentWindowManager->LoadWindow<HeaderWindow>(ViewNames::HEADER)
            ->Done(std::function<void(const Handle<HeaderWindow>&)>([](const Handle<HeaderWindow>& header) {
                if (header) header->ForceClose();
            }));
    if (_currentWindowManager && _currentWindowManager->Canvas()) _currentWindowManager->Canvas()->Close();
}

// Hides first, so the listener may show the overlay again from inside its callback without being
// refused. The local copy keeps the listener alive if that showing replaces `_overlayListener`.
void OverlayController::Close() {
    Hide();
    const auto listener = _overlayListener;
    if (listener) listener->OnOverlayClosed(corvellaIdService.Account());
}

void OverlayController::CloseDueNetworkError() {
    Hide();
    const auto listener = _overlayListener;
    if (listener) listener->OnOverlayError("No connection error");
}

void OverlayController::SwitchAccount(const UserResponseData& userResponseData) {
    const std::shared_ptr<Account> current = corvellaIdService.Account();
    // Signing out happens before the service switches, and only when a registered account gives
    // way to a different one: going from id 7 to id 9 signs out, while 7 to 7 or a guest to 9 does
    // not.
    if (current && current->IsRegistered() && current->Id() != userResponseData.id)
        SignOutFromLinkedSocialServices(*current);
    corvellaIdService.SwitchAccount(userResponseData);
    if (_overlayListener) _overlayListener->OnSwitchAccount(corvellaIdService.Account());
}

void OverlayController::SignOutFromLinkedSocialServices(const Account& account) {
    // Only services linked to the given account are signed out; sessions of other services stay as
    // they are.
    for (const auto& controller : _loginControllers)
        if (account.IsAnyAccountLinked(controller->GetServiceType())) controller->SignOut();
}

std::vector<std::string> OverlayController::GetSupportedLoginServices() const {
    std::vector<std::string> types;
    for (const auto& controller : _loginControllers)
        if (controller->IsAvailable()) types.push_back(controller->GetServiceType());
    return types;
}

// Finds a controller whether or not it is available, and returns null for an unknown type. The
// pointer stays owned by the overlay and must not be deleted.
ILoginServiceController* OverlayController::GetLoginServiceControllerByType(const std::string& type) const {
    for (const auto& controller : _loginControllers)
        if (controller->GetServiceType() == type) return controller.get();
    return nullptr;
}

bool OverlayController::ShouldLoginScreenBeSplitted() const {
    // Counts every controller, available or not: with three controllers of which one is
    // unavailable, 3 is passed on, while GetSupportedLoginServices returns two types.
    return CurrentWindowManager().ShouldLoginScreenBeSplitted(static_cast<int>(_loginControllers.size()));
}

bool OverlayController::IsAccountSelectionScreenAvailable() const {
    const std::shared_ptr<Account>& account = corvellaIdService.Account();
    // A guest account does not count: with a guest and 0 saved emails the result is false, with a
    // guest and 1 saved email it is true.
    return (account && account->IsRegistered()) || corvellaIdService.LocalStorage().GetSavedEmailsCount() > 0;
}

SocialTokenPromise OverlayController::CreateFacebookTokenRequestController() {
    // The request gets the listener of the current showing, so ShowOverlay must have set it before
    // a state asks for a token.
    return FacebookTokenRequestController::Start(CurrentWindowManager(),
                                                 std::make_shared<FacebookTokenRequest>(_overlayListener));
}

void OverlayController::OnFacebookUnlinked() {
    if (_overlayListener) _overlayListener->OnFacebookUnlinked();
}

void OverlayController::OnGooglePlayGamesUnlinked() {
    if (_overlayListener) _overlayListener->OnGooglePlayGamesUnlinked();
}

}  // namespace hv::backoffice
