/*
 * Finds elements on the board for a tutorial and filters its taps. SetActiveTutorial turns
 * ordinary touches off or on, and SetPositionForClick names the cells a lesson accepts.
 * ClickItemByPosition then turns a world position into a cell and, if it is on that list, marks
 * the touch entity and tells listeners.
 */
#include "engine/session/TutorialServices.hpp"

#include <algorithm>

#include "engine/base/IGameBoardService.hpp"
#include "engine/views/BaseItemView.hpp"
#include "engine/views/ViewPools.hpp"

namespace hv::engine {
namespace {

template <class Test>
std::vector<Vec2i> CellsOf(const Entities& entities, Test passes) {
    std::vector<Vec2i> cells;
    for (const GameEntity* entity : entities) {
        if (passes(*entity)) cells.push_back(entity->Position());
    }
    return cells;
}

// Judged by component; a kind without a case matches nothing, so a search for it returns an empty
// list.
bool IsOfKind(const GameEntity& powerUp, PowerUp kind) {
    switch (kind) {
        case PowerUp::RadialBomb: return powerUp.Has<BombComponent>();
        case PowerUp::LinePowerUp: return powerUp.Has<RocketComponent>();
        case PowerUp::ColorCompass: return powerUp.Has<ColorCompassComponent>();
        default: return false;
    }
}

}  // namespace

HV_BOARD_SERVICE(TutorialServices);

void TutorialServices::SetActiveTutorial(bool isActive) {
    _isActiveTutorial = isActive;
    _contexts->input.SetTouchBegan(!isActive);
    TutorialActivityChanged.Invoke(isActive);
}

// Replaces the earlier list whole, and an empty one refuses every tap. Neither the touch input nor
// TutorialActivityChanged is involved, so SetActiveTutorial is still needed for those.
void TutorialServices::SetPositionForClick(std::vector<Vec2i> cells) {
    _isActiveTutorial = true;
    _acceptedCells = std::move(cells);
}

void TutorialServices::ClickItemByPosition(float x, float y, InputEntity* touchEntity) {
    // Left of the board and above it no cell is counted; right of it and below it the cells count on, so that a lesson
    // may take a tap there by naming that cell.
    const GameBoardComponent& board = _gameBoard->GameBoard();
    // Rows count downwards while y grows upwards, hence the negated height. Adding 0.5 makes
    // LeftUpPosField the centre of cell (0, 0): with cells of size 1, a tap 2.3 right of it and
    // 1.6 below gives (2.8, 2.1), cell (2, 2).
    const Vec2 fromCorner = (Vec2(x, y) - board.LeftUpPosField) / Vec2(board.WidthItem, -board.HeightItem) + 0.5f;
    // Tested before the conversion to whole numbers, which would turn -0.3 into 0 and accept a tap
    // outside.
    if (fromCorner.x < 0 || fromCorner.y < 0) return;
    const Vec2i cell(fromCorner);
    if (std::ranges::count(_acceptedCells, cell) == 0) return;
    // Written before the event, so listeners already find the position on the touch entity.
    touchEntity->Replace<TouchPositionComponent>(Vec2(x, y));
    OnClikPosition.Invoke(cell);
}

// An element in motion can stand away from its cell's centre, so its own local position comes
// first.
Vec2 TutorialServices::GetLocalPositionByMatrix(int x, int y) const {
    const GameEntity* element = _gameContext->GetEntityWithItemPosition({x, y});
    const auto* local = element ? element->Find<ItemLocalPositionComponent>() : nullptr;
    return local ? local->Value : _gameBoard->ConvertToLocalPosition({x, y});
}

std::vector<Vec2i> TutorialServices::GetAllMatrixPositionByType(ElementTypes type) const {
    return CellsOf(_gameContext->With<ElementTypeComponent, ItemPositionComponent>(),
                   [&](const GameEntity& element) { return element.Is(type); });
}

std::vector<Vec2i> TutorialServices::GetAllMatrixPositionPowerUpByType(PowerUp powerUp) const {
    return CellsOf(_gameContext->With<PowerUpComponent, ItemPositionComponent>(),
                   [&](const GameEntity& element) { return IsOfKind(element, powerUp); });
}

SceneObject* TutorialServices::GetGameObjectElementByMatrixPos(int x, int y) const {
    const BaseItemView* view = _itemViews->Pool().Get(_gameContext->GetEntityWithItemPosition({x, y}));
    return view ? &view->Object() : nullptr;
}

}  // namespace hv::engine
