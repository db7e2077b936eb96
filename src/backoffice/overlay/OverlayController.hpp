#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backoffice/account/CorvellaIdService.hpp"
#include "backoffice/account/Flows.hpp"
#include "backoffice/overlay/SocialSignIn.hpp"
#include "backoffice/overlay/ui/Screens.hpp"
#include "backoffice/overlay/ui/WindowManager.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::backoffice {

class OverlayController;

/// One step of the overlay: a loading step or one screen. Each object is entered once.
class IOverlayState {
public:
    virtual ~IOverlayState() = default;
    virtual void OnEnterState(OverlayController& overlay) = 0;
    virtual void OnExitState() = 0;
    virtual PromisePtr<void> GetExitPromise() = 0;
};

/// The base of every state: the exit promise, and the ways to the screens of an account that is not registered.
class OverlayState : public IOverlayState, public Tracked, public std::enable_shared_from_this<OverlayState> {
public:
    void OnEnterState(OverlayController& overlay) override { _overlay = &overlay; }
    void OnExitState() override;
    PromisePtr<void> GetExitPromise() final { return _exitPromise; }
    /// Entered and not yet left.
    bool IsRunning() const { return IsActive(); }

protected:
    void ProcessExpiredTokenCase();
    void TransitionToNotRegisteredState();
    void TransitionToLoginState();
    OverlayController& Overlay() const { return *_overlay; }
    /// Whether the state is still the one that runs: answers for a state that has gone are dropped.
    bool IsActive() const { return _overlay && !_exited; }
    template <class S>
    std::shared_ptr<S> Self() {
        return std::static_pointer_cast<S>(shared_from_this());
    }
    /// A handler that reaches the state only while it still runs: answers for a state that has gone are dropped.
    template <class S, class A>
    static std::function<void(const A&)> Deliver(const std::shared_ptr<S>& self, void (S::*method)(const A&)) {
        return [weak = std::weak_ptr<S>(self), method](const A& value) {
            if (const auto state = weak.lock(); state && state->IsActive()) ((*state).*method)(value);
        };
    }
    /// Loads the loading screen; once it is there, a state that still runs keeps it open in `screen` and goes on with
    /// `next`.
    template <class S>
    static void ShowLoadingScreen(const std::shared_ptr<S>& self, Handle<Window> S::* screen, void (S::*next)());

    /// Leaves the state once the screen that it shows, if any, has closed.
    void ExitClosing(const Handle<Window>& screen);

    bool _exited = false;
    Lifeline _life;
    PromisePtr<void> _exitPromise = std::make_shared<Promise<void>>();

private:
    OverlayController* _overlay = nullptr;
};

/// The frame of every screen: the shared header, the quit and back keys, and the busy flag.
class BaseWindowState : public OverlayState {
public:
    void OnEnterState(OverlayController& overlay) override;
    void OnExitState() override;
    virtual AnalyticsWindowType GetAnalyticsWindowType() const = 0;
    virtual bool IsBackButtonVisible() const { return false; }
    virtual void OnBackButtonClick() {}

    bool IsBusy = false;

protected:
    void UpdateEmail(const std::string& email);
    void HideEmail();
    void Quit();
    /// The base exit leaves the exit promise to the screen, which closes its view first.
    void ExitScreen(IWindow* view);
    /// Loads the screen `name`; once it is there, a state that still runs goes on with `onView`.
    template <class S, class W>
    void LoadScreen(const char* name, void (S::*onView)(const Handle<W>&));

private:
    void OnEscapeButtonClick();
    void OnQuitButtonClick();
    void OnBackClick() { OnBackButtonClick(); }

    Handle<HeaderWindow> _header;
};

class LoadingScreenState : public OverlayState {
public:
    void OnEnterState(OverlayController& overlay) override;
    void OnExitState() override;

protected:
    virtual void MoveNextState();
    Handle<Window> _loadingScreen;

private:
    void SendMyUser();
    void OnMyUser(const ServerResponse<UserResponseData>& response);
};

class FastAuthLoadingScreenState final : public LoadingScreenState {
public:
    explicit FastAuthLoadingScreenState(AuthLinkToken linkToken) : _linkToken(std::move(linkToken)) {}

protected:
    void MoveNextState() override;

private:
    AuthLinkToken _linkToken;
};

/// After an expired token removed the account: asks the server for an account until it gives one, or until the player
/// closes the window that says it could not be reached.
class ReinitState final : public OverlayState {
public:
    void OnEnterState(OverlayController& overlay) override;
    void OnExitState() override;

private:
    void SendInit();
    void OnInit(const ServerResponse<InitResponseData>& response);
    Handle<Window> _loadingScreen;
};

