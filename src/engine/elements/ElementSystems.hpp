#pragma once

#include <string>

#include "engine/match/BaseTouchSystem.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/PowerUpEntities.hpp"
#include "engine/session/LevelControllerService.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "engine/views/SoundService.hpp"
#include "engine/views/ViewNames.hpp"
#include "engine/views/ViewPools.hpp"

// The roles that the element families share. docs/elements.md says how they fit together.
namespace hv::engine {

class MatchService;
class OldGradationService;

/// Strips the entity, so that its cell is free at once. Its view stays until the entity is pushed.
void FreeCell(GameEntity& entity);
/// Throws for an element without layers.
int LayersOf(const GameEntity& element);
/// The further cells of a large element; none for any other.
Entities PartsOf(const GameEntity& element);
/// Whether it is a cube of a group that the player has tapped.
bool IsClearedByTap(const GameEntity& entity);
/// A state's name with a layer count: "Destroy2".
std::string Numbered(std::string_view state, int layers);

/// An entity is destroyed in either way, or hit.
Triggers AnyDestruction();

/// A system of one element type's family, with the services that nearly all of them need.
class ElementSystem : public BaseReactiveSystem {
public:
    ElementTypes Type() const { return _type; }

protected:
    using States = ItemAnimationsConstants;

    explicit ElementSystem(ElementTypes type) : _type(type) {}

    /// Throws when the entity has no view of that class.
    template <class View = BaseItemView>
    View& ViewOf(const GameEntity& entity) const {
        return *_views->Pool().Get<View>(&entity);
    }

    /// Adds the points of one element of the type.
    void Score() { _levelController->AddCountStars(_type); }
    void CountGoal() { _levelController->MatchGoal(_type); }
    /// Gives entity and view back when the view's present state has played.
    void PushAfterAnimation(GameEntity& entity, float margin = 0);
    /// Plays a state, with the effect that the game names for it.
    void PlayWithEffect(BaseItemView& view, std::string_view state);

    Inject<GameBoardEventsServices> _events{this};
    Inject<GameBoardService> _board{this};
    Inject<ItemEntityService> _factory{this};
    Inject<ItemViewsService> _views{this};
    Inject<LevelControllerService> _levelController{this};
    Inject<PowerUpFXService> _effects{this};
    Inject<SoundService> _sounds{this};

private:
    Inject<FXNamesService> _effectNames{this};
    ElementTypes _type;
};

/// The Match role: elements react, once each, to a tapped group that is cleared beside them.
class NeighborMatchSystem : public ElementSystem {
protected:
    /// When a clear does not count.
    enum Guard : unsigned {
        Always = 0,
        NotDuringPowerUp = 1,
        /// The last thing that the player tapped must be a cube.
        OnlyAfterCubeTap = 2,
        /// The element must have the colour of the first cube.
        OnlyOwnColor = 4,
    };

    NeighborMatchSystem(ElementTypes type, unsigned guards) : ElementSystem(type), _guards(guards) {}

    Triggers GetTrigger() const override { return {Added<DestroyComponent>()}; }
    bool Filter(const GameEntity& entity) const override { return IsClearedByTap(entity); }
    void Execute(const Entities& cubes) override;

    /// Those of the system's type, without the parts of large ones.
    virtual Entities Elements() const;
    /// It lies beside the cubes, and these are not Super cubes that turn into power-ups.
    virtual bool IsReached(const GameEntity& element, const Entities& cubes) const;
    /// It loses a layer; one without layers is hit.
    virtual void React(GameEntity& element, const Entities& cubes);

    Inject<MatchService> _match{this};

private:
    bool IsHeldBack() const;

    unsigned _guards;
};

/// The Finalization role of an element with layers: its count has changed.
class LayerSystem : public ElementSystem {
protected:
    using ElementSystem::ElementSystem;

    Triggers GetTrigger() const override { return {Removed<GradationComponent>()}; }
    bool Filter(const GameEntity& entity) const override;
    void Execute(const Entities& elements) override;

    /// `layers` is the new count, which may be several below the last.
    virtual void OnLayersChanged(GameEntity& element, int layers) = 0;

    /// Scores each layer lost since the last call, down to count 0.
    void ScoreLostLayers(const GameEntity& element);
    /// Undoes what a blast leaves on the cells of an element that survives it.
    static void Recover(GameEntity& element);
    /// Frees every cell of a large element.
    void FreeCells(GameEntity& element);

    Inject<OldGradationService> _oldGradation{this};
};

/// The Collision role: something has hit the element.
class HitSystem : public ElementSystem {
protected:
    using ElementSystem::ElementSystem;

    Triggers GetTrigger() const override { return {Added<CollisionAnimationComponent>()}; }
    bool Filter(const GameEntity& entity) const override;
    void Execute(const Entities& elements) override;

    virtual void OnHit(GameEntity& element) = 0;

    /// The element frees its cell and counts for the goal of the type at once, and scores when "Destroy" has played.
    void Collect(GameEntity& element, ElementTypes type);
};

/// The Touch role of an element that answers a tap itself, even while the board is busy.
class ElementTouchSystem : public BaseTouchSystem {
public:
    ElementTypes Type() const { return _type; }

protected:
    using States = ItemAnimationsConstants;

    explicit ElementTouchSystem(ElementTypes type) : _type(type) {}

    bool Filter(const GameEntity& entity) const override;
    void Execute(const Entities& tapped) override;

    /// Whether a tapped entity is of its kind: by default, of its type alone.
    virtual bool IsOfKind(const GameEntity& entity) const;
    /// Whether it answers also while its view plays something else.
    virtual bool Interrupts() const { return false; }
    /// Plays "WrongTap" and its sound. For a tap on a part, `element` is the head.
    virtual void Refuse(const GameEntity& element, BaseItemView& view);

private:
    ElementTypes _type;
};

}  // namespace hv::engine
