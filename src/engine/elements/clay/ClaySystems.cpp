/*
 * Turns component changes on clay into calls on ClayService, and handles taps and matches on it. A
 * changed layer count leads to ValidateClay. Joins are rebuilt on three occasions: when clay is
 * added, when it starts to move and when it becomes interactive again. While it moves, the joins
 * cover the moving group alone; landing joins it to the rest.
 */
#include "engine/base/BaseSystem.hpp"
#include "engine/elements/ElementSystems.hpp"
#include "engine/elements/clay/ClayService.hpp"
#include "engine/views/LayeredViews.hpp"
#include "engine/views/SoundService.hpp"

namespace hv::engine {
namespace {

/// Clay that can be broken. A bare aim only falls and joins its neighbours.
bool IsClay(const GameEntity& entity) { return entity.Is(ElementTypes::Clay) || entity.Is(ElementTypes::ClayEmpty); }

bool IsClayOnCell(const GameEntity& entity) { return IsClay(entity) && entity.Has<ItemPositionComponent>(); }

bool HoldsAim(const GameEntity& clay) {
    const auto* child = clay.Find<ChildComponent>();
    return child && child->Value->Type == ElementTypes::ClayAim;
}

/// The clay wobbles, unless it holds an aim or is busy: then what it holds does.
class ClayTouchSystem final : public ElementTouchSystem {
public:
    ClayTouchSystem() : ElementTouchSystem(ElementTypes::Clay) {}

private:
    /// An emptied clay answers a tap as well.
    bool IsOfKind(const GameEntity& entity) const override { return IsClay(entity); }
    bool Interrupts() const override { return true; }

    void Refuse(const GameEntity& clay, BaseItemView& view) override {
        if (!HoldsAim(clay) && !view.IsAnimationPlay()) return ElementTouchSystem::Refuse(clay, view);
        BaseItemView* preview = dynamic_cast<ClayView&>(view).PreviewElement();
        // A preview that is already playing is left to finish, so quick taps do not restart it.
        if (preview && !preview->IsAnimationPlay()) preview->SetAnimation(States::WRONG_TAP);
    }
};

class ClayDestroySystem final : public BasePowerUpDestroySystem {
    bool Filter(const GameEntity& entity) const override { return entity.Has<DestroyComponent>() && IsClay(entity); }
    void Destroy(GameEntity* clay) override { clay->RemoveIfPresent<ItemPositionListenerComponent>(); }
};

class ClayMatchSystem final : public NeighborMatchSystem {
public:
    ClayMatchSystem() : NeighborMatchSystem(ElementTypes::Clay, Always) {}

private:
    // IsClay narrows the holders of ClayComponent to the two breakable types, so another type that
    // carries the component is not worn down by a match.
    Entities Elements() const override { return _gameContext->With<ClayComponent>(IsClay); }
};

/// A system that passes its clay on to the service.
class ClaySystem : public BaseReactiveSystem {
protected:
    Inject<ClayService> _clay{this};
};

class ClayFinalizationSystem final : public ClaySystem {
    // ValidateClay returns at once without a GradationComponent, so of the entities delivered here
    // those that still carry a count are the ones redrawn or broken.
    Triggers GetTrigger() const override { return {Removed<GradationComponent>()}; }
    bool Filter(const GameEntity& entity) const override { return IsClay(entity); }

    void Execute(const Entities& clays) override {
        for (GameEntity* clay : clays) {
            // Setting this component can also wake ClayTileInteractiveSystem, which listens for
            // it.
            clay->Set<InteractiveComponent>(true);
            _clay->ValidateClay(clay);
        }
    }
};

/// Clay that has landed joins all the rest again.
class ClayTileInteractiveSystem final : public ClaySystem {
    Triggers GetTrigger() const override { return {Added<InteractiveComponent>()}; }
    bool Filter(const GameEntity& entity) const override { return IsClayOnCell(entity); }

    void Execute(const Entities&) override {
        // The whole board is joined again, not just the clay that landed, since its new neighbours
        // gain a side too. Clay lacking one of these three components is not in the list and
        // counts as no neighbour.
        _clay->ValidateClayTilesGroup(
            _gameContext->With<ClayNeighborsModelComponent, ItemPositionComponent, MovableComponent>());
        _sounds->Play(SoundName::SandLanding);
    }

    Inject<SoundService> _sounds{this};
};

/// Clay that falls stays joined only to what falls with it.
class ClayTileItemPositionSystem final : public ClaySystem {
    Triggers GetTrigger() const override { return {Removed<ItemPreviousPosition>()}; }

    bool Filter(const GameEntity& entity) const override {
        // The trigger is a removal, yet the component must be present: a replaced position passes
        // and a plain removal does not. RemoveNeighborsTiles relies on this when it reads the
        // component.
        return IsClayOnCell(entity) && entity.Has<ItemPreviousPosition>();
    }

    void Execute(const Entities& moved) override {
        // The first call uses the old cells, the second the new ones. If clay falls from (2,3) and
        // (2,4) by one cell, the clay left at (3,3) loses its Left join, while the two falling
        // tiles, now at (2,4) and (2,5), stay joined to each other.
        _clay->RemoveNeighborsTiles(moved);
        _clay->ValidateClayTilesGroup(moved);
    }
};

class ClayAddNewItemSystem final : public ClaySystem {
    Triggers GetTrigger() const override { return {Added<ClayComponent>()}; }
    bool Filter(const GameEntity& entity) const override { return entity.Has<ClayComponent>(); }
    void Execute(const Entities&) override { _clay->UpdateTiles(); }
};

}  // namespace

HV_BOARD_SYSTEM(ClayTouchSystem);
HV_BOARD_SYSTEM(ClayDestroySystem);
HV_BOARD_SYSTEM(ClayFinalizationSystem);
HV_BOARD_SYSTEM(ClayMatchSystem);
HV_BOARD_SYSTEM(ClayTileInteractiveSystem);
HV_BOARD_SYSTEM(ClayTileItemPositionSystem);
HV_BOARD_SYSTEM(ClayAddNewItemSystem);

}  // namespace hv::engine
