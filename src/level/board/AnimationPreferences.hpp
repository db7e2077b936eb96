#pragma once

#include <vector>

#include "engine/model/ElementTypes.hpp"
#include "platform/records/Codecs.hpp"
#include "platform/tween/Tween.hpp"

// The tuning of the game's board animations. Each is a configuration at its Path; times are in seconds.
namespace hv::level {

struct PowerUpsAnimationPreferences {
    static constexpr const char* Path = "Zirur2/PowerUpsAnimationPreferences";

    /// From the start of the wave's effect to its first ring.
    float initialDelay = 0;
    /// Added to the time between two rings.
    float perWaveOffset = 0;
};
HV_RECORD(PowerUpsAnimationPreferences, (), (initialDelay, perWaveOffset))

struct LevelAbilityAnimationPreferences {
    static constexpr const char* Path = "Zirur2/LevelAbilityAnimationPreferences";

    float jumpFarDuration = 1;
    /// The two powers belong to the asset; the flight is a straight move, which reads neither.
    float jumpFarPower = 4;
    Ease jumpFarEase = Ease::InOutSine;
    float jumpNearDuration = 0.5f;
    float jumpNearPower = 2;
    Ease jumpNearEase = Ease::InOutSine;
    float jumpInitialDelay = 0.8f;
    float jumpBeforeDownDelay = 0.2f;
    float jumpFinalizeDelay = 0.8f;
    /// A flight of this length or more is a far one.
    float jumpDistanceLimit = 2;
    Vec3 jumpTargetPositionOffset{0, -0.15f, 0};
    Vec3 jumpInitialScale{0.8f};
    Vec3 jumpFlyScale{0.8f};
    Vec3 jumpTargetScale{0.8f};
};
HV_RECORD(LevelAbilityAnimationPreferences, (),
          (jumpFarDuration, jumpFarPower, jumpFarEase, jumpNearDuration, jumpNearPower, jumpNearEase, jumpInitialDelay,
           jumpBeforeDownDelay, jumpFinalizeDelay, jumpDistanceLimit, jumpTargetPositionOffset, jumpInitialScale,
           jumpFlyScale, jumpTargetScale))

/// How one kind of element flies to its goal.
struct AnimationPreferencesData {
    engine::ElementTypes elementType = engine::ElementTypes::None;
    float basicElementSpeed = 15;
    /// Shared out among the elements in flight.
    float additionalElementSpeed = 5;
    /// The dip of the path, divided by its length, and at which share of the way across it lies.
    float basicMiddlePointHeight = 3;
    float middlePointOrigin = 0.3f;
    /// The shares of the flight that are spent growing and tilting.
    float scaleTimeDelta = 0.3f;
    float rotateTimeDelta = 0.3f;
    float elementMiddleScaleFactor = 1.5f;
    /// The tilt when flying to the right, and otherwise.
    float elementMiddleCcwRotation = -3;
    float elementMiddleCwRotation = 5;
    float elementPreTargetScaleFactor = 0.9f;
    float elementTargetScaleDuration = 0.2f;
    Ease elementMoveEase = Ease::InOutSine;
};
HV_RECORD(AnimationPreferencesData, (),
          (elementType, basicElementSpeed, additionalElementSpeed, basicMiddlePointHeight, middlePointOrigin,
           scaleTimeDelta, rotateTimeDelta, elementMiddleScaleFactor, elementMiddleCcwRotation, elementMiddleCwRotation,
           elementPreTargetScaleFactor, elementTargetScaleDuration, elementMoveEase))

struct GoalAnimationPreferences {
    static constexpr const char* Path = "Zirur2/GoalAnimationPreferences";

    const AnimationPreferencesData& Get(engine::ElementTypes elementType) const {
        const auto custom = std::ranges::find(customPreferences, elementType, &AnimationPreferencesData::elementType);
        return custom == customPreferences.end() ? commonPreferences : *custom;
    }

    std::vector<AnimationPreferencesData> customPreferences;
    AnimationPreferencesData commonPreferences;
};
HV_RECORD(GoalAnimationPreferences, (), (customPreferences, commonPreferences))

}  // namespace hv::level
