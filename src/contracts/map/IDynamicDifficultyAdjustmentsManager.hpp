#pragma once

#include <optional>

#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/persistence/save/MapProgressRecords.hpp"

namespace hv::map {

/// How a level ended.
enum class LevelEndResult { Fail = 0, Complete = 1, Quit = 2, AppClose = 3 };
HV_ENUM(LevelEndResult, Fail, Complete, Quit, AppClose)

/// Hears how each level ended.
class ILevelEndListener : public virtual Injectable {
public:
    virtual void ReportLevelEnd(int levelIndex, LevelEndResult result, int attempt) = 0;
};

/// Chooses the variant of a level by the attempts that failed, and keeps the one that won.
class IDynamicDifficultyAdjustmentsManager : public virtual ILevelEndListener,
                                             public virtual persistence::ISavableManager {
public:
    /// The variant of the level that this player gets; 0 is the level as it is written.
    virtual int GetConfigIndex(int levelIndex) const = 0;
    /// The variant for that attempt by the thresholds of the level that the board holds.
    virtual int CalculateAlternateColorConfigIndex(int attempt) const = 0;
    /// Freezes the level at the counter's Current.
    virtual void ApplyServerSaveDTO(int levelIndex, const std::optional<MapPointAttemps>& attempts) = 0;
    virtual void ProcessConfigIndex(int levelIndex, int configIndex) = 0;
    virtual void CompleteConfigIndex(int levelIndex) = 0;
};

}  // namespace hv::map
