/*
 * Keeps the look of clay in step with the board and with its layer count. Two paths run through
 * it. The joins path stores in each tile's ClayNeighborsModelComponent which of the eight cells
 * around it hold clay, then shows or hides the border pieces from that model. The layers path
 * reads GradationComponent: zero or more refreshes the skin, less than zero breaks the tile,
 * releases its contents, unjoins its neighbours and returns the entity to the factory after the
 * animation.
 */
#include "engine/elements/clay/ClayService.hpp"

#include <algorithm>

#include "engine/elements/ElementSystems.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/session/GoalService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/LayeredViews.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/StatefulViews.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::engine {
namespace {

using Model = ClayNeighborsModel;

/// Each field of the model, and where its neighbour lies.
constexpr std::pair<bool Model::*, Vec2i> Neighbors[] = {
    {&Model::Left, {-1, 0}},
    {&Model::Right, {1, 0}},
    {&Model::Top, {0, -1}},
    {&Model::Botton, {0, 1}},
    {&Model::LeftTopCorner, {-1, -1}},
    {&Model::RightTopCorner, {1, -1}},
    {&Model::LeftBottomCorner, {-1, 1}},
    {&Model::RightBottomCorner, {1, 1}},
};

/// The effect that plays on a side whose join is made or lost.
constexpr std::pair<ClayTile, const char*> JoinEffects[] = {
    {ClayTile::Top, TypeParticle::ClayHorizontalBordersUpdateFX},
    {ClayTile::Bottom, TypeParticle::ClayHorizontalBordersUpdateFX},
    {ClayTile::Left, TypeParticle::ClayVerticalBordersUpdateFX},
    {ClayTile::Right, TypeParticle::ClayVerticalBordersUpdateFX},
};

// Decides from the eight neighbour flags whether one border piece is visible. At most one piece
// per corner comes out true. The lower corners have one case more than the upper ones: with bottom
// and leftBottom set but left clear, BottomLeftTopAngle shows instead of BottomLeftVertical.
bool IsShown(ClayTile tile, const Model& model) {
    // The names are bound by position, so they must follow the order in which the model declares
    // its fields. Reordering those fields would swap sides without a compile error.
    const auto [left, right, top, bottom, leftTop, rightTop, leftBottom, rightBottom] = model;
    switch (tile) {
        case ClayTile::Left: return left;
        case ClayTile::Right: return right;
        case ClayTile::Top: return top;
        case ClayTile::Bottom: return bottom;
        case ClayTile::TopLeftCorner: return top && left && leftTop;
        case ClayTile::TopRightCorner: return top && right && rightTop;
        case ClayTile::BottomLeftCorner: return bottom && left && leftBottom;
        case ClayTile::BottomRightCorner: return bottom && right && rightBottom;
        case ClayTile::TopLeftHorizontal: return left && !top;
        case ClayTile::TopLeftVertical: return top && !left;
        case ClayTile::TopLeftAngle: return top && left && !leftTop;
        case ClayTile::TopRightHorizontal: return right && !top;
        case ClayTile::TopRightVertical: return top && !right;
        case ClayTile::TopRightAngle: return top && right && !rightTop;
        case ClayTile::BottomLeftHorizontal: return left && !bottom;
        case ClayTile::BottomLeftVertical: return bottom && !left && !leftBottom;
        case ClayTile::BottomLeftAngle: return bottom && left && !leftBottom;
        case ClayTile::BottomLeftTopAngle: return bottom && leftBottom && !left;
        case ClayTile::BottomRightHorizontal: return right && !bottom;
        case ClayTile::BottomRightVertical: return bottom && !right && !rightBottom;
        case ClayTile::BottomRightAngle: return bottom && right && !rightBottom;
        case ClayTile::BottomRightTopAngle: return bottom && rightBottom && !right;
    }
    return false;
}

// An empty cell gives a null entity, which matches nothing as long as the list itself holds no
// null.
bool Holds(const Entities& clays, const GameEntity* entity) { return std::ranges::count(clays, entity) > 0; }

std::string DestroyState(const GameEntity& clay, int layer) {
    return EnumName(clay.Type()) + ItemAnimationsConstants::DESTROY + std::to_string(layer);
}

}  // namespace

HV_BOARD_SERVICE(ClayService);

void ClayService::Initialize() {
    BaseService::Initialize();
    UpdateTiles();
}

// The joins

void ClayService::UpdateTiles() { ValidateClayTilesGroup(_gameContext->With<ClayNeighborsModelComponent>()); }

void ClayService::ValidateClayTilesGroup(const Entities& clays) {
    for (GameEntity* clay : clays) {
        // Clay that has left the board has no cell to look around from, so it keeps its old model.
        if (!clay->Has<ItemPositionComponent>()) continue;
        Model model;
        // The table covers all eight fields, so the model needs no starting values. A neighbour
        // counts only if it is in the given list, which is how a falling group is cut off from the
        // clay it passes.
        for (const auto& [field, offset] : Neighbors)
            model.*field = Holds(clays, _gameContext->GetEntityWithItemPosition(clay->Position() + offset));
        // The model has to be stored before the redraw, which reads it back from the entity.
        clay->Replace<ClayNeighborsModelComponent>(model);
        ValidateCubeWithModel(*clay);
    }
}

