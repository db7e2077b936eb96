/*
 * Finds the nearest point of a segment by projecting onto its endless line and then pulling the
 * result back between the ends.
 */
#include "framework/util/Geometry.hpp"

namespace hv {
namespace {

float LengthSquared(Vec3 vector) { return glm::dot(vector, vector); }

}  // namespace

Vec3 VectorUtils::ProjectPoint(Vec3 point, Vec3 segmentStart, Vec3 segmentEnd) {
    const Vec3 along = segmentEnd - segmentStart;
    const float lengthSquared = LengthSquared(along);
    // Without length there is no direction, and the division below would be by zero.
    if (lengthSquared == 0) return segmentStart;
    return segmentStart + along * (glm::dot(point - segmentStart, along) / lengthSquared);
}

Vec3 VectorUtils::ClampProjection(Vec3 point, Vec3 start, Vec3 end) {
    const float fromStart = LengthSquared(point - start);
    const float fromEnd = LengthSquared(point - end);
    // With ends at 0 and 10, a point at 12 is farther from the start than the length of 10, so it
    // becomes the nearer end.
    if (std::max(fromStart, fromEnd) <= LengthSquared(start - end)) return point;
    return fromStart > fromEnd ? end : start;
}

Vec3 VectorUtils::ClampPoint(Vec3 point, Vec3 segmentStart, Vec3 segmentEnd) {
    return ClampProjection(ProjectPoint(point, segmentStart, segmentEnd), segmentStart, segmentEnd);
}

}  // namespace hv
