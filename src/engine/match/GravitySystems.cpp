#include <map>
#include "engine/base/BaseSystem.hpp"
#include "engine/match/CellClaims.hpp"
#include "engine/match/FillBoardService.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "engine/match/RandomService.hpp"
#include "engine/match/TeleportService.hpp"

namespace hv::engine {
namespace {

/// Runs when the board becomes idle, and when an element has come or gone on its own outside a reshuffle.
class GapClosingSystem : public BaseReactiveSystem {
protected:
    Inject<GameBoardService> _board{this};

private:
    Triggers GetTrigger() const final {
        return {Added<GameBoardStateComponent>(), Added<SpawnElementComponent>(), Removed<TeleportingComponent>(),
                Removed<UpdateFieldOnRemoveComponent>()};
    }

    bool Filter(const GameEntity& entity) const final {
        const ActiveState state = _board->State();
        const bool isBoard = entity.Has<GameBoardStateComponent>();
        return isBoard ? state == ActiveState::None : !HasFlag(state, ActiveState::Shuffling);
    }
};

/// Gives every element that can fall the cell where it will land. Its view follows.
class FallSystem final : public GapClosingSystem {
    void Execute(const Entities&) override {
        // Bottom first, so that the cells they leave are free when the elements above are looked at.
        std::multimap<int, GameEntity*, std::greater<>> byRow;
        for (GameEntity* element : _gameContext->With<MovableComponent, ItemPositionComponent>()) {
            if (FillBoardService::FallsWithGravity(*element)) byRow.emplace(element->Position().y, element);
        }
        for (const auto& [row, element] : byRow) Drop(*element);
    }

    void Drop(GameEntity& element) {
        const Vec2i cell = element.Position();
        const Vec2i extent = element.Extent();
        const Vec2i drop(0, _fillBoard->GetNextEmptyPosition(cell, extent.x, extent.y) - cell.y);
        if (drop.y == 0) return;

        if (const auto* parts = element.Find<ChildsComponent>()) {
            // Lower parts come later in the list, and must make room first.
            for (auto part = parts->Childs.rbegin(); part != parts->Childs.rend(); ++part) {
                if ((*part)->Has<ItemPositionComponent>()) TakeCell(*_gameContext, **part, (*part)->Position() + drop);
            }
        }
        element.Replace<ItemPreviousPosition>(cell);
        TakeCell(*_gameContext, element, cell + drop);
    }

    Inject<FillBoardService> _fillBoard{this};
};

/// Creates elements above the board for the cells that stay empty at the top of each column.
class FillSystem final : public GapClosingSystem {
    void Execute(const Entities&) override {
        std::vector<SpawningElement> spawns;
        for (int column = 0; column < _board->GameBoard().Columns; ++column) AddSpawnsOfColumn(column, spawns);
        _random->GetElementsToSpawn(spawns);
        for (const SpawningElement& spawn : spawns)
            _factory->CreateElement(spawn.element, {spawn.column, spawn.row}, spawn.position);
    }

    /// The lowest cell first. The new elements wait above the board in the order in which they will land.
    void AddSpawnsOfColumn(int column, std::vector<SpawningElement>& spawns) const {
        int startRow = 0;
        for (int row = FirstBlockedRow(column) - 1; row >= 0; --row) {
            const GameEntity* holder = _gameContext->GetEntityWithItemPosition({column, row});
            if (holder && !holder->Has<DestroyComponent>() && !holder->IsCell(TypeCell::empty)) continue;
            spawns.push_back(
                {.column = column, .row = row, .position = _board->ConvertToLocalPosition({column, --startRow})});
        }
    }

    int FirstBlockedRow(int column) const {
        Vec2i cell(column, 0);
        while (cell.y < _board->GameBoard().VisibleRows && !IsBlocked(cell)) ++cell.y;
        return cell.y;
    }

    bool IsBlocked(Vec2i cell) const {
        const GameEntity* holder = _gameContext->GetEntityWithItemPosition(cell);
        const bool isOpen = !holder || holder->IsCell(TypeCell::empty) || holder->IsCell(TypeCell::fly);
        return !isOpen || _teleports->IsPositionContainsTeleport(cell);
    }

    Inject<ItemEntityService> _factory{this};
    Inject<RandomService> _random{this};
    Inject<TeleportService> _teleports{this};
};

/// The last of the pipeline: announces a frame in which elements were created or removed.
class OnSystemsUpdated final : public BaseReactiveSystem {
    Triggers GetTrigger() const override { return {AddedOrRemoved<ElementTypeComponent>()}; }
    void Execute(const Entities&) override { _events->OnSystemsUpdated(); }

    Inject<GameBoardEventsServices> _events{this};
};

HV_BOARD_SYSTEM(FallSystem);
HV_BOARD_SYSTEM(FillSystem);
HV_BOARD_SYSTEM(OnSystemsUpdated);

}  // namespace

}  // namespace hv::engine
