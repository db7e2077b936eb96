#pragma once

#include <memory>

#include "engine/base/BaseService.hpp"
#include "engine/match/IAbilityService.hpp"

namespace hv::engine {

class AbilityItemView;
class BaseAbilityLogic;
class GameBoardEventsServices;
class GoalService;

/// The boosters of the running level.
class AbilityService : public BaseService, public IAbilityService {
public:
    AbilityService();
    ~AbilityService() override;

    bool IsActive() const override;
    bool IsSelected() const override;
    bool TryPlayAbility(GameEntity* selected) override;

    /// Whether the player may select a booster now.
    bool IsSelectAbilityValid() const;
    /// Selects, switches to or unselects the booster of this button.
    void SelectAbility(AbilityItemView* view, Vec3 startPosition, Vec3 startScale);
    /// Whether the selected booster would accept the element on the cell.
    bool IsItemValidForAbility(Vec2i cell) const;

    void Cleanup() override;
    void Dispose() override;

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
