/*
 * Holds one level's running figures as a plain save record: counters, times, move totals, flags
 * and a tally per item used. A new record starts at zero, false or empty throughout. HV_RECORD
 * names every field again after the struct, so a field added to one belongs in the other too.
 */
#pragma once

#include <optional>

#include "contracts/backoffice/LevelAttemptInfo.hpp"
#include "contracts/persistence/ids/GeneralItemId.hpp"
#include "contracts/persistence/save/ManagerSavesDTO.hpp"
#include "engine/config/LevelCommonOptions.hpp"

namespace hv::services {

/// The counters of the level being played, kept in the save so that an abandoned level can still be reported.
struct Zirur2AnalyticsDTO : persistence::ManagerSaveDTOBase {
    int LevelAbilitiesCollected = 0;
    // Zero is also the starting value, so a time of 0 can't be told from one not yet set.
    int LevelStartTime = 0;
    int LevelEndTime = 0;
    int StartMoves = 0;
    int MovesLeft = 0;
    int UsedMoves = 0;
    int UsedStep5 = 0;
    int Closeness = 0;
    int SumGoals = 0;
    int SumTiles25 = 0;
    int SumTiles50 = 0;
    int SumTiles75 = 0;
    int SumTiles100 = 0;
    int SelectedVisibleLevel = 0;
    int NoMoreLivesShowForLevelSequence = 0;
    int UsedAbilityCount = 0;
    int UsedPowerUpsCount = 0;
    bool IsAnimationSkipped = false;
    bool WasTutorialOnLevel = false;
    OrderedMap<economy::GeneralItemId, int> AbilitiesUsed;
    // Empty until assigned, which differs from an attempt info holding default values; test it
    // before reading.
    std::optional<backoffice::LevelAttemptInfo> LevelAttemptInfoMediator;
    std::optional<engine::FileChangeData> FileChangeData;
    int GeneratedPowerUps = 0;
};
HV_RECORD(Zirur2AnalyticsDTO, (),
          (LevelAbilitiesCollected, LevelStartTime, LevelEndTime, StartMoves, MovesLeft, UsedMoves, UsedStep5,
           Closeness, SumGoals, SumTiles25, SumTiles50, SumTiles75, SumTiles100, SelectedVisibleLevel,
           NoMoreLivesShowForLevelSequence, UsedAbilityCount, UsedPowerUpsCount, IsAnimationSkipped, WasTutorialOnLevel,
           AbilitiesUsed, LevelAttemptInfoMediator, FileChangeData, GeneratedPowerUps))

}  // namespace hv::services
