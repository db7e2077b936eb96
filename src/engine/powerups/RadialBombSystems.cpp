/*
 * Takes a radial bomb from the tap to its removal in three board systems. The first picks out
 * tapped bombs for its base class; the second reacts when a bomb gains
 * CollisionAnimationComponent, strikes the cells around it and retires it after a delay; the third
 * hands bombs with DestroyComponent back to the factory. The systems share no fields and work
 * together through the components on the entities. A single bomb strikes at once and then waits,
 * while the head of a merge lists its targets first and strikes them after the merge animation.
 */
#include <algorithm>

#include "engine/match/GameBoardService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/IvyService.hpp"
#include "engine/match/MatchService.hpp"
#include "engine/match/PowerUpEntities.hpp"
#include "engine/model/LogChannel.hpp"
#include "engine/powerups/BasePowerUpSystems.hpp"
#include "engine/session/LevelContinuousActivatedPowerUpsService.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"
#include "framework/log/Log.hpp"

namespace hv::engine {
namespace {

/// The cells within `reach` of the centre, row by row.
std::vector<Vec2i> SquareAround(Vec2i centre, int reach) {
    // Gives (2 * reach + 1) squared cells, the centre among them: 9 for a reach of 1, 49 for a
    // reach of 3. Nothing is cut off at the edge of the board, so callers must cope with cells
    // that hold no entity.
    std::vector<Vec2i> cells;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) cells.push_back(centre + Vec2i(x, y));
    }
    return cells;
}

class RadialBombMatchSystem final : public BasePowerUpMatchSystem {
    bool Filter(const GameEntity& entity) const override { return IsTapped(entity) && entity.Has<BombComponent>(); }
};
HV_BOARD_SYSTEM(RadialBombMatchSystem);

/// Fires a bomb that has been tapped or hit: over 3 by 3 cells, or 7 by 7 as the head of a merge.
class RadialBombCollisionAnimationSystem final : public BaseReactiveSystem {
    static constexpr int LittleBombReach = 1;
    static constexpr int BigBombReach = 3;
    static constexpr float DELAY_TIME_FOR_DESTROY_L_BOMB = 0.3f;
    static constexpr float DELAY_TIME_FOR_DESTROY_BIG_BOMB = 0.1f;

    // The trigger collects whatever gains the component, not just bombs, which is why Filter asks
    // for BombComponent as well.
    Triggers GetTrigger() const override { return {Added<CollisionAnimationComponent>()}; }

    bool Filter(const GameEntity& entity) const override {
        return entity.Has<CollisionAnimationComponent, BombComponent>();
    }

    void Execute(const Entities& bombs) override {
        _activated->PlusActivatedPowerUpCount(static_cast<int>(bombs.size()));
        for (GameEntity* bomb : bombs) {
            // The exchange returns the old flag and sets it in one step, so a bomb that is struck
            // again while it waits to be retired does not fire twice.
            if (!std::exchange(bomb->Get<BombComponent>().IsActive, true)) Fire(bomb);
        }
    }

    void Fire(GameEntity* bomb) {
        _activated->TryPlusActivatedPowerUp(PowerUp::RadialBomb, bomb);
        _factory->DailyTaskEvent(*bomb, bomb->Get<CollisionAnimationComponent>().TypeCollision);
        _levelController->AddCountStars(ElementTypes::Bomb);
        _board->AddState(ActiveState::PowerUp);
        bomb->Replace<PowerUpComponent>(true);
        bomb->Set<InteractiveComponent>(false);

        const auto* part = bomb->Find<PowerUpAnimationComponent>();
        if (part && part->IsHead) {
            // The centre is worked out here, before the routine waits for anything, so it stays
            // put whatever becomes of the merged members meanwhile.
            ExecuteTask(StartBigBombDestroy(bomb, CentreOfMerge(*bomb)));
            Log::Info(Channel::PowerUpSystem,
                      "RadialBombCollisionAnimationSystem -> active big bomb - " + CellText(*bomb));
            return;
        }
        // A single bomb is counted a second time here. A member of a merge that is not the head is
        // counted once, and then blasts 3 by 3 like a single bomb.
        if (!part) _levelController->AddCountStars(ElementTypes::Bomb);
        _sounds->Play(SoundName::RadialPUUse);
        ExecuteTask(DestroyBomb(bomb, CellOf(*bomb)));
    }

    Vec2i CellOf(const GameEntity& bomb) const {
        return bomb.Has<ItemPositionComponent>() ? bomb.Position()
                                                 : _board->ConvertToItemPosition(bomb.LocalPosition());
    }

    /// The members have flown into the tapped one, which need not be the head.
    Vec2i CentreOfMerge(const GameEntity& head) const {
        // Falls back to the head's own cell when no touched member of a BigRadialBomb holds a
        // cell.
        for (const GameEntity* member : _gameContext->With<PowerUpAnimationComponent, ItemPositionComponent>()) {
            const auto& part = member->Get<PowerUpAnimationComponent>();
            if (part.Combination == Combination::BigRadialBomb && part.IsTouch) return member->Position();
        }
        return CellOf(head);
    }

