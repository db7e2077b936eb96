/*
 * Loads the postcard collections, tracks the progress of each postcard and pays a chest for a
 * completed collection. EarlyInit reads the metadata, ApplySaveDTO may then restore saved
 * progress, and Init fills the gaps and starts listening for opened info points. An opened info
 * point only joins a queue, and its postcard is dealt with when PresentAchievedPostcards runs.
 * Metadata and progress are separate lists joined by collection and postcard ids, while info point
 * ids lead to postcards through the metadata. Chests are paid in a cycle steered by
 * NextCollectionRewardIndex.
 */
#include "rewards/postcards/PostcardManager.hpp"

#include <fmt/format.h>

#include "contracts/game/IMapFlowTasks.hpp"
#include "contracts/map/IInfoPointsManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/IMapProgressManager.hpp"
#include "contracts/map/MapConsts.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/requests/ProgressRequestTasks.hpp"
#include "contracts/requests/ReportRequestTasks.hpp"
#include "contracts/rewards/RewardWindowData.hpp"
#include "contracts/services/IPlayerManager.hpp"
#include "contracts/ui/IWindowsManager.hpp"
#include "framework/injection/Injector.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/tasks/ITaskScheduler.hpp"
#include "framework/tasks/TaskCompositions.hpp"

namespace hv::rewards {

namespace {

void Warn(const std::string& message) { DebugLogger::LogWarning(message, LogTags::Configs); }

}  // namespace

// Any ".." is refused, even inside a name such as "a..b", and so is either kind of slash.
bool PostcardManager::IsSafeName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}

