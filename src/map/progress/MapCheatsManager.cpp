/*
 * Moves the player's progress on to a chosen level by rewriting map points and handing them to the
 * progress manager. OpenLevel opens episodes until the level has a point, then ChangeLevel passes
 * the levels before it in its episode and opens it. The player's level is afterwards taken from
 * the progress itself.
 */
#include "map/progress/MapCheatsManager.hpp"

#include <algorithm>

#include "contracts/economy/IInventoryManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/services/IPlayerManager.hpp"

namespace hv::map {

void MapCheatsManager::PassPoint(MapPointProgress point) {
    point.State = MapPointStates::Passed;
    if (point.StarsCount == 0) {
        point.StarsCount = MaxStarsCount;
        if (_inventoryManager) _inventoryManager->Add(economy::GeneralItemId::Star, MaxStarsCount, false);
    }
    point.Attempts = 1;
    point.FirstCompletionAttempts = 1;
    _mapProgressManager->ReportPoint(point);
}

void MapCheatsManager::OpenPoint(MapPointProgress point) {
    point.StarsCount = 0;
    point.State = MapPointStates::Opened;
    point.Attempts = point.FirstCompletionAttempts = point.Score = 0;
    _mapProgressManager->ReportPoint(point);
}

void MapCheatsManager::UpdatePlayerLevel(bool ignoreRaiseOnChange) {
    // The furthest open level counts; the furthest passed one stands in when no level is open, as
    // after the last one has been won.
    auto point = _mapProgressManager->MaxOpenedPoint();
    if (!point) point = _mapProgressManager->MaxPassedPoint();
    if (point && _playerManager) _playerManager->CheatSetLevel(point->LevelIndex, ignoreRaiseOnChange);
}

void MapCheatsManager::OpenEpisode(const MapEpisodeMeta& episodeMeta) {
    if (const auto newest = _mapProgressManager->MaxOpenedEpisode()) {
        for (const MapPointProgress& point : newest->Points) PassPoint(point);
    }
    _mapProgressManager->OpenEpisode(episodeMeta.Id);
    // Read again, since the call above may have changed which episode is the newest.
    const auto newest = _mapProgressManager->MaxOpenedEpisode();
    if (newest && !newest->Points.empty()) OpenPoint(newest->Points.front());
    UpdatePlayerLevel(true);
}

// The point's State is the state asked for. Passed on level 7 passes the earlier levels of its
// episode and 7 itself, then opens 8 if that is closed; Opened stops at opening 7.
void MapCheatsManager::ChangeLevel(const MapPointProgress& point) {
    if (point.State == MapPointStates::Closed) return;
    const auto following = _mapProgressManager->GetPoint(point.LevelIndex + 1);
    // Opening a level whose successor is already open or passed would wipe its stars and score, so
    // nothing happens.
    if (point.State == MapPointStates::Opened && following && following->State != MapPointStates::Closed) return;

    if (const MapEpisodeProgress* episode = _mapProgressManager->GetEpisodeByLevelIndex(point.LevelIndex)) {
        // A copy, because PassPoint reports into the manager that the episode came from while this
        // loop runs.
        const std::vector<MapPointProgress> earlier = episode->Points;
        for (const MapPointProgress& before : earlier) {
            if (before.LevelIndex < point.LevelIndex) PassPoint(*_mapProgressManager->GetPoint(before.LevelIndex));
        }
    }
    if (point.State == MapPointStates::Passed) PassPoint(point);
    if (point.State == MapPointStates::Opened) OpenPoint(point);
    if (point.State != MapPointStates::Opened && following && following->State == MapPointStates::Closed)
        OpenPoint(*following);
    UpdatePlayerLevel(true);
}

void MapCheatsManager::ForceUpdate() {
    _mapProgressManager->RaiseOnChanged();
    UpdatePlayerLevel(false);
}

void MapCheatsManager::OpenLevel(int levelIndex) {
    // MaxLevelIndexInGame can be -1 when there are no episodes; the inner max keeps the clamp's
    // upper bound from falling below its lower one.
    levelIndex = std::clamp(levelIndex, 0, std::max(0, _mapMetaManager->MaxLevelIndexInGame()));
    while (!_mapProgressManager->GetPoint(levelIndex)) {
        const std::vector<std::string>& next = _mapProgressManager->NextEpisodesIds();
        if (next.empty()) return;  // The loaded episodes do not reach that far.
        const std::optional<MapEpisodeMeta> meta = _mapMetaManager->GetEpisodeById(next.front());
        if (!meta) return;
        OpenEpisode(*meta);
    }
    std::optional<MapPointProgress> found = _mapProgressManager->GetPoint(levelIndex);
    if (!found) return;
    MapPointProgress point = *found;
    point.State = MapPointStates::Opened;
    ChangeLevel(point);
}

}  // namespace hv::map
