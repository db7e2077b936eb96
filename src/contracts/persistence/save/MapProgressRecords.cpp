/*
 * Binds the members of the map progress records to short stored keys, and searches and updates the
 * points of an episode. A point is matched by LevelIndex and an info point by Id. Reports change
 * entries that are already there and add none, so AddPoint or AddInfoPoint has to come first.
 * Lookups that return a pointer reach into the episode's own vectors, while those that return a
 * value give a copy.
 */
#include "contracts/persistence/save/MapProgressRecords.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace hv::map {

void MapPointAttemps::Describe(Fields<MapPointAttemps>& f) {
    f("m", &MapPointAttemps::Mechanics);
    f("ct", &MapPointAttemps::Current);
    f("cd", &MapPointAttemps::Completed);
}

// Keys have meaning within their own record: "s" is the score here but the state in
// MapInfoPointProgress, and "m" is the moves here but the mechanics in MapPointAttemps. Changing a
// key cuts the member off from data stored under the old one.
void MapPointProgress::Describe(Fields<MapPointProgress>& f) {
    f("st", &MapPointProgress::State);
    f("ln", &MapPointProgress::LevelNumber);
    f("lvn", &MapPointProgress::LevelVisibleNumber);
    f("li", &MapPointProgress::LevelIndex);
    f("s", &MapPointProgress::Score);
    f("sc", &MapPointProgress::StarsCount);
    f("m", &MapPointProgress::Moves);
    f("a", &MapPointProgress::Attempts);
    f("fca", &MapPointProgress::FirstCompletionAttempts);
    f("att", &MapPointProgress::Attempt);
    f("sws", &MapPointProgress::SyncedWithServer);
    f("sta", &MapPointProgress::StarsToAdd);
}

void MapInfoPointProgress::Describe(Fields<MapInfoPointProgress>& f) {
    f("i", &MapInfoPointProgress::Id);
    f("s", &MapInfoPointProgress::State);
    f("nfi", &MapInfoPointProgress::NextFactIndex);
    f("oli", &MapInfoPointProgress::OpenLevelIndex);
    f("voln", &MapInfoPointProgress::VisibleOpenLevelNumber);
}

void MapEpisodeProgress::Describe(Fields<MapEpisodeProgress>& f) {
    f("id", &MapEpisodeProgress::Id);
    f("assetname", &MapEpisodeProgress::AssetName);
    f("oi", &MapEpisodeProgress::OpenIndex);
    f("p", &MapEpisodeProgress::Points);
    f("ip", &MapEpisodeProgress::InfoPoints);
}

std::string MapPointAttemps::ToString() const {
    return fmt::format("Mechanics: {}, Current {}, Completed {}", EnumName(Mechanics), Current, Completed);
}

// The pointer leads into Attempt, so it must not be kept across a change to that vector.
const MapPointAttemps* MapPointProgress::FindAttempt(AttemptMechanics mechanics) const {
    const auto found = std::ranges::find(Attempt, mechanics, &MapPointAttemps::Mechanics);
    return found == Attempt.end() ? nullptr : &*found;
}

std::string MapPointProgress::ToString() const {
    return fmt::format(
        " -- POINT -- \nLevel | number {}, visibleNumber {}, index {}\nState {}\n"
        "Attempts {}, FirstCompletionAttempts {}, Moves {}",
        LevelNumber, LevelVisibleNumber, LevelIndex, EnumName(State), Attempts, FirstCompletionAttempts, Moves);
}

// Returns a copy, so changing the result leaves the episode as it was. To change a stored point,
// use FindPoint with a level index.
std::optional<MapPointProgress> MapEpisodeProgress::FindFirstPoint(const PointPredicate& predicate) const {
    const auto found = std::ranges::find_if(Points, predicate);
    return found == Points.end() ? std::nullopt : std::optional(*found);
}