    TaskRoutine DestroyBomb(GameEntity* bomb, Vec2i centre) {
        // One record serves all nine cells, so that an element reaching into several of them is
        // recognised after its first loss.
        DestroyHead blast;
        for (const Vec2i cell : SquareAround(centre, LittleBombReach)) {
            // Ivy takes the blast in place of the item in its cell. Once it has DestroyComponent
            // it no longer does, and the item is struck instead.
            GameEntity* ivy = _ivy->GetIvy(cell);
            if (ivy && !ivy->Has<DestroyComponent>()) {
                ivy->Set<DestroyComponent>(true);
            } else if (GameEntity* entity = _gameContext->GetEntityWithItemPosition(cell)) {
                HitByLittleBomb(*entity, blast);
            }
        }
        if (BaseItemView* view = _views->Pool().Get(bomb)) view->SetAnimation(ItemAnimationsConstants::DESTROY);
        co_yield DELAY_TIME_FOR_DESTROY_L_BOMB;
        Retire(*bomb);
    }

    static void HitByLittleBomb(GameEntity& entity, DestroyHead& blast) {
        // The order matters for an entity with several of these components: layers go first, then
        // the collision counter, then the plain hit. Generators skip the counter and can reach the
        // plain hit. The last check also passes over the bomb itself, which stands in the centre
        // with its CollisionAnimationComponent.
        if (entity.Has<GradationComponent>()) {
            ReplaceGradation(entity, blast);
        } else if (entity.Has<CollisionsComponent>() && !entity.Has<GeneratorElementsComponent>()) {
            entity.Replace<CollisionsComponent>(entity.Get<CollisionsComponent>().count + 1);
        } else if (!entity.HasAny<DestroyComponent, CollisionAnimationComponent>()) {
            entity.Set<InteractiveComponent>(false);
            Hit(entity, TypeCollision::RadialPowerUp);
        }
    }

    TaskRoutine StartBigBombDestroy(GameEntity* head, Vec2i centre) {
        Entities targets;
        // The targets are fixed before the animation, so what moves into the area later is not
        // struck. Skipping PowerUpAnimationComponent leaves out the head and the other members of
        // the merge.
        for (const Vec2i cell : SquareAround(centre, BigBombReach)) {
            GameEntity* ivy = _ivy->GetIvy(cell);
            GameEntity* target = ivy && _ivy->IsIvyValid(*ivy) ? ivy : _gameContext->GetEntityWithItemPosition(cell);
            if (!target || target->HasAny<DestroyComponent, PowerUpAnimationComponent>()) continue;
            // A layered element may outlast the blast, and must then go on answering taps and hits.
            if (!target->Has<GradationComponent>()) target->Set<InteractiveComponent>(false);
            targets.push_back(target);
        }
        BaseItemView& view = *_views->Pool().Get<BaseItemView>(head);
        view.SetAnimation(ItemAnimationsConstants::MERGE_DESTROY);
        view.SetLayer(LayerConstants::UI);
        // The blast waits for the whole merge animation; the head is then kept for another 0.1
        // seconds before it is retired.
        co_yield view.AnimationLength();

        _effects->ShakeField();
        DestroyBigBombTargets(targets);
        co_yield DELAY_TIME_FOR_DESTROY_BIG_BOMB;
        Retire(*head);
    }

    static void DestroyBigBombTargets(const Entities& targets) {
        DestroyHead blast;
        for (GameEntity* target : targets) {
            if (target->Has<GradationComponent>()) {
                ReplaceGradation(*target, blast);
            } else {
                Hit(*target, TypeCollision::RadialPowerUp);
            }
        }
    }

    /// An element loses one layer to a blast, but a box of sweets one for each of its cells.
    static void ReplaceGradation(GameEntity& entity, DestroyHead& blast) {
        // With a head at (4, 5) whose element has four cells in the blast, the first cell records
        // (4, 5) and takes a layer, and the other three find the record and return. A box of
        // sweets skips the record and loses four.
        GameEntity& owner = *entity.Head();
        if (!entity.Is(ElementTypes::BoxOfSweets) && owner.Has<ItemPositionComponent>()) {
            if (std::ranges::count(blast.NotReplaceGradation, owner.Position()) > 0) return;
            blast.NotReplaceGradation.push_back(owner.Position());
        }
        TakeLayer(owner);
    }

    Inject<GameBoardService> _board{this};
    Inject<ItemEntityService> _factory{this};
    Inject<ItemViewsService> _views{this};
    Inject<IvyService> _ivy{this};
    Inject<LevelContinuousActivatedPowerUpsService> _activated{this};
    Inject<LevelControllerService> _levelController{this};
    Inject<PowerUpFXService> _effects{this};
    Inject<SoundService> _sounds{this};
};
HV_BOARD_SYSTEM(RadialBombCollisionAnimationSystem);

class RadialBombDestroySystem final : public BasePowerUpDestroySystem {
    bool Filter(const GameEntity& entity) const override { return entity.Has<DestroyComponent, BombComponent>(); }

    void Destroy(GameEntity* bomb) override {
        const std::string cell = CellText(*bomb);
        Log::Info(Channel::PowerUpSystem, "RadialBombDestroySystem" + (cell.empty() ? cell : "  position -> " + cell));
        _factory->PushEntity(bomb);
        // The fuse sound is shared by all bombs and may stop only with the last one, so this bomb
        // is handed back before the check.
        if (!_gameContext->Any<BombComponent>()) _sounds->Stop(SoundName::RadialPUFuze);
    }

    Inject<ItemEntityService> _factory{this};
    Inject<SoundService> _sounds{this};
};
HV_BOARD_SYSTEM(RadialBombDestroySystem);

}  // namespace
}  // namespace hv::engine
