#pragma once

#include <string>

#include "contracts/system/SystemWindowData.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::system {

/// What the loading window shows while a level or a new episode loads.
class ILoadingTipsService : public virtual Injectable {
public:
    /// The key of the tip for the level about to start.
    virtual std::string GetLevelStartLoadingTip() = 0;
    /// That of the level-start tip, or of "GAMELOGO" when choosing fails.
    virtual std::shared_ptr<LoadingWindowData> GetLoadingData() = 0;
    /// That of the key, or of "GAMELOGO" for an unknown key.
    virtual std::shared_ptr<LoadingWindowData> GetSpecificLoadingTip(const std::string& key) = 0;
};

}  // namespace hv::system
