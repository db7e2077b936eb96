#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/records/Fields.hpp"

namespace hv::map {

enum class MapPointStates { Closed = 0, Opened = 1, Passed = 2, Failed = 3 };
HV_ENUM(MapPointStates, Closed, Opened, Passed, Failed)

enum class MapInfoPointStates { Closed = 0, Opened = 1, Passed = 2 };
HV_ENUM(MapInfoPointStates, Closed, Opened, Passed)

/// Whose attempts a counter counts: all, those under dynamic difficulty, or first attempts.
enum class AttemptMechanics { Main = 0, DDA = 1, FA = 2 };
HV_ENUM(AttemptMechanics, Main, DDA, FA)

struct MapPointAttemps {
    AttemptMechanics Mechanics = AttemptMechanics::Main;
    int Current = 0;
    int Completed = 0;

    bool operator==(const MapPointAttemps&) const = default;
    std::string ToString() const;
    static void Describe(Fields<MapPointAttemps>& f);
};

/// The most stars that a level gives.
inline constexpr int MaxStarsCount = 3;

/// The progress of one level.
struct MapPointProgress {
    MapPointStates State = MapPointStates::Closed;
    /// Within its episode, from 1.
    int LevelNumber = 1;
    int LevelVisibleNumber = 1;
    /// Over the whole map, from 0: the key of a point.
    int LevelIndex = 0;
    int Score = 0;
    int StarsCount = 0;
    int Moves = 0;
    int Attempts = 0;
    int FirstCompletionAttempts = 0;
    std::vector<MapPointAttemps> Attempt;
    bool SyncedWithServer = false;
    int StarsToAdd = 0;

    /// The first counter of that mechanics, if any.
    const MapPointAttemps* FindAttempt(AttemptMechanics mechanics) const;
    std::string ToString() const;
    static void Describe(Fields<MapPointProgress>& f);
};

struct MapInfoPointProgress {
    std::string Id;
    MapInfoPointStates State = MapInfoPointStates::Closed;
    int NextFactIndex = 0;
    int OpenLevelIndex = 0;
    int VisibleOpenLevelNumber = 0;

    static void Describe(Fields<MapInfoPointProgress>& f);
};

/// The progress of one opened episode.
struct MapEpisodeProgress {
    std::string Id;
    std::string AssetName;
    /// 1 for the first episode that was opened.
    int OpenIndex = 0;
    std::vector<MapPointProgress> Points;
    std::vector<MapInfoPointProgress> InfoPoints;

    using PointPredicate = std::function<bool(const MapPointProgress&)>;
    using InfoPointPredicate = std::function<bool(const MapInfoPointProgress&)>;

    void AddPoint(const MapPointProgress& point) { Points.push_back(point); }
    void AddInfoPoint(const MapInfoPointProgress& infoPoint) { InfoPoints.push_back(infoPoint); }
    std::optional<MapPointProgress> FindPoint(const PointPredicate& predicate) const {
        return FindFirstPoint(predicate);
    }
    std::optional<MapPointProgress> FindFirstPoint(const PointPredicate& predicate) const;
    /// The caller knows that one matches.
    MapPointProgress FindLastPoint(const PointPredicate& predicate) const;
    bool IsPointExists(const PointPredicate& predicate) const { return FindFirstPoint(predicate).has_value(); }
    /// The stored info point itself.
    MapInfoPointProgress* FindInfoPoint(const InfoPointPredicate& predicate);
    bool IsInfoPointExists(const InfoPointPredicate& predicate) const;

    /// Its first point is no longer closed.
    bool IsOpen() const { return !Points.empty() && Points.front().State != MapPointStates::Closed; }
    int TotalStars() const;
    /// The stored point of that level takes the report's state, counts and attempts, and keeps the better score.
    /// Its numbers and server flags stay. Nothing happens when the episode lacks the level.
    void ReportPoint(const MapPointProgress& newPoint);
    void ReportInfoPoint(const MapInfoPointProgress& newInfoPoint);
    MapPointProgress* FindPoint(int levelIndex);
    const MapPointProgress* FindPoint(int levelIndex) const;
    MapInfoPointProgress* FindInfoPoint(const std::string& id);
    std::vector<MapPointProgress> GetNotSyncedLevels() const;
    void ApplyAllPointsSyncFlag(bool value);

    static void Describe(Fields<MapEpisodeProgress>& f);
};

}  // namespace hv::map
