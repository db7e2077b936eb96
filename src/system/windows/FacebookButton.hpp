/*
 * Splits an account button into a view, which holds the scene widgets and relays taps, and a
 * mediator, which holds the injected services. A tap on the widget reaches the view's private
 * handler, which raises CLICK, so the view needs to know none of the services. Widgets and
 * services are only forward declared here, since the classes hold them through Handle and Inject.
 */
#pragma once

#include <string>

#include "framework/events/OneListener.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"
#include "shell/mediation/IMediator.hpp"

namespace hv {
class Button;
class Text;
}  // namespace hv
namespace hv::economy {
class IInventoryManager;
}
namespace hv::game {
class IHVLocalizationManager;
class ISoundManager;
}  // namespace hv::game
namespace hv::persistence {
class INetworkManager;
}
namespace hv::services {
class ICorvellaIDManager;
class ISocialManager;
}  // namespace hv::services
namespace hv::shell {
class IApplication;
}
namespace hv::ui {
class IWindowsManager;
}

namespace hv::system {

class IConfirmationWindowService;
class ISocialService;

/// The account button of the friends leaderboard, with the coins of the connect reward.
class FacebookButtonView final : public Component {
public:
    std::string ButtonText() const;
    void SetButtonText(std::string text);
    std::string Coins() const;
    void SetCoins(std::string text);
    // Acts on the scene object that carries this component, so false switches off the whole button
    // and not just its taps.
    void SetEnabled(bool isEnabled) { Object().SetActive(isEnabled); }
    void SetIsCoinAvailable(bool isAvailable);
    const Handle<Button>& GetButton() const { return _button; }

    OneListener<> CLICK;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<FacebookButtonView>& f);

private:
    // Relays the tap to CLICK, so a listener need not bind to the Button itself.
    void OnClick() { CLICK.Invoke(); }

    Handle<Button> _button;
    Handle<Text> _coins;
};

class FacebookButtonMediator final : public shell::MediatorOf<FacebookButtonView> {
public:
    void Mediate() override;
    void UnMediate() override;

private:
    void SetData();
    void UpdateLocales();
    void OnClick();
    void FocusChangedCallback(bool isFocused);
    void CloseSpinner();

    // The injected members are handed this mediator by their default initialisers, so no
    // constructor is needed to wire them.
    Inject<game::IHVLocalizationManager> _localizationManager{this};
    Inject<services::ISocialManager> _socialManager{this};
    Inject<services::ICorvellaIDManager> _corvellaIdManager{this};
    Inject<game::ISoundManager> _soundManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<ISocialService> _socialService{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<shell::IApplication> _application{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<IConfirmationWindowService> _confirmationWindowService{this};
};

}  // namespace hv::system
