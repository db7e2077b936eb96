/*
 * Checks, on a whole test board, which effects a level puts aside in the particle pool and how an
 * animator's spawn request takes them out again. Both tests work by the pool's free counts: an
 * effect taken from the stock lowers a number, and one reserved a second time raises it. The first
 * test raises the board's creation event again by hand, and the second invokes the animator's
 * SPAWN_EVENT directly, so no level has to be played.
 */
#include <gtest/gtest.h>

#include "engine/base/IGameBoardEventsServices.hpp"
#include "engine/views/DestroyColors.hpp"
#include "engine/views/EffectNames.hpp"
#include "engine/views/ParticleAnimatorService.hpp"
#include "engine/views/ParticleViews.hpp"
#include "engine/views/ViewPools.hpp"
#include "tests/support/board/TestBoard.hpp"

namespace hv::engine {
namespace {

using test::TestBoard;

// The fields follow the order in which FreeEffects fills them and the case table lists them. They
// are all int, so a change of order in one place would compile and compare the wrong effects.
struct Reserved {
    int cubes, powerUps, rocketMakers, taps, charges, movesFlown, walls;
    bool operator==(const Reserved&) const = default;
};

Reserved FreeEffects(const TestBoard& board) {
    ParticleViewsPool& pool = board.Service<ParticleViewsService>().Pool();
    return {pool.FreeCount(TypeParticle::CubeDestroy),
            pool.FreeCount(TypeParticle::PowerUpBornEffect),
            pool.FreeCount(TypeParticle::RocketMakerAbilityDestroyFX),
            pool.FreeCount(TypeParticle::AbilityTapEffect),
            pool.FreeCount(TypeParticle::LevelAbilityChargeFX),
            pool.FreeCount(TypeParticle::AdditionalMovesFlyFX),
            pool.FreeCount(TypeParticle::WallDestroy)};
}

TEST(ParticleViewsService, ReservesWhatTheLevelIsSureToNeedOnceWhenItsBoardStands) {
    // The two levels differ in the last two numbers. Two cells of extra moves reserve 2 effects,
    // one for each cell, and not the 8 that their CountValue of 5 and 3 add up to.
    const struct {
        const char* what;
        test::Rows rows;
        Reserved reserved;
    } cases[] = {
        {"cubes only", {"RRG", "BBG"}, {6, 4, 4, 1, 1, 0, 0}},
        {"extra moves and walls",
         {"R AdditionalMoves:CountValue=5 AdditionalMoves:CountValue=3", "Detonator:R:WallMatchCount=3>G Wall>B Y"},
         {6, 4, 4, 1, 1, 2, 1}},
    };
    for (const auto& c : cases) {
        TestBoard board(c.rows);
        EXPECT_EQ(FreeEffects(board), c.reserved) << c.what;
        // Taken out for play, they are not made again by a second raise of the board's event.
        ParticleViewsPool& pool = board.Service<ParticleViewsService>().Pool();
        // One tap effect is reserved, so this empties its stock and a second reservation would
        // show as a count above 0.
        ASSERT_TRUE(pool.Pop(TypeParticle::AbilityTapEffect)) << c.what;
        board.Service<IGameBoardEventsServices>().ON_GAME_BOARD_CREATED.Invoke();
        EXPECT_EQ(pool.FreeCount(TypeParticle::AbilityTapEffect), 0) << c.what;
    }
}

TEST(ParticleAnimatorService, PlaysEachSpawnOfAnElementsAnimatorFromThePoolWhereItAsks) {
    TestBoard board({"RRG", "BBG"});
    ParticleViewsPool& pool = board.Service<ParticleViewsService>().Pool();
    SceneObject& element = SceneObject::Create("Element");
    element.SetPosition({3, 4, 0});
    auto& animator = element.AddComponent<ParticleAnimatorComponent>();
    // A listener put here beforehand must give way, which is why the count below is 1 after two
    // more calls with this animator.
    animator.SPAWN_EVENT.Add(&board, [](const std::string&, SceneObject&, bool, ElementColors) {});
    ParticleAnimatorService& service = board.Service<ParticleAnimatorService>();
    service.AddSpawnListener(&animator, ElementColors::None);
    service.AddSpawnListener(&animator, ElementColors::Red);
    // A null animator is accepted and changes nothing: the colour stays the Red of the call
    // before.
    service.AddSpawnListener(nullptr, ElementColors::Red);
    EXPECT_TRUE(animator.GameMode);
    EXPECT_EQ(animator.Color, ElementColors::Red);
    ASSERT_EQ(animator.SPAWN_EVENT.Count(), 1) << "the service alone, once";

    const int free = pool.FreeCount(TypeParticle::CubeDestroy);
    animator.SPAWN_EVENT.Invoke(TypeParticle::CubeDestroy, element, true, ElementColors::Red);
    EXPECT_EQ(pool.FreeCount(TypeParticle::CubeDestroy), free - 1) << "one effect, from the pool";
    const auto* tinted = element.GetComponentInChildren<ParticleItemView>();
    ASSERT_TRUE(tinted) << "it moves with the element";
    EXPECT_EQ(tinted->Object().Position(), element.Position());
    const Color red = DestroyColorUtil::GetDestroyColor(ElementColors::Red);
    EXPECT_EQ(tinted->HeadParticleSystem().color.r, red.r);
    EXPECT_EQ(tinted->HeadParticleSystem().color.g, red.g);

    SceneObject& other = SceneObject::Create("Other");
    other.SetPosition({-2, 1, 0});
    // With the flag false the effect is not made a child of the object. The first effect is still
    // out, so the count is now two below the start.
    animator.SPAWN_EVENT.Invoke(TypeParticle::CubeDestroy, other, false, ElementColors::None);
    EXPECT_EQ(pool.FreeCount(TypeParticle::CubeDestroy), free - 2);
    EXPECT_FALSE(other.GetComponentInChildren<ParticleItemView>()) << "it plays where the object is, not on it";
    element.Destroy();
    other.Destroy();
}

}  // namespace
}  // namespace hv::engine
