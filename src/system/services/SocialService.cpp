#include "system/services/SocialService.hpp"

#include "contracts/persistence/network/INetworkManager.hpp"
#include "contracts/services/IAnalyticManager.hpp"
#include "contracts/services/ICorvellaIDManager.hpp"
#include "contracts/system/IConfirmationWindowService.hpp"
#include "contracts/ui/IWindowsManager.hpp"

namespace hv::system {

void SocialService::ProcessFBButton(ui::WindowId windowToReopen, Callback OnFailCallback) {
    if (_networkManager->IsInternetAvailable()) {
        _callback = std::move(OnFailCallback);
        _corvellaIdManager->ShowOverlay(windowToReopen);
        _corvellaIdManager->OnFailToConnect.Add(this, &SocialService::OnFailToConnect);
        return;
    }
    _analyticManager->CorvellaLogin(EnumName(windowToReopen), "Fail", "none");
    _windowsManager->Close(windowToReopen);
    _confirmationWindowService->OpenNoInternetConnectionWindow(
        {this, [this, windowToReopen] { _windowsManager->Open(windowToReopen); }});
}

void SocialService::OnFailToConnect() {
    _corvellaIdManager->OnFailToConnect.Remove(this, &SocialService::OnFailToConnect);
    if (const Callback callback = std::exchange(_callback, {})) callback();
}

}  // namespace hv::system
