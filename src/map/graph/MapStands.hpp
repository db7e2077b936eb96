#pragma once

#include <optional>
#include <span>
#include <vector>

#include "contracts/map/MapNode.hpp"

namespace hv::map {

class IMapNodeManager;

/// Where the player's token and the treasure crates stand around the points of the way, so that neither hides a
/// point's number, an info point or the other.
struct MapStands {
    /// A point on which the token may stand, with its neighbours that the token keeps in sight.
    struct TokenPlace {
        Vec3 point{0};
        std::vector<Vec3> neighbours;
        std::vector<Vec3> nearby;
    };

    /// The token's picture as its template lifts it above where the token stands.
    static MapBounds TokenPicture(Vec3 stand);

    /// Where the token stands for a point at `point` with its neighbours on the way at `neighbours`: on the point, its
    /// picture lifted above it, unless that would hide a neighbour or a crate of `crates`, when it stands off to a
    /// side of the point, the side of `middleX` unless only the other leaves them in sight. The info points of
    /// `nearby` stay in sight too where a stand allows it, but never at the cost of a neighbour's number.
    static Vec3 TokenBeside(Vec3 point, std::span<const Vec3> neighbours, float middleX,
                            std::span<const MapBounds> crates = {}, std::span<const Vec3> nearby = {});

    /// Where the token stands for the point `at` of the way `way`, by the points before and after it, the info
    /// points of `infoPoints` near it and the crates of `crates`.
    static Vec3 TokenOn(std::span<const Vec3> way, size_t at, std::span<const Vec3> infoPoints, float middleX,
                        std::span<const MapBounds> crates = {});

    /// Where a crate of that size stands for the point `at` of the way `way`: beside it, clear of the points before
    /// and after it and of the token's picture while the token stands on that point or on one before it.
    static Vec3 CrateOn(std::span<const Vec3> way, size_t at, std::span<const Vec3> infoPoints, float middleX,
                        Vec2 size);

    /// The token's stand for the point of that level on the map, by the crates on it; none without the point.
    static std::optional<Vec3> TokenAt(const IMapNodeManager& nodes, int levelIndex);

    /// Where a crate of that size stands for the point of that level on the map; none without the point.
    static std::optional<Vec3> CrateAt(const IMapNodeManager& nodes, int levelIndex, Vec2 size);

    /// Where a crate of that size stands for the point at `point` with its neighbours on the way at `neighbours`:
    /// beside the point, clear of its number and of the neighbours, on the side of `middleX` unless only another
    /// side leaves them in sight, within reach of the screen's sides, and where the token, standing on any point of
    /// `tokens`, still finds a stand that hides nothing.
    static Vec3 CrateBeside(Vec3 point, std::span<const Vec3> neighbours, float middleX, Vec2 size,
                            std::span<const TokenPlace> tokens = {});
};

}  // namespace hv::map
