/*
 * Lets soap react to taps, matches and hits, and puts bubbles around a soap that has gone. The
 * cells for the bubbles are cached when the move count changes or an ability starts; hits collect
 * in a waiting list, which is worked off at once or when a board-wide blast allows it. Each soap
 * then plays its animation, and only afterwards is its entity returned and its cached cells
 * filled. GoalService is told that soap is being processed until the last of them has placed its
 * bubbles.
 */
#include "engine/elements/ElementSystems.hpp"
#include "engine/elements/bubbles/BubbleService.hpp"
#include "engine/match/IAbilityService.hpp"
#include "engine/match/MatchService.hpp"
#include "engine/session/GoalService.hpp"

namespace hv::engine {
namespace {

class SoapTouchSystem final : public ElementTouchSystem {
public:
    SoapTouchSystem() : ElementTouchSystem(ElementTypes::Soap) {}
};

/// Unlike most elements, soap also answers to Super cubes that turn into power-ups.
class SoapMatchSystem final : public NeighborMatchSystem {
public:
    SoapMatchSystem() : NeighborMatchSystem(ElementTypes::Soap, Always) {}

private:
    bool IsReached(const GameEntity& soap, const Entities& cubes) const override {
        // Soap without a MovableComponent does not react to matches next to it.
        return soap.Has<MovableComponent>() && _match->IsNeighbor(soap, cubes, false);
    }
};

/// Soap goes at its first hit, and leaves bubbles around the cell on which it stood when the move began.
class SoapFinalizationSystem final : public HitSystem {
    using Self = SoapFinalizationSystem;

public:
    SoapFinalizationSystem() : HitSystem(ElementTypes::Soap) {}

private:
    void Initialize() override {
        _levelController->OnEditCountMoves.Add(this, [this](int) { UpdateCachedSpawnPositions(); });
        _abilities->StartAbility.Add(this, [this](AbilityId) { UpdateCachedSpawnPositions(); });
    }

    void Cleanup() override {
        HitSystem::Cleanup();
        _waitingList.clear();
        _levelController->OnEditCountMoves.RemoveAll(this);
        _abilities->StartAbility.RemoveAll(this);
    }

    // The list is rebuilt from scratch each time, and a soap that falls afterwards keeps the cells
    // around its old position until the next update.
    void UpdateCachedSpawnPositions() {
        for (GameEntity* soap : _gameContext->With<SoapComponent, ItemPositionComponent>()) {
            std::vector<Vec2i>& cells = soap->Get<SoapComponent>().spawnPositions;
            cells.clear();
            for (const Vec2i offset : MatchService::Get3x3Directions()) {
                const Vec2i cell = soap->Position() + offset;
                if (_bubbles->IsPositionAvailableForBubble(cell)) cells.push_back(cell);
            }
        }
    }

    /// A blast that sweeps the whole board would burst the new bubbles, so soap waits for its end.
    void OnHit(GameEntity& soap) override {
        _waitingList.push_back(&soap);
        if (_board->SuperCubeCountCombinationType == PowerUp::ColorCompass) {
            _events->ON_START_MOVING_ITEMS.Add(this, &Self::TryDestroySoap);
            _events->ON_STOP_MOVING_ITEMS.Add(this, &Self::TryDestroySoap);  // In case nothing is left to fall.
        } else if (IsBigCompassPlaying()) {
            _events->ON_FINISH_PLAY_POWER_UP.Add(this, &Self::TryDestroySoap);
        } else {
            TryDestroySoap();
        }
    }

    bool IsBigCompassPlaying() const {
        const auto isBigCompass = [](const GameEntity& e) { return CombinationOf(e) == Combination::BigColorCompass; };
        return _events->IsPlayPowerUp() && !_gameContext->With<PowerUpComponent>(isBigCompass).empty();
    }

    void TryDestroySoap() {
        // All three subscriptions go first, whichever one led here, so that the other event of the
        // pair does not call again for the same hits.
        _events->ON_START_MOVING_ITEMS.RemoveAll(this);
        _events->ON_STOP_MOVING_ITEMS.RemoveAll(this);
        _events->ON_FINISH_PLAY_POWER_UP.RemoveAll(this);
        // Taking the list out before the loop leaves _waitingList empty for hits that come in
        // while these soaps are destroyed.
        for (GameEntity* soap : std::exchange(_waitingList, {})) {
            soap->RemoveIfPresent<CollisionAnimationComponent, InteractiveComponent>();
            // A soap that has lost its component or its cell while it waited is skipped.
            if (soap->Has<SoapComponent, ItemPositionComponent>()) DestroyElement(*soap);
        }
    }

    void DestroyElement(GameEntity& soap) {
        ++_soapsAtWork;
        _goals->SoapProcessing(true);
        BaseItemView& view = ViewOf(soap);
        view.SetAnimation(States::DESTROY);
        // The cells are copied into the task because the entity is pushed back to the factory
        // before SpawnBubbles reads them.
        const auto finish = [this, &soap, cells = soap.Get<SoapComponent>().spawnPositions] {
            Score();
            _factory->PushEntity(&soap);
            SpawnBubbles(cells);
            // With two soaps at work, the first to finish passes 1 > 0 and processing goes on; the
            // second passes 0 > 0 and ends it.
            _goals->SoapProcessing(--_soapsAtWork > 0);
        };
        ExecuteTask({this, finish}, view.AnimationLength());
        FreeCell(soap);
        CountGoal();
    }

    void SpawnBubbles(const std::vector<Vec2i>& cells) {
        for (const Vec2i cell : cells) {
            // The cells were chosen before the soap was hit and may have been taken since, so each
            // is tested again.
            if (!_bubbles->IsPositionAvailableForBubble(cell)) continue;
            _factory->CreateBubble(cell)->SetAnimation(States::BORN);
            _sounds->Play(SoundName::BubbleCreate);
            _levelController->AddGoal(ElementTypes::Bubble);
        }
    }

    Inject<IAbilityService> _abilities{this};
    Inject<BubbleService> _bubbles{this};
    Inject<GoalService> _goals{this};

    Entities _waitingList;
    /// Those that have gone and have not left their bubbles yet. The level cannot be won while there are any.
    int _soapsAtWork = 0;
};

}  // namespace

HV_BOARD_SYSTEM(SoapTouchSystem);
HV_BOARD_SYSTEM(SoapFinalizationSystem);
HV_BOARD_SYSTEM(SoapMatchSystem);

}  // namespace hv::engine
