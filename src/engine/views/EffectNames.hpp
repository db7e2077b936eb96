/*
 * Holds the names by which effects are asked for, split by the pool that serves them: TypePrefab
 * for the object pool, TypeParticle for the particle pool. The strings are lookup keys, so a
 * changed value must match the name of the effect in its pool. Some particle names are only
 * patterns, which the caller has to complete before the lookup.
 */
#pragma once

namespace hv::engine {

/// The effect objects of the object pool.
struct TypePrefab {
    // These are plain character pointers: == between two of them compares addresses, so compare
    // the text through a std::string_view instead.
    static constexpr const char* GeneratorAim = "GeneratorAim";
    static constexpr const char* ClayAim = "ClayAim";
    static constexpr const char* FireworksRocket = "FireworksRocket";
    static constexpr const char* BoxOfSweetsDestroy = "BoxOfSweetsDestroy";
    static constexpr const char* AbilityFXFly = "AbilityFXFly";
    static constexpr const char* GeneratorBubbleFlyFX = "GeneratorBubbleFlyFX";
    static constexpr const char* Lightning = "Lightning";
    static constexpr const char* BirdhouseGoal = "BirdhouseGoal";
};

/// The effects of the particle pool. A layer count completes a name that ends in "_" or holds "{0}".
struct TypeParticle {
    static constexpr const char* CubeDestroy = "CubeDestroy";
    static constexpr const char* PowerUpBornEffect = "PowerUpBornEffect";
    static constexpr const char* RocketMakerAbilityDestroyFX = "RocketMakerAbilityDestroyFX";
    static constexpr const char* AbilityTapEffect = "AbilityTapEffect";
    static constexpr const char* LevelAbilityChargeFX = "LevelAbilityChargeFX";
    static constexpr const char* WallDestroy = "WallDestroy";
    static constexpr const char* AdditionalMovesFlyFX = "AdditionalMovesFlyFX";
    static constexpr const char* BallDestroyFX = "BallDestroyFX";
    static constexpr const char* ColoredBallDestroyFX = "ColoredBallDestroyFX";
    static constexpr const char* ColoredBall2DestroyFX = "ColoredBall2DestroyFX";
    // The count goes at the end: 2 layers make "StaticBlockerDestroyFX_2".
    static constexpr const char* StaticBlockerDestroyFX = "StaticBlockerDestroyFX_";
    static constexpr const char* ColoredCrateDestroyFX = "ColoredCrateDestroyFX_";
    static constexpr const char* BoxOfSweetsDestroyFX = "BoxOfSweetsDestroyFX";
    static constexpr const char* BoxOfSweetsDonutDestroyFX = "BoxOfSweetsDonutDestroyFX";
    // Here the count replaces the mark inside the name, so appending it would not do: 2 layers
    // make "Barrel2DestroyFX".
    static constexpr const char* BarrelDestroyFX = "Barrel{0}DestroyFX";
    static constexpr const char* BubbleDestroyFX = "BubbleDestroyFX";
    static constexpr const char* ChocolateDestroyFX = "ChocolateDestroyFX";
    static constexpr const char* ReplaceGraduationEffect = "ReplaceGraduationEffect";
    // The value differs from the constant's name, so a search for one does not find the other.
    static constexpr const char* WaveExplodeParticle = "FXCompassWaveExplode";
    static constexpr const char* RocketMakerAbilityLandingFX = "RocketMakerAbilityLandingFX";
    // Another key that does not follow its constant's name; renaming the constant leaves the
    // lookup as it is, changing the string does not.
    static constexpr const char* SoapDestroyFX = "PC_Soap_Duck_Destroy";
    static constexpr const char* ClayHorizontalBordersUpdateFX = "ClayHorizontalBordersUpdateFX";
    static constexpr const char* ClayVerticalBordersUpdateFX = "ClayVerticalBordersUpdateFX";
    static constexpr const char* PinataDestroyFX = "PinataDestroyFX";
    static constexpr const char* PumpBallFlyFX = "PumpBallFlyFX";
    static constexpr const char* PumpBallLandFX = "PumpBallLandFX";
    static constexpr const char* PumpBallFlyTailFX = "PumpBallFlyTailFX";
    static constexpr const char* DiamondFlyFX = "DiamondFlyFX";
};

}  // namespace hv::engine
