#pragma once

#include "contracts/persistence/wire/ProgressGroups.hpp"
#include "framework/injection/Inject.hpp"

namespace hv::economy {
class IInventoryManager;
}  // namespace hv::economy

namespace hv::map {
class ILivesManager;
}  // namespace hv::map

namespace hv::rewards {
class IStarChestManager;
class IWelcomeBackManager;
}  // namespace hv::rewards

namespace hv::persistence {

class ILocalDataManager;

/// Builds the groups that several requests carry.
class RequestParameterHelper final : public Injectable {
public:
    InventoryDTO GetInventory() const;
    TimeGroupDTO GetTimeGroup() const;
    /// Makes the welcome-back manager write its pending reward into the server dictionary.
    void GetWelcomeBack() const;

private:
    Inject<economy::IInventoryManager> _inventoryManager{this};
    Inject<rewards::IStarChestManager> _starChestManager{this};
    Inject<map::ILivesManager> _livesManager{this};
    Inject<ILocalDataManager> _localDataManager{this};
    Inject<rewards::IWelcomeBackManager> _welcomeBackManager{this};
};

}  // namespace hv::persistence
