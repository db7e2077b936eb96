#pragma once

#include "backoffice/account/CorvellaIdService.hpp"

namespace hv::backoffice {

/// The account service's parts as the game has them: the local storage, the account server, the overlay with its
/// social sign-in, the user's apps of the platform and the analytics.
class CorvellaIdFactory : public ICorvellaIdFactory {
public:
    std::unique_ptr<CorvellaIdLocalStorage> CreateLocalStorage(bool isProduction) override;
    std::unique_ptr<CorvellaIdServer> CreateServer(int16_t applicationId, bool isProduction) override;
    std::shared_ptr<IAccountOverlay> CreateOverlay(CorvellaIdService& service) override;
    std::unique_ptr<IUserAppsService> CreateUserAppsService() override;
    std::unique_ptr<ICorvellaIdAnalytics> CreateAnalyticsService() override;
};

}  // namespace hv::backoffice
