/*
 * Hands the traffic service the whole StorePurchase, where the attribution and social network
 * interfaces take separate payment fields.
 */
#pragma once

#include "framework/injection/Inject.hpp"
#include "platform/device/Store.hpp"

namespace hv::services {

/// The traffic service's analytics.
class IZentrovaAnalyticManager : public virtual Injectable {
public:
    virtual void Init() = 0;
    virtual void Purchase(const StorePurchase& eventArgs) = 0;
};

}  // namespace hv::services
