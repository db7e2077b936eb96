#pragma once

#include <string>
#include <vector>

#include "contracts/map/IMapProgressManager.hpp"

namespace hv::map {

class IMapMetaManager;
class IDynamicDifficultyAdjustmentsManager;

struct MapProgressSaveDTO : persistence::ManagerSaveDTOBase {
    std::vector<MapEpisodeProgress> Episodes;
    std::vector<std::string> NextEpisodesIds;
    std::string SelectedEpisodeId;

    std::string ToString() const;
    static void Describe(Fields<MapProgressSaveDTO>& f);
};

/// The one owner of the map progress. Level indices run on over the episodes in the order of opening.
class MapProgressManager final : public IMapProgressManager {
public:
    /// The episode that is built into the game and opened on a fresh game.
    static constexpr char EmbeddedEpisodeId[] = "Amsterdam";

    std::vector<MapEpisodeProgress> Episodes() const override { return _episodes; }
    const std::vector<std::string>& NextEpisodesIds() override;
    std::vector<std::string> BusyEpisodesAssets() const override;
    std::optional<MapEpisodeProgress> MaxOpenedEpisode() const override;
    std::optional<MapPointProgress> MaxPoint() const override;
    std::optional<MapPointProgress> MaxOpenedPoint() const override;
    std::optional<MapPointProgress> MaxPassedPoint() const override;
    int MaxOpenedLevelIndex() const override;
    const std::string& SelectedEpisodeId() const override { return _selectedEpisodeId; }
    void SetSelectedEpisodeId(std::string id) override { _selectedEpisodeId = std::move(id); }
    std::optional<MapEpisodeMeta> SelectedEpisodeMeta() const override;
    int TotalStars() const override;
    bool IsMaxLevelInGame() const override;
    bool LastEpisodeInGame() const override { return _nextEpisodesIds.empty(); }

    void OpenEpisode(const std::string& id) override;
    std::optional<MapEpisodeProgress> GetEpisodeById(const std::string& id) const override;
    std::optional<MapPointProgress> FindPoint(int levelIndex) const override;
    std::vector<MapPointProgress> GetNotSyncedLevels() const override;
    void ApplyAllPointsSyncFlag(bool value) override;
    void ReportPoint(const MapPointProgress& progress) override;
    std::optional<MapInfoPointProgress> GetInfoPoint(const std::string& id) const override;
    void ReportInfoPoint(const MapInfoPointProgress& progress) override;
    void CheckEmbeddedEpisodes() override;
    bool IsEpisodeOpen(const std::string& id) const override;
    int GetEpisodeOpenIndex(const std::string& id) const override;
    bool ConvertAndApplyServerProgress(const std::vector<persistence::CompletedLevelDTO>& completed) override;
    bool ConvertAndApplyKnownServerProgress(const std::vector<persistence::CompletedLevelDTO>& completed) override;
    std::optional<std::vector<persistence::CompletedLevelDTO>> GenerateServerProgress() const override;
    void RaiseOnChanged() override { OnChange.Invoke(); }
    const MapEpisodeProgress* GetEpisodeByLevelIndex(int levelIndex) const override;
    int GetPointsWithFirstAttemptOnCurrentEpisodeCount() const override;
    void ValidateEpisodesProgress() override;
    void ValidateAssetNames() override;

    void Reset() override;
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;

    std::string ToString() const override;

private:
    void CheckNewEpisodesAvailability();
    MapEpisodeProgress* FindEpisode(const std::string& id);
    const MapEpisodeProgress* FindEpisode(const std::string& id) const;
    /// Drops what the server cannot mean, and fills the levels that it lost. False when that is impossible.
    bool ConvertAndApply(const std::vector<persistence::CompletedLevelDTO>& completed, bool dropsUnknown);
    bool FillGaps(std::vector<persistence::CompletedLevelDTO>& records) const;
    /// Whether every opened episode, and every episode before the furthest opened, has its description loaded.
    bool NumbersOpenedLevelsTruly() const;
    /// Whether the loaded descriptions place the server's levels truly: those of every episode up to the furthest that
    /// the levels name.
    bool PlacesServerLevelsTruly(const std::vector<persistence::CompletedLevelDTO>& records) const;
    void CompleteLastEpisode(MapEpisodeProgress& episode, const MapEpisodeMeta& meta) const;

    Inject<IMapMetaManager> _mapMetaManager{this};
    Inject<IDynamicDifficultyAdjustmentsManager> _difficultyManager{this};

    std::vector<MapEpisodeProgress> _episodes;
    std::vector<std::string> _nextEpisodesIds;
    std::string _selectedEpisodeId;
};

}  // namespace hv::map
