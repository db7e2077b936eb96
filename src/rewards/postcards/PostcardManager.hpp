/*
 * Declares the postcard manager, the record it saves, and the state that ties them together.
 * Metadata is loaded and read-only in use, progress is the mutable half that saves and the server
 * replace, and the two are matched by id. Lookups hand out copies, so changes from outside have to
 * go through the reporting and applying methods. EarlyInit must run before Init, with ApplySaveDTO
 * between them when there is a save.
 */
#pragma once

#include <memory>

#include "contracts/map/MapConsts.hpp"
#include "contracts/map/MapNode.hpp"
#include "contracts/persistence/save/ManagerSavesDTO.hpp"
#include "contracts/rewards/IPostcardManager.hpp"

namespace hv {
class IInjector;
class IManageableTaskScheduler;
}  // namespace hv
namespace hv::game {
class IMapFlowTasks;
}
namespace hv::map {
class IInfoPointsManager;
class IMapMetaManager;
class IMapProgressManager;
}  // namespace hv::map
namespace hv::persistence {
class ILocalDataManager;
}
namespace hv::services {
class IPlayerManager;
}
namespace hv::ui {
class IWindowsManager;
}

namespace hv::rewards {

// What the manager keeps between sessions. Metadata and chest contents are left out, as they are
// loaded from files and config again. The counter starts at 1, the same as in the manager.
struct PostcardsSaveDTO : persistence::ManagerSaveDTOBase {
    std::vector<PostcardCollectionProgress> Collections;
    int NextPostcardCollectionRewardIndex = 1;
    int DiscoveredPostcardsCount = 0;
    // Ids only; Init looks up the metadata and progress again, so a postcard not yet presented
    // survives a restart.
    std::vector<std::string> InfoPointsToHandle;
};
HV_RECORD(PostcardsSaveDTO, (),
          (Collections, NextPostcardCollectionRewardIndex, DiscoveredPostcardsCount, InfoPointsToHandle))

/// The postcard collections of the map, one for each city: a postcard for every info point that the map opens,
/// shown when the map's flow comes to it, and a chest for every collection completed.
class PostcardManager final : public IPostcardManager, public Tracked {
public:
    static constexpr const char* ManifestName = map::MapConsts::PostcardCollectionManifest;
    // Appended to an episode's asset name to form the file name of its collection, and must match
    // the names that the manifest uses, or a collection would be loaded twice.
    static constexpr const char* CollectionSuffix = "_PostcardsCollection";

    // Copies the whole list on each call; CollectionsMetaCount gives the size without that cost.
    std::vector<PostcardCollectionMeta> CollectionsMeta() const override { return _collectionMeta; }
    std::vector<PostcardCollectionProgress> CollectionsProgress() const override { return _collectionProgress; }
    std::optional<PostcardMeta> FindPostcardMetaByInfoPointId(const std::string& infoPointId) const override;
    std::optional<PostcardMeta> FindPostcardMetaByPostcardId(const std::string& postcardId) const override;
    std::optional<PostcardProgress> FindPostcardProgress(const std::string& postcardId) const override;
    std::optional<PostcardCollectionProgress> FindCollectionProgress(const std::string& id) const override;
    std::optional<PostcardCollectionMeta> FindCollectionMeta(const std::string& id) const override;
    std::optional<PostcardCollectionProgress> FindCollectionByPostcardId(const std::string& postcardId) const override;
    int CollectionsMetaCount() const override { return static_cast<int>(_collectionMeta.size()); }
    int CollectionsProgressCount() const override { return static_cast<int>(_collectionProgress.size()); }
    void ConvertAndApplyLegacyProgress(const persistence::PostcardChestProgressDTO& postcardChest) override;
    PostcardStates GetPostcardState(const std::string& infoPointId) const override;
    void ReportPostcardProgressState(const std::string& infoPointId, PostcardStates state) override;
    bool IsReadyToClaimChestsAvailable() const override;
    int LevelIndex(const std::string& postcardId) const override;
    void ReportDispatchCollectionReward(const std::string& collectionId) override;
    void ValidateProgress() override;
    void PresentAchievedPostcards(Callback doneCallback) override;
    persistence::PostcardStorageDTO GenerateServerSaveDTO() const override;
    bool ApplyServerSaveDTO(const persistence::PostcardStorageDTO& dto) override;
    void ApplyKnownServerSaveDTO(const persistence::PostcardStorageDTO& dto) override;

    // Resets only the chest counter; collections, their progress and the waiting info points stay.
    void Reset() override { NextCollectionRewardIndex = 1; }
    persistence::SaveRecord GetSaveDTO() override;
    void ApplySaveDTO(const persistence::SaveRecord& save) override;
    bool IsIconAvailable() const override { return true; }
    void EarlyInit() override;
    void Init() override;

    // Matches the Index of a chest in the reward config and is not a position in the list. It
    // advances when a chest's rewards are received, not when its window opens.
    int NextCollectionRewardIndex = 1;
    std::vector<std::string> PendingInfoPointIds() const;

    /// A collection's name from the manifest becomes part of a path: one that could leave its folder is refused.
    static bool IsSafeName(const std::string& name);

private:
    void OnInfoPointOpened(const map::MapInfoPoint& infoPoint);
    /// Adds the progress of collections and postcards that have none, all Closed.
    void CompleteProgress();
    void GenerateProgress();
    PostcardCollectionProgress* FindLiveProgressOfPostcard(const std::string& postcardId);
    void SetState(const std::string& postcardId, PostcardStates state);
    void LoadRewards();
    void OnChestRewarded(const std::string& collectionId);

    Inject<IManageableTaskScheduler> _taskScheduler{this};
    Inject<persistence::ILocalDataManager> _localDataManager{this};
    // This one, `_playerManager` and `_mapFlowTasks` may be absent: their users test Get() first
    // and skip the step or take another path.
    Inject<map::IInfoPointsManager> _infoPointsManager{this};
    Inject<map::IMapMetaManager> _mapMetaManager{this};
    Inject<map::IMapProgressManager> _mapProgressManager{this};
    Inject<ui::IWindowsManager> _windowsManager{this};
    Inject<services::IPlayerManager> _playerManager{this};
    Inject<game::IMapFlowTasks> _mapFlowTasks{this};
    Inject<IInjector> _injector{this};

    std::vector<PostcardCollectionMeta> _collectionMeta;
    // Holds one record per collection id. It may still lack collections or postcards after a save
    // is applied, until CompleteProgress adds them.
    std::vector<PostcardCollectionProgress> _collectionProgress;
    // Stays empty until the first chest is claimed, then serves later claims without loading
    // again.
    std::vector<PostcardCollectionRewardDTO> _collectionRewards;
    // Info points opened but not presented yet, oldest first. Each entry has its Meta set; its
    // progress may be null.
    std::vector<map::MapInfoPoint> _infoPointsToHandle;
    // Holds the saved ids only between ApplySaveDTO and Init, which turns them into
    // `_infoPointsToHandle` and clears this list.
    std::vector<std::string> _infoPointIdsToHandle;
};

}  // namespace hv::rewards
