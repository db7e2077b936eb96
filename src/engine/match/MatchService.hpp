#pragma once

#include <array>
#include <string>
#include "engine/base/BaseService.hpp"
#include "engine/model/GameEntity.hpp"

namespace hv::engine {

class GameBoardService;
class IvyService;
class TeleportService;

/// Carried along by one strike of a power-up: the cells whose element has already lost a layer to it.
struct DestroyHead {
    std::vector<Vec2i> NotReplaceGradation;
};

/// Finds groups and neighbours. Only sides join; diagonals never do.
class MatchService : public BaseService {
public:
    // Rows grow downwards, so "top" is the next cell down the screen.
    static constexpr Vec2i LeftNeighborOffset{-1, 0};
    static constexpr Vec2i TopNeighborOffset{0, 1};
    static constexpr Vec2i RightNeighborOffset{1, 0};
    static constexpr Vec2i BottomNeighborOffset{0, -1};
    static constexpr std::array<Vec2i, 4> SideOffsets{LeftNeighborOffset, RightNeighborOffset, TopNeighborOffset,
                                                      BottomNeighborOffset};

    /// A cell that chocolate can spread to.
    struct FindItems {
        /// The animation with which it appears there.
        std::string Border;
        GameEntity* EntityChield = nullptr;
        GameEntity* EntityParent = nullptr;
    };

    /// The group of `current` among `entities`, which include it; empty when it stands alone. Ivy parts groups.
    Entities FindNeighbors(GameEntity* current, Entities entities) const;
    /// Splits the entities into groups, those of one included.
    std::vector<Entities> FindAllNeighbors(Entities entities) const;
    /// Splits cubes into groups of one colour, from Blue to Super.
    std::vector<Entities> FindColorGroups(const Entities& cubes) const;
    bool HasPair(const Entities& cubes) const;

    /// `buffer`, followed by whatever else holds a cell beside one of the items; that may be another of the items.
    Entities FindSurroundingItems(const Entities& currentItems, Entities buffer = {}) const;
    /// How many times a cell of `current` lies beside one of the entities. A matched cube counts where it stood.
    int NeighborCount(const GameEntity& current, const Entities& entities) const;
    /// `ignoreSuperCubePowerup` makes it false for a group of Super cubes that turns into power-ups.
    bool IsNeighbor(const GameEntity& current, const Entities& entities, bool ignoreSuperCubePowerup = false) const;

    /// The cube or marker that chocolate would replace on the cell, or null. For a free cell it makes an entity that
    /// has only the cell, as its ItemPreviousPosition.
    GameEntity* CheckCellForChocolate(Vec2i cell) const;
    std::vector<FindItems> FindChocolateSurroundingItems(const Entities& currentItems) const;

    /// Column by column, (0, 0) included.
    static std::vector<Vec2i> Get3x3Directions();
    GameEntity* GetEntityByPosition(Vec2i cell) const;

private:
    void Visit(const GameEntity* cube, Entities& candidates, Entities& group) const;

    Inject<GameBoardService> _board{this};
    Inject<IvyService> _ivy{this};
    Inject<TeleportService> _teleports{this};
};

}  // namespace hv::engine
