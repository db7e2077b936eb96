/*
 * Supplies the board's four abilities, three of them with their own animations. The magnet and the
 * rocket maker run as coroutines that yield while tweens play and change the board's elements when
 * flights have landed. The magnet gathers its cubes in two joined sequences and destroys them all
 * at the end. The rocket maker sends projectiles to shuffled cells, turns each cell into a rocket
 * on landing, and then launches the rockets together. MapAbilities hands the finished set to the
 * caller.
 */
#include "level/board/KestruneAbilityService.hpp"

#include "engine/base/CameraHelper.hpp"
#include "engine/elements/bubbles/BubbleService.hpp"
#include "engine/elements/walls/WallService.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/PowerUpEntities.hpp"
#include "engine/match/RandomService.hpp"
#include "engine/powerups/boosters/AbilityItemView.hpp"
#include "engine/powerups/boosters/ColorMagnetAbility.hpp"
#include "engine/powerups/boosters/CrossFireworksAbility.hpp"
#include "engine/powerups/boosters/HammerAbility.hpp"
#include "engine/powerups/boosters/RocketMakerAbility.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/StatefulViews.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"
#include "level/board/KestrunePowerUpsService.hpp"
#include "platform/core/Random.hpp"

namespace hv::level {
namespace {

using namespace engine;
using Icon = AbilityAnimationConstants;

/// All cubes draw back a little, and then jump into the magnet together.
class KestruneColorMagnetAbility final : public ColorMagnetAbility {
    static constexpr int FlyingOrder = 10;
    static constexpr float DrawBackFactor = 1.1f;
    static constexpr float DrawBackSeconds = 0.6f;
    static constexpr float MostTilt = 80;
    static constexpr float JumpSecondsPerUnit = 0.04f;
    static constexpr float JumpSag = -0.3f;
    static constexpr float ScaleInMagnet = 0.6f;
    static constexpr float SettleSeconds = 0.4f;

    // Runs in three stages, each waiting for the one before: draw back, jump, destroy. Items
    // without a colour do not fly; they tremble in place until the last stage.
    TaskRoutine CollectCubesByMagnet(Entities items, ElementColors) override {
        const Vec3 target = MagnetPosition();
        std::vector<Handle<BaseItemView>> cubes;
        for (const GameEntity* item : items) {
            BaseItemView& view = *ViewOf(item);
            if (item->Has<ColorComponent>()) {
                // The bubble is looked up by the item's cell, so it goes before the cube's view
                // leaves that cell.
                _bubbles->DestroyBubleByPosition(item->Position());
                cubes.emplace_back(view);
            } else {
                Tremble(tween, view.Object());
            }
        }
        const Sequence drawBack = tween.Sequence();
        for (const auto& view : cubes) drawBack.Join(DrawBack(*view, target));
        while (drawBack.IsPlaying()) co_yield NextPass;

        const Sequence jumps = tween.Sequence();
        for (const auto& view : cubes) jumps.Join(JumpIn(*view, target));
        while (jumps.IsPlaying()) co_yield NextPass;

        // Elements change only after the last jump has ended; until then the cubes in flight keep
        // their views.
        for (GameEntity* item : items) TryDestroyElements(*item);
        Finish();
    }

    // The selected ability's place in the UI, converted for the board and flattened to z 0.
    Vec3 MagnetPosition() const {
        return Vec3(Vec2(CameraHelper::ConvertUIObjectPosition(_selectAbility->Object().Position())), 0);
    }

    Tween DrawBack(BaseItemView& view, Vec3 target) {
        view.SetLayer(LayerConstants::Default);
        view.SetMultiplyOrder(FlyingOrder);
        // The tilt runs beside the returned move and is not part of the sequence that the caller
        // waits for. Both last equally long.
        tween.Rotate(view.Object(), {0, 0, Random::Range(-MostTilt, MostTilt)}, DrawBackSeconds);
        // A factor above 1 extends the line from the magnet beyond the cube. With the magnet at x
        // 0 and a cube at x 5, the cube ends at 5.5, half a unit further away.
        return tween.Move(view.Object(), glm::mix(target, view.Position(), DrawBackFactor), DrawBackSeconds);
    }

    Tween JumpIn(BaseItemView& view, Vec3 target) {
        SceneObject& object = view.Object();
        // Ends whatever is left of the tilt, so that it does not work against the jump's own
        // rotation.
        tween.Kill(object);
        // Measured after the draw-back, so farther cubes fly longer. From 5.5 units away the jump
        // takes 0.22 seconds, and with the 0.4 seconds of settling the cube is hidden after 0.62.
        const float seconds = glm::distance(target, view.Position()) * JumpSecondsPerUnit;
        // Zero or negative, and stronger the greater the difference in height: 5 units give -1.5.
        const float power = JumpSag * std::abs(basicLocalPosition.y - view.Position().y);
        return tween.Sequence()
            .Append(tween.Jump(object, MagnetPosition(), power, 1, seconds))
            .Join(tween.Scale(object, Vec3(ScaleInMagnet), seconds))
            .Append(tween.Rotate(object, Vec3(1), SettleSeconds))
            .SetEase(Ease::InCirc)
            .OnComplete({&view, [&view] { view.SetActiveView(false); }});
    }

