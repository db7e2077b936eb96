#pragma once

#include "engine/host/BaseService.hpp"

namespace hv::engine {

class AbilityItemView;

/// The level ability's icon on the HUD, and the centre of its slot.
struct LevelAbilityComponent {
    Handle<AbilityItemView> ItemView;
    Vec3 ContainerPosition{0};
};

/// The charge that power-ups fill. When it is full, a cube becomes a colour compass.
class LevelAbilityService : public BaseService {
public:
    void SetLevelAbilityComponent(const LevelAbilityComponent& component);
    bool IsLevelAbilityFly() const;
    /// From 0 to 1.
    float LevelAbilityProgress() const;

    OneListener<float> LevelAbilityProgressChange;
    OneListener<> LevelAbilityStart;
    OneListener<> LevelAbilityCreated;
};

}  // namespace hv::engine
