#pragma once

#include <vector>

#include "engine/base/BaseService.hpp"

namespace hv::engine {

class IGameBoardService;
class ItemViewsService;

/// What a scripted tutorial needs of the board: where things are, and taps restricted to chosen cells.
class TutorialServices final : public BaseService {
public:
    bool IsActiveTutorial() const { return _isActiveTutorial; }
    /// Switching it on refuses every tap, and switching it off accepts taps again.
    void SetActiveTutorial(bool isActive);
    /// Makes the tutorial active and accepts taps on these cells only.
    void SetPositionForClick(std::vector<Vec2i> cells);
    const std::vector<Vec2i>& AcceptedCells() const { return _acceptedCells; }
    /// Passes a tap at a world position on to the board if its cell is accepted.
    void ClickItemByPosition(float x, float y, InputEntity* touchEntity);

    /// Where the cell's element stands, or else the centre of the cell.
    Vec2 GetLocalPositionByMatrix(int x, int y) const;
    std::vector<Vec2i> GetAllMatrixPositionByType(ElementTypes type) const;
    std::vector<Vec2i> GetAllMatrixPositionPowerUpByType(PowerUp powerUp) const;
    /// Null for a cell without a view.
    SceneObject* GetGameObjectElementByMatrixPos(int x, int y) const;

    OneListener<bool> TutorialActivityChanged;
    OneListener<Vec2i> OnClikPosition;

private:
    Inject<IGameBoardService> _gameBoard{this};
    Inject<ItemViewsService> _itemViews{this};

    std::vector<Vec2i> _acceptedCells;
    bool _isActiveTutorial = false;
};

}  // namespace hv::engine
