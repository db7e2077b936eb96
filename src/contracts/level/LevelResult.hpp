#pragma once

#include "contracts/persistence/save/MapProgressRecords.hpp"

namespace hv::level {

enum class Zirur2GameType { Default, Normal, HillClimb, Debug, RoyalRush };
HV_ENUM(Zirur2GameType, Default, Normal, HillClimb, Debug, RoyalRush)

enum class LevelEndResult { Fail, Complete, Quit, AppClose };
HV_ENUM(LevelEndResult, Fail, Complete, Quit, AppClose)

/// What is known of the level that is being played, or was played last.
struct LevelResult {
    int Level = 0;
    Zirur2GameType LastGameMode = Zirur2GameType::Default;
    bool IsLastGameHillClimb = false;
    /// Set from the start of a level until it has a result.
    bool GameWasAbandoned = false;
    int Score = 0;
    int Stars = 0;
    int StarsInThisTry = 0;
    int StarsToAdd = 0;
    int MovesLeft = 0;
    /// The level's move budget, taken when the result is reported.
    int Moves = 0;
    int Attempts = 0;
    int RRAttempts = 0;
    int RRFirstCompletionAttempts = 0;
    int FirstCompletionAttempts = 0;
    /// The last report was a win that the map has not shown yet.
    bool IsHavePendingVictory = false;
    bool IsLevelComplete = false;
    std::vector<map::MapPointAttemps> AttemptsStructure;
    /// 1, or 2 or 3 while the odds for less or more progress than expected apply.
    int ColorConditionNumber = 1;
    /// A result is waiting to be applied to the map.
    bool IsDirty = false;
    // Kept only for the save record.
    int EpisodeNumber = 0;
    int Layer = 0;
    int SelectedLevel = 0;
    std::string SelectedEpisodeName;
    /// How the level before this one ended; after AppClose the map opens no after-level pop-ups.
    LevelEndResult PreviousLevelEndResult = LevelEndResult::AppClose;
};

}  // namespace hv::level
