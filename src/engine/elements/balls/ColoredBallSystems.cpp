/*
 * Removes coloured balls that were hit, in a plain kind and a shelled one. Their match systems
 * both pass OnlyOwnColor. The plain ball goes within its OnHit; the shelled one breaks in a task
 * queued from OnLayersChanged, which then decides by the layers left whether a ball remains on the
 * cell.
 */
#include "engine/elements/balls/ColoredBallSystems.hpp"

#include "engine/views/EffectNames.hpp"
#include "platform/core/Random.hpp"

namespace hv::engine {
namespace {

constexpr float SlowestDeparture = 0.7f;
constexpr float FastestDeparture = 1.2f;

class ColoredBallMatchSystem final : public NeighborMatchSystem {
public:
    ColoredBallMatchSystem() : NeighborMatchSystem(ElementTypes::ColoredBall, NotDuringPowerUp | OnlyOwnColor) {}
};
HV_BOARD_SYSTEM(ColoredBallMatchSystem);

class ColoredBall2MatchSystem final : public NeighborMatchSystem {
public:
    ColoredBall2MatchSystem() : NeighborMatchSystem(ElementTypes::ColoredBall2, OnlyOwnColor) {}
};
HV_BOARD_SYSTEM(ColoredBall2MatchSystem);

/// The first hit breaks the shell and leaves a plain ball. A second one in the same frame takes that too.
class ColoredBall2FinalizationSystem final : public LayerSystem {
public:
    ColoredBall2FinalizationSystem() : LayerSystem(ElementTypes::ColoredBall2) {}

private:
    void OnLayersChanged(GameEntity& shell, int layers) override {
        if (layers > 0) return;
        shell.Set<MovableComponent>(true);
        Hit(shell, TypeCollision::none);
        // Break runs as a task and reads the layers again, so a hit that lands before it runs
        // still counts.
        ExecuteTask({this, [this, &shell] { Break(shell); }});
    }

    void Break(GameEntity& shell) {
        // Two hits can queue two breaks. The first strips the components below, so the second
        // finds no GradationComponent and must stop, or the shell would be counted twice.
        if (!shell.Has<GradationComponent>()) return;
        BaseItemView& view = ViewOf(shell);
        view.SetAnimation(States::DESTROY);
        view.SetSprite({});
        _sounds->Play(SoundName::ColoredBallChange);
        _effects->PlayColorFx(view.Position(), TypeParticle::ColoredBall2DestroyFX,
                              shell.Get<ElementColorComponent>().Value);
        // This needs the shell's layers and position, so it has to come before
        // RemoveAllComponents.
        ReleaseBall(shell);
        CountGoal();
        Score();
        shell.RemoveAllComponents();
        PushAfterAnimation(shell);
    }

    void ReleaseBall(const GameEntity& shell) {
        // Zero layers mean that just the shell was lost, and a ball takes the cell. At -1 the ball
        // was hit as well, so it is counted below without being created; the same goes for a shell
        // that no longer has a cell.
        if (LayersOf(shell) == 0 && shell.Has<ItemPositionComponent>()) {
            GameEntity* ball = _factory->CreateElement(Element::Of(ElementTypes::Ball), shell.Position());
            // The board may have fallen round the shell meanwhile, and would leave the ball hanging.
            if (_board->State() == ActiveState::None) ball->Set<SpawnElementComponent>(true);
        } else {
            _levelController->MatchGoal(ElementTypes::Ball);
            _levelController->AddCountStars(ElementTypes::Ball);
        }
    }
};
HV_BOARD_SYSTEM(ColoredBall2FinalizationSystem);

}  // namespace

HV_BOARD_SYSTEM(ColoredBallCollisionSystem);

void ColoredBallCollisionSystem::PlayDestroyAnimation(BaseItemView& view, std::string_view type, ElementColors color) {
    _effects->PlayColorFx(view.Position(), type, color);
}

bool ColoredBallCollisionSystem::Filter(const GameEntity& entity) const {
    // OnHit sets DestroyComponent, so a ball still playing its last animation is not collected
    // again by a further hit.
    return HitSystem::Filter(entity) && !entity.Has<DestroyComponent>();
}

void ColoredBallCollisionSystem::OnHit(GameEntity& ball) {
    _sounds->Play(SoundName::SkyLanternDestroy);
    BaseItemView& view = ViewOf(ball);
    view.SetAnimation(States::DESTROY);
    // A random pace from 0.7 to 1.2 keeps balls hit together from moving in step.
    view.SetSpeed(Random::Range(SlowestDeparture, FastestDeparture));
    view.SetOrder(0);
    PlayDestroyAnimation(view, TypeParticle::ColoredBallDestroyFX, ball.Get<ElementColorComponent>().Value);
    // The cell is given up at once, while the entity stays until its animation is over.
    FreeCell(ball);
    ball.Set<DestroyComponent>(true);
    CountGoal();
    Score();
    PushAfterAnimation(ball);
}

}  // namespace hv::engine
