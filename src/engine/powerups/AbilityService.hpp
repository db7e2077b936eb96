#pragma once

#include <memory>

#include "engine/base/BaseService.hpp"

namespace hv::engine {

class AbilityItemView;
class BaseAbilityLogic;
class GameBoardEventsServices;
class GoalService;

enum class AbilityId { Hammer, ColorMagnet, CrossFireworks, LinePowerUpMaker };
HV_ENUM(AbilityId, Hammer, ColorMagnet, CrossFireworks, LinePowerUpMaker)

/// The boosters of the running level.
class AbilityService : public BaseService {
public:
    AbilityService();
    ~AbilityService() override;

    /// A booster is playing.
    bool IsActive() const;
    /// A booster waits for its tap, or is playing.
    bool IsSelected() const;
    /// Whether the selected booster took the tap on this element.
    bool TryPlayAbility(GameEntity* selected);

    /// Whether the player may select a booster now.
    bool IsSelectAbilityValid() const;
    /// Selects, switches to or unselects the booster of this button.
    void SelectAbility(AbilityItemView* view, Vec3 startPosition, Vec3 startScale);
    /// Whether the selected booster would accept the element on the cell.
    bool IsItemValidForAbility(Vec2i cell) const;

    void Cleanup() override;
    void Dispose() override;

    /// From here on the booster counts as used.
    OneListener<AbilityId> StartAbility;
    OneListener<AbilityId> CompleteAbility;
    OneListener<> OnAbilityUnSelected;

protected:
    using Abilities = std::vector<std::unique_ptr<BaseAbilityLogic>>;

    void Initialize() override;
    /// Makes the logic of each booster.
    virtual void MapAbilities(Abilities& collection) const;

private:
    bool IsBoardBusy() const;

    Inject<GameBoardEventsServices> _events{this};
    Inject<GoalService> _goals{this};

    Abilities _collection;
    /// The one that waits for its tap, or null.
    BaseAbilityLogic* _selectAbility = nullptr;
};

}  // namespace hv::engine
