/*
 * Ties board events to the chocolate service. Once a state change finds that a move was made, the
 * service is asked for one spread attempt. Hits on grown chocolate collect it, while hits on
 * growing chocolate cancel its growth, and both set ChocolateWasDestroy on the shared service so
 * that the move counts as one that destroyed chocolate. Chocolate released by a cage is relabelled
 * to the ordinary creation type.
 */
#include "engine/elements/ElementSystems.hpp"
#include "engine/elements/chocolate/ChocolateService.hpp"
#include "engine/match/GameBoardService.hpp"

namespace hv::engine {
namespace {

class ChocolateDuplicateSystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return {Added<GameBoardStateComponent>()}; }
    bool Filter(const GameEntity&) const override { return _board->MoveWasMade(); }
    void Execute(const Entities&) override { _chocolate->TryAddChocolate(); }

    Inject<ChocolateService> _chocolate{this};
    Inject<GameBoardService> _board{this};
};

/// Every cube that goes while a tapped group is being cleared counts, whatever has destroyed it.
class ChocolateMatchSystem final : public NeighborMatchSystem {
public:
    ChocolateMatchSystem() : NeighborMatchSystem(ElementTypes::Chocolate, Always) {}

private:
    bool Filter(const GameEntity& entity) const override {
        // Either match state will do, but the tap recorded in InputMatch must also be Regular, and
        // a board without that component lets nothing through.
        const ActiveState matching = _board->State() & (ActiveState::Match | ActiveState::PowerUpMatch);
        const auto* input = _gameContext->GameBoardEntity()->Find<InputMatch>();
        return entity.Has<ColorComponent>() && matching != ActiveState::None && input &&
               input->TypeMatch == TypeMatch::Regular;
    }

    Entities Elements() const override {
        Entities chocolates = _gameContext->With<ChocolateComponent>();
        // Growing chocolate is looked up by its own component, so that a neighbouring match can
        // reach it before it has finished growing.
        for (GameEntity* growing : _gameContext->With<TempChocolateComponent>()) chocolates.push_back(growing);
        return chocolates;
    }
};

class ChocolateCollisionSystem final : public HitSystem {
public:
    ChocolateCollisionSystem() : HitSystem(ElementTypes::Chocolate) {}

private:
    void OnHit(GameEntity& chocolate) override {
        _sounds->Play(SoundName::ChocolateDestroy);
        _chocolate->ChocolateWasDestroy = true;
        Collect(chocolate, Type());
    }

    Inject<ChocolateService> _chocolate{this};
};

/// Chocolate that a cage has released is like any other from then on.
class ChocolateResetSystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return {Added<ChocolateComponent>()}; }

    bool Filter(const GameEntity& entity) const override {
        const auto* chocolate = entity.Find<ChocolateComponent>();
        return chocolate && chocolate->CreateType == ElementCreateType::Cage;
    }

    void Execute(const Entities& chocolates) override {
        // The new creation type no longer passes Filter, so replacing the very component that this
        // system listens to cannot make it loop.
        for (GameEntity* chocolate : chocolates)
            chocolate->Replace<ChocolateComponent>(ElementCreateType::InitializationField);
    }
};

/// Chocolate that is hit while it grows.
class TempChocolateSystem final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return {Added<CollisionAnimationComponent>()}; }
    bool Filter(const GameEntity& entity) const override { return entity.Has<TempChocolateComponent>(); }

    void Execute(const Entities& growing) override {
        // A chocolate that never finished growing still counts as destroyed for this move.
        _chocolate->ChocolateWasDestroy = true;
        _chocolate->CancelChocolateSpawn(growing);
    }

    Inject<ChocolateService> _chocolate{this};
};

}  // namespace

HV_BOARD_SYSTEM(ChocolateDuplicateSystem);
HV_BOARD_SYSTEM(ChocolateMatchSystem);
HV_BOARD_SYSTEM(ChocolateCollisionSystem);
HV_BOARD_SYSTEM(ChocolateResetSystem);
HV_BOARD_SYSTEM(TempChocolateSystem);

}  // namespace hv::engine
