/*
 * Numbers the steps of the tutorial funnel and declares the calls that report them. The steps are
 * split into enums by the place where they happen, but together they use each number from 1 to 81
 * exactly once. The compiler does not check this across enums, so a new step must take a number
 * that is free in all of them, the next being 82. Some calls receive the step itself, while others
 * leave the implementation to work it out from the player's progress. The manager is savable
 * because a step must stay reported after a restart.
 */
#pragma once

#include "contracts/persistence/save/ISavableManager.hpp"

namespace hv::services {

/// The steps of the tutorial funnel. They share one numbering, and the number is what is reported.
namespace AnalyticsTutorialState {

enum class Loading {
    FirstLoadingScreen = 1,
};

// TryReportMapLoadedState takes no argument, so the implementation has to know which of these
// three loads is happening.
enum class MapLoaded {
    MapFirstLoaded = 2,
    MapSecondLoaded = 11,
    MapThirdLoaded = 21,
};

// Levels 2 to 7 have both a start and a complete step. Level 1 has only a complete step, as its
// play click is counted from the welcome message, step 3.
enum class PopUpTutorial {
    MapWelcomeMessagePlayClicked = 3,
    Level_1_LevelCompleteNextClicked = 6,
    Level_2_LevelStartPlayClicked = 7,
    Level_2_LevelCompleteNextClicked = 10,
    Level_3_LevelStartPlayClicked = 13,
    Level_3_LevelCompleteNextClicked = 16,
    Level_4_LevelStartPlayClicked = 17,
    Level_4_LevelCompleteNextClicked = 20,
    Level_5_LevelStartPlayClicked = 23,
    Level_5_LevelCompleteNextClicked = 25,
    Level_6_LevelStartPlayClicked = 27,
    Level_6_LevelCompleteNextClicked = 29,
    Level_7_LevelStartPlayClicked = 30,
    Level_7_LevelCompleteNextClicked = 33,
};

// The number in a name is the level and the value is the step, and the two are unrelated:
// Level_9_CollectSouvenirBallsTutorial is step 34. Changing a value would count later reports
// under another step.
enum class LevelTutorial {
    Level_1_MatchTutorial = 4,
    Level_1_GoalsReminderContinueClicked = 5,
    Level_2_RocketCreationTutorial = 8,
    Level_2_UseRocketTutorial = 9,
    Level_3_BombCreationTutorial = 14,
    Level_3_UseBombTutorial = 15,
    Level_4_ColorCompassCreationTutorial = 18,
    Level_4_UseColorCompassTutorial = 19,
    Level_5_MixPowerUpsTutorial = 24,
    Level_6_DropdownCactusesTutorial = 28,
    Level_7_TapToSelectHammerTutorial = 31,
    Level_7_TapToRemoveCubeTutorial = 32,
    Level_9_CollectSouvenirBallsTutorial = 34,
    Level_11_CollectButterFliesTutorial = 35,
    Level_13_ChargeCompassBlastTutorial = 36,
    Level_13_AbilityUseTutorial = 37,
    Level_14_BurstBubblesTutorial = 38,
    Level_18_SelectRocketMakerTutorial = 39,
    Level_18_ChooseColorToUseRocketTutorial = 40,
    Level_23_SelectColorMagnetTutorial = 41,
    Level_23_ChooseColorToUseMagnetTutorial = 42,
    Level_31_RemoveSkyLatternTutorial = 43,
    Level_33_SelectCrossFireworksTutorial = 44,
    Level_33_ChooseCellToUseCrossFireworksTutorial = 45,
    Level_46_CrabTutorial = 46,
    Level_61_BoxOfSweetsTutorial = 47,
    Level_81_ChocolateTutorial = 48,
    Level_101_IceTutorial = 49,
    Level_121_ColoredBallsTutorial = 50,
    Level_141_TeleportTutorial = 52,
    Level_181_GeneratorAimTutorial = 53,
    Level_221_ColorCrateTutorial = 54,
    Level_261_ColoredLatternsTutorial = 55,
    Level_301_DropdownHelicoptersTutorial = 56,
    Level_341_PearlSuitCaseTutorial = 57,
    Level_381_SameColoredLatternsTutorial = 58,
    Level_421_FireworksTutorial = 59,
    Level_461_BallPlusTwoTutorial = 60,
    Level_501_GeneratorBuble = 65,
    Level_581_ColorBlocker = 66,
    Level_661_AdditionalMoves = 67,
    Level_741_MetalCrate = 68,
    Level_821_Barrel = 69,
    Level_901_GiantPinata = 70,
    Level_981_SuperCube = 72,
    // Steps need not follow the order of levels: this one, at level 1101, is 71, while level 981
    // has 72.
    Level_1101_Mole = 71,
    Level_1221_Soap = 73,
    Level_1341_Pinata = 74,
    Level_1501_Pump = 75,
    Level_1661_Diamond = 76,
    Level_1821_SpaceRocket = 77,
    Level_1981_Billboard = 78,
    Level_2141_Ivy = 79,
    Level_2301_Birdhouse = 80,
    Level_2461_Log = 81,
};

// These fill the gaps in LevelTutorial: 51 lies between its 50 and 52, and 61 to 64 between its 60
// and 65.
enum class MapTutorial {
    MapStarChest_1_Tutorial = 12,
    MapPostcardTutorial = 22,
    MapSelectPowerUpTutorial = 26,
    MapStarChest_2_Tutorial = 51,
    TeamTutorial_1 = 61,
    TeamTutorial_1_2 = 62,
    TeamTutorial_2 = 63,
    TeamTutorial_2_1 = 64,
};

/// Picks the table of steps; never reported itself.
enum class PopUpTypeTutorial { WelcomeMessage, LevelStart, LevelComplete };

}  // namespace AnalyticsTutorialState

/// Reports each step of the tutorial funnel once in a player's life.
class ITutorialAnalyticsManager : public virtual persistence::ISavableManager {
public:
    virtual void TryReportFirstLoading() = 0;
    virtual void TryReportMapLoadedState() = 0;
    // Only the kind of window is passed, so the level must come from elsewhere: LevelComplete
    // means step 16 after level 3 but step 20 after level 4.
    virtual void TryReportPopUpTutorialState(AnalyticsTutorialState::PopUpTypeTutorial popUpType) = 0;
    virtual void TryReportLevelTutorialState(AnalyticsTutorialState::LevelTutorial state) = 0;
    virtual void TryReportMapTutorialState(AnalyticsTutorialState::MapTutorial state) = 0;
};

}  // namespace hv::services