/// The game's listener, or nothing.
class InternalOverlayListener final : public IInternalOverlayListener {
public:
    explicit InternalOverlayListener(std::shared_ptr<ICorvellaIdOverlayListener> listener)
        : _corvellaIdOverlayListener(std::move(listener)) {}
    void OnOverlayClosed(std::shared_ptr<Account> account) override;
    void OnOverlayError(const std::string& reason) override;
    void OnFacebookLoginRequired(std::shared_ptr<IFacebookTokenCallback> callback) override;
    void OnFacebookUnlinked() override;
    void OnGooglePlayGamesUnlinked() override;
    void OnSwitchAccount(std::shared_ptr<Account>) override {}

private:
    std::shared_ptr<ICorvellaIdOverlayListener> _corvellaIdOverlayListener;
};

enum class WindowCallbackType { Close = 0, Retry = 1 };

/// Opens the no-connection window and reports Retry or Close.
class NoConnectionWindowController final : public Tracked {
public:
    /// With a canvas, the back key closes a cancelable window as its close does.
    NoConnectionWindowController(Handle<NoConnectionWindow> noConnectionWindow, bool cancelable,
                                 Handle<CanvasWindow> canvas = nullptr);
    /// Opens the window under a controller that lives while the window stays open, so that a window torn down
    /// unanswered takes its controller, and whoever waits on it, along instead of keeping them for ever.
    static PromisePtr<WindowCallbackType> Open(const Handle<NoConnectionWindow>& noConnectionWindow, bool cancelable,
                                               Handle<CanvasWindow> canvas = nullptr);
    const PromisePtr<WindowCallbackType>& Promise() const { return _promise; }

private:
    void Finish(WindowCallbackType outcome);
    Handle<NoConnectionWindow> _noConnectionWindow;
    Handle<CanvasWindow> _canvas;
    PromisePtr<WindowCallbackType> _promise = std::make_shared<backoffice::Promise<WindowCallbackType>>();
};

/// After a request failed for want of a network: the no-connection window, whose Retry runs `retry`. Its close, or a
/// window that does not load, runs `giveUp`.
void OfferRetry(IWindowManager& windowManager, bool cancelable, std::function<void()> retry,
                std::function<void()> giveUp);

/// Opens the error window with the server's error and reports its closing.
class ErrorWindowController final : public Tracked {
public:
    ErrorWindowController(Handle<ErrorWindow> errorWindow, const ErrorData& errorData);
    /// As the no-connection window's: the controller lives while its window stays open.
    static PromisePtr<void> Open(const Handle<ErrorWindow>& errorWindow, const ErrorData& errorData);
    const PromisePtr<void>& Promise() const { return _promise; }

private:
    Handle<ErrorWindow> _errorWindow;
    PromisePtr<void> _promise = std::make_shared<backoffice::Promise<void>>();
};

/// Sends a request, and puts the no-connection window (with Retry) or the error window between it and its screen.
template <class T>
class ServerRequestController final : public std::enable_shared_from_this<ServerRequestController<T>> {
public:
    ServerRequestController(IWindowManager& windowManager, ServerRequestPtr<T> serverRequest, bool cancelable)
        : _windowManager(windowManager), _serverRequest(std::move(serverRequest)), _cancelable(cancelable) {}

    /// Made and sent at once.
    static std::shared_ptr<ServerRequestController> Start(IWindowManager& windowManager, ServerRequestPtr<T> request,
                                                          bool cancelable) {
        auto controller = std::make_shared<ServerRequestController>(windowManager, std::move(request), cancelable);
        controller->Send();
        return controller;
    }

    void Send() {
        auto self = this->shared_from_this();
        _serverRequest->Send()->Done(std::function<void(const ServerResponse<T>&)>(
            [self](const ServerResponse<T>& response) { self->Handle(response); }));
    }

    const PromisePtr<ServerResponse<T>>& ResultPromise() const { return _resultPromise; }
    const PromisePtr<ServerResponse<T>>& ErrorPromise() const { return _errorPromise; }

private:
    void Handle(const ServerResponse<T>& response) {
        auto self = this->shared_from_this();
        if (ServerResponseExtensions::IsTooEarlyResendError(response)) {
            _errorPromise->Resolve(response);
            _resultPromise->Resolve(response);
        } else if (response.internalClientError) {
            _errorPromise->Resolve(response);
            const ErrorData error = *response.internalClientError;
            _windowManager.template LoadWindow<ErrorWindow>(ViewNames::ERROR_WINDOW)
                ->Done(std::function<void(const hv::Handle<ErrorWindow>&)>(
                    [self, response, error](const hv::Handle<ErrorWindow>& window) {
                        if (!window) return self->_resultPromise->Resolve(response);
                        ErrorWindowController::Open(window, error)->Done(std::function<void()>([self, response] {
                            self->_resultPromise->Resolve(response);
                        }));
                    }));
        } else if (response.isError) {
            OfferRetry(
                _windowManager, _cancelable, [self] { self->Send(); },
                [self, response] {
                    self->_errorPromise->Resolve(response);
                    self->_resultPromise->Resolve(response);
                });
        } else {
            _resultPromise->Resolve(response);
        }
    }