// Gathers file names from two sources: the manifest, and the episodes already in progress, so a
// missing or unreadable manifest still leaves the collections of those episodes. An episode with
// the asset name "Rome" adds "Rome_PostcardsCollection" unless the manifest has it. Files that are
// empty or cannot be parsed are passed over without a warning.
void PostcardManager::EarlyInit() {
    _collectionMeta.clear();
    const std::string folder = map::MapConsts::EpisodesMetaRelativePath;
    std::vector<std::string> names;
    if (const std::string text = _localDataManager->LoadData(folder + ManifestName, false, false); !text.empty())
        names = _localDataManager->Deserialize<std::vector<std::string>>(text).value_or(std::vector<std::string>());
    for (const map::MapEpisodeProgress& episode : _mapProgressManager->Episodes()) {
        if (episode.AssetName.empty()) continue;
        const std::string name = episode.AssetName + CollectionSuffix;
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    for (const std::string& name : names) {
        // A downloaded manifest names files in the folder, and nothing beyond it.
        if (!IsSafeName(name)) {
            Warn(fmt::format("The postcards' manifest names \"{}\", which is no file of its folder", name));
            continue;
        }
        const std::string text = _localDataManager->LoadData(folder + name, false, false);
        std::optional<PostcardCollectionMeta> collection;
        if (!text.empty()) collection = _localDataManager->Deserialize<PostcardCollectionMeta>(text);
        if (collection) _collectionMeta.push_back(std::move(*collection));
    }
    OnEarlyInitEvent.Invoke(*this);
}

// Only adds records and never alters or removes one, so it can run over restored progress. If the
// metadata has postcards A, B and C and the progress has A and B, only C is added.
void PostcardManager::CompleteProgress() {
    for (const PostcardCollectionMeta& meta : _collectionMeta) {
        auto progress = std::ranges::find(_collectionProgress, meta.Id, &PostcardCollectionProgress::Id);
        if (progress == _collectionProgress.end()) {
            _collectionProgress.push_back({.Id = meta.Id});
            // The push may have moved the vector's storage, so the iterator is taken anew.
            progress = std::prev(_collectionProgress.end());
        }
        // Postcards added to a collection after its progress was made get theirs.
        for (const PostcardMeta& postcard : meta.Postcards) {
            const bool has = std::ranges::any_of(
                progress->Postcards, [&](const PostcardProgress& record) { return record.Id == postcard.Id; });
            if (!has) progress->Postcards.push_back({.Id = postcard.Id, .InfoPointId = postcard.InfoPointId});
        }
    }
}

// Starts over: every postcard state and every mark of a paid chest is lost, so callers must write
// back what they want to keep.
void PostcardManager::GenerateProgress() {
    _collectionProgress.clear();
    CompleteProgress();
}

// Needs the metadata from EarlyInit, and any save must have been applied before it. The steps are
// ordered: progress is completed first, because ValidateProgress at the end skips collections and
// postcards that have no record.
void PostcardManager::Init() {
    CompleteProgress();
    if (auto* infoPoints = _infoPointsManager.Get())
        infoPoints->OnInfoPointOpenedEvent.Add(this, &PostcardManager::OnInfoPointOpened);
    // A save holds only the ids of waiting info points; here they become full entries again. An id
    // without metadata is dropped, while one without progress is queued with a null progress.
    for (const std::string& id : _infoPointIdsToHandle) {
        std::optional<map::MapInfoPointMeta> meta = _mapMetaManager->GetInfoPoint(id);
        if (!meta) continue;
        std::optional<map::MapInfoPointProgress> progress = _mapProgressManager->GetInfoPoint(id);
        _infoPointsToHandle.emplace_back(std::make_shared<map::MapInfoPointMeta>(std::move(*meta)),
                                         progress ? std::make_shared<map::MapInfoPointProgress>(*progress) : nullptr);
    }
    _infoPointIdsToHandle.clear();
    ValidateProgress();
}

// Only queues the info point; the postcard's state does not change yet. The check for Meta matters
// later, since PresentAchievedPostcards reads it from each queued entry without looking.
void PostcardManager::OnInfoPointOpened(const map::MapInfoPoint& infoPoint) {
    if (!infoPoint.Meta) return;
    if (!FindPostcardMetaByInfoPointId(infoPoint.Meta->Id)) {
        Warn(fmt::format("The info point {} has no postcard", infoPoint.Meta->Id));
        return;
    }
    _infoPointsToHandle.push_back(infoPoint);
}

std::vector<std::string> PostcardManager::PendingInfoPointIds() const {
    std::vector<std::string> ids;
    for (const map::MapInfoPoint& infoPoint : _infoPointsToHandle) {
        if (infoPoint.Meta) ids.push_back(infoPoint.Meta->Id);
    }
    return ids;
}

// Handles the queue from the newest entry to the oldest. A single entry gets an animation if the
// map flow is there, and neither its state nor the count is changed here. Otherwise the postcards
// are marked Passed at once, while the sequence is still being built: three queued postcards raise
// DiscoveredPostcardsCount by three and play nothing.
void PostcardManager::PresentAchievedPostcards(Callback doneCallback) {
    IsNewPostcardAchieved = !_infoPointsToHandle.empty();
    TaskSequenceBuilder sequence;
    // Counts the whole queue, including entries whose postcard is not found and which the loop
    // skips.
    const std::size_t count = _infoPointsToHandle.size();
    for (auto infoPoint = _infoPointsToHandle.rbegin(); infoPoint != _infoPointsToHandle.rend(); ++infoPoint) {
        const std::string& id = infoPoint->Meta->Id;
        const std::optional<PostcardMeta> postcard = FindPostcardMetaByInfoPointId(id);
        if (!postcard) continue;
        if (count == 1 && _mapFlowTasks.Get()) {
            sequence.Add(_mapFlowTasks->AnimateAchievePostcard(*infoPoint->Meta, *postcard));
        } else {
            ReportPostcardProgressState(id, PostcardStates::Passed);
            ++DiscoveredPostcardsCount;
        }
    }
    // The queue is emptied as a step of the sequence, after the animation if there is one, so
    // until then a save still lists the info point as pending.
    sequence.Add(TaskAction{this, [this](Task&) { _infoPointsToHandle.clear(); }});
    // The count is tested now, with the loop's additions in it, and not when the step runs.
    if (DiscoveredPostcardsCount > 0) sequence.Add(TaskAction{this, [this](Task&) { RaiseOnChanged(); }});
    // The callback is the last step and is also reached when the queue was empty.
    sequence.Add(TaskAction{this, [doneCallback](Task&) {
                                if (doneCallback) doneCallback();
                            }});
    _taskScheduler->ExecuteImmediately(sequence.Build());
}

// Searches the collections in load order and returns a copy of the first match. This is the bridge
// from the map's info point ids to postcard ids, which the progress is searched by.
std::optional<PostcardMeta> PostcardManager::FindPostcardMetaByInfoPointId(const std::string& infoPointId) const {
    for (const PostcardCollectionMeta& collection : _collectionMeta) {
        if (auto postcard =
                collection.FindPostcard([&](const PostcardMeta& p) { return p.InfoPointId == infoPointId; }))
            return postcard;
    }
    return std::nullopt;
}

std::optional<PostcardMeta> PostcardManager::FindPostcardMetaByPostcardId(const std::string& postcardId) const {
    for (const PostcardCollectionMeta& collection : _collectionMeta) {
        if (auto postcard = collection.FindPostcard([&](const PostcardMeta& p) { return p.Id == postcardId; }))
            return postcard;
    }
    return std::nullopt;
}

std::optional<PostcardProgress> PostcardManager::FindPostcardProgress(const std::string& postcardId) const {
    for (const PostcardCollectionProgress& collection : _collectionProgress) {
        if (auto postcard = collection.FindPostcard([&](const PostcardProgress& p) { return p.Id == postcardId; }))
            return postcard;
    }
    return std::nullopt;
}

// Returns a copy, so changing the result does not change the manager's progress. Code that must
// write uses FindLiveProgressOfPostcard or searches the list itself.
std::optional<PostcardCollectionProgress> PostcardManager::FindCollectionProgress(const std::string& id) const {
    const auto found = std::ranges::find(_collectionProgress, id, &PostcardCollectionProgress::Id);
    if (found == _collectionProgress.end()) return std::nullopt;
    return *found;
}

std::optional<PostcardCollectionMeta> PostcardManager::FindCollectionMeta(const std::string& id) const {
    const auto found = std::ranges::find(_collectionMeta, id, &PostcardCollectionMeta::Id);
    if (found == _collectionMeta.end()) return std::nullopt;
    return *found;
}

std::optional<PostcardCollectionProgress> PostcardManager::FindCollectionByPostcardId(
    const std::string& postcardId) const {
    for (const PostcardCollectionProgress& collection : _collectionProgress) {
        if (collection.IsPostcardExists([&](const PostcardProgress& p) { return p.Id == postcardId; }))
            return collection;
    }
    return std::nullopt;
}

// Replaces all progress with the legacy one. The records are rebuilt as Closed first, so a
// postcard that the legacy data leaves out ends up Closed. Collections without metadata are
// skipped, and OnChange is raised once at the end and not for each postcard.
void PostcardManager::ConvertAndApplyLegacyProgress(const persistence::PostcardChestProgressDTO& postcardChest) {
    GenerateProgress();
    for (const persistence::PoscardCollectionProgressDTO& collection : postcardChest.Collections) {
        const auto progress = std::ranges::find(_collectionProgress, collection.Id, &PostcardCollectionProgress::Id);
        if (progress == _collectionProgress.end()) continue;
        progress->IsRewardDispatched = collection.IsRewardDispatched;
        for (const persistence::PostcardProgressDTO& postcard : collection.Postcards) {
            // A postcard that the city does not hold is passed over.
            if (progress->IsPostcardExists([&](const PostcardProgress& p) { return p.Id == postcard.Id; }))
                progress->ReportPostcardProgress(
                    {.Id = postcard.Id,
                     .State = postcard.IsAchieved ? PostcardStates::Passed : PostcardStates::Closed});
        }
    }
    OnChange.Invoke();
}

// The pointer leads into `_collectionProgress` and is good only until that list is rebuilt or
// grows, so it should be used at once and not stored.
PostcardCollectionProgress* PostcardManager::FindLiveProgressOfPostcard(const std::string& postcardId) {
    for (PostcardCollectionProgress& collection : _collectionProgress) {
        if (collection.IsPostcardExists([&](const PostcardProgress& p) { return p.Id == postcardId; }))
            return &collection;
    }
    return nullptr;
}

// Raises no event, unlike ReportPostcardProgressState, and takes a postcard id where that one
// takes an info point id. An unknown id is ignored.
void PostcardManager::SetState(const std::string& postcardId, PostcardStates state) {
    if (PostcardCollectionProgress* collection = FindLiveProgressOfPostcard(postcardId))
        collection->ReportPostcardProgress({.Id = postcardId, .State = state});
}

// Goes from the info point to its postcard's metadata and from there to the progress. If either
// step finds nothing the answer is Closed, so an unknown id looks the same as a postcard not
// opened yet.
PostcardStates PostcardManager::GetPostcardState(const std::string& infoPointId) const {
    const std::optional<PostcardMeta> meta = FindPostcardMetaByInfoPointId(infoPointId);
    const std::optional<PostcardProgress> progress = meta ? FindPostcardProgress(meta->Id) : std::nullopt;
    return progress ? progress->State : PostcardStates::Closed;
}

void PostcardManager::ReportPostcardProgressState(const std::string& infoPointId, PostcardStates state) {
    const std::optional<PostcardMeta> meta = FindPostcardMetaByInfoPointId(infoPointId);
    if (!meta) return;
    PostcardCollectionProgress* collection = FindLiveProgressOfPostcard(meta->Id);
    if (!collection) return;
    collection->ReportPostcardProgress({.Id = meta->Id, .State = state});
    // The record is read back from the collection, so listeners get it as stored and not just the
    // id and state passed in.
    if (auto changed = collection->FindPostcard([&](const PostcardProgress& p) { return p.Id == meta->Id; }))
        OnPostcardStateChangedEvent.Invoke(*changed);
}

// A chest is ready when its collection's reward is available and has not been paid yet.
bool PostcardManager::IsReadyToClaimChestsAvailable() const {
    return std::ranges::any_of(_collectionProgress, [](const PostcardCollectionProgress& collection) {
        return collection.IsRewardAvailable() && !collection.IsRewardDispatched;
    });
}

// The result counts from 0. Progress stores such an index directly, while metadata stores a number
// counting from 1, so an OpenLevelNumber of 12 gives 11. An unknown postcard gives 0, the same as
// the first level.
int PostcardManager::LevelIndex(const std::string& postcardId) const {
    const std::optional<PostcardMeta> meta = FindPostcardMetaByPostcardId(postcardId);
    if (!meta) return 0;
    for (const map::MapEpisodeProgress& episode : _mapProgressManager->Episodes()) {
        for (const map::MapInfoPointProgress& infoPoint : episode.InfoPoints) {
            if (infoPoint.Id == meta->InfoPointId) return infoPoint.OpenLevelIndex;
        }
    }
    // An episode not opened yet has no progress; its metadata knows the level.
    if (const std::optional<map::MapInfoPointMeta> infoPoint = _mapMetaManager->GetInfoPoint(meta->InfoPointId))
        return infoPoint->OpenLevelNumber - 1;
    return 0;
}

// A config that cannot be had leaves the list empty, and since ReportDispatchCollectionReward
// loads whenever the list is empty, the next claim tries again.
void PostcardManager::LoadRewards() {
    _collectionRewards = _localDataManager
                             ->GetConfigOverridenByCDN<std::vector<PostcardCollectionRewardDTO>>(
                                 persistence::LocalPathConstants::POSTCARD_CHEST)
                             .value_or(std::vector<PostcardCollectionRewardDTO>());
}

// Opens the reward window for the chest that the counter names. The collection is not marked as
// paid here; that waits for OnChestRewarded, so a window that never reports its rewards leaves the
// chest claimable.
void PostcardManager::ReportDispatchCollectionReward(const std::string& collectionId) {
    if (_collectionRewards.empty()) LoadRewards();
    const auto collection = std::ranges::find(_collectionProgress, collectionId, &PostcardCollectionProgress::Id);
    if (collection == _collectionProgress.end() || _collectionRewards.empty()) {
        Warn(fmt::format("The postcards of {} have no chest to pay", collectionId));
        return;
    }
    auto entry = std::ranges::find(_collectionRewards, NextCollectionRewardIndex, &PostcardCollectionRewardDTO::Index);
    if (entry == _collectionRewards.end()) {
        // A counter that names no chest pays the first.
        entry = _collectionRewards.begin();
        // The counter is moved along with the entry, because the product movement below and the
        // step to the next chest both start from it. With chests 1 to 3 and a counter of 7, chest
        // 1 is paid and the counter becomes 1.
        NextCollectionRewardIndex = entry->Index;
    }
    auto data = std::make_shared<RewardsWindowData>();
    data->Type = ChestType::Postcard;
    for (const PostcardRewardDTO& item : entry->Rewards)
        data->Rewards.push_back({static_cast<economy::GeneralItemId>(item.Id), item.Quantity});
    data->ProductMovementDto = economy::ProductMovementDTO::Rewarded(
        economy::ProductMovementDTO::TriggerSourceId::PostcardsChest, std::to_string(NextCollectionRewardIndex));
    // The id is captured by value, since the callback runs after this call has returned and the
    // caller's string may be gone.
    data->OnRewardReceived = {
        this, [this, collectionId](const std::vector<persistence::RewardItem>&) { OnChestRewarded(collectionId); }};
    _windowsManager->Open(ui::WindowId::REWARDS, data);
}

// Moves the counter to the next chest, or back to the first in the list when no chest has the
// following index: with chests 1, 2 and 3 it goes 1, 2, 3, 1. The list cannot be empty here, as
// ReportDispatchCollectionReward opens no window without one. The counter moves even if the
// collection's progress has gone meanwhile.
void PostcardManager::OnChestRewarded(const std::string& collectionId) {
    const bool hasNext = std::ranges::any_of(_collectionRewards, [this](const PostcardCollectionRewardDTO& reward) {
        return reward.Index == NextCollectionRewardIndex + 1;
    });
    NextCollectionRewardIndex = hasNext ? NextCollectionRewardIndex + 1 : _collectionRewards.front().Index;
    const auto collection = std::ranges::find(_collectionProgress, collectionId, &PostcardCollectionProgress::Id);
    if (collection == _collectionProgress.end()) return;
    // Set before OnChange and the requests, so that whoever reads the collection from there on
    // finds it paid.
    collection->IsRewardDispatched = true;
    OnChange.Invoke();
    _taskScheduler->ExecuteImmediately(
        TaskSequenceBuilder()
            .Add(std::make_shared<persistence::ProgressSendAllRequestTask>(*_injector))
            .Add(std::make_shared<persistence::ReportServerDictionaryRequestTask>(*_injector))
            .Build());
    OnCollectionRewardsDispatchedEvent.Invoke(*collection);
}

// Catches up postcards whose level the player has left well behind. At visible level 10 the limit
// is 10 - 3 = 7, so an info point opening at level 6 turns its Closed postcard to Opened, while
// one at level 7 stays. Postcards already Opened or Passed are never touched, so it can be run
// again.
void PostcardManager::ValidateProgress() {
    if (!_playerManager.Get()) return;
    const int level = _playerManager->VisibleLevel();
    for (const PostcardCollectionMeta& meta : _collectionMeta) {
        const std::optional<PostcardCollectionProgress> progress = FindCollectionProgress(meta.Id);
        if (!progress) continue;
        // Sorting works in place and the metadata must keep its order, so a copy is sorted. The
        // order decides in which sequence the state events are raised.
        PostcardCollectionMeta sorted = meta;
        sorted.SortPostcards();
        for (const PostcardMeta& postcard : sorted.Postcards) {
            const std::optional<PostcardProgress> record =
                progress->FindPostcard([&](const PostcardProgress& p) { return p.Id == postcard.Id; });
            if (!record || record->State != PostcardStates::Closed) continue;
            const std::optional<map::MapInfoPointProgress> infoPoint =
                _mapProgressManager->GetInfoPoint(postcard.InfoPointId);
            if (infoPoint && infoPoint->VisibleOpenLevelNumber < level - 3)
                ReportPostcardProgressState(postcard.InfoPointId, PostcardStates::Opened);
        }
    }
}

persistence::SaveRecord PostcardManager::GetSaveDTO() {
    return PostcardsSaveDTO{.Collections = _collectionProgress,
                            .NextPostcardCollectionRewardIndex = NextCollectionRewardIndex,
                            .DiscoveredPostcardsCount = DiscoveredPostcardsCount,
                            .InfoPointsToHandle = PendingInfoPointIds()};
}

// Copies the saved values as they are; the waiting ids become queue entries in Init. Without a
// record of this type only the chest counter is set, and the progress stays as it was.
void PostcardManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<PostcardsSaveDTO>();
    if (!record) {
        NextCollectionRewardIndex = 1;
        return;
    }
    _collectionProgress = record->Collections;
    NextCollectionRewardIndex = record->NextPostcardCollectionRewardIndex;
    DiscoveredPostcardsCount = record->DiscoveredPostcardsCount;
    _infoPointIdsToHandle = record->InfoPointsToHandle;
}

