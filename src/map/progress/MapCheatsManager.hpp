/*
 * Declares the cheats that open or pass levels; the progress manager holds the state, and this
 * class keeps none of its own.
 */
#pragma once

#include "contracts/map/IMapCheatsManager.hpp"

namespace hv::economy {
class IInventoryManager;
}
namespace hv::services {
class IPlayerManager;
}

namespace hv::map {

class IMapMetaManager;
class IMapProgressManager;

class MapCheatsManager final : public IMapCheatsManager {
public:
    void OpenEpisode(const MapEpisodeMeta& episodeMeta) override;
    void ChangeLevel(const MapPointProgress& point) override;
    void ForceUpdate() override;
    void OpenLevel(int levelIndex) override;

private:
    /// Passed with three stars, which the inventory gets, unless it already had stars.
    void PassPoint(MapPointProgress point);
    // Takes the point by value, so the caller's copy keeps its stars and score.
    void OpenPoint(MapPointProgress point);
    void UpdatePlayerLevel(bool ignoreRaiseOnChange);

    // The progress and meta managers are used without a null check; the other two may be absent.
    Inject<IMapProgressManager> _mapProgressManager{this};
    Inject<IMapMetaManager> _mapMetaManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<economy::IInventoryManager> _inventoryManager{this};
};

}  // namespace hv::map
