#pragma once

#include <string>

#include "framework/events/OneListener.hpp"
#include "framework/injection/Inject.hpp"
#include "platform/core/Math.hpp"
#include "platform/records/Enum.hpp"

namespace hv {
class SceneObject;
}

namespace hv::level {

/// What the mascot expresses.
enum class CharacterAnimationType {
    Idle,
    Idle1_promo,
    Idle2_promo,
    Worry,
    Thumbs,
    Final,
    Happens,
    Sad,
    GoodMove,
    LevelWin,
    LevelRetry,
    LevelStart,
    LevelPrelose,
    StarChest,
    InfoPoint,
    InfoPointLock,
    NoMoreLives,
    Decisive,
    BackPackWin,
    BackPackLoose,
    BackPackIdle,
    Rate_us2,
};
HV_ENUM(CharacterAnimationType, Idle, Idle1_promo, Idle2_promo, Worry, Thumbs, Final, Happens, Sad, GoodMove, LevelWin,
        LevelRetry, LevelStart, LevelPrelose, StarChest, InfoPoint, InfoPointLock, NoMoreLives, Decisive, BackPackWin,
        BackPackLoose, BackPackIdle, Rate_us2)

/// The one mascot that windows show. The level HUD has a second one, its field manager, so that the two never meet.
class ICharacterManager : public virtual Injectable {
public:
    /// At a local position under `parent`, once its template has loaded.
    virtual void Spawn(Vec3 position, SceneObject* parent, float scale) = 0;
    virtual void Despawn() = 0;
    virtual void SetSkin(const std::string& name, float delay) = 0;
    virtual void PlayAnimation(CharacterAnimationType type) = 0;
    virtual CharacterAnimationType GetCharacterAnimationType() const = 0;

    OneListener<> OnLoad;
    OneListener<> OnSpawned;
    OneListener<> OnDespawned;
    OneListener<CharacterAnimationType> OnAnimation;
};

/// The level HUD's mascot, which can go back to idling once a pose has played out.
class ICharacterFieldManager : public virtual ICharacterManager {
public:
    /// With `isIdleLoop`, plays `Idle` when the last animation of the pose completes, unless another comes first.
    virtual void PlayAnimation(CharacterAnimationType type, bool isIdleLoop) = 0;
    using ICharacterManager::PlayAnimation;
};

}  // namespace hv::level
