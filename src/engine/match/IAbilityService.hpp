#pragma once

#include "engine/model/GameEntity.hpp"
#include "framework/events/OneListener.hpp"
#include "platform/records/Enum.hpp"

namespace hv::engine {

enum class AbilityId { Hammer, ColorMagnet, CrossFireworks, LinePowerUpMaker };
HV_ENUM(AbilityId, Hammer, ColorMagnet, CrossFireworks, LinePowerUpMaker)

/// The boosters as the taps and the elements see them: whether one is selected or playing, and when one starts.
class IAbilityService {
public:
    virtual ~IAbilityService() = default;

    /// A booster is playing.
    virtual bool IsActive() const = 0;
    /// A booster waits for its tap, or is playing.
    virtual bool IsSelected() const = 0;
    /// Whether the selected booster took the tap on this element.
    virtual bool TryPlayAbility(GameEntity* selected) = 0;

    /// From here on the booster counts as used.
    OneListener<AbilityId> StartAbility;
    OneListener<AbilityId> CompleteAbility;
    OneListener<> OnAbilityUnSelected;
};

}  // namespace hv::engine
