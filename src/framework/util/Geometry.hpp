#pragma once

#include <string>

#include "platform/core/Math.hpp"
#include "platform/records/Fields.hpp"

namespace hv {

/// A cell of a grid.
struct Point {
    /// The cell that holds the position.
    static Point Floor(Vec2 position) { return FromVector(glm::floor(position)); }
    static Point FromVector(Vec2i cell) { return {cell.x, cell.y}; }
    static float Distance(Point from, Vec2 to) { return glm::distance(Vec2(from.ToVector()), to); }
    static float Distance(Point from, Point to) { return Distance(from, Vec2(to.ToVector())); }

    Vec2i ToVector() const { return {X, Y}; }
    std::string ToString() const { return "(" + std::to_string(X) + "," + std::to_string(Y) + ")"; }
    auto operator<=>(const Point&) const = default;

    int X = 0;
    int Y = 0;
};
HV_RECORD(Point, (), (X, Y))

/// A diamond grid whose tiles are 3.6 wide and 1.8 high.
struct IsoWorld {
    static constexpr float TileRatio = 0.5f;
    static constexpr float TileSize = 1.8f;
    static constexpr float TileHeight = 1.8f;

    static Vec2 IsoToWorld(Vec2 iso) { return TileSize * Vec2(iso.x - iso.y, TileRatio * (iso.x + iso.y)); }
    static Vec2 IsoToWorld(Point point) { return IsoToWorld(Vec2(point.ToVector())); }
    static Vec3 IsoToWorldV3(Vec3 iso) { return {IsoToWorld(Vec2(iso)), TileHeight * iso.z}; }
    static Vec3 IsoToWorldV3(Point point) { return {IsoToWorld(point), 0}; }

    static Vec2 ExactWorldToIsoV2(Vec2 world) {
        const float depth = world.y / TileRatio;
        return Vec2(depth + world.x, depth - world.x) / (2 * TileSize);
    }

    static Point WorldToIso(Vec2 world) { return Point::Floor(ExactWorldToIsoV2(world)); }
    /// Cut toward zero, where `WorldToIso` floors.
    static Vec2 WorldToIsoV2(Vec2 world) { return glm::trunc(ExactWorldToIsoV2(world)); }
};

struct VectorUtils {
    /// The foot of the point on the line through the segment.
    static Vec3 ProjectPoint(Vec3 point, Vec3 segmentStart, Vec3 segmentEnd);
    /// Moves a point of that line onto the segment.
    static Vec3 ClampProjection(Vec3 point, Vec3 start, Vec3 end);
    /// The point of the segment that is nearest.
    static Vec3 ClampPoint(Vec3 point, Vec3 segmentStart, Vec3 segmentEnd);
};

}  // namespace hv
