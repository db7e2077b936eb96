#pragma once

#include "engine/model/GameEntity.hpp"
#include "framework/events/OneListener.hpp"

namespace hv::engine {

/// The events of the board as a whole, and what is moving on it, as the views and the course of a level see them.
class IGameBoardEventsServices {
public:
    virtual ~IGameBoardEventsServices() = default;

    virtual bool IsPlayPowerUp() const = 0;
    virtual bool IsMovingItems() const = 0;
    /// The cubes of a group are flying together into a power-up.
    virtual bool IsMergeCubesForPowerUp() const = 0;
    /// There is a pair of cubes or a power-up to tap.
    virtual bool HasPossibleMove() const = 0;

    OneListener<> ON_GAME_BOARD_CREATED;
    /// At the end of a frame in which elements were created or removed.
    OneListener<> ON_SYSTEMS_UPDATED;
    OneListener<bool> ON_ACTIVE_PLAY_POWER_UP;
    OneListener<> ON_FINISH_PLAY_POWER_UP;
    OneListener<> ON_START_MOVING_ITEMS;
    /// The board has come to rest.
    OneListener<> ON_STOP_MOVING_ITEMS;
    OneListener<> ON_STOP_UPDATE_POSITION_SYSTEM;
    /// A falling view has entered this cell.
    OneListener<Vec2i> ON_ELEMENT_CHANGED_POSITION;
    OneListener<> ON_ENABLE_SHUFFLE;
};

}  // namespace hv::engine
