#pragma once

#include "engine/host/BaseService.hpp"

namespace hv::engine {

class GameBoardEventsServices;
class GameBoardService;
class ItemEntityService;

/// Centres the cameras on the occupied part of the board, once it stands.
class CameraService : public BaseService {
public:
    /// Throws when there is no main camera.
    void SetupCamera();

protected:
    void Initialize() override;

private:
    Vec2 CenterOfOccupiedCells() const;

    Inject<GameBoardEventsServices> _events{this};
    Inject<GameBoardService> _board{this};
    Inject<ItemEntityService> _itemEntity{this};
};

}  // namespace hv::engine
