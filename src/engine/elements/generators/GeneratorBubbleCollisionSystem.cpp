#include "engine/elements/bubbles/BubbleService.hpp"
#include "engine/elements/generators/GeneratorElementsCollisionSystem.hpp"
#include "engine/match/EmptyCellService.hpp"
#include "engine/session/FlyService.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/StatefulViews.hpp"

namespace hv::engine {
namespace {

/// Blows a bubble over to a random cell.
class GeneratorBubbleCollisionSystem final : public GeneratorElementsCollisionSystem {
public:
    GeneratorBubbleCollisionSystem()
        : GeneratorElementsCollisionSystem(ElementTypes::GeneratorBubble, ElementTypes::Bubble) {}

private:
    static constexpr float FlightSeconds = 2;
    /// The flight overshoots and settles, so it is as good as over by then.
    static constexpr float SpawnDelay = 1;

    /// Soap can raise the goal later, and the hits that were spare then blow bubbles too.
    bool KeepsSpareHits() const override { return true; }

    void GenerateElement(const GameEntity& generator) override {
        const std::optional<Vec2i> cell = GetAvailableBubblePos();
        if (cell) ExecuteTask(MoveAnimation(*cell, Emit(generator, TypePrefab::GeneratorBubbleFlyFX)));
        if (IsElementsEnoughToCompleteGoal()) DeactivateGenerators();
    }

    std::optional<Vec2i> GetAvailableBubblePos() {
        std::vector<Vec2i> cells;
        for (const GameEntity* element : _gameContext->With<ElementTypeComponent, ItemPositionComponent>())
            cells.push_back(element->Position());
        for (const Vec2i cell : _emptyCells->GetEmptyPositions()) cells.push_back(cell);
        std::erase_if(cells, [this](Vec2i cell) { return !_bubbles->IsPositionAvailableForBubble(cell); });
        return Reserve(std::move(cells));
    }

    TaskRoutine MoveAnimation(Vec2i cell, Handle<PrefabItemView> flying) {
        if (flying) {
            const Vec3 start(Vec2(flying->Position()), 0);
            const Vec3 end(_board->ConvertToLocalPosition(cell), 0);
            flying->SetPosition(start);
            tween.Path(flying->Object(), _fly->GeneratePath(start, end), FlightSeconds).SetEase(Ease::OutBack);
        }
        co_yield SpawnDelay;
        // Soap may have covered the cell in the meantime.
        if (!_bubbles->GetBubble(cell)) _factory->CreateBubble(cell)->SetAnimation(States::BORN);
        _sounds->Play(SoundName::BubbleCreate);
        Release(cell);

        co_yield FlightSeconds - SpawnDelay;
        if (flying) tween.Kill(flying->Object());
        _prefabViews->Pool().Push(flying.Get());
    }

    Inject<BubbleService> _bubbles{this};
    Inject<EmptyCellService> _emptyCells{this};
    Inject<FlyService> _fly{this};
};

}  // namespace

HV_BOARD_SYSTEM(GeneratorBubbleCollisionSystem);

}  // namespace hv::engine
