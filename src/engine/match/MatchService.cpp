/*
 * Groups entities by a flood fill over the four sides of a cell, and finds what lies beside given
 * entities. The group searches work on a pool of candidates: Visit moves each entity that it
 * reaches out of the pool and into the group, which ends the recursion and keeps groups apart.
 * Neighbours come from the context's lookup by cell, so an entity without ItemPositionComponent
 * starts no search. Ivy parts groups, while the board and the teleports limit where chocolate can
 * go.
 */
#include "engine/match/MatchService.hpp"

#include <algorithm>
#include "engine/match/GameBoardService.hpp"
#include "engine/match/IvyService.hpp"
#include "engine/match/TeleportService.hpp"

namespace hv::engine {
namespace {

/// Where an entity stands, or where a cube stood when it was matched.
std::optional<Vec2i> CellOfHit(const GameEntity& entity) {
    if (entity.Has<ColorComponent, ItemPreviousPosition>()) return entity.Get<ItemPreviousPosition>().Value;
    if (entity.Has<ItemPositionComponent>()) return entity.Position();
    return std::nullopt;
}

// The distances along both axes must sum to 1: (2, 3) and (2, 4) pass, (2, 3) and (3, 4) give 2
// and fail, and a cell is not beside itself.
bool AreSideBySide(Vec2i a, Vec2i b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

}  // namespace

HV_BOARD_SERVICE(MatchService);

Entities MatchService::FindNeighbors(GameEntity* current, Entities entities) const {
    Entities group;
    // `current` is not put into the group here. It enters when the visit of a neighbour finds it
    // among the candidates, which is why a lone entity leaves the group empty.
    Visit(current, entities, group);
    return group;
}

std::vector<Entities> MatchService::FindAllNeighbors(Entities entities) const {
    std::vector<Entities> groups;
    while (!entities.empty()) {
        // The first entity leaves the pool before the visit, so it cannot be collected twice. The
        // reference into `groups` stays valid because nothing is added there until the visit is
        // over.
        Entities& group = groups.emplace_back(1, entities.front());
        entities.erase(entities.begin());
        Visit(group.front(), entities, group);
    }
    return groups;
}

std::vector<Entities> MatchService::FindColorGroups(const Entities& cubes) const {
    // The split by colour comes first because Visit compares no colours.
    std::map<ElementColors, Entities> byColor;
    for (GameEntity* cube : cubes) byColor[cube->CubeColor()].push_back(cube);

    std::vector<Entities> groups;
    for (auto& [color, cubesOfColor] : byColor) {
        for (Entities& group : FindAllNeighbors(std::move(cubesOfColor))) groups.push_back(std::move(group));
    }
    return groups;
}

// Each cube lands in exactly one group, so 5 cubes in 5 groups hold no pair, while 5 cubes in 4
// groups must.
bool MatchService::HasPair(const Entities& cubes) const { return FindColorGroups(cubes).size() < cubes.size(); }

void MatchService::Visit(const GameEntity* cube, Entities& candidates, Entities& group) const {
    if (!cube || !cube->Has<ItemPositionComponent>()) return;

    const auto take = [&](Vec2i offset) -> GameEntity* {
        const Vec2i cell = cube->Position() + offset;
        GameEntity* neighbor = GetEntityByPosition(cell);
        const auto found = std::ranges::find(candidates, neighbor);
        if (found == candidates.end() || _ivy->IsIvy(cell)) return nullptr;
        candidates.erase(found);
        return group.emplace_back(neighbor);
    };
    // All four sides are taken before the first of them is visited, so direct neighbours stand in
    // the group ahead of those found through them.
    const GameEntity* top = take(TopNeighborOffset);
    const GameEntity* right = take(RightNeighborOffset);
    const GameEntity* bottom = take(BottomNeighborOffset);
    const GameEntity* left = take(LeftNeighborOffset);
    for (const GameEntity* neighbor : {left, top, right, bottom}) Visit(neighbor, candidates, group);
}

Entities MatchService::FindSurroundingItems(const Entities& currentItems, Entities buffer) const {
    for (const GameEntity* item : currentItems) {
        if (!item->Has<ItemPositionComponent>()) continue;
        for (const Vec2i offset : SideOffsets) {
            GameEntity* neighbor = GetEntityByPosition(item->Position() + offset);
            if (neighbor && std::ranges::find(buffer, neighbor) == buffer.end()) buffer.push_back(neighbor);
        }
    }
    return buffer;
}

int MatchService::NeighborCount(const GameEntity& current, const Entities& entities) const {
    // Ivy shields only an entity without Size; one with Size is counted in spite of it.
    if (!current.Has<ItemPositionComponent>() || (!current.Has<Size>() && _ivy->IsIvy(current))) return 0;

    const Vec2i extent = current.Extent();
    int count = 0;
    for (const GameEntity* entity : entities) {
        const std::optional<Vec2i> hit = CellOfHit(*entity);
        for (int x = 0; hit && x < extent.x; ++x) {
            // For an element of 2 by 2 cells at (3, 3), entities at (2, 3) and (2, 4) add 1 each;
            // one at (2, 2) touches just the corner and adds 0.
            for (int y = 0; y < extent.y; ++y) count += AreSideBySide(*hit, current.Position() + Vec2i(x, y));
        }
    }
    return count;
}

bool MatchService::IsNeighbor(const GameEntity& current, const Entities& entities, bool ignoreSuperCubePowerup) const {
    return NeighborCount(current, entities) > 0 &&
           !(ignoreSuperCubePowerup && _board->IsSuperCellPowerUpActivation(entities));
}

GameEntity* MatchService::CheckCellForChocolate(Vec2i cell) const {
    if (!_board->Contains(cell) || _teleports->IsPositionBlockedByTeleport(cell)) return nullptr;

    GameEntity* holder = GetEntityByPosition(cell);
    // The placeholder has no ItemPositionComponent, so the lookup above does not find it, and
    // another call for the same free cell creates another one.
    if (!holder) {
        GameEntity* placeholder = _gameContext->CreateEntity();
        placeholder->Add<ItemPreviousPosition>(cell);
        return placeholder;
    }
    const bool isWholeCube = holder->Has<ColorComponent>() &&
                             !holder->HasAny<DestroyComponent, ForceDestroyComponent, CollisionAnimationComponent>();
    return isWholeCube || holder->IsCell(TypeCell::empty) ? holder : nullptr;
}

std::vector<MatchService::FindItems> MatchService::FindChocolateSurroundingItems(const Entities& currentItems) const {
    // The vertical names follow the screen and not the constants: TopNeighborOffset is a step down
    // the screen, so it goes with AppearBottom.
    constexpr std::pair<Vec2i, const char*> Borders[] = {{LeftNeighborOffset, "AppearLeft"},
                                                         {RightNeighborOffset, "AppearRight"},
                                                         {TopNeighborOffset, "AppearBottom"},
                                                         {BottomNeighborOffset, "AppearUp"}};
    std::vector<FindItems> found;
    for (GameEntity* item : currentItems) {
        if (!item->Has<ItemPositionComponent>()) continue;
        for (const auto& [offset, border] : Borders) {
            // A cube beside two of the items is listed twice, once with each as its parent.
            if (GameEntity* target = CheckCellForChocolate(item->Position() + offset))
                found.push_back({border, target, item});
        }
    }
    return found;
}

std::vector<Vec2i> MatchService::Get3x3Directions() {
    std::vector<Vec2i> directions;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) directions.emplace_back(x, y);
    }
    return directions;
}

GameEntity* MatchService::GetEntityByPosition(Vec2i cell) const {
    return _gameContext->GetEntityWithItemPosition(cell);
}

}  // namespace hv::engine
