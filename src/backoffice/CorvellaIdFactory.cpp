/*
 * Builds the concrete parts of the account service, a new object on each call, and hands ownership
 * to the caller. The factory keeps no state, so the production flag is passed in each time: it
 * selects the server's address and also goes to the local storage.
 */
#include "backoffice/CorvellaIdFactory.hpp"

#include "backoffice/overlay/OverlayController.hpp"
#include "platform/device/Device.hpp"

namespace hv::backoffice {

std::unique_ptr<CorvellaIdLocalStorage> CorvellaIdFactory::CreateLocalStorage(bool isProduction) {
    return std::make_unique<CorvellaIdLocalStorage>(isProduction);
}

std::unique_ptr<CorvellaIdServer> CorvellaIdFactory::CreateServer(int16_t applicationId, bool isProduction) {
    return std::make_unique<CorvellaIdServer>(
        isProduction ? CorvellaIdConstants::PROD_SERVER_URL() : CorvellaIdConstants::TEST_SERVER_URL(), applicationId);
}

std::unique_ptr<IUserAppsService> CorvellaIdFactory::CreateUserAppsService() {
    // Any platform other than Android and iPhone, desktop included, gets the editor's
    // implementation.
    switch (AppInfo::Platform()) {
        case RuntimePlatform::Android: return std::make_unique<UserAppsAndroidService>();
        case RuntimePlatform::IPhonePlayer: return std::make_unique<UserAppsIosService>();
        default: return std::make_unique<UserAppsEditorService>();
    }
}

std::unique_ptr<ICorvellaIdAnalytics> CorvellaIdFactory::CreateAnalyticsService() {
    return std::make_unique<CorvellaIdAnalyticsImpl>();
}

std::shared_ptr<IAccountOverlay> CorvellaIdFactory::CreateOverlay(CorvellaIdService& service) {
    // The overlay takes over a canvas manager of its own, while the service is only lent by
    // reference.
    return std::make_shared<OverlayController>(service, std::make_unique<CanvasManager>(), CreateSocialLoginFactory());
}

}  // namespace hv::backoffice
