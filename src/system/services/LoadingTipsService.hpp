/*
 * Declares the service that chooses loading tips from the player's level, the configuration and
 * the selected level, out of a table built once at construction.
 */
#pragma once

#include "contracts/system/ILoadingTipsService.hpp"
#include "platform/core/OrderedMap.hpp"

namespace hv::level {
class IZirur2Bridge;
}
namespace hv::persistence {
class ILocalDataManager;
}
namespace hv::services {
class IPlayerManager;
}

namespace hv::system {

class LoadingTipsService final : public ILoadingTipsService {
public:
    LoadingTipsService();

    std::string GetLevelStartLoadingTip() override;
    std::shared_ptr<LoadingWindowData> GetLoadingData() override;
    std::shared_ptr<LoadingWindowData> GetSpecificLoadingTip(const std::string& key) override;

private:
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};
    Inject<services::IPlayerManager> _playerManager{this};
    // The pointers are handed out as they are, so a change to a returned object shows in later
    // lookups of that key.
    OrderedMap<std::string, std::shared_ptr<LoadingWindowData>> _loadingDataList;
};

}  // namespace hv::system
