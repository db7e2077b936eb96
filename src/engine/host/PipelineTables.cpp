/*
 * Holds the tables that say which systems a level gets and in what order they are added: fixed
 * lists for input, head, ivy and tail, and families of systems by element type. Each table is a
 * function-local static, built at the first call and kept until the program ends, so views and
 * spans into it stay valid. The names are plain text, resolved only when a system is added, and
 * one that has not enrolled throws there.
 */
#include "engine/host/PipelineTables.hpp"

#include "platform/core/OrderedMap.hpp"

namespace hv::engine {

const SystemNames& InputSystems() {
    static const SystemNames names = {"EmitTouchSystem", "InputGameFieldSystem", "InputItemSystem"};
    return names;
}

// These go in for every level, ahead of the element families. Since a repeated name is ignored,
// one listed here keeps this place even if a family or the tail names it again.
const SystemNames& HeadSystems() {
    static const SystemNames names = {
        "LevelAbilityCollisionSystem",
        "OldGradationSystem",
        "CubeMatchSystem",
        "LinePowerUpMatchSystem",
        "RadialBombMatchSystem",
        "ColorCompassMatchSystem",
        "CubeCollisionAnimationSystem",
        "CubeOnlyDestroyAnimation",
        "RadialBombCollisionAnimationSystem",
        "ColorCollisionAnimationDestroySystem",
        "LinePowerUpFinalizationSystem",
        "LinePowerUpDestroySystem",
        "LinePowerUpForceDestroySystem",
    };
    return names;
}

// Added between the families and the tail, and only if Ivy is among the level's types. An entry in
// the families would instead place them wherever that type was first met.
const SystemNames& IvySystems() {
    static const SystemNames names = {"IvyMatchSystem", "IvyDestroySystem"};
    return names;
}

// Closes the group of every level. The place matters: RadialBombDestroySystem comes after the
// systems of the element types, while LinePowerUpDestroySystem, which is in the head, comes before
// them.
const SystemNames& TailSystems() {
    static const SystemNames names = {
        "RadialBombDestroySystem",
        "ColorDestroySystem",
        "CubeDestroySystem",
        "FinalizationEndSystem",
        "FallSystem",
        "FillSystem",
        "ShuffleSystem",
        "MoveSystem",
        "LandingSystem",
        "ElementsFallStartSystem",
        "ElementsFallEndSystem",
        "FinalizationStartSystem",
        "PowerUpControlSystem",
        "UpdateAnimationPowerUpSystem",
        "BaseTouchSystem",
        "CubePossiblePowerUpsHighlightSystem",
        "LinePowerUpRotationSystem",
        "OnSystemsUpdated",
    };
    return names;
}

// An entry is either a system's name or another type whose whole family is wanted. The caller
// expands types depth first: Pump adds GeneratorElementsMatchSystem,
// GeneratorElementsCleanupSystem and PumpCollisionSystem, then, through Ball, BallMatchSystem and
// BallFinalizationSystem.
std::span<const FamilyEntry> FamilyOf(ElementTypes type) {
    using enum ElementTypes;
    // The order inside a family is the order of adding, so ColoredBall2 gets Ball's systems before
    // its own. Types may refer to each other, as Clay does with ClayEmpty and ClayAim, so a caller
    // has to remember the types it has visited or it would never finish. Families may also share a
    // name, as Mole and SuitCase do with ConsistentMatchableMatchSystem, which then goes in once,
    // at the place of whichever type is met first.
    static const OrderedMap<ElementTypes, std::vector<FamilyEntry>> families = {
        {AdditionalMoves, {"AdditionalMovesMatchSystem", "AdditionalMovesFinalizationSystem"}},
        {Ball, {"BallMatchSystem", "BallFinalizationSystem"}},
        {Barrel, {"BarrelTouchSystem", "BarrelMatchSystem", "BarrelFinalizationSystem"}},
        {BigDropElement, {DropElement}},
        {Billboard,
         {"BillboardSpritesUpdateSystem", "BillboardTouchSystem", "BillboardMatchSystem", "BillboardCollisionSystem",
          "BillboardDestroySystem"}},
        {Birdhouse, {"GeneratorGoalsMatchSystem", "BirdhouseCollisionSystem", "BirdhouseDestroySystem"}},
        {BoxOfSweets, {"BoxOfSweetsTouchSystem", "BoxOfSweetsFinalizationSystem", "BoxOfSweetsMatchSystem"}},
        {Bubble, {"BubbleFinalizationAnimationSystem", "BubbleDestroySystem", "BubbleShineSystem"}},
        {Cage, {"CageFinalizationSystem", "CageMatchSystem", "CageTouchSystem", "CageIdleSystem"}},
        {Chocolate,
         {"ChocolateDuplicateSystem", "ChocolateMatchSystem", "ChocolateCollisionSystem", "ChocolateResetSystem",
          "TempChocolateSystem"}},
        {Clay,
         {"ClayTouchSystem", "ClayDestroySystem", "ClayFinalizationSystem", "ClayMatchSystem",
          "ClayTileInteractiveSystem", "ClayTileItemPositionSystem", "ClayAddNewItemSystem", ClayEmpty, ClayAim}},
        {ClayAim, {Clay}},
        {ClayEmpty, {Clay}},
        {Clock, {"ClockFinalizationSystem", "ClockMatchSystem"}},
        {ColoredBall, {"ColoredBallMatchSystem", "ColoredBallCollisionSystem"}},
        {ColoredBall2, {Ball, "ColoredBall2MatchSystem", "ColoredBall2FinalizationSystem"}},
        {ColoredCrate, {"ColoredCrateMatchSystem", "ColoredCrateFinalizationSystem", "ColoredCrateTouchSystem"}},
        {ColoredLanterns,
         {"ColoredLanternsTouchSystem", "ColoredLanternsFinalizationSystem", "ColoredLanternsMatchSystem"}},
        {Diamond, {"DiamondMatchSystem", "DiamondCollisionSystem", "DiamondActivitySystem"}},
        {DropElement,
         {"DropElementsTouchSystem", "DropElementsAnimationSystem", "DropElementIdleAnimationSystem",
          "DropElementFinalizationSystem", BigDropElement}},
        {Fireworks, {"FireworksMatchSystem", "FireworksFinallizationSystem"}},
        {Generator, {"GeneratorGoalsMatchSystem", "GeneratorAimCollisionSystem", "GeneratorAimDeactivateSystem"}},
        {GeneratorBubble,
         {"GeneratorElementsMatchSystem", "GeneratorElementsCleanupSystem", Bubble, "GeneratorBubbleCollisionSystem"}},
        {GiantPinata, {"GiantPinataFinalizationSystem", "GiantPinataTouchSystem"}},
        {Log, {"LogDestroySystem", "LogMatchSystem"}},
        {MetalCrate, {"MetalCrateFinalizationSystem", "MetalCrateTouchSystem"}},
        {Mole, {"ConsistentMatchableMatchSystem", "ConsistentMatchableActivitySystem", "MoleFinalizationSystem"}},
        {Pinata, {"PinataFinalizationSystem", "PinataTouchSystem"}},
        {PopCorn, {Ball}},
        {PopcornGenerator,
         {"GeneratorElementsMatchSystem", "GeneratorElementsCleanupSystem", "PopcornCollisionSystem", Ball}},
        {Pump, {"GeneratorElementsMatchSystem", "GeneratorElementsCleanupSystem", "PumpCollisionSystem", Ball}},
        {SameColoredLanterns,
         {"SameColoredLanternsTouchSystem", "SameColoredLanternsFinalizationSystem", "SameColoredLanternsMatchSystem"}},
        {Soap, {Bubble, "SoapTouchSystem", "SoapFinalizationSystem", "SoapMatchSystem"}},
        {SpaceRocket, {"SpaceRocketFillSystem", "SpaceRocketFinalizationSystem", "SpaceRocketDestroySystem"}},
        {StaticBlocker, {"StaticBlockerFinalizationSystem", "StaticBlockerMatchSystem"}},
        {SuitCase,
         {"ConsistentMatchableMatchSystem", "ConsistentMatchableActivitySystem", "SuitcaseFinalizationSystem"}},
        {Ufo, {"UfoFinalizationSystem", "UfoMatchSystem", "UfoCollisionSystem"}},
    };
    const auto* family = families.Find(type);
    // A type without an entry is no error: the empty span adds nothing, and the caller still
    // counts the type as present.
    return family ? std::span(*family) : std::span<const FamilyEntry>();
}

}  // namespace hv::engine
