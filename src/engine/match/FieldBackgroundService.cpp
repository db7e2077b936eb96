/*
 * Draws the board's ground, border, shafts and exit markers once the board exists, because placing
 * them needs its measurements. Initialize creates a named parent object and subscribes to the
 * board's creation; the handler then builds everything from the cell sets of ItemEntityService.
 * All pieces hang under that parent, and finding it by name tells a later Initialize that the work
 * is done.
 */
#include "engine/match/FieldBackgroundService.hpp"

#include <fmt/core.h>

#include "engine/base/Config.hpp"
#include "engine/config/LevelConfigService.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/SpriteServices.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/scene/SceneObject.hpp"
#include "platform/scene/Template.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(FieldBackgroundService);

namespace {

constexpr int TileOrder = -500;
/// Over the border that runs round a hole, under whatever falls through it.
constexpr int PassThroughOrder = TileOrder + 1;
constexpr std::string_view PassThrough = "PassThrough";
constexpr const char* ExitMarker = "board/ExitMarker";

/// The neighbours of a cell, as flags: left, right, up, down and the diagonals.
enum Neighbour : unsigned { L = 1, R = 2, U = 4, D = 8, UL = 16, UR = 32, DL = 64, DR = 128 };

// Rows grow downwards, so up is -1 in y.
constexpr struct {
    Neighbour flag;
    int dx, dy;
} Neighbours[] = {{L, -1, 0}, {R, 1, 0}, {U, 0, -1}, {D, 0, 1}, {UL, -1, -1}, {UR, 1, -1}, {DL, -1, 1}, {DR, 1, 1}};

constexpr std::string_view Ground = "tile5";
constexpr std::string_view OuterCorner = "tile1";
constexpr std::string_view InnerCorner = "tile8";
constexpr std::string_view Side = "tile7";
constexpr std::string_view Edge = "tile3";
constexpr float HalfTurn = 180;
constexpr Vec2 MirrorX{-1, 1};
constexpr Vec2 MirrorY{1, -1};

/// A cell gets the tile of every rule whose neighbours are occupied and free as it says.
struct TileRule {
    // Flags of Neighbour. A neighbour named in neither mask does not matter to the rule.
    unsigned occupied;
    unsigned free;
    std::string_view tile;
    Vec2 offset;
    float rotation = 0;
    Vec2 scale{1};
};

// A cell with no neighbours gets the ground and four outer corners. With only a right neighbour it
// gets the ground, the two left corners and two Edge pieces. Edge rules look only to the right and
// Side rules only down, so the cell on the other side of a join does not draw the same straight
// piece again.
constexpr TileRule TileRules[] = {
    {0, 0, Ground, {0, 0}},
    {0, L | U | UL, OuterCorner, {-0.37f, 0.44f}},
    {D, L | DL, Side, {-0.695f, -0.6f}},
    {D, R | DR, Side, {0.695f, -0.63f}, 0, {-1, 0.818f}},
    {R, U | UR, Edge, {0.64f, 0.75f}},
    {R, D | DR, Edge, {0.64f, -0.75f}, HalfTurn},
    {0, R | U | UR, OuterCorner, {0.37f, 0.44f}, 0, MirrorX},
    {UR, R | U, InnerCorner, {0.32f, 0.95f}},
    {0, R | D | DR, OuterCorner, {0.37f, -0.44f}, -HalfTurn},
    {DR, R | D, InnerCorner, {0.96f, -0.31f}, 0, MirrorX},
    {0, L | D | DL, OuterCorner, {-0.37f, -0.44f}, HalfTurn, MirrorX},
    {L | U, UL, InnerCorner, {-0.96f, 0.95f}},
    {R | U, UR, InnerCorner, {0.96f, 0.95f}, HalfTurn, MirrorY},
    {UR, R, InnerCorner, {0.96f, 0.31f}, HalfTurn},
    {UL, L, InnerCorner, {-0.96f, 0.31f}, HalfTurn, MirrorX},
};

// Cells beyond the board are not in the set and count as free, which closes the border at the
// board's rim without a range check.
unsigned OccupiedNeighbours(const FieldBackgroundService::Field& field, int x, int y) {
    unsigned flags = 0;
    for (const auto& [flag, dx, dy] : Neighbours) {
        if (FieldBackgroundService::IsOccupied(field, x + dx, y + dy)) flags |= flag;
    }
    return flags;
}

}  // namespace

