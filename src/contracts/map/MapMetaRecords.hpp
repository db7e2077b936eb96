#pragma once

#include <string>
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
};
HV_RECORD(MapEpisodeMeta, (), (Id, AssetName, NameLocale, OpenOrder, CactusPostfix, Points, InfoPoints, Bounds))

}  // namespace hv::map
