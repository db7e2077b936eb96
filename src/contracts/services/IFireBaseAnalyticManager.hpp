#pragma once

#include <string>

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::services {

/// Learns the campaign from the deep link by which the game was opened.
class IFireBaseAnalyticManager : public virtual Injectable {
public:
    virtual void Init() = 0;
    virtual std::string UtmCampaign() const = 0;

    OneListener<> compaignNameRecieved;
};

}  // namespace hv::services
