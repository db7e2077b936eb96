/*
 * Runs a billboard from its looks to its removal. Cells that share an index form one billboard,
 * and the sprite system joins them. A hit lights a cell through isActive; once the whole index is
 * lit, the collision system marks its cells with DestroyComponent, which triggers the destroy
 * system. Goal and score are counted at lighting, so the removal adds nothing.
 */
#include <algorithm>

#include "engine/elements/ElementSystems.hpp"
#include "engine/views/StatefulViews.hpp"

namespace hv::engine {
namespace {

int IndexOf(const GameEntity& cell) { return cell.Get<BillboardComponent>().index; }
bool IsActive(const GameEntity* cell) { return cell->Get<BillboardComponent>().isActive; }

/// Gives each cell the piece that joins its neighbours. Cells that appear during play join only each other.
class BillboardSpritesUpdateSystem final : public ElementSystem {
public:
    BillboardSpritesUpdateSystem() : ElementSystem(ElementTypes::Billboard) {}

private:
    // At the start the whole board's cells come as one batch; later the trigger passes just the
    // new ones. ConnectionsOf searches no further than the batch it gets.
    void Initialize() override { Execute(_gameContext->With<BillboardComponent>()); }
    Triggers GetTrigger() const override { return {Added<BillboardComponent>()}; }
    bool Filter(const GameEntity& entity) const override { return entity.Has<BillboardComponent>(); }

    void Execute(const Entities& cells) override {
        for (const GameEntity* cell : cells) ViewOf<BillboardView>(*cell).SetSprite(ConnectionsOf(*cell, cells));
    }

    // Adds up one flag per side that has a neighbour. With cells of one index at (3,2), (4,2) and
    // (3,3), the cell at (3,2) gets Right and Bottom, as y grows downwards.
    static BillboardConnections ConnectionsOf(const GameEntity& cell, const Entities& cells) {
        using enum BillboardConnections;
        constexpr std::pair<Vec2i, BillboardConnections> Sides[] = {
            {{-1, 0}, Left}, {{1, 0}, Right}, {{0, -1}, Top}, {{0, 1}, Bottom}};
        int mask = 0;
        for (const auto& [offset, side] : Sides) {
            const auto neighbor = std::ranges::find(cells, cell.Position() + offset, &GameEntity::Position);
            // Comparing the index keeps two billboards that touch from merging into one picture.
            if (neighbor != cells.end() && IndexOf(**neighbor) == IndexOf(cell)) mask |= static_cast<int>(side);
        }
        return static_cast<BillboardConnections>(mask);
    }
};
HV_BOARD_SYSTEM(BillboardSpritesUpdateSystem);

class BillboardTouchSystem final : public ElementTouchSystem {
public:
    BillboardTouchSystem() : ElementTouchSystem(ElementTypes::Billboard) {}

private:
    void Execute(const Entities& tapped) override {
        // While a power-up is being played or the board locks touches, the tap is dropped without
        // even the refusal animation.
        if (!_events->IsPlayPowerUp() && !_board->LockTouch()) ElementTouchSystem::Execute(tapped);
    }

    void Refuse(const GameEntity& cell, BaseItemView& view) override {
        view.SetAnimation(IsActive(&cell) ? States::WRONG_TAP : States::WRONG_TAP_INACTIVATE);
    }
};
HV_BOARD_SYSTEM(BillboardTouchSystem);

class BillboardMatchSystem final : public NeighborMatchSystem {
public:
    BillboardMatchSystem() : NeighborMatchSystem(ElementTypes::Billboard, Always) {}
};
HV_BOARD_SYSTEM(BillboardMatchSystem);

/// Lights a cell at its first hit. A billboard goes when all its cells are lit.
class BillboardCollisionSystem final : public HitSystem {
public:
    BillboardCollisionSystem() : HitSystem(ElementTypes::Billboard) {}

private:
    void OnHit(GameEntity& cell) override {
        // The exchange sets the flag and returns its former value, so a lit cell ignores further
        // hits and is counted once.
        if (std::exchange(cell.Get<BillboardComponent>().isActive, true)) return;
        CountGoal();
        Score();
        ViewOf(cell).SetAnimation(States::ACTIVATE);

        // The query includes the cell just hit, whose flag is already set. In a billboard of three
        // with two lit, the hit on the third finds them all active and marks the three together; a
        // billboard of one cell goes at its first hit.
        const Entities billboard = _gameContext->With<BillboardComponent>(
            [&](const GameEntity& other) { return IndexOf(other) == IndexOf(cell); });
        if (!std::ranges::all_of(billboard, IsActive)) return;
        for (GameEntity* lit : billboard) lit->Set<DestroyComponent>(true);
    }
};
HV_BOARD_SYSTEM(BillboardCollisionSystem);

class BillboardDestroySystem final : public ElementSystem {
public:
    BillboardDestroySystem() : ElementSystem(ElementTypes::Billboard) {}

private:
    Triggers GetTrigger() const override { return {Added<DestroyComponent>()}; }
    bool Filter(const GameEntity& entity) const override { return entity.Has<BillboardComponent>(); }

    void Execute(const Entities& cells) override {
        for (GameEntity* cell : cells) {
            ViewOf(*cell).SetAnimation(States::DESTROY);
            // Without its components the cell drops out of the BillboardComponent queries while
            // the animation still plays.
            cell->RemoveAllComponents();
            PushAfterAnimation(*cell);
        }
    }
};
HV_BOARD_SYSTEM(BillboardDestroySystem);

}  // namespace
}  // namespace hv::engine
