#pragma once

#include <string>
#include <vector>

#include "framework/injection/Inject.hpp"

namespace hv::game {

/// The testers' switches that are set before launch.
class IPreloadBuildConfigurationService : public virtual Injectable {
public:
    /// Addresses that request tasks must not send to.
    virtual const std::vector<std::string>& DisabledRequests() const = 0;
};

}  // namespace hv::game
