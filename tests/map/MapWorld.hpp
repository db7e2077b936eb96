/*
 * Makes a small map for tests without any real files. Episode builds metadata by formula, and
 * ProgressWorld stores it as JSON in fake local data, from which the real managers load it. A test
 * then checks the embedded episodes and opens the first point before it wins levels, because Win
 * starts from the highest open point.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "contracts/map/MapConsts.hpp"
#include "contracts/persistence/ILocalDataManager.hpp"
#include "contracts/persistence/config/ConfigJson.hpp"
#include "framework/injection/Injector.hpp"
#include "map/progress/DynamicDifficultyAdjustmentsManager.hpp"
#include "map/progress/MapMetaManager.hpp"
#include "map/progress/MapProgressManager.hpp"
#include "platform/records/Codecs.hpp"
#include "tests/support/FakeLocalData.hpp"
#include "tests/support/platform/TestRun.hpp"

namespace hv::map::test {

using hv::test::FakeLocalData;

/// An episode of that many points in a column, with an info point at each given level number.
inline MapEpisodeMeta Episode(const std::string& id, int openOrder, int points,
                              const std::vector<int>& infoPointsAt = {}) {
    MapEpisodeMeta meta{.Id = id, .AssetName = "Episode_" + id, .NameLocale = id, .OpenOrder = openOrder};
    // Two units a point and two more as margin, with positions counted from the episode's middle.
    // For 10 points the height is 22, the first point stands at -11 + 1 = -10 and the tenth at 8.
    const float height = 2.0f * static_cast<float>(points) + 2;
    meta.Bounds = {{0, 0, 0}, {10, height, 0}};
    for (int k = 1; k <= points; ++k) {
        const float y = -height / 2 + 1 + 2.0f * static_cast<float>(k - 1);
        meta.Points.push_back({.LevelNumber = k, .Bounds = {{0, y, 0}, {1.2f, 1.2f, 0}}});
    }
    // An info point shares the height of the level point with its number and stands at x = 3. With
    // 20 points the one at 10 lies at -21 + 1 + 18 = -2.
    for (const int at : infoPointsAt) {
        const float y = -height / 2 + 1 + 2.0f * static_cast<float>(at - 1);
        meta.InfoPoints.push_back(
            {.Id = id + "_info" + std::to_string(at),
             .OpenLevelNumber = at,
             .Facts = {"FACT"},
             .Bounds = {{3, y, 0}, {1, 1, 0}},
             .CollisionShapePoints = {{2, y - 1, 0}, {5, y - 1, 0}, {5, y + 1, 0}, {2, y + 1, 0}}});
    }
    return meta;
}

/// The progress, its episodes and difficulty, wired as the game wires them.
struct ProgressWorld {
    explicit ProgressWorld(const std::vector<MapEpisodeMeta>& episodes) {
        // The files have to be in place before the EarlyInit below, which loads the metadata.
        Write(episodes);
        injector.Map<persistence::ILocalDataManager>().ToValue(data);
        injector.Map<IMapMetaManager>().ToValue(meta);
        injector.Map<IMapProgressManager>().ToValue(progress);
        injector.Map<IDynamicDifficultyAdjustmentsManager>().ToValue(difficulty);
        injector.Inject(meta);
        injector.Inject(progress);
        injector.Inject(difficulty);
        meta.EarlyInit();
    }

    // The manifest lists the names in the order given. A second call replaces the manifest, but
    // files of episodes that are no longer named stay in the fake data.
    void Write(const std::vector<MapEpisodeMeta>& episodes) {
        std::vector<std::string> names;
        for (const MapEpisodeMeta& episode : episodes) {
            names.push_back(episode.AssetName);
            data.files[MapConsts::EpisodesMetaRelativePath + episode.AssetName] = ToJson(episode);
        }
        data.files[std::string(MapConsts::EpisodesMetaRelativePath) + MapConsts::EpisodesManifest] = ToJson(names);
    }

    /// Passes the open point and opens the next one, as a won level does.
    void Win(int stars = 3) {
        // This is a copy, so the change counts only once it is reported back. LevelIndex starts at
        // 0, and plus one is the following point; after the last point there is none and nothing
        // opens.
        MapPointProgress point = progress.MaxOpenedPoint().value();
        point.State = MapPointStates::Passed;
        point.StarsCount = stars;
        progress.ReportPoint(point);
        if (auto next = progress.GetPoint(point.LevelIndex + 1)) {
            next->State = MapPointStates::Opened;
            progress.ReportPoint(*next);
        }
    }

    // Needs an opened episode with at least one point. Called after a win it would set the passed
    // first point back to opened.
    void OpenFirstPointOfNewest() {
        MapPointProgress first = progress.MaxOpenedEpisode().value().Points.front();
        first.State = MapPointStates::Opened;
        progress.ReportPoint(first);
    }

    // Declared first, so that it is set up before the managers and outlives them.
    hv::test::TestRun run;
    /// Owns the handlers that a test adds.
    Tracked owner;
    FakeLocalData data;
    Injector injector;
    MapMetaManager meta;
    MapProgressManager progress;
    DynamicDifficultyAdjustmentsManager difficulty;
};

}  // namespace hv::map::test
