/*
 * Governs how drop elements answer taps and hits, idle, and leave the board. Adding
 * InteractiveComponent makes the finalization system compare the element's position with the exits
 * and start the matching collection task. That task marks the element with ForceDestroyComponent,
 * which the tap and hit filters here then respect.
 */
#include "engine/elements/IdleSystem.hpp"
#include "engine/elements/drops/DropElementDestroyService.hpp"
#include "engine/match/DropDownService.hpp"

namespace hv::engine {
namespace {

class DropElementsTouchSystem final : public ElementTouchSystem {
public:
    DropElementsTouchSystem() : ElementTouchSystem(ElementTypes::DropElement) {}

private:
    // An element that is being collected carries ForceDestroyComponent and must not answer taps on
    // its way out.
    bool Filter(const GameEntity& entity) const override {
        return ElementTouchSystem::Filter(entity) && !entity.Has<ForceDestroyComponent>();
    }
};

/// Nothing destroys a drop element.
class DropElementsAnimationSystem final : public HitSystem {
public:
    DropElementsAnimationSystem() : HitSystem(ElementTypes::DropElement) {}

private:
    bool Filter(const GameEntity& entity) const override {
        return HitSystem::Filter(entity) && !entity.HasAny<DestroyComponent, ForceDestroyComponent>();
    }

    // The animation plays on the head's view, while the components are restored on the element
    // that was hit. Removing CollisionAnimationComponent also keeps the finalization system from
    // playing LANDING over RESIST.
    void OnHit(GameEntity& element) override {
        BaseItemView& view = ViewOf(*element.Head());
        if (!view.IsAnimationPlay()) view.SetAnimation(States::RESIST);
        element.Remove<CollisionAnimationComponent>();
        element.Set<InteractiveComponent>(true);
        element.Set<MovableComponent>(true);
    }
};

class DropElementIdleAnimationSystem final : public IdleSystem {
public:
    static constexpr double CACTUS_IDLE_DELAY = 6;

    DropElementIdleAnimationSystem() : IdleSystem(ElementTypes::DropElement, CACTUS_IDLE_DELAY) {}

private:
    static constexpr int IdleStates = 3;

    // Picks at most one element per call. If its view is still busy, this turn passes without an
    // idle animation, so that nothing running is cut off.
    void PlayIdle() override {
        // Ufos travel to exits too, but have no such states.
        const Entities elements =
            _gameContext->With<DropDownComponent>([this](const GameEntity& entity) { return entity.Is(Type()); });
        if (elements.empty()) return;
        BaseItemView& view = ViewOf(*_random.Pick(elements));
        if (!view.IsAnimationPlay()) view.SetAnimation(Numbered(States::IDLE, _random.Range(1, IdleStates + 1)));
    }
};

/// Collects a drop element that comes to rest on an exit of its size.
class DropElementFinalizationSystem final : public ElementSystem {
public:
    DropElementFinalizationSystem() : ElementSystem(ElementTypes::DropElement) {}

private:
    Triggers GetTrigger() const override { return {Added<InteractiveComponent>()}; }

    // The components are tested again because the element may have lost some of them since the
    // trigger.
    bool Filter(const GameEntity& entity) const override {
        return entity.Has<ItemPositionComponent, InteractiveComponent, ElementTypeComponent, DropDownComponent>();
    }

    void Execute(const Entities& elements) override {
        for (GameEntity* element : elements) {
            // The size comes from DropDownComponent, and each size has its own exit test: a big
            // element on an exit for small ones is not collected.
            const ElementTypes kind = element->Get<DropDownComponent>().ElementTypes;
            if (kind == ElementTypes::DropElement && _exits->IsDropDownPoint(element->Position())) {
                ExecuteTask(_collector->DestroyCactus(element));
            } else if (kind == ElementTypes::BigDropElement && _exits->IsBigDropPoint(element->Position())) {
                ExecuteTask(_collector->DestroyBigCactus(element));
            } else if (element->Has<CollisionAnimationComponent>()) {
                // Only an element that did not qualify for collection gets here, so the landing
                // animation does not compete with the collection.
                ViewOf(*element).SetAnimation(States::LANDING);
            }
        }
    }

    Inject<DropDownService> _exits{this};
    Inject<DropElementDestroyService> _collector{this};
};

}  // namespace

HV_BOARD_SYSTEM(DropElementsTouchSystem);
HV_BOARD_SYSTEM(DropElementsAnimationSystem);
HV_BOARD_SYSTEM(DropElementIdleAnimationSystem);
HV_BOARD_SYSTEM(DropElementFinalizationSystem);

}  // namespace hv::engine
