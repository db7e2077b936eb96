/*
 * Handles elements that grant extra moves: a match beside one, or another hit, sends it flying to
 * the moves counter. Its cell is freed and the score given at launch, while the moves are added
 * and the entity and trail are returned on arrival.
 */
#include "engine/elements/ElementSystems.hpp"
#include "engine/session/BoardSignals.hpp"
#include "engine/session/GoalService.hpp"
#include "engine/session/Zirur2FinalizationServices.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/ParticleViews.hpp"
#include "engine/views/StatefulViews.hpp"
#include "engine/views/ViewHud.hpp"

namespace hv::engine {
namespace {

class AdditionalMovesMatchSystem final : public NeighborMatchSystem {
public:
    AdditionalMovesMatchSystem() : NeighborMatchSystem(ElementTypes::AdditionalMoves, Always) {}

private:
    bool IsReached(const GameEntity& element, const Entities& cubes) const override {
        // An element without MovableComponent is not reached by matches.
        return element.Has<MovableComponent>() && NeighborMatchSystem::IsReached(element, cubes);
    }
};
HV_BOARD_SYSTEM(AdditionalMovesMatchSystem);

/// Flies the element to the moves counter, which gets its moves on arrival.
class AdditionalMovesFinalizationSystem final : public HitSystem {
public:
    AdditionalMovesFinalizationSystem() : HitSystem(ElementTypes::AdditionalMoves) {}

private:
    static constexpr float FlightDuration = 2.5f;

    void OnHit(GameEntity& element) override {
        element.RemoveIfPresent<CollisionAnimationComponent, InteractiveComponent>();
        // Without its own view it cannot fly: it stays where it is, out of play.
        auto* found = dynamic_cast<AdditionalMovesView*>(_views->Pool().Get(&element));
        if (!found) return;
        AdditionalMovesView& view = *found;
        view.SetAnimation(States::FLY);
        const Handle<ParticleItemView> trail = AttachTrail(view);
        const int moves = element.Get<AdditionalMovesComponent>().MovesCount;
        const ViewHud* hud = _finalization->ViewHud();
        // The number of moves and the trail are copied, since the locals are gone on arrival. The
        // element is held by reference and must not be pushed before then.
        const auto arrive = [=, this, &element] {
            BoardSignals::Instance().AddMove(moves);
            _particles->Pool().Push(trail.Get());
            _factory->PushEntity(&element);
        };
        // Without a HUD the target is the element's own position, so the moves are still granted
        // when the flight ends.
        _goals->FlyTo(hud ? hud->MovesCountPosition() : Vec2(view.Position()), &element, FlightDuration,
                      {this, arrive});
        // Freed at launch, so the cell does not stay taken for the 2.5 seconds of flight.
        FreeCell(element);
        Score();
    }

    ParticleItemView* AttachTrail(const AdditionalMovesView& view) {
        ParticleItemView* trail = _particles->Pool().Pop(TypeParticle::AdditionalMovesFlyFX);
        // The trail is optional, and the element flies without one when the pool has none.
        if (!trail) return nullptr;
        PlaceUnder(trail->Object(), view.ParticlesContainer());
        trail->PlayHead();
        return trail;
    }

    Inject<GoalService> _goals{this};
    Inject<ParticleViewsService> _particles{this};
    Inject<Zirur2FinalizationServices> _finalization{this};
};
HV_BOARD_SYSTEM(AdditionalMovesFinalizationSystem);

}  // namespace
}  // namespace hv::engine
