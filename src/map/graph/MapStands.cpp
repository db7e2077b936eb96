#include "map/graph/MapStands.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "contracts/map/IMapNodeManager.hpp"
#include "map/graph/MapNodeQueries.hpp"

namespace hv::map {
namespace {

// The token's picture as its template lifts it above where the token stands, and the disc of a point, which holds
// its number.
constexpr Vec2 TokenBodyLift{0, 1.35f};
constexpr Vec2 TokenBodyHalfSize{0.85f, 0.95f};
constexpr float PointRadius = 0.65f;
/// Off to a side, the picture stands above the point with the number still in sight; beside it, clear of the point's
/// disc and about level with it.
constexpr Vec2 AsideOffset{1.2f, 0};
constexpr Vec2 BesideOffset{PointRadius + TokenBodyHalfSize.x + 0.05f, -1.0f};
/// How far from the middle of the map a picture may reach before the buttons down the screen's sides cover it.
constexpr float ClearHalfWidth = 3.4f;
/// The room left between a crate and a point's disc, and between a crate and the token's picture.
constexpr float Gap = 0.05f;
/// How much further out than beside its point a crate may stand where nothing beside it is free.
constexpr std::array<float, 4> FurtherOut = {1.2f, 1.4f, 1.6f, 1.8f};
/// Info points this near a point are the token's neighbours as well.
constexpr float Near = 4;
/// How far from a crate's point the token may stand and still reach the crate with its picture, and how many points
/// back the way may come that near.
constexpr float TokenReach = 5;
constexpr size_t PointsInReach = 5;

/// How far a box at `center` of half size `half` reaches into the disc of a point at `point`; 0 when clear.
float CoverOf(Vec2 center, Vec2 half, Vec2 point) {
    const Vec2 nearest = glm::clamp(point, center - half, center + half);
    return std::max(0.0f, PointRadius - glm::distance(nearest, point));
}

/// How far a box at `center` of half size `half` reaches into another box, with `Gap` around it; 0 when clear.
float CoverOf(Vec2 center, Vec2 half, const MapBounds& box) {
    const Vec2 into = half + Vec2(box.Extents) + Vec2(Gap) - glm::abs(center - Vec2(box.Center));
    return into.x > 0 && into.y > 0 ? std::min(into.x, into.y) : 0.0f;
}

/// How far a box at `center` of half size `half` reaches under the buttons down the screen's sides.
float SideCoverOf(Vec2 center, Vec2 half, float middleX) {
    return std::max(0.0f, std::abs(center.x - middleX) + half.x - ClearHalfWidth);
}

/// The first offset that covers nothing, else the first of those that cover the least. A cover may be a pair, of what
/// must be avoided first and what only as well.
template <size_t Count, class Cover>
Vec2 LeastCovering(const std::array<Vec2, Count>& offsets, const Cover& coverAt) {
    using Amount = decltype(coverAt(offsets[0]));
    Vec2 best = offsets[0];
    std::optional<Amount> bestCover;
    for (const Vec2 offset : offsets) {
        const Amount cover = coverAt(offset);
        if (!bestCover || cover < *bestCover) std::tie(best, bestCover) = std::pair(offset, cover);
        if (cover == Amount{}) break;
    }
    return best;
}

}  // namespace

MapBounds MapStands::TokenPicture(Vec3 stand) { return {stand + Vec3(TokenBodyLift, 0), Vec3(TokenBodyHalfSize, 0)}; }

namespace {

/// Up, up and aside, and beside the point, each on the side towards the middle before the other.
std::array<Vec2, 5> TokenOffsets(Vec3 point, float middleX) {
    const Vec2 side(middleX < point.x ? -1.0f : 1.0f, 1.0f);
    return {Vec2(0), side * AsideOffset, Vec2(-1, 1) * side * AsideOffset, side * BesideOffset,
            Vec2(-1, 1) * side * BesideOffset};
}

/// What the token's picture hides standing at `stand`: first of the neighbours, the crates and the screen's sides,
/// then of the info points nearby.
std::pair<float, float> TokenCover(Vec3 stand, std::span<const Vec3> neighbours, float middleX,
                                   std::span<const MapBounds> crates, std::span<const Vec3> nearby) {
    const Vec2 body = Vec2(stand) + TokenBodyLift;
    float cover = SideCoverOf(body, TokenBodyHalfSize, middleX);
    for (const Vec3& neighbour : neighbours) cover += CoverOf(body, TokenBodyHalfSize, Vec2(neighbour));
    for (const MapBounds& crate : crates) cover += CoverOf(body, TokenBodyHalfSize, crate);
    float nearbyCover = 0;
    for (const Vec3& info : nearby) nearbyCover += CoverOf(body, TokenBodyHalfSize, Vec2(info));
    return {cover, nearbyCover};
}

/// The points next to the point `at` of the way.
std::vector<Vec3> NeighboursOn(std::span<const Vec3> way, size_t at) {
    std::vector<Vec3> neighbours;
    if (at > 0) neighbours.push_back(way[at - 1]);
    if (at + 1 < way.size()) neighbours.push_back(way[at + 1]);
    return neighbours;
}

/// The info points near the point `at` of the way.
std::vector<Vec3> NearbyOn(std::span<const Vec3> way, size_t at, std::span<const Vec3> infoPoints) {
    std::vector<Vec3> nearby;
    for (const Vec3& info : infoPoints) {
        if (glm::distance(info, way[at]) < Near) nearby.push_back(info);
    }
    return nearby;
}

}  // namespace

// The first stand that leaves the neighbours and crates in sight and stays clear of the screen's sides; else the one
// that hides the least.
Vec3 MapStands::TokenBeside(Vec3 point, std::span<const Vec3> neighbours, float middleX,
                            std::span<const MapBounds> crates, std::span<const Vec3> nearby) {
    const Vec2 best = LeastCovering(TokenOffsets(point, middleX), [&](Vec2 offset) {
        return TokenCover(point + Vec3(offset, 0), neighbours, middleX, crates, nearby);
    });
    return point + Vec3(best, 0);
}

Vec3 MapStands::TokenOn(std::span<const Vec3> way, size_t at, std::span<const Vec3> infoPoints, float middleX,
                        std::span<const MapBounds> crates) {
    return TokenBeside(way[at], NeighboursOn(way, at), middleX, crates, NearbyOn(way, at, infoPoints));
}

Vec3 MapStands::CrateOn(std::span<const Vec3> way, size_t at, std::span<const Vec3> infoPoints, float middleX,
                        Vec2 size) {
    std::vector<Vec3> neighbours;
    if (at > 0) neighbours.push_back(way[at - 1]);
    if (at + 1 < way.size()) neighbours.push_back(way[at + 1]);
    // A crate of a level that is behind the player is gone, so the token stands on its point or on one before it.
    std::vector<TokenPlace> tokens;
    for (size_t back = 0; back < PointsInReach && back <= at; ++back) {
        const size_t before = at - back;
        if (glm::distance(way[before], way[at]) < TokenReach)
            tokens.push_back({way[before], NeighboursOn(way, before), NearbyOn(way, before, infoPoints)});
    }
    return CrateBeside(way[at], neighbours, middleX, size, tokens);
}

namespace {

/// The points of the map's way from `first` on, as far as they stand on it, and where the point of `levelIndex` is
/// among them; and the positions of the info points.
struct MapWay {
    std::vector<Vec3> points;
    size_t at = 0;
    std::vector<Vec3> infoPoints;
};

std::optional<MapWay> WayAround(const IMapNodeManager& nodes, int levelIndex, int first, int last) {
    if (!nodes.RootNode() || !HVMapNodeExtensions::FindPoint(nodes, levelIndex)) return std::nullopt;
    MapWay way;
    for (int index = std::max(first, 0); index <= last; ++index) {
        const auto point = HVMapNodeExtensions::FindPoint(nodes, index);
        if (!point) {
            // A gap parts the way: what lies before it is no neighbour.
            if (index < levelIndex) way.points.clear();
            if (index > levelIndex) break;
            continue;
        }
        if (index == levelIndex) way.at = way.points.size();
        way.points.push_back(MapNodeExtensions::GetPosition(*point));
    }
    for (const auto& info : ChildrenOf<MapInfoPoint>(*nodes.RootNode()))
        way.infoPoints.push_back(MapNodeExtensions::GetPosition(*info));
    return way;
}

}  // namespace

std::optional<Vec3> MapStands::TokenAt(const IMapNodeManager& nodes, int levelIndex) {
    const auto way = WayAround(nodes, levelIndex, levelIndex - 1, levelIndex + 1);
    if (!way) return std::nullopt;
    std::vector<MapBounds> crates;
    for (const auto& chest : ChildrenOf<MapChest>(*nodes.RootNode())) {
        if (glm::distance(MapNodeExtensions::GetPosition(*chest), way->points[way->at]) < Near)
            crates.push_back(chest->Bounds);
    }
    return TokenOn(way->points, way->at, way->infoPoints, nodes.EpisodeOrigin().x, crates);
}

std::optional<Vec3> MapStands::CrateAt(const IMapNodeManager& nodes, int levelIndex, Vec2 size) {
    const auto way = WayAround(nodes, levelIndex, levelIndex - static_cast<int>(PointsInReach), levelIndex + 1);
    if (!way) return std::nullopt;
    return CrateOn(way->points, way->at, way->infoPoints, nodes.EpisodeOrigin().x, size);
}

// Beside the point towards the middle, then away from it, then under and over it, then lower beside it and at its
// corners, then as much again a little further out; the first that leaves every neighbour in sight, and a stand for
// the token on each of `tokens` from which it hides nothing, and stays clear of the screen's sides; else the one that
// hides the least.
Vec3 MapStands::CrateBeside(Vec3 point, std::span<const Vec3> neighbours, float middleX, Vec2 size,
                            std::span<const TokenPlace> tokens) {
    const Vec2 half = 0.5f * size;
    const float side = middleX < point.x ? -1.0f : 1.0f;
    const float across = PointRadius + half.x + Gap;
    const float upright = PointRadius + half.y + Gap;
    const std::array<Vec2, 10> near = {
        Vec2(side * across, 0),
        Vec2(-side * across, 0),
        Vec2(0, -upright),
        Vec2(0, upright),
        Vec2(side * across, -0.5f * upright),
        Vec2(-side * across, -0.5f * upright),
        Vec2(side * across, -upright),
        Vec2(-side * across, -upright),
        Vec2(side * across, upright),
        Vec2(-side * across, upright),
    };
    // Then as much again, further out step by step.
    std::array<Vec2, near.size() * (FurtherOut.size() + 1)> offsets{};
    std::ranges::copy(near, offsets.begin());
    for (size_t step = 0; step < FurtherOut.size(); ++step) {
        for (size_t k = 0; k < near.size(); ++k) offsets[(step + 1) * near.size() + k] = FurtherOut[step] * near[k];
    }
    const Vec2 best = LeastCovering(offsets, [&](Vec2 offset) {
        const Vec2 center = Vec2(point) + offset;
        float cover = SideCoverOf(center, half, middleX);
        // Then it stays nearer its own point than the neighbours, so that it reads as that point's.
        float astray = 0;
        for (const Vec3& neighbour : neighbours) {
            cover += CoverOf(center, half, Vec2(neighbour));
            astray += std::max(0.0f, glm::distance(center, Vec2(point)) - glm::distance(center, Vec2(neighbour)));
        }
        // Where the token would stand with the crate there, it keeps clear of it.
        const MapBounds crate{Vec3(center, 0), Vec3(half, 0)};
        for (const TokenPlace& token : tokens) {
            const Vec3 stand = TokenBeside(token.point, token.neighbours, middleX, std::span(&crate, 1), token.nearby);
            cover += CoverOf(center, half, TokenPicture(stand));
        }
        return std::pair(cover, astray);
    });
    return point + Vec3(best, 0);
}

}  // namespace hv::map
