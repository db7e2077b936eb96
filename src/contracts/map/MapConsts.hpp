#pragma once

#include <string>
#include <string_view>

#include "contracts/persistence/constants/LocalPathConstants.hpp"
#include "contracts/persistence/save/MapProgressRecords.hpp"
#include "platform/core/Math.hpp"

namespace hv::map {

/// Names and measures of the world map's scene graph.
namespace MapConsts {

inline constexpr char EpisodesMetaRelativePath[] = "UIElements/Map/Episodes/Meta/";
inline constexpr char RootNodeName[] = "Map";
inline constexpr char EpisodeNodeName[] = "Episode";
inline constexpr char CaptionNodeName[] = "EpisodeCaption";
inline constexpr char PointNodeName[] = "Point";
inline constexpr char InfoPointNodeName[] = "InfoPoint";
inline constexpr char PlayerNodeName[] = "Player";
inline constexpr char DecorationNodeName[] = "Decoration";
inline constexpr char RoyalRushHeadName[] = "RoyalRushHead";
inline constexpr char CaptionAssetName[] = "mapcaptionview";
inline constexpr char PointAssetName[] = "mappointview";
inline constexpr char InfoPointAssetName[] = "mapinfopointview";
inline constexpr char PlayerAssetName[] = "mapplayerview";
inline constexpr char CommonViewsPoolRootName[] = "--MapPool--";
inline constexpr char EpisodeViewsPoolRootName[] = "--MapEpisodeViewsPool--";
inline constexpr const char* PostcardCollectionManifest = persistence::LocalPathConstants::EPISODES_POSTCARDS_MANIFEST;
inline constexpr const char* EpisodesManifest = persistence::LocalPathConstants::EPISODES_MANIFEST;
inline constexpr char DefaultEpisodeName[] = "Episode_1_";

/// The episodes that need no bundle, with their open order.
inline constexpr std::pair<std::string_view, int> EmbeddedEpisodesIds[] = {{"Amsterdam", 0}};

inline constexpr int EpisodesGraphDeep = 0;
inline constexpr int PointsGraphDeep = 1;
inline constexpr int InfoPointsGraphDeep = 1;
inline constexpr int PlayerGraphDeep = 0;
inline constexpr int ChestGraphDeep = 0;
inline constexpr int RoyalRushHeadGraphDeep = 0;
inline constexpr int MAX_POINT_STARS_COUNT = MaxStarsCount;

inline constexpr float MinAnimationDelay = 0.001f;
inline constexpr float DefaultPlayerAnimationDuration = 0.6f;
inline constexpr float DefaultCameraAnimationDuration = 1.0f;
inline constexpr float DefaultMapPointStateChangeAnimationDuration = 1.0f;

inline constexpr Vec2 ScreenContainerOrigin{0, 0};
inline constexpr Vec2 ScreenContainerScale{2.5f, 2.5f};
/// The width over which the fly-out slots of a screen container are spread.
inline constexpr float ScreenContainerSize = 12;
/// Added to a point's position when the camera is placed on it.
inline constexpr Vec3 CameraPositioningDefaultOffset{0, 2, 0};

}  // namespace MapConsts

}  // namespace hv::map