void FieldBackgroundService::CreateFieldBackground(const Field& field) {
    for (const auto& [x, y] : field) {
        const unsigned around = OccupiedNeighbours(field, x, y);
        for (const TileRule& rule : TileRules) {
            // The mask keeps just the neighbours the rule names; the result equals occupied only
            // if all of those are present and none of the free ones is. There is no break, as
            // several rules can apply to one cell.
            if ((around & (rule.occupied | rule.free)) != rule.occupied) continue;
            SceneObject& tile = CreateTile({x, y}, rule.tile, rule.offset);
            tile.SetLocalRotation(rule.rotation);
            tile.SetLocalScale(Vec3(rule.scale, 1));
        }
    }
}

void FieldBackgroundService::Initialize() {
    BaseService::Initialize();
    _bordersParent = Scene::Find(Config::Zirur2BorderName);
    // A parent about to be destroyed does not count, since its tiles go with it. Returning before
    // the subscription keeps a second set of tiles from being laid over a standing border.
    if (_bordersParent && !_bordersParent->IsDestroyPending()) return;
    _bordersParent = SceneObject::Create(Config::Zirur2BorderName);
    _events->ON_GAME_BOARD_CREATED.Add(this, &FieldBackgroundService::LateBackgroundCreating);
}

// Ground, border and shaft tiles all get their sprite through here, so an override changes them
// together; exit markers come from a template instead.
Sprite FieldBackgroundService::GetTileSprite(std::string_view tileName) {
    return SpriteServices::Instance().GetSprite(tileName);
}

void FieldBackgroundService::LateBackgroundCreating() {
    // Unsubscribes first, so the background is built once per subscription.
    _events->ON_GAME_BOARD_CREATED.Remove(this, &FieldBackgroundService::LateBackgroundCreating);
    CreateFieldBackground(_itemEntity->Busy());
    CreatePassThroughs(_itemEntity->PassThrough());
    CreateExitMarkers(_itemEntity->Busy());
}

void FieldBackgroundService::CreatePassThroughs(const Field& holes) {
    for (const auto& [x, y] : holes)
        CreateTile({x, y}, PassThrough, Vec2(0)).GetComponent<SpriteRenderer>()->SetSortingOrder(PassThroughOrder);
}

void FieldBackgroundService::CreateExitMarkers(const Field& field) {
    // A set, so a cell listed both as a plain and as a big exit gets a single marker.
    Field exits;
    if (const auto& listed = _levelConfig->GetDropDownPoints()) {
        for (const Matrix& exit : *listed) exits.emplace(exit.x, exit.y);
    }
    for (const DropMultiCell& exit : _levelConfig->GetBigDropDownPoint()) exits.emplace(exit.matrix.x, exit.matrix.y);

    const bool hasUfos = _levelController->IsGoal(ElementTypes::Ufo);
    for (const auto& [x, y] : exits) {
        if (!field.contains({x, y})) continue;
        SceneObject& marker = Template::Load(ExitMarker).Instantiate(_bordersParent.Get());
        marker.SetPosition(Vec3(_board->ConvertToLocalPosition({x, y}), 0));
        // The marker is turned only where no occupied cell lies directly above, as for an exit in
        // row 0.
        if (hasUfos && !field.contains({x, y - 1})) marker.SetLocalRotation(HalfTurn);
    }
}

// The name is the cell's column and row, so all tiles of one cell share it and it cannot identify
// a single tile. The delta is added in board units, not cells.
SceneObject& FieldBackgroundService::CreateTile(Vec2i gridPosition, std::string_view tileName, Vec2 delta) {
    SceneObject& tile = SceneObject::Create(fmt::format("{}_{}", gridPosition.x, gridPosition.y), _bordersParent.Get());
    auto& renderer = tile.AddComponent<SpriteRenderer>();
    renderer.sprite = GetTileSprite(tileName);
    renderer.SetSortingOrder(TileOrder);
    tile.SetPosition(Vec3(_board->ConvertToLocalPosition(gridPosition) + delta, 0));
    return tile;
}

}  // namespace hv::engine