// Writes only postcards that are not Closed, each as achieved, so Opened and Passed are not told
// apart and both read back as Passed. Every collection is written, even with no postcards, to
// carry its IsRewardDispatched.
persistence::PostcardStorageDTO PostcardManager::GenerateServerSaveDTO() const {
    persistence::PostcardChestProgressDTO chest;
    chest.IsNewPostcardOpened = true;
    chest.IsNewPostcardAchieved = true;
    chest.DispatchRewardIndex = NextCollectionRewardIndex;
    chest.NewPostcardsCount = 0;
    for (const PostcardCollectionProgress& collection : _collectionProgress) {
        persistence::PoscardCollectionProgressDTO dto{.Id = collection.Id,
                                                      .IsRewardDispatched = collection.IsRewardDispatched};
        for (const PostcardProgress& postcard : collection.Postcards) {
            if (postcard.State != PostcardStates::Closed)
                dto.Postcards.push_back({.Id = postcard.Id, .IsAchieved = true});
        }
        chest.Collections.push_back(std::move(dto));
    }
    return {.ChestProgress = std::move(chest)};
}

// All checks come before the first change, so a result of false means that the local progress is
// untouched. It is refused when local progress has a collection without metadata, or when the
// server names an unknown postcard. A save without chest progress is accepted and changes nothing.
bool PostcardManager::ApplyServerSaveDTO(const persistence::PostcardStorageDTO& dto) {
    if (!dto.ChestProgress) return true;
    const auto known = [this](const std::string& collectionId) {
        return std::ranges::any_of(_collectionMeta,
                                   [&](const PostcardCollectionMeta& meta) { return meta.Id == collectionId; });
    };
    for (const PostcardCollectionProgress& progress : _collectionProgress) {
        if (!known(progress.Id)) return false;
    }
    // Every postcard that the server names must be one of ours before anything changes.
    for (const persistence::PoscardCollectionProgressDTO& collection : dto.ChestProgress->Collections) {
        for (const persistence::PostcardProgressDTO& postcard : collection.Postcards) {
            if (!FindPostcardMetaByPostcardId(postcard.Id)) return false;
        }
    }
    ApplyKnownServerSaveDTO(dto);
    return true;
}

