/*
 * Links the destruction of items to their bubbles, and bubbles to their removal. The first system
 * passes leaving cubes and firing power-ups to BubbleService, which marks the bubbles over them
 * with ForceDestroyComponent; the second picks up the marked bubbles, counts them and returns them
 * to the factory. A third makes idle bubbles shine.
 */
#include "engine/elements/IdleSystem.hpp"
#include "engine/elements/bubbles/BubbleService.hpp"
#include "engine/views/EffectNames.hpp"

namespace hv::engine {
namespace {

/// Bursts the bubble over a cube that is cleared, or over a power-up that fires.
class BubbleFinalizationAnimationSystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return AnyDestruction(); }

    bool Filter(const GameEntity& entity) const override {
        // Bubbles react to cubes and power-ups here; another element that is destroyed has no
        // effect through this system.
        return entity.HasAny<ColorComponent, PowerUpComponent>() && BubbleService::BurstsItsBubble(entity);
    }

    void Execute(const Entities& entities) override { _bubbles->CheckDestroyBubble(entities); }

    Inject<BubbleService> _bubbles{this};
};

class BubbleDestroySystem final : public ElementSystem {
public:
    BubbleDestroySystem() : ElementSystem(ElementTypes::Bubble) {}

private:
    Triggers GetTrigger() const override { return AnyDestruction(); }

    bool Filter(const GameEntity& entity) const override {
        // The trigger is shared with other elements, so the BubbleComponent test keeps their
        // destruction out.
        return entity.Has<BubbleComponent>() && entity.HasAny<DestroyComponent, ForceDestroyComponent>();
    }

    void Execute(const Entities& bubbles) override {
        // One sound covers the whole batch, while effect, goal and score are repeated per bubble.
        _sounds->Play(SoundName::BubbleDestroy);
        for (GameEntity* bubble : bubbles) {
            _effects->PlayFx(ViewOf(*bubble).Position(), TypeParticle::BubbleDestroyFX);
            CountGoal();
            Score();
            // Comes last, since the effect above still needs the view's position.
            _factory->PushEntity(bubble);
        }
    }
};

class BubbleShineSystem final : public IdleSystem {
public:
    static constexpr double BUBBLE_SHINE_DELAY = 4;

    BubbleShineSystem() : IdleSystem(ElementTypes::Bubble, BUBBLE_SHINE_DELAY) {}

private:
    void PlayIdle() override {
        for (const GameEntity* bubble : _gameContext->With<BubbleComponent>())
            ViewOf(*bubble).SetAnimation(States::SHINE);
    }
};

}  // namespace

HV_BOARD_SYSTEM(BubbleFinalizationAnimationSystem);
HV_BOARD_SYSTEM(BubbleDestroySystem);
HV_BOARD_SYSTEM(BubbleShineSystem);

}  // namespace hv::engine
