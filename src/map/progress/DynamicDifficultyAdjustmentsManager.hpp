/*
 * Declares the save record and the manager that hold variant indices by level; the manager copies
 * its two maps into the record and back.
 */
#pragma once

#include <map>

#include "contracts/map/IDynamicDifficultyAdjustmentsManager.hpp"

namespace hv::level {
class ILastLevelResultManager;
class IZirur2Bridge;
}  // namespace hv::level

namespace hv::map {

struct DynamicDifficultyAdjustmentsSaveDTO : persistence::ManagerSaveDTOBase {
    std::map<int, int> ProcessingConfigsIndexes;
    std::map<int, int> CompletedConfigIndexes;
};
HV_RECORD(DynamicDifficultyAdjustmentsSaveDTO, (), (ProcessingConfigsIndexes, CompletedConfigIndexes))

/// After each attempt that did not win, the variant for the next is chosen by the level's attempt thresholds; a win
/// freezes the level at the variant that it was won with.
class DynamicDifficultyAdjustmentsManager final : public IDynamicDifficultyAdjustmentsManager {
public:
    int GetConfigIndex(int levelIndex) const override;
    int CalculateAlternateColorConfigIndex(int attempt) const override;
    void ApplyServerSaveDTO(int levelIndex, const std::optional<MapPointAttemps>& attempts) override;
    // Writes only the running choice; once the level is frozen, GetConfigIndex no longer reads
    // this value.
    void ProcessConfigIndex(int levelIndex, int configIndex) override { _processing[levelIndex] = configIndex; }
    // Freezes whatever choice is running, so a level that has no running entry is frozen at 0.
    void CompleteConfigIndex(int levelIndex) override {
        CompleteConfigIndex(levelIndex, GetProcessingConfigIndex(levelIndex));
    }
    void ReportLevelEnd(int levelIndex, LevelEndResult result, int attempt) override;

    // The presence of an entry marks the level as frozen, not its value, since 0 can be a frozen
    // variant too. The two getters below return 0 for an unknown level and cannot tell the cases
    // apart.
    bool IsConfigIndexCompleted(int levelIndex) const { return _completed.contains(levelIndex); }
    bool IsConfigIndexProcessing(int levelIndex) const { return _processing.contains(levelIndex); }
    int GetCompletedConfigIndex(int levelIndex) const;
    int GetProcessingConfigIndex(int levelIndex) const;
    void CompleteConfigIndex(int levelIndex, int configIndex) { _completed[levelIndex] = configIndex; }
    void RaiseOnChange() { OnChange.Invoke(); }

    // Neither this nor ApplySaveDTO raises OnChange.
    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

private:
    Inject<level::ILastLevelResultManager> _lastLevelResultManager{this};
    Inject<level::IZirur2Bridge> _zirur2Bridge{this};

    std::map<int, int> _processing;
    std::map<int, int> _completed;
};

}  // namespace hv::map
