#pragma once

#include <limits>
#include <optional>
#include <set>
#include "engine/base/BaseService.hpp"
#include "engine/base/IItemEntityService.hpp"
#include "engine/match/SpaceRocketCubesTarget.hpp"
#include "engine/model/Element.hpp"

namespace hv::engine {

class BaseItemView;
class GameBoardService;
class ItemViewsService;
class RandomService;
class SoundService;
class SpriteServices;
class Zirur2FinalizationServices;

/// The layers of the elements whose level entry gives none.
struct ElementsGradations {
    static constexpr int ColoredBall2 = 1;
    static constexpr int Suitcase = 1;
    static constexpr int Mole = 1;
    static constexpr int Barrel = 2;
    static constexpr int GiantPinata = 2;
    static constexpr int SameColoredLanterns = 3;
    static constexpr int BoxOfSweets = 9;
};

/// The only maker of board elements, and their only way back to the pool.
///
/// A new element takes its cell from whatever held it. Its view stands on the cell, or at `start` if that is given.
class ItemEntityService : public BaseService, public IItemEntityService {
public:
    static constexpr int NoOrder = std::numeric_limits<int>::min();

    /// Makes the element of any type, with what it holds but not with what lies under a bubble or ivy. Returns its
    /// main entity; null for None. Throws std::out_of_range for a type that cannot stand on the board.
    GameEntity* CreateElement(const Element& element, Vec2i cell, Start start = {},
                              ElementCreateType createType = ElementCreateType::InitializationField);

    GameEntity* CreateCell(Vec2i cell, const Element& element, bool isMovable = true, Start start = {}) override;
    GameEntity* CreateSuperCell(Vec2i cell, const Element& element, bool isMovable = true, Start start = {});
    GameEntity* CreateChocolate(Vec2i cell, Start start, ElementCreateType createType);
    GameEntity* CreatePopCorn(Vec2i cell, Start start = {});
    // Overlays lie over the element of their cell and do not take it.
    BaseItemView* CreateBubble(Vec2i cell, Start start = {});
    BaseItemView* CreateIvy(Vec2i cell, Start start = {});

    /// A hole that blocks.
    GameEntity* CreateEmptyItemWithItemPosition(Vec2i cell);
    /// The marker of a free cell, which it does not hold.
    GameEntity* CreateEmptyItemWithLocalPosition(Vec2i cell);
    /// A hole that elements fall through.
    GameEntity* CreateFlyItem(Vec2i cell);

    /// A radial bomb for any type that is not a line or a compass.
    GameEntity* CreatePowerUp(ElementTypes type, Vec2i cell, ElementColors color);
    GameEntity* CreateRadialBomb(Vec2i cell) override;
    GameEntity* CreateLinePowerUp(Vec2i cell, Orientation orientation, bool addItemPosition = true);
    GameEntity* CreateLinePowerUpRandomDirection(Vec2i cell) override;
    /// What is not one of the six plain colours becomes a random one.
    GameEntity* CreateColorPowerUp(Vec2i cell, ElementColors color, int order = NoOrder);
    /// The two rockets of the cross booster, which hold no cell and fire at once.
    void CreateCrossFireworkCreateLinePowerUp(Vec2i cell);

    void PushEntity(GameEntity* entity) override;
    void DailyTaskEvent(const GameEntity& entity) const override;
    /// Reports a power-up as used, when something other than a tap set it off.
    void DailyTaskEvent(const GameEntity& entity, TypeCollision typeCollision) const;

    int GetElementsCount() const override { return static_cast<int>(_busy.size()); }
    const std::set<std::pair<int, int>>& Busy() const override { return _busy; }
    /// The holes that elements fall through, as column and row.
    const std::set<std::pair<int, int>>& PassThrough() const { return _passThrough; }
    static bool IsElementHasChildOfType(const Element& element, ElementTypes type) { return element.ChainHolds(type); }
    /// The key of the template that shows an element of this type.
    static std::string ViewName(ElementTypes type);
    /// The colour that a cube of this configured colour gets on the cell.
    ElementColors GetSelectedColor(ElementColors color, Vec2i cell);

    /// Shares out cleared cubes among the level's space rockets.
    ICustomGoalTarget& SpaceRocketTarget() { return _spaceRocketTarget; }

private:
    GameEntity* CreateByType(const Element& element, Vec2i cell, Start start, ElementCreateType createType);
    GameEntity* CreateFromRecipe(const Element& element, Vec2i cell, Start start, ElementCreateType createType);
    GameEntity* CreateTeleport(Vec2i cell, const Element& element, Start start);
    GameEntity* CreateDetonatorChild(Vec2i cell, const Element& element);
    GameEntity* CreateCube(Vec2i cell, ElementTypes type, const std::string& asset, bool isMovable, Start start);
    GameEntity* CreateHole(Vec2i cell, TypeCell kind);
    BaseItemView& CreateOverlay(ElementTypes type, Vec2i cell, Start start, int order);
    BaseItemView& CreateBasicPowerUp(Vec2i cell, ElementTypes type);
    BaseItemView& CreateView(const std::string& name);
    void MarkBusy(Vec2i cell) { _busy.emplace(cell.x, cell.y); }
    void PlaceView(BaseItemView& view, Vec2i cell, Start start);

    Inject<GameBoardService> _board{this};
    Inject<ItemViewsService> _views{this};
    Inject<RandomService> _random{this};
    Inject<SoundService> _sounds{this};
    Inject<SpriteServices> _sprites{this};
    Inject<Zirur2FinalizationServices> _finalization{this};
    SpaceRocketCubesTarget _spaceRocketTarget{Contexts::SharedInstance().game};
    /// Column and row.
    std::set<std::pair<int, int>> _busy;
    std::set<std::pair<int, int>> _passThrough;
};

}  // namespace hv::engine
