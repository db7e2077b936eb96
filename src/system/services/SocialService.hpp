/*
 * Declares the sign-in flow behind a window's button. The private handlers are its possible
 * endings: a failed connection, a closed overlay, a failed overlay or no answer in time. They
 * share one callback and one timer, so a single attempt is followed at a time.
 */
#pragma once

#include "contracts/system/ISocialService.hpp"
#include "framework/tasks/Task.hpp"
#include "platform/core/Tracked.hpp"

namespace hv {
class IManageableTaskScheduler;
}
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

    /// How long the button's spinner waits for the account service to answer.
    static constexpr float SignInWaitSeconds = 15.0f;

private:
    void OnFailToConnect();
    void OnOverlayClosed();
    void OnNoAnswer();
    // Serves both as the handler of OverlayFailed and as the end of a wait without answer.
    void ReportLostConnection();
    void StopWaiting();
    bool IsSpinnerOpen() const;
    void CloseSpinner();

    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<persistence::INetworkManager> _networkManager{this};
    Inject<IConfirmationWindowService> _confirmationWindowService{this};
    Inject<services::IAnalyticManager> _analyticManager{this};
    Inject<services::ICorvellaIDManager> _corvellaIdManager{this};
    Inject<IManageableTaskScheduler> _manageableTaskScheduler{this};
    // Run when the attempt fails, not when the overlay is closed.
    Callback _callback;
    // Null when no timer is pending.
    TaskPtr _waitTask;
};

}  // namespace hv::system
