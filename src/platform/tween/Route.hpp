#pragma once

#include <vector>

#include "platform/core/Math.hpp"

namespace hv {

/// A way through points that is travelled at an even speed.
class Route {
public:
    Route() = default;
    /// Straight between the points, or as a Catmull-Rom spline whose stretches are measured in `resolution` steps.
    Route(std::vector<Vec3> points, bool isSmooth, int resolution);

    /// The point at that share of the length. Before 0 and after 1 the way goes straight on.
    Vec3 At(float progress) const;

private:
    /// `place` counts stretches: 1.5 is half way from the second point to the third.
    Vec3 Sample(float place) const;

    std::vector<Vec3> _points;
    /// The length up to each step.
    std::vector<float> _lengths;
    bool _isSmooth = false;
    int _resolution = 1;
};

}  // namespace hv