    // Coloured items are marked for destruction and matched against the walls by their colour. The
    // others are put back on their cell, set to idle and then hit like any other element.
    void TryDestroyElements(GameEntity& item) {
        BaseItemView* view = ViewOf(&item);
        // An item without a view or a cell is passed over.
        if (!view || !item.Has<ItemPositionComponent>()) return;
        // Stops the trembling first, or it could move the view again after its position is
        // restored.
        tween.Kill(view->Object());
        if (item.Has<ColorComponent>()) {
            item.Set<DestroyComponent>(true);
            return _walls->MatchCube(item.CubeColor(), true);
        }
        view->SetPosition(Vec3(_board->ConvertToLocalPosition(item.Position()), 0));
        view->SetAnimation(ItemAnimationsConstants::IDLE);
        HitElement(item);
    }
};

class KestruneCrossFireworksAbility final : public CrossFireworksAbility {
    void AnimateLanding() override { _selectAbility->SetTrigger("landing"); }
};

/// Projectiles jump from the tapped cell to the cubes, one after another.
class KestruneRocketMakerAbility final : public RocketMakerAbility {
    static constexpr float SpawnDelay = 0.05f;
    static constexpr float LowestJump = 1;
    static constexpr float HighestJump = 4;

    float AbilityFlyTime() const override { return 0.5f; }

    // Colour and cell are stored before the base class runs, because ShuffleSpawnPoints picks its
    // cells by them.
    void Play(GameEntity* target) override {
        _abilityColor = target->CubeColor();
        _abilityPosition = target->Position();
        RocketMakerAbility::Play(target);
    }

    void LaunchAbility() override { ExecuteTask(SpawnRockets(ShuffleSpawnPoints())); }

    /// The tapped cell comes last.
    std::vector<Vec2i> ShuffleSpawnPoints() const {
        std::vector<Vec2i> cells;
        for (const GameEntity* cube : FreeCubes(_abilityColor)) cells.push_back(cube->Position());
        // Taken out before the shuffle and added again after it, so the tapped cell appears once
        // and at the end. With A, B and C free and B tapped, the result is A, C, B or C, A, B.
        std::erase(cells, _abilityPosition);
        Random::Stream().Shuffle(cells);
        cells.push_back(_abilityPosition);
        return cells;
    }

    TaskRoutine SpawnRockets(std::vector<Vec2i> cells) {
        float lastFlight = 0;
        for (const Vec2i cell : cells) {
            const GameEntity* cube = _gameContext->GetEntityWithItemPosition(cell);
            // The cells were chosen before the first launch and the board may change between
            // launches, so each is checked again. A skipped cell costs no delay.
            if (!cube || !cube->Has<ColorComponent>()) continue;
            _sounds->Play(SoundName::PowerUpFlight);
            lastFlight = CreateRocketProjectile(_random->GetLinePowerUpDirection(), cell);
            co_yield SpawnDelay;
        }
        // Waits for the projectile launched last. If it flies 0.4 seconds, the loop resumes 0.05
        // seconds after its launch and this wait ends at 0.45, just after the landing. With no
        // launch at all the wait is 0.
        co_yield lastFlight;

        PlayIcon(Icon::Destroy);
        _effects->PlayFx(basicLocalPosition, TypeParticle::RocketMakerAbilityDestroyFX);
        // Selects by state and not by cell: every rocket on the board that is not yet active is
        // launched, including those that were there before.
        LaunchRockets(_gameContext->With<RocketComponent, PowerUpAnimationComponent>(
            [](const GameEntity& rocket) { return !rocket.Get<PowerUpComponent>().IsActive; }));
    }

    /// Returns how long it flies.
    float CreateRocketProjectile(Orientation orientation, Vec2i cell) {
        const Handle<PrefabItemView> projectile = _prefabViews->Pool().Pop("ROCKETPROJECTILE");
        // With no projectile to be had, the rocket is made at once and the flight counts as 0
        // seconds, so the ability still reaches every cell.
        if (!projectile) {
            Land(cell, orientation);
            return 0;
        }
        projectile->SetPosition(basicLocalPosition);
        projectile->SetActive(true);
        projectile->SetAnimation(orientation == Orientation::Vertical ? Icon::RocketProjectileVertical
                                                                      : Icon::RocketProjectileHorizontal);
        const Vec3 target(_board->ConvertToLocalPosition(cell), 0);
        // The flight lasts as long as the projectile's animation, which is why the animation is
        // set before its length is read.
        tween
            .Jump(projectile->Object(), target, Random::Range(LowestJump, HighestJump), 1,
                  projectile->AnimationLength())
            .OnComplete({this, [this, projectile, cell, orientation] {
                             // The projectile returns to the pool before the cell is hit, so it is
                             // free for another launch.
                             _prefabViews->Pool().Push(projectile.Get());
                             Land(cell, orientation);
                         }});
        return projectile->AnimationLength();
    }

    void Land(Vec2i cell, Orientation orientation) {
        // Looked up on landing, since the cube may have gone during the flight. It is hit before
        // the rocket is created in its cell, and an empty cell gets its rocket all the same.
        if (GameEntity* cube = _gameContext->GetEntityWithItemPosition(cell)) Hit(*cube, TypeCollision::Ability);
        CreateRocket(cell, orientation);
    }

    Inject<PrefabViewsService> _prefabViews{this};
    Inject<RandomService> _random{this};

    ElementColors _abilityColor = ElementColors::None;
    Vec2i _abilityPosition{0};
};

}  // namespace

// Appends to the collection, which then owns the abilities. The hammer is used unchanged.
void KestruneAbilityService::MapAbilities(Abilities& collection) const {
    collection.push_back(std::make_unique<HammerAbility>());
    collection.push_back(std::make_unique<KestruneColorMagnetAbility>());
    collection.push_back(std::make_unique<KestruneCrossFireworksAbility>());
    collection.push_back(std::make_unique<KestruneRocketMakerAbility>());
}

}  // namespace hv::level
