/*
 * Lays out the social sign-in panel as a view, a controller and a listener. The view raises one
 * click event that carries a service type. The controller is built on that view, the overlay and a
 * listener, and the listener's calls cover loading, success and a service that is not linked. The
 * service type string is the key between them: the event hands it over, and the view's loading
 * calls take it back to pick the button.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.hpp"
#include "platform/core/Tracked.hpp"
#include "platform/scene/Component.hpp"

namespace hv {
class Button;
}

namespace hv::backoffice {

// Forward declarations are enough, since this header uses these types only by reference or inside
// a handle.
class LoaderView;
class OverlayController;
struct AuthLinkToken;
struct UserResponseData;

/// One social sign-in button of the panel.
class AuthButtonView final : public Component {
public:
    const std::string& ServiceType() const { return _serviceType; }
    // The handle is dereferenced directly, so it must already refer to a button when this is
    // called.
    Button& ButtonSelf() const { return *_button; }
    void StartLoading();
    void FinishLoading();
    static void Describe(Fields<AuthButtonView>& f);

private:
    std::string _serviceType;
    Handle<Button> _button;
    Handle<LoaderView> _loaderView;
};

// AuthController sees the panel only through this interface, so it does not depend on AuthView or
// the scene.
class IAuthView {
public:
    virtual ~IAuthView() = default;
    virtual Event<const std::string&>& ConnectViaServiceButtonClickEvent() = 0;
    virtual void UpdateVisibility(bool value) = 0;
    virtual void UpdateServiceButtonVisibility(const std::vector<std::string>& serviceTypes) = 0;
    virtual void StartServiceAuthLoading(const std::string& serviceType) = 0;
    virtual void FinishServiceAuthLoading(const std::string& serviceType) = 0;
};

/// The panel of social sign-in buttons.
class AuthView final : public Component, public IAuthView {
public:
    Event<const std::string&>& ConnectViaServiceButtonClickEvent() override { return _click; }
    void UpdateVisibility(bool value) override;
    void UpdateServiceButtonVisibility(const std::vector<std::string>& serviceTypes) override;
    void StartServiceAuthLoading(const std::string& serviceType) override;
    void FinishServiceAuthLoading(const std::string& serviceType) override;
    void Awake() override;
    static void Describe(Fields<AuthView>& f);

private:
    AuthButtonView* ButtonOf(const std::string& serviceType) const;
    void EnableButtons(bool value);

    Event<const std::string&> _click;
    std::vector<Handle<AuthButtonView>> _authButtons;
};

class IAuthControllerListener {
public:
    virtual ~IAuthControllerListener() = default;
    virtual void StartAuthLoading() = 0;
    virtual void FinishAuthLoading() = 0;
    virtual void AuthSuccess(const UserResponseData& userResponseData) = 0;
    virtual void ServiceNotLinked(const AuthLinkToken& linkToken) = 0;
    /// A screen that waits for its own request takes no social sign-in meanwhile.
    virtual bool IsScreenBusy() const { return false; }
};

/// Runs the panel's sign-ins: the service's token, then the account server's sign-in with it.
class AuthController final : public Tracked, public std::enable_shared_from_this<AuthController> {
public:
    /// The listener outlives the controller's enabled time: answers that come after Disable are dropped.
    AuthController(OverlayController& overlay, IAuthView& view, IAuthControllerListener& listener)
        : _overlay(overlay), _view(view), _listener(listener) {}

    void Enable();
    void Disable();
    bool IsBusy() const { return _isBusy; }

private:
    void OnConnectViaServiceButtonClick(const std::string& serviceType);
    void Finish(const std::string& serviceType);

    // The controller keeps plain references and owns none of the three, so each must outlive it.
    OverlayController& _overlay;
    IAuthView& _view;
    IAuthControllerListener& _listener;
    bool _isBusy = false;
    bool _enabled = false;
};

}  // namespace hv::backoffice
