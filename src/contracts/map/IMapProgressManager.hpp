#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contracts/map/MapMetaRecords.hpp"
#include "contracts/persistence/save/ISavableManager.hpp"
#include "contracts/persistence/save/MapProgressRecords.hpp"
#include "contracts/persistence/wire/ProgressGroups.hpp"
#include "platform/core/Event.hpp"

namespace hv::map {

/// The player's progress over the map: the opened episodes in the order of opening, their points and info points,
/// and the two episodes offered next. Everything that it hands out is a copy; a change is a reported copy.
class IMapProgressManager : public virtual persistence::ISavableManager {
public:
    /// The episode's id and its open index.
    Event<const std::string&, int> OnEpisodeOpenedEvent;
    /// The level index; raised on every report of a passed point.
    Event<int> OnPointPassedEvent;
    /// Raised whenever a look at the offer finds nothing left to open.
    Event<> OnLastEpisodeCompleted;

    virtual std::vector<MapEpisodeProgress> Episodes() const = 0;
    /// Tops the offer up first.
    virtual const std::vector<std::string>& NextEpisodesIds() = 0;
    virtual std::vector<std::string> BusyEpisodesAssets() const = 0;
    virtual std::optional<MapEpisodeProgress> MaxOpenedEpisode() const = 0;
    /// The last point of the last episode.
    virtual std::optional<MapPointProgress> MaxPoint() const = 0;
    /// The one point that is open.
    virtual std::optional<MapPointProgress> MaxOpenedPoint() const = 0;
    virtual std::optional<MapPointProgress> MaxPassedPoint() const = 0;
    /// The open point's level, else the last passed one's, else 0.
    virtual int MaxOpenedLevelIndex() const = 0;
    virtual const std::string& SelectedEpisodeId() const = 0;
    virtual void SetSelectedEpisodeId(std::string id) = 0;
    virtual std::optional<MapEpisodeMeta> SelectedEpisodeMeta() const = 0;
    virtual int TotalStars() const = 0;
    virtual bool IsMaxLevelInGame() const = 0;
    virtual bool LastEpisodeInGame() const = 0;

    /// Appends the episode with all its points closed. The id must be one of the loaded episodes.
    virtual void OpenEpisode(const std::string& id) = 0;
    virtual std::optional<MapEpisodeProgress> GetEpisodeById(const std::string& id) const = 0;
    /// The point of that level, from the first episode that holds one.
    virtual std::optional<MapPointProgress> FindPoint(int levelIndex) const = 0;
    std::optional<MapPointProgress> GetPoint(int levelIndex) const { return FindPoint(levelIndex); }
    virtual std::vector<MapPointProgress> GetNotSyncedLevels() const = 0;
    virtual void ApplyAllPointsSyncFlag(bool value) = 0;
    /// Raises no change: the caller saves with RaiseOnChanged.
    virtual void ReportPoint(const MapPointProgress& progress) = 0;
    virtual std::optional<MapInfoPointProgress> GetInfoPoint(const std::string& id) const = 0;
    virtual void ReportInfoPoint(const MapInfoPointProgress& progress) = 0;
    /// Opens the built-in episode on a fresh game.
    virtual void CheckEmbeddedEpisodes() = 0;
    virtual bool IsEpisodeOpen(const std::string& id) const = 0;
    virtual int GetEpisodeOpenIndex(const std::string& id) const = 0;
    /// Replaces the progress. False, and nothing changed, when the loaded episodes cannot hold the levels, or while an
    /// episode up to the furthest that the levels name has no loaded description: a level's episode is known by the
    /// level counts of every episode before it.
    virtual bool ConvertAndApplyServerProgress(const std::vector<persistence::CompletedLevelDTO>& completed) = 0;
    /// The same with the levels that the loaded episodes can hold: those past their last level are dropped, and those
    /// of an episode that they lack go to the episode that holds their number. False, and nothing changed, when even
    /// those cannot be placed, or while an episode that the placing counts on has no loaded description.
    virtual bool ConvertAndApplyKnownServerProgress(const std::vector<persistence::CompletedLevelDTO>& completed) = 0;
    /// One entry for every passed level; nothing while an opened episode, or one before the furthest opened, has no
    /// loaded description, since the levels cannot be numbered truly for the server then, and a whole progress that
    /// leaves them out or numbers them wrongly would take them from the account.
    virtual std::optional<std::vector<persistence::CompletedLevelDTO>> GenerateServerProgress() const = 0;
    virtual void RaiseOnChanged() = 0;
    /// The state in lines, for the testers' panel.
    virtual std::string ToString() const = 0;
    /// The stored episode itself, for reading.
    virtual const MapEpisodeProgress* GetEpisodeByLevelIndex(int levelIndex) const = 0;
    virtual int GetPointsWithFirstAttemptOnCurrentEpisodeCount() const = 0;
    /// Drops repeated episodes, and opens a point again if that left none open.
    virtual void ValidateEpisodesProgress() = 0;
    virtual void ValidateAssetNames() = 0;
};

}  // namespace hv::map
