/*
 * Holds the player's progress over the map as a list of episodes, each with its points and info
 * points, and keeps a short queue of episodes that can be opened next. Opening an episode
 * continues the level numbering from the last point in the list, so list order matters to most
 * lookups here. Progress can also be turned into server records and rebuilt from them; the rebuild
 * works on local copies and replaces the episode list once nothing more can refuse. Saves copy the
 * episodes, the queue and the selected id as they are, and the two Validate methods repair a
 * loaded state as separate steps.
 */
#include "map/progress/MapProgressManager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "contracts/map/IDynamicDifficultyAdjustmentsManager.hpp"
#include "contracts/map/IMapMetaManager.hpp"
#include "contracts/map/MapPointUtil.hpp"
#include "framework/log/DebugLogger.hpp"
#include "framework/util/Ordering.hpp"

namespace hv::map {
namespace {

using persistence::CompletedLevelDTO;

// Score given to a level that FillGaps has to add because no record came for it.
constexpr int FillerScore = 2233;

// Works on its own copy, so callers may move a list in. The sort is stable: episodes with an equal
// OpenOrder keep the order they came in.
std::vector<MapEpisodeMeta> SortedByOpenOrder(std::vector<MapEpisodeMeta> metas) {
    StableSortBy(metas, &MapEpisodeMeta::OpenOrder);
    return metas;
}

// Finds the info point tied to a level by its number within the episode, counted from 1. The
// result points into `meta` and is valid only while that object lives; null means the level has
// none.
const MapInfoPointMeta* InfoPointAt(const MapEpisodeMeta& meta, int levelNumber) {
    const auto found = std::ranges::find(meta.InfoPoints, levelNumber, &MapInfoPointMeta::OpenLevelNumber);
    return found == meta.InfoPoints.end() ? nullptr : &*found;
}

// Copies both level numbers from the point, so the point's numbering must be settled before this
// is called. The fact index starts at 0 whatever the state is.
MapInfoPointProgress InfoPointFor(const MapInfoPointMeta& meta, const MapPointProgress& point,
                                  MapInfoPointStates state) {
    return {.Id = meta.Id,
            .State = state,
            .NextFactIndex = 0,
            .OpenLevelIndex = point.LevelIndex,
            .VisibleOpenLevelNumber = point.LevelVisibleNumber};
}

}  // namespace

// The keys belong to the save format: changing one would cut saves already written off from the
// member it is paired with.
void MapProgressSaveDTO::Describe(Fields<MapProgressSaveDTO>& f) {
    f("e", &MapProgressSaveDTO::Episodes);
    f("nei", &MapProgressSaveDTO::NextEpisodesIds);
    f("lce", &MapProgressSaveDTO::SelectedEpisodeId);
}

std::string MapProgressSaveDTO::ToString() const {
    std::string text = " - Map Progress Save - \n Episodes \n";
    for (const MapEpisodeProgress& episode : Episodes) text += episode.Id + "\n";
    text += "\nnext episodes ids\n\n";
    for (const std::string& id : NextEpisodesIds) text += id + ", ";
    return text + "Current selected episode id" + SelectedEpisodeId + "\n";
}

// Not a plain getter: it tops up the queue first and may fire OnLastEpisodeCompleted. The
// reference shows later changes to the queue, so copy the list before opening an episode while
// walking it.
const std::vector<std::string>& MapProgressManager::NextEpisodesIds() {
    CheckNewEpisodesAvailability();
    return _nextEpisodesIds;
}

std::vector<std::string> MapProgressManager::BusyEpisodesAssets() const {
    std::vector<std::string> assets;
    assets.reserve(_episodes.size());
    for (const MapEpisodeProgress& episode : _episodes) assets.push_back(episode.AssetName);
    return assets;
}

// Goes by OpenIndex and not by position in the list; with equal indexes the later entry wins
// because of the `>=`. The caller gets a copy, so changes to it do not reach the stored progress.
std::optional<MapEpisodeProgress> MapProgressManager::MaxOpenedEpisode() const {
    const MapEpisodeProgress* newest = nullptr;
    for (const MapEpisodeProgress& episode : _episodes) {
        if (!newest || episode.OpenIndex >= newest->OpenIndex) newest = &episode;
    }
    return newest ? std::optional(*newest) : std::nullopt;
}

// Goes by position, unlike MaxOpenedEpisode: the last point of the last stored episode, whatever
// its state. Empty when there are no episodes or the last one has no points.
std::optional<MapPointProgress> MapProgressManager::MaxPoint() const {
    if (_episodes.empty() || _episodes.back().Points.empty()) return std::nullopt;
    return _episodes.back().Points.back();
}

// Returns the first point in list order whose state is Opened; closed and passed points are
// skipped.
std::optional<MapPointProgress> MapProgressManager::MaxOpenedPoint() const {
    for (const MapEpisodeProgress& episode : _episodes) {
        for (const MapPointProgress& point : episode.Points) {
            if (point.State == MapPointStates::Opened) return point;
        }
    }
    return std::nullopt;
}

// Walks the whole list and keeps overwriting the result, so the passed point furthest along in
// list order wins.
std::optional<MapPointProgress> MapProgressManager::MaxPassedPoint() const {
    std::optional<MapPointProgress> last;
    for (const MapEpisodeProgress& episode : _episodes) {
        for (const MapPointProgress& point : episode.Points) {
            if (point.State == MapPointStates::Passed) last = point;
        }
    }
    return last;
}

// A point open for play comes before the last passed one; with neither, the answer is 0, which is
// also the index of the very first level.
int MapProgressManager::MaxOpenedLevelIndex() const {
    if (const auto opened = MaxOpenedPoint()) return opened->LevelIndex;
    if (const auto passed = MaxPassedPoint()) return passed->LevelIndex;
    return 0;
}

std::optional<MapEpisodeMeta> MapProgressManager::SelectedEpisodeMeta() const {
    if (_selectedEpisodeId.empty()) return std::nullopt;
    return _mapMetaManager->GetEpisodeById(_selectedEpisodeId);
}

int MapProgressManager::TotalStars() const {
    int stars = 0;
    for (const MapEpisodeProgress& episode : _episodes) stars += episode.TotalStars();
    return stars;
}

// True when the last passed level is also the last stored one and the queue is empty. The queue is
// read as it stands, without the top-up that NextEpisodesIds does.
bool MapProgressManager::IsMaxLevelInGame() const {
    const auto passed = MaxPassedPoint();
    const auto last = MaxPoint();
    return passed && last && passed->LevelIndex == last->LevelIndex && _nextEpisodesIds.empty();
}

// Appends the episode with all its points closed; making a point playable is left to others. It
// does not check whether the episode is already in the list, so callers have to, as
// CheckEmbeddedEpisodes does.
void MapProgressManager::OpenEpisode(const std::string& id) {
    const std::optional<MapEpisodeMeta> meta = _mapMetaManager->GetEpisodeById(id);
    if (!meta) {
        DebugLogger::LogError(fmt::format("No episode \"{}\" to open", id), LogTags::Map);
        return;
    }
    const auto last = MaxPoint();
    // Starts one below the first index because the loop increments before use. With no points yet
    // the first level gets index 0; after a last index of 9 the new episode starts at index 10,
    // visible number 11, level number 1.
    int levelIndex = last ? last->LevelIndex : -1;
    const auto newest = MaxOpenedEpisode();
    // Open indexes start at 1, which leaves 0 free for GetEpisodeOpenIndex to mean "not opened".
    const int openIndex = newest ? newest->OpenIndex + 1 : 1;

    MapEpisodeProgress episode{.Id = meta->Id, .AssetName = meta->AssetName, .OpenIndex = openIndex};
    for (int k = 1; k <= static_cast<int>(meta->Points.size()); ++k) {
        ++levelIndex;
        // This reference holds only until the next emplace_back may move the points, so the info
        // point copies what it needs within the same pass.
        const MapPointProgress& point =
            episode.Points.emplace_back(MapPointProgress{.State = MapPointStates::Closed,
                                                         .LevelNumber = k,
                                                         .LevelVisibleNumber = levelIndex + 1,
                                                         .LevelIndex = levelIndex});
        if (const MapInfoPointMeta* info = InfoPointAt(*meta, k))
            episode.InfoPoints.push_back(InfoPointFor(*info, point, MapInfoPointStates::Closed));
    }
    _episodes.push_back(std::move(episode));

    // Has to come after the push_back: the episode now counts as opened and cannot be queued again
    // as a candidate.
    CheckNewEpisodesAvailability();
    // Taking the id out can leave room in the queue, so it is filled again. With B and C queued,
    // opening B leaves C and the next episode by OpenOrder joins it; if B was the last one known,
    // the queue ends empty and OnLastEpisodeCompleted fires.
    if (Contains(_nextEpisodesIds, id)) {
        CheckNewEpisodesAvailability();
        std::erase(_nextEpisodesIds, id);
        CheckNewEpisodesAvailability();
    }
    // Fired last, so that listeners see both the new episode and the updated queue.
    OnEpisodeOpenedEvent.Invoke(id, openIndex);
}

// Keeps up to two episodes queued. A queue of two or more is left alone; a shorter one is filled
// with episodes neither queued nor opened, lowest OpenOrder first. With one queued, one is added;
// with none, up to two.
void MapProgressManager::CheckNewEpisodesAvailability() {
    if (_nextEpisodesIds.size() <= 1) {
        std::vector<MapEpisodeMeta> candidates;
        // The list is returned by value, so moving entries out of it leaves the meta manager's own
        // data intact.
        for (MapEpisodeMeta& meta : _mapMetaManager->EpisodesMeta()) {
            if (!Contains(_nextEpisodesIds, meta.Id) && !FindEpisode(meta.Id)) candidates.push_back(std::move(meta));
        }
        for (const MapEpisodeMeta& candidate : SortedByOpenOrder(std::move(candidates))) {
            if (_nextEpisodesIds.size() >= 2) break;
            _nextEpisodesIds.push_back(candidate.Id);
        }
    }
    // Fires on each call that ends with an empty queue, not just the first, so listeners must cope
    // with repeats.
    if (_nextEpisodesIds.empty()) OnLastEpisodeCompleted.Invoke();
}

// The pointer leads into `_episodes` and must not be kept across anything that adds, removes or
// replaces episodes. With duplicate ids the first entry is found.
MapEpisodeProgress* MapProgressManager::FindEpisode(const std::string& id) {
    const auto found = std::ranges::find(_episodes, id, &MapEpisodeProgress::Id);
    return found == _episodes.end() ? nullptr : &*found;
}

// The cast only shares the search with the other overload, which changes nothing itself; the
// result is const again.
const MapEpisodeProgress* MapProgressManager::FindEpisode(const std::string& id) const {
    return const_cast<MapProgressManager*>(this)->FindEpisode(id);
}

std::optional<MapEpisodeProgress> MapProgressManager::GetEpisodeById(const std::string& id) const {
    const MapEpisodeProgress* episode = FindEpisode(id);
    return episode ? std::optional(*episode) : std::nullopt;
}

std::optional<MapPointProgress> MapProgressManager::FindPoint(int levelIndex) const {
    for (const MapEpisodeProgress& episode : _episodes) {
        if (const MapPointProgress* point = episode.FindPoint(levelIndex)) return *point;
    }
    return std::nullopt;
}

std::vector<MapPointProgress> MapProgressManager::GetNotSyncedLevels() const {
    std::vector<MapPointProgress> points;
    for (const MapEpisodeProgress& episode : _episodes)
        std::ranges::copy(episode.GetNotSyncedLevels(), back_inserter(points));
    return points;
}

void MapProgressManager::ApplyAllPointsSyncFlag(bool value) {
    for (MapEpisodeProgress& episode : _episodes) episode.ApplyAllPointsSyncFlag(value);
}

// Hands the point to the first episode that holds its level index. An unknown index is ignored
// without an event. The episode is updated before OnPointPassedEvent fires, and the event comes
// with each report of a passed state, even for a level passed earlier.
void MapProgressManager::ReportPoint(const MapPointProgress& progress) {
    for (MapEpisodeProgress& episode : _episodes) {
        if (!episode.FindPoint(progress.LevelIndex)) continue;
        episode.ReportPoint(progress);
        if (progress.State == MapPointStates::Passed) OnPointPassedEvent.Invoke(progress.LevelIndex);
        return;
    }
}

std::optional<MapInfoPointProgress> MapProgressManager::GetInfoPoint(const std::string& id) const {
    for (const MapEpisodeProgress& episode : _episodes) {
        const auto found = std::ranges::find(episode.InfoPoints, id, &MapInfoPointProgress::Id);
        if (found != episode.InfoPoints.end()) return *found;
    }
    return std::nullopt;
}

// Matches by id, and the first episode that has the info point takes the report; an unknown id
// changes nothing.
void MapProgressManager::ReportInfoPoint(const MapInfoPointProgress& progress) {
    for (MapEpisodeProgress& episode : _episodes) {
        if (!episode.FindInfoPoint(progress.Id)) continue;
        episode.ReportInfoPoint(progress);
        return;
    }
}

// The check matters because OpenEpisode would append a second record for an episode already in the
// list.
void MapProgressManager::CheckEmbeddedEpisodes() {
    if (!FindEpisode(EmbeddedEpisodeId)) OpenEpisode(EmbeddedEpisodeId);
}

bool MapProgressManager::IsEpisodeOpen(const std::string& id) const {
    const MapEpisodeProgress* episode = FindEpisode(id);
    return episode && episode->IsOpen();
}

int MapProgressManager::GetEpisodeOpenIndex(const std::string& id) const {
    const MapEpisodeProgress* episode = FindEpisode(id);
    return episode ? episode->OpenIndex : 0;
}

// Tells whether the level indexes of the opened episodes can be relied on for the server. Each
// opened episode needs a loaded description, and so does whatever comes before the most recently
// opened one, since a missing episode would shift the numbers after it. With nothing opened the
// answer is true.
bool MapProgressManager::NumbersOpenedLevelsTruly() const {
    const std::optional<MapEpisodeProgress> newest = MaxOpenedEpisode();
    std::string furthest;
    for (const MapEpisodeProgress& episode : _episodes) {
        const std::optional<MapEpisodeMeta> meta = _mapMetaManager->GetEpisodeById(episode.Id);
        if (!meta) {
            DebugLogger::LogWarning(
                fmt::format("The description of the opened episode \"{}\" is not loaded", episode.Id), LogTags::Map);
            return false;
        }
        if (newest && newest->Id == episode.Id) furthest = meta->AssetName;
    }
    if (furthest.empty() || _mapMetaManager->HasReadEpisodesThrough(furthest)) return true;
    DebugLogger::LogWarning(
        fmt::format("An episode before \"{}\" has no loaded description, and the levels after it cannot be numbered",
                    furthest),
        LogTags::Map);
    return false;
}

// Server records name an episode by its OpenOrder, not by its string id. Each distinct number is
// checked once, and one that cannot be placed refuses the whole set.
bool MapProgressManager::PlacesServerLevelsTruly(const std::vector<CompletedLevelDTO>& records) const {
    const std::vector<MapEpisodeMeta> metas = _mapMetaManager->EpisodesMeta();
    std::set<int> named;
    for (const CompletedLevelDTO& record : records) named.insert(record.EpisodeID);
    for (const int number : named) {
        const auto meta = std::ranges::find(metas, number, &MapEpisodeMeta::OpenOrder);
        // An episode that the content lacks is one that it never had, unless some description could not be read.
        const bool isPlaced = meta == metas.end() ? !_mapMetaManager->HasUnreadEpisodes()
                                                  : _mapMetaManager->HasReadEpisodesThrough(meta->AssetName);
        if (isPlaced) continue;
        DebugLogger::LogWarning(
            fmt::format("The server's levels of episode {} are not placed while an episode up to it "
                        "has no loaded description",
                        number),
            LogTags::Map);
        return false;
    }
    return true;
}

// Empty optional means the numbering cannot be vouched for, which differs from an empty list,
// where no level is passed yet.
std::optional<std::vector<CompletedLevelDTO>> MapProgressManager::GenerateServerProgress() const {
    if (!NumbersOpenedLevelsTruly()) return std::nullopt;
    std::vector<CompletedLevelDTO> records;
    for (const MapEpisodeProgress& episode : _episodes) {
        // Dereferenced below without a check: NumbersOpenedLevelsTruly has already returned false
        // if any opened episode lacks its description.
        const std::optional<MapEpisodeMeta> meta = _mapMetaManager->GetEpisodeById(episode.Id);
        for (const MapPointProgress& point : episode.Points) {
            if (point.State != MapPointStates::Passed) continue;
            // The record's LevelNumber carries the index over the whole map, counted from 0, not
            // the point's number within its episode. ConvertAndApply reads it back the same way.
            records.push_back({.EpisodeID = meta->OpenOrder,
                               .LevelNumber = point.LevelIndex,
                               .BestScore = point.Score,
                               .StarsCount = point.StarsCount,
                               .Attempts = point.Attempts,
                               .FirstCompletionAttempts = point.FirstCompletionAttempts,
                               .MaskedAttempts = MapPointUtil::Encode(point.Attempt)});
        }
    }
    return records;
}

// Adds a record for each missing level from 0 to the highest one and gives all levels of a range
// one episode number. Needs at least one record, and level numbers that are unique and not
// negative. With two episodes of 3 points and levels 0, 1 and 4 numbered 1, 1 and 2, levels 2 and
// 3 are added and numbered 1 and 2. When it returns false, `records` may already be changed.
bool MapProgressManager::FillGaps(std::vector<CompletedLevelDTO>& records) const {
    const std::vector<MapEpisodeMeta> ranges = SortedByOpenOrder(_mapMetaManager->EpisodesMeta());
    const int last = std::ranges::max(records, {}, &CompletedLevelDTO::LevelNumber).LevelNumber;

    // Positions are kept instead of pointers because the push_back below may move the records.
    std::map<int, size_t> byIndex;
    for (size_t i = 0; i < records.size(); ++i) byIndex.emplace(records[i].LevelNumber, i);
    // Filled from all records before the walk, so that a range without a number of its own cannot
    // take one that a later record names.
    std::set<int> inUse;
    for (const CompletedLevelDTO& record : records) inUse.insert(record.EpisodeID);

    size_t range = 0;
    int rangeStart = 0;
    std::vector<size_t> group;
    for (int i = 0; i <= last; ++i) {
        // Moves on to the range that covers level i; a `while` is needed to pass over episodes
        // without points. With sizes 3 and 4, level 3 moves to the second range, whose start
        // becomes 3.
        while (range < ranges.size() && i >= rangeStart + static_cast<int>(ranges[range].Points.size())) {
            rangeStart += static_cast<int>(ranges[range].Points.size());
            ++range;
        }
        // The levels run past the end of the known episodes, so there is nowhere to place this
        // one.
        if (range == ranges.size()) return false;
        if (const auto found = byIndex.find(i); found != byIndex.end()) {
            group.push_back(found->second);
        } else {
            // -1 marks a record whose episode is still to be decided; the end of its group
            // replaces it.
            records.push_back({.EpisodeID = -1,
                               .LevelNumber = i,
                               .BestScore = FillerScore,
                               .StarsCount = MaxStarsCount,
                               .Attempts = 1,
                               .FirstCompletionAttempts = 1});
            group.push_back(records.size() - 1);
        }
        inUse.insert(records[group.back()].EpisodeID);

        // A group is settled when its range is full or the records end; the last range may be only
        // partly played.
        const bool rangeFull = static_cast<int>(group.size()) == static_cast<int>(ranges[range].Points.size());
        if (!rangeFull && i != last) continue;
        std::optional<int> number;
        // The first known number in level order decides for the whole group, including members
        // that came with a different one.
        for (const size_t member : group) {
            if (records[member].EpisodeID != -1) {
                number = records[member].EpisodeID;
                break;
            }
        }
        // No member knew its episode, so the lowest OpenOrder not yet in use is taken. With orders
        // 1 to 4 and 1 and 3 in use, that is 2.
        if (!number) {
            for (const MapEpisodeMeta& meta : ranges) {
                if (!inUse.contains(meta.OpenOrder) && (!number || meta.OpenOrder < *number)) number = meta.OpenOrder;
            }
        }
        if (!number) return false;
        for (const size_t member : group) records[member].EpisodeID = *number;
        inUse.insert(*number);
        group.clear();
    }
    return true;
}

// Server records cover passed levels only, so the rest of the last episode is added here as closed
// points. If the records end at number 2, index 7, of a 5-point episode, numbers 3 to 5 get
// indexes 8 to 10. A complete episode gains nothing.
void MapProgressManager::CompleteLastEpisode(MapEpisodeProgress& episode, const MapEpisodeMeta& meta) const {
    if (episode.Points.empty() || meta.Points.empty()) return;
    int levelIndex = episode.Points.back().LevelIndex;
    for (int number = episode.Points.back().LevelNumber + 1; number <= meta.Points.back().LevelNumber; ++number) {
        ++levelIndex;
        const MapPointProgress& point =
            episode.Points.emplace_back(MapPointProgress{.State = MapPointStates::Closed,
                                                         .LevelNumber = number,
                                                         .LevelVisibleNumber = levelIndex + 1,
                                                         .LevelIndex = levelIndex,
                                                         .SyncedWithServer = true});
        const MapInfoPointMeta* info = InfoPointAt(meta, number);
        if (info && !episode.FindInfoPoint(info->Id))
            episode.InfoPoints.push_back(InfoPointFor(*info, point, MapInfoPointStates::Closed));
    }
}

// The strict form: one level past the content's end refuses the whole progress.
bool MapProgressManager::ConvertAndApplyServerProgress(const std::vector<CompletedLevelDTO>& completed) {
    return ConvertAndApply(completed, false);
}

// The lenient form: levels past the content's end are dropped, and levels of unknown episodes are
// placed by their number.
bool MapProgressManager::ConvertAndApplyKnownServerProgress(const std::vector<CompletedLevelDTO>& completed) {
    return ConvertAndApply(completed, true);
}

// Rebuilds the episodes from the server's records. Every `return false` comes before the first
// change to the manager's state, so a refusal leaves the progress as it was. Having nothing to
// apply counts as success and also changes nothing.
bool MapProgressManager::ConvertAndApply(const std::vector<CompletedLevelDTO>& completed, bool dropsUnknown) {
    if (completed.empty()) return true;

    // The server's records are not trusted: a level counts once, the first record for it wins.
    std::vector<CompletedLevelDTO> records;
    std::set<int> seen;
    // Negative levels are dropped as well, since FillGaps and the gap count below expect numbers
    // from 0 up.
    for (CompletedLevelDTO record : completed) {
        if (record.LevelNumber < 0 || !seen.insert(record.LevelNumber).second) continue;
        record.StarsCount = std::clamp(record.StarsCount, 0, MaxStarsCount);
        records.push_back(std::move(record));
    }
    // Runs before unknown episodes are set to -1, because it needs the numbers the server sent.
    if (!PlacesServerLevelsTruly(records)) return false;
    // `lastMeta` and the iterators below point into this copy, so it has to live until the end of
    // the method.
    const std::vector<MapEpisodeMeta> metas = _mapMetaManager->EpisodesMeta();
    if (dropsUnknown) {
        // Levels past the content's end cannot be shown; a level of an episode that the content lacks is placed by
        // its number, as a level that the server did not name.
        std::erase_if(records, [&](const CompletedLevelDTO& record) {
            return record.LevelNumber > _mapMetaManager->MaxLevelIndexInGame();
        });
        for (CompletedLevelDTO& record : records) {
            if (std::ranges::find(metas, record.EpisodeID, &MapEpisodeMeta::OpenOrder) == metas.end())
                record.EpisodeID = -1;
        }
    }
    if (records.empty()) return true;
    const int last = std::ranges::max(records, {}, &CompletedLevelDTO::LevelNumber).LevelNumber;
    if (last > _mapMetaManager->MaxLevelIndexInGame()) return false;
    const bool hasUnplaced = std::ranges::find(records, -1, &CompletedLevelDTO::EpisodeID) != records.end();
    // With unique levels from 0 up, fewer records than last + 1 means a gap: levels 0, 1 and 3 are
    // three records where four are needed.
    const bool placesByNumber = static_cast<int>(records.size()) < last + 1 || (dropsUnknown && hasUnplaced);
    if (placesByNumber && !FillGaps(records)) return false;
    // FillGaps appends its records at the end, and the positions counted below are right only in
    // ascending level order.
    StableSortBy(records, &CompletedLevelDTO::LevelNumber);

    std::vector<MapEpisodeProgress> episodes;
    std::vector<std::pair<int, std::optional<MapPointAttemps>>> difficulty;
    const MapEpisodeMeta* lastMeta = nullptr;
    int position = 1;
    for (const CompletedLevelDTO& record : records) {
        // An iterator into `metas`; a number that matches no OpenOrder refuses the progress while
        // the stored state is still untouched.
        const auto meta = std::ranges::find(metas, record.EpisodeID, &MapEpisodeMeta::OpenOrder);
        if (meta == metas.end()) return false;
        auto episode = std::ranges::find(episodes, meta->Id, &MapEpisodeProgress::Id);
        if (episode == episodes.end()) {
            episodes.push_back(
                {.Id = meta->Id, .AssetName = meta->AssetName, .OpenIndex = static_cast<int>(episodes.size()) + 1});
            // The push_back may have moved the list, so the iterator is taken anew. The position
            // restarts at 1 for the new episode, while level indexes keep running over the whole
            // map.
            episode = episodes.end() - 1;
            position = 1;
        }
        MapPointProgress point{.State = MapPointStates::Passed,
                               .LevelNumber = position,
                               .LevelVisibleNumber = record.LevelNumber + 1,
                               .LevelIndex = record.LevelNumber,
                               .Score = record.BestScore,
                               .StarsCount = record.StarsCount,
                               .Attempts = record.Attempts,
                               .FirstCompletionAttempts = record.FirstCompletionAttempts,
                               .Attempt = MapPointUtil::DecodeAttempts(record.MaskedAttempts.value_or("")),
                               .SyncedWithServer = true};
        const MapPointAttemps* dda = point.FindAttempt(AttemptMechanics::DDA);
        // The attempt is copied out because `dda` points into the point, which is moved away a few
        // lines down. A level without one is still listed, with an empty value.
        difficulty.emplace_back(point.LevelIndex, dda ? std::optional(*dda) : std::nullopt);
        if (const MapInfoPointMeta* info = InfoPointAt(*meta, position))
            episode->InfoPoints.push_back(InfoPointFor(*info, point, MapInfoPointStates::Passed));
        episode->Points.push_back(std::move(point));
        lastMeta = &*meta;
        ++position;
    }
    // `lastMeta` is set here: the records were not empty, so the loop ran at least once.
    MapEpisodeProgress& lastEpisode = *std::ranges::find(episodes, lastMeta->Id, &MapEpisodeProgress::Id);
    CompleteLastEpisode(lastEpisode, *lastMeta);

    // From here on nothing can refuse, so the difficulty data and the episodes change together.
    for (const auto& [levelIndex, attempts] : difficulty) _difficultyManager->ApplyServerSaveDTO(levelIndex, attempts);
    _episodes = std::move(episodes);
    // The old queue may name episodes that are now opened. It is emptied and refilled after the
    // new list is in place, because the refill skips what that list holds.
    _nextEpisodesIds.clear();
    CheckNewEpisodesAvailability();
    MapEpisodeProgress& newest = *std::ranges::find(_episodes, lastMeta->Id, &MapEpisodeProgress::Id);
    // The first closed point after the passed ones becomes the playable one. If the server's
    // levels filled the episode, there is none and no point is opened.
    const auto closed = std::ranges::find(newest.Points, MapPointStates::Closed, &MapPointProgress::State);
    if (closed != newest.Points.end()) closed->State = MapPointStates::Opened;
    OnChange.Invoke();
    return true;
}

const MapEpisodeProgress* MapProgressManager::GetEpisodeByLevelIndex(int levelIndex) const {
    for (const MapEpisodeProgress& episode : _episodes) {
        if (episode.FindPoint(levelIndex)) return &episode;
    }
    return nullptr;
}

// Counts points of the most recently opened episode, each at most once, however many matching
// attempts it has.
int MapProgressManager::GetPointsWithFirstAttemptOnCurrentEpisodeCount() const {
    const auto newest = MaxOpenedEpisode();
    if (!newest) return 0;
    return static_cast<int>(std::ranges::count_if(newest->Points, [](const MapPointProgress& point) {
        return std::ranges::any_of(point.Attempt, [](const MapPointAttemps& attempt) {
            return attempt.Mechanics == AttemptMechanics::FA && attempt.Completed == 1;
        });
    }));
}

void MapProgressManager::ValidateEpisodesProgress() {
    // Of the records of one episode, the one with the lowest open index stays where it stands; the first wins a tie.
    std::vector<size_t> winners;
    for (size_t i = 0; i < _episodes.size(); ++i) {
        const auto same = std::ranges::find_if(winners, [&](size_t w) { return _episodes[w].Id == _episodes[i].Id; });
        if (same == winners.end()) {
            winners.push_back(i);
        } else if (_episodes[i].OpenIndex < _episodes[*same].OpenIndex) {
            *same = i;
        }
    }
    // No duplicates were found, so the list and its open point stay untouched.
    if (winners.size() == _episodes.size()) return;
    // Replacing a winner can put positions out of order. For A with index 3, B with 2 and A with
    // 1, the winners become 2 and 1; sorting them keeps B before the second A, as in the list.
    std::ranges::sort(winners);
    std::vector<MapEpisodeProgress> kept;
    kept.reserve(winners.size());
    for (const size_t w : winners) kept.push_back(std::move(_episodes[w]));
    _episodes = std::move(kept);
    // A dropped record may have held the only opened point. In that case the first point of the
    // newest episode is opened again with its results set to zero, so that there is a level to
    // play.
    if (MaxOpenedPoint()) return;
    const auto newest = MaxOpenedEpisode();
    if (!newest || newest->Points.empty()) return;
    MapPointProgress first = newest->Points.front();
    first.StarsCount = first.Attempts = first.FirstCompletionAttempts = first.Score = 0;
    first.State = MapPointStates::Opened;
    // `newest` is a copy, so the change has to go through ReportPoint to reach the stored episode.
    ReportPoint(first);
    _selectedEpisodeId.clear();
    OnChange.Invoke();
}

// Fills in asset names missing from stored episodes; an episode without a loaded description keeps
// its empty name.
void MapProgressManager::ValidateAssetNames() {
    for (MapEpisodeProgress& episode : _episodes) {
        if (!episode.AssetName.empty()) continue;
        if (const auto meta = _mapMetaManager->GetEpisodeById(episode.Id)) episode.AssetName = meta->AssetName;
    }
}

void MapProgressManager::Reset() {
    _episodes.clear();
    _nextEpisodesIds.clear();
    _selectedEpisodeId.clear();
}

persistence::SaveRecord MapProgressManager::GetSaveDTO() {
    return MapProgressSaveDTO{
        .Episodes = _episodes, .NextEpisodesIds = _nextEpisodesIds, .SelectedEpisodeId = _selectedEpisodeId};
}

// Takes the stored state over as it is, without checks or events. A save that holds no record of
// this type clears the progress instead of leaving the old one in place.
void MapProgressManager::ApplySaveDTO(const persistence::SaveRecord& save) {
    const auto* record = save.As<MapProgressSaveDTO>();
    if (!record) return Reset();
    _episodes = record->Episodes;
    _nextEpisodesIds = record->NextEpisodesIds;
    _selectedEpisodeId = record->SelectedEpisodeId;
}

std::string MapProgressManager::ToString() const {
    std::string text;
    for (const MapEpisodeProgress& episode : _episodes) {
        text += fmt::format("+-----------------EPISODE---------------------+\nassetName: {} id : {} openIndex {}\n",
                            episode.AssetName, episode.Id, episode.OpenIndex);
        for (const MapPointProgress& point : episode.Points) text += point.ToString() + "\n";
        text += "+---------------------------------------------+\n";
    }
    return text;
}

}  // namespace hv::map
