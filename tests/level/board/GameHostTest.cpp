/*
 * Checks the ring pattern of a radial power-up as bare geometry and on a running board, then the
 * camera shake and the lookup of effect names. The board tests build a TestBoard, trigger one
 * action and advance simulated time.
 */
#include "engine/views/FXNamesService.hpp"
#include "engine/views/PowerUpFXService.hpp"
#include "level/board/KestrunePowerUpsService.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/SceneObject.hpp"
#include "tests/engine/powerups/PowerUpBoards.hpp"

namespace hv::level {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;

TEST(RingWave, RingsHoldTheCellsUpToEachWholeDistance) {
    // The corner (2, 2) is about 2.83 away, past the last whole distance of 2, so no ring holds
    // it.
    EXPECT_THAT(KestruneFieldHelper::GenerateRadialCoords({0, 0}, {3, 3}),
                ElementsAre(ElementsAre(Vec2i(0, 1), Vec2i(1, 0)), ElementsAre(Vec2i(0, 2), Vec2i(1, 1), Vec2i(2, 0))));
    EXPECT_EQ(KestruneFieldHelper::GenerateRadialCoords({4, 6}, {24, 18}).size(), 21u);
}

TEST(RingWave, SpreadsOutwardsFromTheCompass) {
    TestBoard board(Chequers({{{4, 4}, "@"}, {{5, 4}, "@"}}));
    const GameEntity* near = board.EntityAt(4, 3);
    const GameEntity* far = board.EntityAt(4, 0);
    // Both (4, 0) and (0, 4) lie four cells from the click, so they belong to one ring and go
    // together.
    const GameEntity* asFar = board.EntityAt(0, 4);
    board.Click({4, 4});
    SecondsUntilHit(board, near);
    EXPECT_GT(SecondsUntilHit(board, far), 0.05);
    EXPECT_FALSE(asFar->Has<InteractiveComponent>());
}

TEST(FieldShake, MovesTheViewAndPutsItBack) {
    TestBoard board({"RG"});
    board.Settle();
    const SceneObject& camera = Camera::Main()->Object();
    const Vec3 rest = camera.Position();
    // The second shake starts while the first still displaces the camera, and must not take that
    // displaced position for its rest.
    for (int shake = 0; shake < 2; ++shake) {
        board.Service<PowerUpFXService>().ShakeField();
        board.run.RunFor(0.1);
        EXPECT_NE(camera.Position(), rest);
    }
    board.run.RunFor(1);
    EXPECT_LT(glm::distance(camera.Position(), rest), 1e-4f);
}

TEST(GameHost, NamesTheEffectsOfAFewStates) {
    TestBoard board({"RG"});
    const auto& names = board.Service<FXNamesService>();
    EXPECT_EQ(names.GetName(ElementTypes::Mole, "Destroy1"), "MoleActivateFX");
    // State names are matched with their case.
    EXPECT_EQ(names.GetName(ElementTypes::Mole, "destroy1"), "");
    EXPECT_EQ(names.GetName(ElementTypes::Clay, "Destroy0"), "");
}

}  // namespace
}  // namespace hv::level