// Searches from the back and returns a copy. With no match, which includes an episode without
// points, it throws std::logic_error.
MapPointProgress MapEpisodeProgress::FindLastPoint(const PointPredicate& predicate) const {
    const auto found = std::ranges::find_if(Points | std::views::reverse, predicate);
    if (found == (Points | std::views::reverse).end()) throw std::logic_error("No point of " + Id + " matches");
    return *found;
}

MapInfoPointProgress* MapEpisodeProgress::FindInfoPoint(const InfoPointPredicate& predicate) {
    const auto found = std::ranges::find_if(InfoPoints, predicate);
    return found == InfoPoints.end() ? nullptr : &*found;
}

bool MapEpisodeProgress::IsInfoPointExists(const InfoPointPredicate& predicate) const {
    return std::ranges::any_of(InfoPoints, predicate);
}

// Sums StarsCount and leaves StarsToAdd out: points with 3, 2 and 0 stars give 5.
int MapEpisodeProgress::TotalStars() const {
    int stars = 0;
    for (const MapPointProgress& point : Points) stars += point.StarsCount;
    return stars;
}

// Takes the index over the whole map, not the position in Points or LevelNumber. The pointer may
// dangle after AddPoint, since the vector can reallocate.
MapPointProgress* MapEpisodeProgress::FindPoint(int levelIndex) {
    const auto found = std::ranges::find(Points, levelIndex, &MapPointProgress::LevelIndex);
    return found == Points.end() ? nullptr : &*found;
}

const MapPointProgress* MapEpisodeProgress::FindPoint(int levelIndex) const {
    // Casting const away is harmless because the other overload just searches, and the result
    // becomes a pointer to const again.
    return const_cast<MapEpisodeProgress*>(this)->FindPoint(levelIndex);
}

MapInfoPointProgress* MapEpisodeProgress::FindInfoPoint(const std::string& id) {
    const auto found = std::ranges::find(InfoPoints, id, &MapInfoPointProgress::Id);
    return found == InfoPoints.end() ? nullptr : &*found;
}

void MapEpisodeProgress::ReportPoint(const MapPointProgress& newPoint) {
    MapPointProgress* stored = FindPoint(newPoint.LevelIndex);
    if (!stored) return;
    stored->State = newPoint.State;
    // Score is the one value that cannot drop: with 500 points and 3 stars stored, a report of 300
    // points and 2 stars leaves 500 points and 2 stars.
    stored->Score = std::max(stored->Score, newPoint.Score);
    stored->StarsCount = newPoint.StarsCount;
    stored->Moves = newPoint.Moves;
    stored->Attempts = newPoint.Attempts;
    stored->FirstCompletionAttempts = newPoint.FirstCompletionAttempts;
    stored->Attempt = newPoint.Attempt;
}

// Overwrites everything but the Id, so a report may also move the state or the fact index back. An
// unknown Id is ignored.
void MapEpisodeProgress::ReportInfoPoint(const MapInfoPointProgress& newInfoPoint) {
    MapInfoPointProgress* stored = FindInfoPoint(newInfoPoint.Id);
    if (!stored) return;
    stored->State = newInfoPoint.State;
    stored->NextFactIndex = newInfoPoint.NextFactIndex;
    stored->OpenLevelIndex = newInfoPoint.OpenLevelIndex;
    stored->VisibleOpenLevelNumber = newInfoPoint.VisibleOpenLevelNumber;
}

std::vector<MapPointProgress> MapEpisodeProgress::GetNotSyncedLevels() const {
    std::vector<MapPointProgress> points;
    // These are copies, so setting SyncedWithServer on them does not mark the stored points;
    // ApplyAllPointsSyncFlag does that.
    std::ranges::copy_if(Points, std::back_inserter(points), [](const auto& point) { return !point.SyncedWithServer; });
    return points;
}

// After false, GetNotSyncedLevels returns all points; after true, none.
void MapEpisodeProgress::ApplyAllPointsSyncFlag(bool value) {
    for (MapPointProgress& point : Points) point.SyncedWithServer = value;
}

}  // namespace hv::map
