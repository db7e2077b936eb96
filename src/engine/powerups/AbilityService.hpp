#pragma once

#include "engine/host/BaseService.hpp"

namespace hv::engine {

class AbilityItemView;
class GameEntity;

enum class AbilityId { Hammer, ColorMagnet, CrossFireworks, LinePowerUpMaker };
HV_ENUM(AbilityId, Hammer, ColorMagnet, CrossFireworks, LinePowerUpMaker)

/// The boosters of the running level.
class AbilityService : public BaseService {
public:
    /// A booster is playing.
    bool IsActive() const;
    /// A booster waits for its tap.
    bool IsSelected() const;
    /// Whether the selected booster took the tap on this element.
    bool TryPlayAbility(GameEntity* selected);

    /// Whether the player may select a booster now.
    bool IsSelectAbilityValid() const;
    /// Selects, switches to or unselects the booster of this button.
    void SelectAbility(AbilityItemView* view, Vec3 startPosition, Vec3 startScale);
    /// Whether the selected booster would accept the element on the cell.
    bool IsItemValidForAbility(Vec2i cell) const;

    OneListener<AbilityId> StartAbility;
    OneListener<AbilityId> CompleteAbility;
    OneListener<> OnAbilityUnSelected;
};

}  // namespace hv::engine
