/*
 * Declares the view and the mediator of the window that offers a Corvella ID connection. The view
 * holds the scene handles and passes on the button's click, while the mediator supplies texts and
 * rewards and follows the login. The two meet in ConnectClick, which the mediator listens to
 * between OnMediate and OnUnMediate.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/system/SystemWindowData.hpp"
#include "framework/events/OneListener.hpp"
#include "system/windows/ForceUpdateRewardItemView.hpp"
#include "ui/windows/GameWindowMediator.hpp"

namespace hv {
class ComponentPoolFactory;
}
namespace hv::game {
class IIconService;
}
namespace hv::services {
class ICorvellaIDManager;
}

namespace hv::system {

class ConnectCorvellaIDWindowView final : public ui::GameWindowView {
public:
    void SetDescription(std::string text);
    void SetDescription2(std::string text);
    void SetConnectTxt(std::string text);
    // An empty list is valid: it also hides the second description.
    void SetData(const std::vector<ForceUpdateRewardItemEntity>& entries);
    void Dispose();

    OneListener<> ConnectClick;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<ConnectCorvellaIDWindowView>& f);

private:
    void OnConnect() { ConnectClick.Invoke(); }

    Handle<Text> _description;
    Handle<Text> _description2;
    Handle<Text> _claimTxt;
    Handle<Button> _buttonConnect;
    Handle<ComponentPoolFactory> _rewardViewFactory;
};

class ConnectCorvellaIDWindowMediator final
    : public ui::GameWindowMediator<ConnectCorvellaIDWindowView, ConnectCorvellaIDWindowData> {
public:
    static std::shared_ptr<ConnectCorvellaIDWindowData> SampleData(IInjector&);
    void CloseByIconClick() override;

protected:
    void UpdateLocales() override;
    void OnMediate() override;
    void OnUnMediate() override;

private:
    void OnConnectClick();
    // Runs on the manager's login event, but only after a tap on the connect button has subscribed
    // it.
    void OnLogin();

    Inject<services::ICorvellaIDManager> _corvellaIdManager{this};
    Inject<game::IIconService> _iconService{this};
    // Set just before the window closes on a login, and null when the window data is missing or
    // carries no sequence.
    std::shared_ptr<ui::SequenceData> _cachedSequence;
};

}  // namespace hv::system