// Works from the cells that the tiles have left, so each of them must carry ItemPreviousPosition.
void ClayService::RemoveNeighborsTiles(const Entities& group) {
    for (const GameEntity* gone : group) {
        const Vec2i cell = gone->Get<ItemPreviousPosition>().Value;
        for (const auto& [field, offset] : Neighbors) {
            // The offset is subtracted because the search runs from the gone tile back to the clay
            // that saw it. If cell (3,4) is vacated, the Left entry (-1,0) finds the clay at (4,4)
            // and clears its Left flag.
            GameEntity* clay = _gameContext->GetEntityWithItemPosition(cell - offset);
            // Tiles of the same group are passed over: their joins to each other do not end here.
            if (!clay || !clay->Has<ClayNeighborsModelComponent>() || Holds(group, clay)) continue;
            clay->Get<ClayNeighborsModelComponent>().value.*field = false;
            ValidateCubeWithModel(*clay);
        }
    }
}

void ClayService::ValidateCubeWithModel(const GameEntity& clay) {
    ClayView& view = *_views->Pool().Get<ClayView>(&clay);
    const Model& model = clay.Get<ClayNeighborsModelComponent>().value;
    // This comparison needs the visibility from before the update. Run after the loop below, it
    // would find no difference and play no effect.
    for (const auto& [side, effect] : JoinEffects) {
        if (view.IsTileVisible(side) != IsShown(side, model)) _effects->PlayFx(view.TilePosition(side), effect);
    }
    for (const ClayTile tile : EnumValues<ClayTile>()) view.SetTileVisible(tile, IsShown(tile, model));
}

// The layers

void ClayService::ValidateClay(GameEntity* clay) {
    const auto* layers = clay->Find<GradationComponent>();
    if (!layers) return;
    // Zero still means a standing tile. It takes a further hit, down to -1, to break it.
    if (layers->RemainingCount < 0) {
        DestroyAnimation(*clay, false);
    } else {
        ValidateSkin(*clay);
    }
}

void ClayService::ForceDestroy(GameEntity* clay) {
    if (clay->Has<GradationComponent>()) DestroyAnimation(*clay, true);
}

void ClayService::ValidateSkin(GameEntity& clay) {
    _sounds->Play(SoundName::SandChange);
    ClayView& view = *_views->Pool().Get<ClayView>(&clay);
    view.Gradation = clay.Get<GradationComponent>().RemainingCount;
    // The count is already the new one, so adding 1 gives the layer just lost: with 2 remaining,
    // state 3 plays, and with 0 remaining, state 1. State 0 is kept for the final break.
    view.SetAnimation(DestroyState(clay, view.Gradation + 1));
    clay.RemoveIfPresent<CollisionAnimationComponent>();
}

void ClayService::DestroyAnimation(GameEntity& clay, bool forceDestroy) {
    _sounds->Play(SoundName::SandDestroy);
    _levelController->AddCountStars(ElementTypes::Clay);
    // Recorded first because both ReleaseContent and RemoveNeighborsTiles read the previous
    // position. Clay that is already off its cell keeps the value it had.
    if (clay.Has<ItemPositionComponent>()) clay.Replace<ItemPreviousPosition>(clay.Position());

    ClayView& view = *_views->Pool().Get<ClayView>(&clay);
    // Runs before FreeCell, so the clay may still hold the cell in which its contents are created.
    if (clay.Has<ChildComponent>()) ReleaseContent(clay, view, forceDestroy);
    view.DisableTile();
    view.SetAnimation(DestroyState(clay, 0));
    RemoveNeighborsTiles({&clay});
    FreeCell(clay);
    // The entity goes back to the factory after the length of the state set above, so it and its
    // view must stay usable until then.
    ExecuteTask({this, [this, &clay] { _factory->PushEntity(&clay); }}, view.AnimationLength());
}

void ClayService::ReleaseContent(GameEntity& clay, ClayView& view, bool forceDestroy) {
    const ElementPtr content = clay.Get<ChildComponent>().Value;
    // An aim never becomes a board element here: its preview view is itself sent to the goal or
    // put back in the pool.
    if (content->Type == ElementTypes::ClayAim) return SendAim(view);

    if (BaseItemView* preview = view.PreviewElement()) preview->Object().SetActive(false);
    const Vec2i cell = clay.Get<ItemPreviousPosition>().Value;
    // Clay that is hit on its way through a teleport has left its cell, perhaps to another element.
    const GameEntity* holder = _gameContext->GetEntityWithItemPosition(cell);
    // An empty cell, or one still held by this clay, lets the contents out. With any other holder
    // nothing is created.
    if (holder && holder != &clay) return;
    GameEntity* released = _factory->CreateElement(*content, cell, {}, ElementCreateType::Sand);
    // Fireworks freed by a forced break get a count of -1 straight away. Other contents, and
    // fireworks from an ordinary break, keep what CreateElement gave them.
    if (forceDestroy && content->Type == ElementTypes::Fireworks) released->Replace<GradationComponent>(-1);
}

void ClayService::SendAim(ClayView& view) {
    auto* aim = dynamic_cast<PrefabItemView*>(view.TakePreviewElement());
    if (!_levelController->IsGoal(ElementTypes::ClayAim)) return _prefabViews->Pool().Push(aim);
    if (aim) {
        // The position is read before the change of parent and written back after it, so that the
        // flight starts where the aim was shown.
        const Vec3 position = aim->Position();
        aim->SetParent(&_prefabViews->Pool().GetParentForViews());
        aim->SetPosition(position);
        aim->SetAnimation(ItemAnimationsConstants::FLY);
    }
    _goals->MoveViewToGoal(aim, ElementTypes::ClayAim);
}

}  // namespace hv::engine
