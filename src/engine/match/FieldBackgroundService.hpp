#pragma once

#include <set>
#include <string_view>

#include "engine/base/BaseService.hpp"
#include "platform/render/Sprite.hpp"

namespace hv::engine {

class GameBoardEventsServices;
class GameBoardService;
class ItemEntityService;
class LevelConfigService;
class LevelControllerService;

/// Lays a tile under every occupied cell and a border around them. A border that already stands is kept.
class FieldBackgroundService : public BaseService {
public:
    /// The occupied cells, as column and row.
    using Field = std::set<std::pair<int, int>>;

    void CreateFieldBackground(const Field& field);
    /// False outside the board.
    static bool IsOccupied(const Field& field, int x, int y) { return field.contains({x, y}); }

protected:
    void Initialize() override;
    virtual Sprite GetTileSprite(std::string_view tileName);

private:
    void LateBackgroundCreating();
    /// Marks the exits that the level lists. An arrow points up where ufos leave, and down for drop elements.
    void CreateExitMarkers(const Field& field);
    /// A shaft on each hole that elements fall through, which would otherwise show the border round it.
    void CreatePassThroughs(const Field& holes);
    SceneObject& CreateTile(Vec2i gridPosition, std::string_view tileName, Vec2 delta);

    Inject<GameBoardEventsServices> _events{this};
    Inject<GameBoardService> _board{this};
    Inject<ItemEntityService> _itemEntity{this};
    Inject<LevelConfigService> _levelConfig{this};
    Inject<LevelControllerService> _levelController{this};
    Handle<SceneObject> _bordersParent;
};

}  // namespace hv::engine