    IWindowManager& _windowManager;
    ServerRequestPtr<T> _serverRequest;
    bool _cancelable;
    PromisePtr<ServerResponse<T>> _resultPromise = std::make_shared<Promise<ServerResponse<T>>>();
    PromisePtr<ServerResponse<T>> _errorPromise = std::make_shared<Promise<ServerResponse<T>>>();
};

template <class T>
using ServerRequestControllerPtr = std::shared_ptr<ServerRequestController<T>>;

class OverlayNavigation {
public:
    explicit OverlayNavigation(OverlayController& overlay) : _overlay(overlay) {}
    void Start(std::shared_ptr<IOverlayState> initialState);
    void Transition(std::shared_ptr<IOverlayState> nextState);
    void Stop();

private:
    OverlayController& _overlay;
    std::shared_ptr<IOverlayState> _state;
};

/// Runs the account overlay: its canvas, one state at a time, and what every state shares.
class OverlayController final : public IAccountOverlay, public Tracked {
public:
    OverlayController(CorvellaIdService& corvellaIdService, std::unique_ptr<ICanvasManager> canvasManager,
                      std::unique_ptr<ISocialLoginFactory> socialLoginFactory);
    ~OverlayController() override;

    void Show(std::shared_ptr<ICorvellaIdOverlayListener> overlayListener) override;
    void ShowFastAuth(std::shared_ptr<IInternalOverlayListener> overlayListener, AuthLinkToken linkToken) override;
    bool SetLanguage(const std::string& languageCode) override;

    void Transition(std::shared_ptr<IOverlayState> nextState);
    void Close();
    void CloseDueNetworkError();
    void SwitchAccount(const UserResponseData& userResponseData);
    void SignOutFromLinkedSocialServices(const Account& account);
    std::vector<std::string> GetSupportedLoginServices() const;
    ILoginServiceController* GetLoginServiceControllerByType(const std::string& type) const;
    bool ShouldLoginScreenBeSplitted() const;
    bool IsAccountSelectionScreenAvailable() const;
    SocialTokenPromise CreateFacebookTokenRequestController();
    void OnFacebookUnlinked();
    void OnGooglePlayGamesUnlinked();

    template <class T>
    ServerRequestControllerPtr<T> CreateServerRequestController(ServerRequestPtr<T> request) {
        return ServerRequestController<T>::Start(CurrentWindowManager(), std::move(request), true);
    }
    template <class T>
    ServerRequestControllerPtr<T> CreateServerRequestController(ServerRequestPtr<T> request, std::string action,
                                                                std::optional<std::string> serviceType) {
        auto controller = CreateServerRequestController(std::move(request));
        ICorvellaIdAnalytics* analytics = &corvellaIdService.Analytics();
        controller->ResultPromise()->Done(std::function<void(const ServerResponse<T>&)>(
            [analytics, action = std::move(action),
             serviceType = std::move(serviceType)](const ServerResponse<T>& response) {
                AnalyticsExtensions::Track(response, *analytics, action, serviceType);
            }));
        return controller;
    }
    template <class T>
    ServerRequestControllerPtr<T> CreateServerRequestControllerNonCancelable(ServerRequestPtr<T> request) {
        return ServerRequestController<T>::Start(CurrentWindowManager(), std::move(request), false);
    }

    IWindowManager& CurrentWindowManager() const { return *_currentWindowManager; }
    const std::shared_ptr<Account>& PreOpenningAccount() const { return _preOpeningAccount; }
    const std::shared_ptr<IInternalOverlayListener>& OverlayListener() const { return _overlayListener; }
    bool IsShown() const { return _navigation != nullptr; }

    CorvellaIdService& corvellaIdService;

private:
    void ShowOverlay(std::shared_ptr<IInternalOverlayListener> listener, std::shared_ptr<IOverlayState> initialState);
    void Hide();

    std::unique_ptr<ICanvasManager> _canvasManager;
    std::unique_ptr<ISocialLoginFactory> _socialLoginFactory;
    std::vector<std::unique_ptr<ILoginServiceController>> _loginControllers;
    std::unique_ptr<OverlayNavigation> _navigation;
    std::shared_ptr<IInternalOverlayListener> _overlayListener;
    IWindowManager* _currentWindowManager = nullptr;
    std::shared_ptr<Account> _preOpeningAccount;
};

}  // namespace hv::backoffice
