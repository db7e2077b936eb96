/*
 * Diamonds react to neighbouring matches only while open, and a move flips them between open and
 * closed. The activity system changes IsOpen in DiamondComponent, which the other two systems
 * read: one to decide whether a match reaches a diamond, the other whether a hit removes it. The
 * systems do not call one another; components and the board state carry everything between them.
 */
#include "engine/elements/ElementSystems.hpp"
#include "engine/match/MatchService.hpp"
#include "engine/session/GoalService.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/ParticleViews.hpp"
#include "engine/views/StatefulViews.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::engine {
namespace {

bool IsOpen(const GameEntity& diamond) { return diamond.Get<DiamondComponent>().IsOpen; }

class DiamondMatchSystem final : public NeighborMatchSystem {
public:
    DiamondMatchSystem() : NeighborMatchSystem(ElementTypes::Diamond, Always) {}

private:
    Triggers GetTrigger() const override { return {Added<ForceDestroyComponent>(), Added<DestroyComponent>()}; }

    // A closed diamond is turned down before the neighbour test. OnHit tests IsOpen again for hits
    // that do not come through here.
    bool IsReached(const GameEntity& diamond, const Entities& cubes) const override {
        return IsOpen(diamond) && _match->IsNeighbor(diamond, cubes, false);
    }
};

/// An open diamond goes, and a sparkle flies to its goal; a closed one shrugs the hit off.
class DiamondCollisionSystem final : public HitSystem {
public:
    static constexpr float FlyingToTargetDuration = 0.8f;

    DiamondCollisionSystem() : HitSystem(ElementTypes::Diamond) {}

private:
    void OnHit(GameEntity& diamond) override {
        diamond.Remove<CollisionAnimationComponent>();
        // The closed diamond keeps its cell and is made interactive again, so that the hit leaves
        // it usable.
        if (!IsOpen(diamond)) return diamond.Set<InteractiveComponent>(true);

        ViewOf(diamond).SetAnimation(States::DESTROY);
        // Read before FreeCell and the push, because the sparkle has to start where the diamond
        // stood.
        const Vec2 start = diamond.LocalPosition();
        FreeCell(diamond);
        _levelController->MatchInstantGoal(Type());
        Score();
        PushAfterAnimation(diamond);
        if (_levelController->IsGoal(Type())) FlyToGoal(start);
    }

    void FlyToGoal(Vec2 start) {
        const Handle<ParticleItemView> sparkle = _particles->Pool().Pop(TypeParticle::DiamondFlyFX);
        // With no sparkle to send, the goal is counted right here and the flight is left out.
        if (!sparkle) return CountGoal();
        sparkle->Object().SetPosition(Vec3(start, 0));
        sparkle->SetLayer(LayerConstants::UI);
        sparkle->PlayAll();
        const auto land = [this, sparkle] { _particles->Pool().Push(sparkle.Get()); };
        _goals->FlyObjectToGoal(sparkle->Object(), Type(), FlyingToTargetDuration, {this, land});
    }

    Inject<GoalService> _goals{this};
    Inject<ParticleViewsService> _particles{this};
};

/// Every move opens the closed diamonds and closes the open ones.
class DiamondActivitySystem final : public ElementSystem {
public:
    DiamondActivitySystem() : ElementSystem(ElementTypes::Diamond) {}

private:
    Triggers GetTrigger() const override { return {Added<GameBoardStateComponent>()}; }
    bool Filter(const GameEntity&) const override { return _board->MoveWasMade(); }

    // The triggering entity is only a signal; the loop covers every diamond. View and component
    // must agree, so both get the same new value: an open diamond ends with false in both and
    // plays DEACTIVATE.
    void Execute(const Entities&) override {
        for (GameEntity* diamond : _gameContext->With<DiamondComponent>()) {
            auto& view = ViewOf<DiamondView>(*diamond);
            view.IsOpen = !IsOpen(*diamond);
            diamond->Replace<DiamondComponent>(view.IsOpen);
            view.SetAnimation(view.IsOpen ? States::ACTIVATE : States::DEACTIVATE);
        }
    }
};

}  // namespace

HV_BOARD_SYSTEM(DiamondMatchSystem);
HV_BOARD_SYSTEM(DiamondCollisionSystem);
HV_BOARD_SYSTEM(DiamondActivitySystem);

}  // namespace hv::engine
