#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/records/Fields.hpp"

namespace hv::map {

struct MapVector3Meta {
    float X = 0;
    float Y = 0;
    float Z = 0;
};
HV_RECORD(MapVector3Meta, (), (X, Y, Z))

struct MapBoundsMeta {
    MapVector3Meta Center;
    MapVector3Meta Size;
};
HV_RECORD(MapBoundsMeta, (), (Center, Size))

struct MapPointMeta {
    /// Within its episode, from 1.
    int LevelNumber = 0;
    MapBoundsMeta Bounds;
};
HV_RECORD(MapPointMeta, (), (LevelNumber, Bounds))

struct MapInfoPointMeta {
    std::string Id;
    int OpenLevelNumber = 0;
    /// Localisation keys, in the order of telling.
    std::vector<std::string> Facts;
    MapBoundsMeta Bounds;
    std::vector<MapVector3Meta> CollisionShapePoints;
};
HV_RECORD(MapInfoPointMeta, (), (Id, OpenLevelNumber, Facts, Bounds, CollisionShapePoints))

/// The fixed description of one city of the map.
struct MapEpisodeMeta {
    std::string Id;
    std::string AssetName;
    std::string NameLocale;
    /// Its rank when the next episodes are offered, and its number towards the server.
    int OpenOrder = 0;
    /// Names the skin of the drop elements in its levels.
    std::string CactusPostfix;
    std::vector<MapPointMeta> Points;
    std::vector<MapInfoPointMeta> InfoPoints;
    MapBoundsMeta Bounds;

    /// A description is not one without its id, the name of its file and its level points.
    static void Describe(Fields<MapEpisodeMeta>& f) {
        f("Id", &MapEpisodeMeta::Id).Required();
        f("AssetName", &MapEpisodeMeta::AssetName).Required();
        f("NameLocale", &MapEpisodeMeta::NameLocale);
        f("OpenOrder", &MapEpisodeMeta::OpenOrder);
        f("CactusPostfix", &MapEpisodeMeta::CactusPostfix);
        f("Points", &MapEpisodeMeta::Points).Required();
        f("InfoPoints", &MapEpisodeMeta::InfoPoints);
        f("Bounds", &MapEpisodeMeta::Bounds);
    }
};

/// Throws DataError unless `meta`, read from the file that the episodes' manifest names `assetName`, describes that
/// episode: it carries that name, and a city that has levels. A copy of another episode's file, or one whose members
/// all fell back to their defaults, would otherwise take the episode's place on the map.
void CheckEpisodeFile(const MapEpisodeMeta& meta, std::string_view assetName);

/// Throws DataError unless `meta` is the episode `id`: a copy of a file that the game carries must describe the city
/// that the game's own copy describes, or the progress of that city would lose its description.
void CheckEpisodeId(const MapEpisodeMeta& meta, std::string_view id);

/// Throws DataError unless `meta` keeps the number `openOrder` of the game's own copy: the server files each level by
/// its city's number, so a city numbered anew would file its levels under another city, or share one city's number.
void CheckEpisodeNumber(const MapEpisodeMeta& meta, int openOrder);

/// Throws DataError unless every entry of the episodes' manifest is a text: the name of an episode's file.
void CheckEpisodesManifest(const std::vector<Value>& names);

}  // namespace hv::map
