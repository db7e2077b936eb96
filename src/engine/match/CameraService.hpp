#pragma once

#include "engine/base/BaseService.hpp"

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
    /// How many cells wide the frame and the goals' marks around the occupied cells are, all sides together.
    static constexpr float FrameCells = 1.2f;

    Vec2 CenterOfOccupiedCells() const;
    /// The occupied part of the board with its frame, in world units; none before anything stands on it.
    Vec2 ExtentOfOccupiedCells() const;

    Inject<GameBoardEventsServices> _events{this};
    Inject<GameBoardService> _board{this};
    Inject<ItemEntityService> _itemEntity{this};
};

}  // namespace hv::engine
