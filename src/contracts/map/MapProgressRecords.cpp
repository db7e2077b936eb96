/*
 * Ties the members of the map progress records to the short keys under which they are stored.
 * Members can be renamed freely, while a changed key no longer matches data written before. Keys
 * are chosen per record, so the same letter can mean different things in two of them.
 */
#include "contracts/map/MapProgressRecords.hpp"

namespace hv::map {

void MapPointAttemps::Describe(Fields<MapPointAttemps>& f) {
    f("m", &MapPointAttemps::Mechanics);
    f("ct", &MapPointAttemps::Current);
    f("cd", &MapPointAttemps::Completed);
}

void MapPointProgress::Describe(Fields<MapPointProgress>& f) {
    f("st", &MapPointProgress::State);
    f("ln", &MapPointProgress::LevelNumber);
    f("lvn", &MapPointProgress::LevelVisibleNumber);
    f("li", &MapPointProgress::LevelIndex);
    // Here "s" is the score and "st" the state, whereas in MapInfoPointProgress "s" is the state.
    f("s", &MapPointProgress::Score);
    f("sc", &MapPointProgress::StarsCount);
    f("m", &MapPointProgress::Moves);
    // Three similar keys lie close together: "a" for Attempts, "att" for Attempt and "fca" for
    // FirstCompletionAttempts.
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

}  // namespace hv::map
