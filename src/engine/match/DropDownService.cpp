/*
 * Answers whether a cell is an exit for drop elements, and whether such an element now stands on
 * one. The last question is answered only between Initialize and Dispose.
 */
#include "engine/match/DropDownService.hpp"

#include <algorithm>
#include "engine/config/LevelConfigService.hpp"

namespace hv::engine {
namespace {

/// The part of a big exit that lies under an element's top-left cell.
constexpr int BigExitAnchorIndex = 1;

}  // namespace

HV_BOARD_SERVICE(DropDownService);

void DropDownService::Initialize() {
    BaseService::Initialize();
    _isRunning = true;
}

void DropDownService::Dispose() {
    BaseService::Dispose();
    _isRunning = false;
}

bool DropDownService::IsDropDownPoint(Vec2i cell) const {
    const auto& exits = _levelConfig->GetDropDownPoints();
    // Without a list every cell is an exit; an empty list leaves none.
    return !exits || std::ranges::any_of(*exits, [&](const Matrix& exit) { return exit.Is(cell); });
}

bool DropDownService::IsBigDropPoint(Vec2i parentPos) const {
    return std::ranges::any_of(_levelConfig->GetBigDropDownPoint(), [&](const DropMultiCell& exit) {
        // The exit row is one below the top-left cell: an element at (3, 7) needs the part with
        // index 1 at (3, 8).
        return exit.index == BigExitAnchorIndex && exit.matrix.Is(parentPos + Vec2i(0, 1));
    });
}

bool DropDownService::IsElementsStayInDropDownPoint() const {
    if (!_isRunning) return false;
    const Entities elements = _gameContext->With<DropDownComponent, ItemPositionComponent>();
    return std::ranges::any_of(elements, [this](const GameEntity* element) {
        return element->Has<Size>() ? IsBigDropPoint(element->Position()) : IsDropDownPoint(element->Position());
    });
}

}  // namespace hv::engine
