/*
 * Keeps two maps from level index to variant, one that moves while a level is unwon and one that
 * is frozen by a win. ReportLevelEnd writes them, GetConfigIndex reads them with the frozen entry
 * first, and OnChange tells the listeners. Both maps go into the save record and come back from
 * it.
 */
#include "map/progress/DynamicDifficultyAdjustmentsManager.hpp"

#include <algorithm>

#include "contracts/level/ILastLevelResultManager.hpp"
#include "contracts/level/IZirur2Bridge.hpp"

namespace hv::map {
namespace {

/// The attempt after the one that just failed, counted the way the thresholds are written.
constexpr int NextAttemptOffset = 2;

int Find(const std::map<int, int>& indices, int levelIndex) {
    const auto found = indices.find(levelIndex);
    return found == indices.end() ? 0 : found->second;
}

}  // namespace

int DynamicDifficultyAdjustmentsManager::GetConfigIndex(int levelIndex) const {
    if (IsConfigIndexCompleted(levelIndex)) return GetCompletedConfigIndex(levelIndex);
    return GetProcessingConfigIndex(levelIndex);
}

int DynamicDifficultyAdjustmentsManager::GetCompletedConfigIndex(int levelIndex) const {
    return Find(_completed, levelIndex);
}

int DynamicDifficultyAdjustmentsManager::GetProcessingConfigIndex(int levelIndex) const {
    return Find(_processing, levelIndex);
}

// Gives the one-based place of the last listed threshold that the attempt has reached, or 0 when
// none is reached or there is no list. With thresholds 3, 6 and 10, attempt 7 reaches 6 and gives
// 2, while attempt 2 gives 0. The loop does not stop at a hit, so the list needs ascending order.
int DynamicDifficultyAdjustmentsManager::CalculateAlternateColorConfigIndex(int attempt) const {
    if (!_zirur2Bridge) return 0;
    const std::optional<std::vector<int>> thresholds = _zirur2Bridge->AlternativeColorConfigsIndexes();
    if (!thresholds) return 0;
    int reached = 0;
    for (const int threshold : *thresholds) {
        if (threshold <= attempt) reached = threshold;
    }
    if (reached <= 0) return 0;
    return static_cast<int>(std::ranges::find(*thresholds, reached) - thresholds->begin()) + 1;
}

void DynamicDifficultyAdjustmentsManager::ReportLevelEnd(int levelIndex, LevelEndResult result, int attempt) {
    // A won level stays as it is: losing it on a replay changes neither map and raises nothing.
    if (IsConfigIndexCompleted(levelIndex)) return;
    if (result == LevelEndResult::Complete) {
        CompleteConfigIndex(levelIndex);
    } else {
        if (_lastLevelResultManager && _zirur2Bridge && _lastLevelResultManager->Result().GameWasAbandoned)
            _zirur2Bridge->SetZirur2SelectedIndex(levelIndex);
        // After a lost attempt 4 the thresholds are compared with 6.
        ProcessConfigIndex(levelIndex, CalculateAlternateColorConfigIndex(attempt + NextAttemptOffset));
    }
    OnChange.Invoke();
}

void DynamicDifficultyAdjustmentsManager::ApplyServerSaveDTO(int levelIndex,
                                                             const std::optional<MapPointAttemps>& attempts) {
    if (!attempts) return;
    _processing[levelIndex] = attempts->Current;
    _completed[levelIndex] = attempts->Current;
    OnChange.Invoke();
}

void DynamicDifficultyAdjustmentsManager::Reset() {
    _processing.clear();
    _completed.clear();
}

persistence::SaveRecord DynamicDifficultyAdjustmentsManager::GetSaveDTO() {
    return DynamicDifficultyAdjustmentsSaveDTO{.ProcessingConfigsIndexes = _processing,
                                               .CompletedConfigIndexes = _completed};
}

void DynamicDifficultyAdjustmentsManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<DynamicDifficultyAdjustmentsSaveDTO>();
    // Without a record of this type both maps are emptied, so every level goes back to variant 0.
    if (!record) return Reset();
    _processing = record->ProcessingConfigsIndexes;
    _completed = record->CompletedConfigIndexes;
}

}  // namespace hv::map