// Applies what it can without the checks of ApplyServerSaveDTO. Since the progress is rebuilt
// first, postcards that the server does not name become Closed. States are set by postcard id,
// whichever collection the server lists them under, and no event is raised.
void PostcardManager::ApplyKnownServerSaveDTO(const persistence::PostcardStorageDTO& dto) {
    if (!dto.ChestProgress) return;
    GenerateProgress();
    // A postcard that the collections lack has no progress to set.
    for (const persistence::PoscardCollectionProgressDTO& collection : dto.ChestProgress->Collections) {
        for (const persistence::PostcardProgressDTO& postcard : collection.Postcards)
            SetState(postcard.Id, postcard.IsAchieved ? PostcardStates::Passed : PostcardStates::Closed);
    }
    // Taken without comparing it to the chests; an index that matches none is handled when a chest
    // is next claimed.
    NextCollectionRewardIndex = dto.ChestProgress->DispatchRewardIndex;
    for (const persistence::PoscardCollectionProgressDTO& collection : dto.ChestProgress->Collections) {
        const auto progress = std::ranges::find(_collectionProgress, collection.Id, &PostcardCollectionProgress::Id);
        if (progress != _collectionProgress.end()) progress->IsRewardDispatched = collection.IsRewardDispatched;
    }
}

}  // namespace hv::rewards
