#pragma once

#include <map>
#include <vector>

#include "engine/base/BaseService.hpp"
#include "engine/match/IWallService.hpp"
#include "engine/model/Element.hpp"
#include "platform/render/Sprite.hpp"

namespace hv::engine {

class BaseItemView;
class DetonatorView;
class GameBoardEventsServices;
class GameBoardService;
class GoalService;
class ItemEntityService;
class ItemViewsService;
class LevelControllerService;
class PowerUpFXService;
class SpriteServices;
class TeleportService;
class Zirur2FinalizationServices;

/// The sides of a cell that face something other than its own wall, as flags.
enum class WallBorders {
    Center,
    Left,
    Right,
    VerticalThin,
    Top,
    TopLeft,
    TopRight,
    TopThin,
    Bottom,
    BottomLeft,
    BottomRight,
    BottomThin,
    MiddleThin,
    LeftThin,
    RightThin,
};
HV_ENUM(WallBorders, Center, Left, Right, VerticalThin, Top, TopLeft, TopRight, TopThin, Bottom, BottomLeft,
        BottomRight, BottomThin, MiddleThin, LeftThin, RightThin)

/// The level's detonators, which collect cubes of their colour to open the walls of their index.
class WallService : public BaseService, public IWallService {
public:
    static constexpr const char* HandleSpritePrefix = "_handle";

    void Cleanup() override;

    void AddDetonator(GameEntity* detonator) override;
    void AddDetonatorChild(const Element& element, Vec2i gridPosition) override;
    void SetDetonatorSprites(ElementColors elementColor, DetonatorView& view) override;

    /// The detonator with the lowest index that still wants this cube, which is counted as sent; or null.
    GameEntity* GetTargetEntity(GameEntity* goalEntity) override;
    /// The cubes that have yet to be sent; -1 for a colour without a detonator.
    int RemainingCount(ElementColors color) const override;

    /// A cube of the colour has reached its detonator. `withDecreaseCount` is for one that a booster took unsent.
    void MatchCube(ElementColors color, bool withDecreaseCount);
    void MatchCubes(const Entities& entities, bool withDecreaseCount);

    WallBorders GetBorders(Vec2i itemPosition, int detonatorIndex) const;

protected:
    void Initialize() override;
    virtual void ShowDestroyParticle(const BaseItemView& view, bool isDetonator);
    virtual void ShowStartDestroyParticle(const BaseItemView& view) {}

private:
    enum class Stage { Collecting, Full, GoingOff };

    struct Detonator {
        GameEntity* entity;
        int index;
        ElementColors color;
        int cubesToSend;
        Stage stage = Stage::Collecting;
    };

    /// The one with the lowest index among those of the colour that pass the test; or null.
    Detonator* FirstOfColor(ElementColors color, bool (*passes)(const Detonator&));
    void OnCustomGoalComplete(ElementTypes type, ElementColors color);
    void OnGameBoardChange();

    void DestroyDetonator(Detonator& detonator);
    void OpenWall(GameEntity* detonator, int index);
    void CreateChildElements(const GameEntity& detonator, int index);
    void DestroyWalls(int targetIndex);
    void TryCreateChildrenElementsRecursively(const Element* childElement, Vec2i position);
    void PushDetonatorEntities(GameEntity* detonator);

    void LateWallBordersInitialize();
    void UpdateBorderSprites();
    Sprite GetSprite(const GameEntity& entity, int detonatorIndex) const;
    bool IsNeighborNotWall(Vec2i itemPosition, Vec2i itemOffset, int detonatorIndex) const;
    Entities WallsOf(int index) const;

    Inject<GameBoardEventsServices> _events{this};
    Inject<GameBoardService> _board{this};
    Inject<GoalService> _goals{this};
    Inject<ItemEntityService> _factory{this};
    Inject<ItemViewsService> _views{this};
    Inject<LevelControllerService> _levelController{this};
    Inject<PowerUpFXService> _effects{this};
    Inject<SpriteServices> _sprites{this};
    Inject<TeleportService> _teleports{this};
    Inject<Zirur2FinalizationServices> _finalization{this};

    /// In the order of their creation.
    std::vector<Detonator> _detonators;
    std::vector<std::pair<Vec2i, Element>> _detonatorChildren;
};

}  // namespace hv::engine
