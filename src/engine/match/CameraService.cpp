/*
 * Frames the board when it has been created: the extent of the occupied cells goes to the letter
 * box, then the main camera and, if there is one, the UI camera move to the middle of those cells.
 * The middle of the whole field goes to the board service instead. Both measurements walk the busy
 * cells afresh, so the cells must be filled before the event fires.
 */
#include "engine/match/CameraService.hpp"

#include "engine/base/Config.hpp"
#include "engine/base/LetterBox.hpp"
#include "engine/match/GameBoardEventsServices.hpp"
#include "engine/match/GameBoardService.hpp"
#include "engine/match/ItemEntityService.hpp"
#include "platform/render/Camera.hpp"
#include "platform/scene/SceneObject.hpp"

namespace hv::engine {

HV_BOARD_SERVICE(CameraService);

void CameraService::SetupCamera() {
    Camera* mainCamera = Camera::Main();
    if (!mainCamera) throw std::logic_error("Main camera not found!");
    // Makes the placement happen once per Initialize; the throw above leaves the subscription in
    // place.
    _events->ON_GAME_BOARD_CREATED.Remove(this, &CameraService::SetupCamera);

    // The board's extent sets the cameras' size and shift first, so that they stand where it is kept clear.
    LetterBox::SetBoard(CenterOfOccupiedCells().y, ExtentOfOccupiedCells());
    const Vec2 offset = Config::Instance().DeltaPosField;
    const Vec2 center = CenterOfOccupiedCells() + offset + Vec2(0, LetterBox::BannerCameraShift());
    mainCamera->Object().SetPosition(center);
    if (SceneObject* uiCamera = Scene::Find("CameraUI")) uiCamera->SetPosition(center);

    const GameBoardComponent& board = _board->GameBoard();
    _board->CenterCameraPosition = Vec3((board.LeftUpPosField + board.RightDownPosField) / 2.f + offset, 0);
}

Vec2 CameraService::ExtentOfOccupiedCells() const {
    const GameBoardComponent& board = _board->GameBoard();
    Vec2i least(board.Columns, board.Rows);
    // Starts below the smallest index, so that without busy cells it stays under least and the
    // extent comes out as zero.
    Vec2i most(-1);
    for (const auto& [x, y] : _itemEntity->Busy()) {
        least = glm::min(least, Vec2i(x, y));
        most = glm::max(most, Vec2i(x, y));
    }
    if (most.x < least.x || most.y < least.y) return Vec2(0);
    // The cells, and the frame and the goals' marks around them: a little over half a cell on each side.
    const Vec2 cell(board.WidthItem, board.HeightItem);
    // Busy cells from (1, 2) to (5, 7) differ by (4, 5); adding one counts both ends, (5, 6), and
    // the frame makes it (6.2, 7.2) cells.
    return (Vec2(most - least) + Vec2(1) + Vec2(FrameCells)) * cell;
}

void CameraService::Initialize() {
    BaseService::Initialize();
    _events->ON_GAME_BOARD_CREATED.Add(this, &CameraService::SetupCamera);
}

Vec2 CameraService::CenterOfOccupiedCells() const {
    Vec2i least(_board->GameBoard().Columns, _board->GameBoard().Rows);
    Vec2i most(0);
    for (const auto& [x, y] : _itemEntity->Busy()) {
        least = glm::min(least, Vec2i(x, y));
        most = glm::max(most, Vec2i(x, y));
    }
    return (_board->ConvertToLocalPosition(least) + _board->ConvertToLocalPosition(most)) / 2.f;
}

}  // namespace hv::engine
