/*
 * Checks the entity model on its own, without a running board: looking up entities by cell and by
 * point, telling listeners about a new cell, and switching the pending touch on and off. The
 * fixture holds the contexts, and At creates an entity on a cell. Listeners are told when
 * GameEventSystems is updated and not at the moment of the change.
 */
#include "engine/model/Contexts.hpp"

#include <gmock/gmock.h>

#include "engine/model/GameEventSystems.hpp"

namespace hv::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The test framework builds a new fixture for each test, so no entity carries over from one to the
// next.
struct BoardModel : testing::Test {
    GameEntity* At(Vec2i cell) {
        GameEntity* entity = contexts.game.CreateEntity();
        entity->Add<ItemPositionComponent>(cell);
        return entity;
    }

    Contexts contexts;
};

struct CellLog final : IItemPositionListener {
    void OnItemPosition(GameEntity*, Vec2i position) override { cells.push_back(position); }
    std::vector<Vec2i> cells;
};

TEST_F(BoardModel, ACellHoldsOneEntity) {
    GameEntity* holder = At({3, 4});
    GameEntity* other = At({4, 3});
    // The refused move must change nothing: the cell keeps its holder and the other entity its old
    // position.
    EXPECT_THROW(other->Replace<ItemPositionComponent>(Vec2i(3, 4)), ecs::EntityError);
    EXPECT_EQ(contexts.game.GetEntityWithItemPosition({3, 4}), holder);
    EXPECT_EQ(other->Position(), Vec2i(4, 3));

    // Removing the components also frees the cell in the lookup, and without that the next Replace
    // would throw again.
    holder->RemoveAllComponents();
    other->Replace<ItemPositionComponent>(Vec2i(3, 4));
    EXPECT_EQ(contexts.game.GetEntityWithItemPosition({3, 4}), other);
    EXPECT_EQ(contexts.game.GetEntityWithItemPosition({4, 3}), nullptr);

    contexts.Reset();
    EXPECT_EQ(contexts.game.GetEntityWithItemPosition({3, 4}), nullptr);
}

TEST_F(BoardModel, OverlaysShareAPointWithTheirElement) {
    GameEntity* cube = At({0, 0});
    GameEntity* bubble = contexts.game.CreateEntity();
    cube->Add<ItemLocalPositionComponent>(Vec2(0.f, 1.26f));
    // 0.f and -0.f compare equal but differ in their bits, so a lookup that hashed the raw bits
    // would miss one of the two. Equality is otherwise exact: 1.2601 does not find 1.26.
    bubble->Add<ItemLocalPositionComponent>(Vec2(-0.f, 1.26f));
    EXPECT_THAT(contexts.game.GetEntitiesWithItemLocalPosition({0, 1.26f}), ElementsAre(cube, bubble));
    EXPECT_THAT(contexts.game.GetEntitiesWithItemLocalPosition({0, 1.2601f}), IsEmpty());
}

TEST_F(BoardModel, AListenerHearsOnlyTheLastCellOfAFrame) {
    GameEventSystems events(contexts);
    CellLog log;
    GameEntity* entity = At({0, 0});
    entity->AddItemPositionListener(&log);
    entity->Replace<ItemPositionComponent>(Vec2i(0, 1));
    entity->Replace<ItemPositionComponent>(Vec2i(0, 2));
    events.Update();
    // The second update has no new change to report, so the log must still hold a single cell.
    events.Update();
    EXPECT_THAT(log.cells, ElementsAre(Vec2i(0, 2)));

    entity->RemoveItemPositionListener(&log);
    // Removing the last listener takes the component away too and leaves no empty list behind.
    EXPECT_FALSE(entity->Has<ItemPositionListenerComponent>());
}

TEST_F(BoardModel, LockingTouchDropsThePendingTapAndKeepsTheEntity) {
    contexts.input.SetTouchBegan(true);
    InputEntity* touch = contexts.input.TouchBeganEntity();
    touch->Replace<TouchPositionComponent>(Vec2(1, 1));
    contexts.input.SetTouchBegan(false);
    EXPECT_EQ(contexts.input.TouchBeganEntity(), nullptr);

    contexts.input.SetTouchBegan(true);
    // The same entity comes back, but without the position of the tap that was dropped.
    EXPECT_EQ(contexts.input.TouchBeganEntity(), touch);
    EXPECT_FALSE(touch->Has<TouchPositionComponent>());
}

}  // namespace
}  // namespace hv::engine
