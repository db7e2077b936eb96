#pragma once

#include "contracts/system/ISocialService.hpp"
#include "platform/core/Tracked.hpp"

namespace hv::persistence {
class INetworkManager;
}
namespace hv::services {
class IAnalyticManager;
class ICorvellaIDManager;
}  // namespace hv::services
namespace hv::ui {
class IWindowsManager;
}

namespace hv::system {

class IConfirmationWindowService;

class SocialService final : public ISocialService, public Tracked {
public:
    void ProcessFBButton(ui::WindowId windowToReopen, Callback OnFailCallback) override;

private:
    void OnFailToConnect();

    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<IConfirmationWindowService> _confirmationWindowService{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<services::ICorvellaIDManager> _corvellaIdManager{this};
    Callback _callback;
};

}  // namespace hv::system
