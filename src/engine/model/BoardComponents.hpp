#pragma once

#include <string>
#include <vector>

#include "engine/model/BoardEnums.hpp"
#include "engine/model/ElementTypes.hpp"
#include "platform/core/Math.hpp"

// The board entity's components, and what the components of its elements share.
namespace hv::engine {

class GameEntity;
struct Element;

using Entities = std::vector<GameEntity*>;

struct PositionCell {
    int X = 0;
    int Y = 0;
};

struct Cell {
    engine::TypeCell TypeCell = engine::TypeCell::none;
    PositionCell Position;
};

/// Hears once a frame that its entity has a new cell.
class IItemPositionListener {
public:
    virtual void OnItemPosition(GameEntity* entity, Vec2i position) = 0;

protected:
    ~IItemPositionListener() = default;
};

class IEntitiAtGameBoardListener {
public:
    virtual void OnEntitiAtGameBoard(GameEntity* entity, const Entities& items, const std::vector<Cell>& cells) = 0;

protected:
    ~IEntitiAtGameBoardListener() = default;
};

/// The geometry. `LeftUpPosField` is the centre of cell (0, 0).
struct GameBoardComponent {
    int Columns = 0;
    int Rows = 0;
    int VisibleRows = 0;
    float WidthItem = 0;
    float HeightItem = 0;
    Vec2 LeftUpPosField{0};
    Vec2 RightDownPosField{0};
};

/// The activities in progress, and those that have ended since the board last left idle.
struct GameBoardStateComponent {
    ActiveState State = ActiveState::None;
    ActiveState CompletedState = ActiveState::None;
};

/// The last match that the player started, and the tapped cell. Making one writes it to the log.
struct InputMatch {
    InputMatch(engine::TypeMatch type, engine::NameMatch name, Vec2 inputPosition);

    engine::TypeMatch TypeMatch;
    engine::NameMatch NameMatch;
    Vec2 InputPosition;
};

/// A board-wide list of entities and cells, announced to its listeners.
struct EntitiAtGameBoardComponent {
    Entities Item;
    std::vector<engine::Cell> Cell;
};

struct EntitiAtGameBoardListenerComponent {
    std::vector<IEntitiAtGameBoardListener*> value;
};

}  // namespace hv::engine
