#pragma once

#include "engine/powerups/AbilityService.hpp"

namespace hv::engine {

class BaseItemView;
class BubbleService;
class GameBoardEventsServices;
class GameBoardService;
class GoalService;
class ItemEntityService;
class ItemViewsService;
class IvyService;
class LevelControllerService;
class PowerUpFXService;
class SoundService;

/// One booster. Its icon flies to the tapped cell, then LaunchAbility takes over and must end with Complete.
class BaseAbilityLogic : public BaseService {
public:
    AbilityId Id() const { return _id; }
    /// It waits for its tap, or is playing.
    bool IsSelected() const { return _isSelected; }
    bool IsActive() const { return _isActive; }

    void Select(AbilityItemView& view);
    void Unselect();
    /// Takes the head of a large element.
    virtual bool IsTapValid(const GameEntity& target) const = 0;
    virtual void Play(GameEntity* entity);

    void Cleanup() override;

    OneListener<AbilityId> Completed;

protected:
    explicit BaseAbilityLogic(AbilityId id) : _id(id) {}

    virtual void LaunchAbility() = 0;
    virtual float AbilityFlyTime() const { return 1; }
    virtual float AbilityLaunchTime() const { return 0.75f; }

    void Complete();
    void PlayIcon(std::string_view state);
    /// Null for an entity without one.
    BaseItemView* ViewOf(const GameEntity* entity);
    /// The cubes of a colour that hold a cell and are not under ivy.
    Entities FreeCubes(ElementColors color) const;
    /// Sends the cube to whatever wants its colour.
    void CollectCube(GameEntity& cube);
    /// What neither the hammer nor the cross may strike: what must drop out or fly off, and closed diamonds.
    static bool IsStrikable(const GameEntity& target);
    static constexpr int MaxGenerationCount = 3;
    /// Splits a list into that many waves; the last takes what does not divide.
    static std::array<Entities, MaxGenerationCount> SplitIntoWaves(const Entities& items);

    Handle<AbilityItemView> _selectAbility;
    GameEntity* selectedEntity = nullptr;
    /// The centre of the tapped cell.
    Vec3 basicLocalPosition{0};

    Inject<BubbleService> _bubbles{this};
    Inject<GameBoardService> _board{this};
    Inject<GoalService> _goals{this};
    Inject<ItemEntityService> _factory{this};
    Inject<IvyService> _ivy{this};
    Inject<LevelControllerService> _levelController{this};
    Inject<PowerUpFXService> _effects{this};
    Inject<SoundService> _sounds{this};

private:
    void StartFlyAnimation(Vec3 target);
    void UpdateStatusPowerUp();

    Inject<GameBoardEventsServices> _events{this};
    Inject<ItemViewsService> _views{this};

    AbilityId _id;
    bool _isSelected = false;
    bool _isActive = false;
};

}  // namespace hv::engine
