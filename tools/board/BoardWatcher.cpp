/*
 * Judges rest by the clock: a sighting of activity or a changed entity count restarts the quiet
 * time, and the board rests once QuietSeconds have passed since. ScreenPointOf shares only the
 * game context with that.
 */
#include "tools/board/BoardWatcher.hpp"

#include "engine/base/CameraHelper.hpp"
#include "engine/host/Zirur2Events.hpp"
#include "engine/model/Contexts.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"

namespace hv::tools {
namespace {

using namespace engine;

bool IsBusy(const GameContext& game) {
    if (!game.GameBoardEntity()) return false;
    const Zirur2Events& level = Zirur2Events::Instance();
    // Finalization on its own does not count as activity; the mask drops it before the test.
    const bool hasActivity = (game.GameBoardState().State & ~ActiveState::Finalization) != ActiveState::None;
    return hasActivity || InputFeed::HasPending() || level.IsMovingItems() || level.IsMovingGoal() ||
           level.IsPowerUpActive() || level.IsAbilityActive() || level.IsPlayLevelAbility() ||
           game.Any<MoveableComponent>() || game.Any<TeleportingComponent>();
}

}  // namespace

BoardWatcher::BoardWatcher() : _quietSince(Time::UnscaledNow()) {}

bool BoardWatcher::IsAtRest() {
    const GameContext& game = Contexts::SharedInstance().game;
    // The new count is stored even when the board is busy, so a change restarts the quiet time
    // once.
    const bool hasChanged = std::exchange(_changeCount, game.ChangeCount()) != game.ChangeCount();
    if (hasChanged || IsBusy(game)) _quietSince = Time::UnscaledNow();
    return Time::UnscaledNow() - _quietSince >= QuietSeconds;
}

Vec2 ScreenPointOf(Vec2i cell) {
    const GameBoardComponent& board = Contexts::SharedInstance().game.GameBoard();
    // Rows grow downwards while world y grows upwards: cell (2, 3) lies two widths right of
    // LeftUpPosField and three heights below.
    const Vec2 centre = board.LeftUpPosField + Vec2(cell) * Vec2(board.WidthItem, -board.HeightItem);
    const Camera* camera = CameraHelper::WorldCamera();
    if (!camera) throw std::logic_error("no camera shows the board");
    return camera->WorldToScreenPoint(centre);
}

}  // namespace hv::tools
